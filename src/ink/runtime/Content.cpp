/*
 * Finds nodes in the loaded story tree and turns nodes and pointers back into path text.
 * resolvePath picks the starting container and contentAtPath walks down from it, one
 * Container::child step per path component. nodePathString goes the other way, climbing parent
 * links. Named lookup is a binary search, so sortNamed has to run after the last named child is
 * added and before the first lookup. Path text is cached by pathString, so names, parents and
 * indexes must be final before it is first asked for.
 */
#include "ink/runtime/Content.h"

#include <algorithm>

namespace ink::detail {

// Indexed by Cmd, so the order must follow the enum. The assert below compares only the lengths:
// two swapped names would still compile.
const char* const kControlNames[] = {
    "ev", "out", "/ev", "du", "pop", "~ret", "->->", "str", "/str", "nop", "choiceCnt", "turn", "turns",
    "readc", "rnd", "srnd", "visit", "seq", "thread", "done", "end", "listInt", "range", "lrnd", "#", "/#"};
static_assert(sizeof(kControlNames) / sizeof(kControlNames[0]) == static_cast<size_t>(Cmd::Count_));

// Indexed by Op in enum order. Negate is spelled "_" because "-" already stands for Subtract.
const char* const kOpNames[] = {
    "+", "-", "/", "*", "%", "_", "==", ">", "<", ">=", "<=", "!=", "!", "&&", "||", "MIN", "MAX", "POW",
    "FLOOR", "CEILING", "INT", "FLOAT", "?", "!?", "^", "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT",
    "LIST_VALUE", "LIST_INVERT"};
static_assert(sizeof(kOpNames) / sizeof(kOpNames[0]) == static_cast<size_t>(Op::Count_));

int opParamCount(Op op) {
    switch (op) {
    case Op::Negate: case Op::Not: case Op::Floor: case Op::Ceiling: case Op::Int: case Op::Float:
    case Op::ListMin: case Op::ListMax: case Op::All: case Op::Count: case Op::ValueOfList: case Op::Invert:
        return 1;
    // A new operator counts as binary unless it is added to the cases above.
    default:
        return 2;
    }
}

const Node* Pointer::resolve() const {
    // A negative index means the container itself, which is null for a null pointer.
    if (index < 0) return container;
    if (!container) return nullptr;
    // An empty container stands for itself at any index, so StartOf on it still resolves to a
    // node.
    if (container->content.empty()) return container;
    if (static_cast<size_t>(index) >= container->content.size()) return nullptr;
    return container->content[static_cast<size_t>(index)];
}

Node* Container::child(const PathComponent& c) const {
    if (c.isIndex()) return static_cast<size_t>(c.index) < content.size() ? content[static_cast<size_t>(c.index)] : nullptr;
    if (c.isParent()) return parent;
    return namedChild(c.name);
}

Container* Container::namedChild(std::string_view childName) const {
    // lower_bound stops at the first name not less than childName, which may be a different,
    // greater name; hence the equality test below.
    auto it = std::lower_bound(named.begin(), named.end(), childName,
                               [](const std::pair<std::string_view, Container*>& e, std::string_view n) { return e.first < n; });
    return it != named.end() && it->first == childName ? it->second : nullptr;
}

void Container::sortNamed() {
    // Stability keeps equal names in insertion order, which the duplicate removal below relies on.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A name given twice: the later entry wins, as a map would keep it.
    for (size_t i = 0; i + 1 < named.size();) {
        // The index stays put after an erase, so three equal names shrink to the last one.
        if (named[i].first == named[i + 1].first) named.erase(named.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

const std::string& Container::pathString() const {
    if (!path_) path_ = std::make_unique<std::string>(nodePathString(this));
    return *path_;
}

int Container::countFlags() const {
    int f = (visits ? 1 : 0) | (turns ? 2 : 0) | (countStartOnly ? 4 : 0);
    // countStartOnly only qualifies the other two flags; alone (4) it counts nothing and becomes
    // 0, while visits with it gives 5.
    return f == 4 ? 0 : f;
}

int ChoicePointNode::flags() const {
    return (hasCondition ? 1 : 0) | (hasStartContent ? 2 : 0) | (hasChoiceOnlyContent ? 4 : 0) |
           (isInvisibleDefault ? 8 : 0) | (onceOnly ? 16 : 0);
}

const Container* SearchResult::container() const {
    return obj && obj->kind == NodeKind::Container ? static_cast<const Container*>(obj) : nullptr;
}

SearchResult contentAtPath(const Container* start, const Path& path, size_t partialStart, long partialLength) {
    // The length is an end index, not a count from partialStart: start 1 with length 3 walks
    // components 1 and 2.
    size_t len = partialLength < 0 ? path.size() : static_cast<size_t>(partialLength);
    SearchResult result;
    const Container* currentContainer = start;
    const Node* currentObj = start;
    for (size_t i = partialStart; i < len; ++i) {
        const PathComponent& comp = path.components[i];
        if (!currentContainer) { result.approximate = true; break; }
        const Node* found = currentContainer->child(comp);
        if (!found) { result.approximate = true; break; }
        const Container* next = found->kind == NodeKind::Container ? static_cast<const Container*>(found) : nullptr;
        // Only the last component may name something other than a container, since nothing can be
        // looked up beneath a leaf.
        if (i < len - 1 && !next) { result.approximate = true; break; }
        // Advanced only after the checks pass, so on failure obj is the deepest node reached. If b
        // is missing in a.b.c, the result is a, marked approximate.
        currentObj = found;
        currentContainer = next;
    }
    result.obj = currentObj;
    return result;
}

SearchResult resolvePath(const Node* from, const Container* root, const Path& path) {
    if (path.relative) {
        const Container* nearest = from->kind == NodeKind::Container ? static_cast<const Container*>(from) : nullptr;
        if (!nearest) {
            nearest = from->parent;
            if (!nearest) return SearchResult{};
            // Starting at the parent already covers the first step: from a leaf, the components
            // parent, parent, 3 lead to child 3 of the grandparent.
            return contentAtPath(nearest, path, 1); // the first component names the node itself

        }
        return contentAtPath(nearest, path);
    }
    return contentAtPath(root, path);
}

std::string nodePathString(const Node* node) {
    std::vector<const Node*> chain;
    // The root has no parent and is left out, so its own path is the empty string.
    for (const Node* n = node; n && n->parent; n = n->parent) chain.push_back(n);
    std::string s;
    for (size_t k = chain.size(); k-- > 0;) {
        const Node* n = chain[k];
        if (!s.empty()) s += '.';
        // A name is preferred to a position: the unnamed third child of "knot" becomes "knot.2".
        if (n->kind == NodeKind::Container && static_cast<const Container*>(n)->hasName())
            s += static_cast<const Container*>(n)->name;
        else
            s += std::to_string(n->indexInParent);
    }
    return s;
}

std::string pointerPathString(const Pointer& p) {
    if (p.isNull()) return std::string();
    if (p.index >= 0) {
        const std::string& cp = p.container->pathString();
        // The root's empty path must not leave a leading dot: index 3 in the root is "3".
        return cp.empty() ? std::to_string(p.index) : cp + "." + std::to_string(p.index);
    }
    return p.container->pathString();
}

std::string describePointer(const Pointer& p) {
    if (p.isNull()) return "Ink Pointer (null)";
    return "Ink Pointer -> " + p.container->pathString() + " -- index " + std::to_string(p.index);
}

} // namespace ink::detail
