/*
 * Builds the content tree of a story from its compiled JSON. loadStory parses the text, checks the
 * version, reads the list definitions and hands the root array to a StoryLoader, which descends
 * recursively: arrays become containers, while strings, numbers and objects become single nodes.
 * The list definitions must be in the Content before the tree is walked, since list values resolve
 * their origins against them. Nodes are made through the Content, which also collects the counted
 * containers and the external diverts met on the way. Divert, choice and read count paths stay as
 * text here and are resolved when the story runs.
 */
#include "ink/runtime/Loader.h"

#include "ink/StoryError.h"

#include <cstring>
#include <limits>
#include <unordered_map>

namespace ink::detail {

namespace {

// Keeps the low 32 bits, so a value too large for 32 bits wraps: 2147483648 becomes -2147483648.
int32_t toInt32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Selects the node that stringToken makes for a word. The int stored beside it is the Cmd or Op
// number for Control and Native, and an unused 0 for the other two.
enum class TokenKind { Glue, Void, Control, Native };

// The command words of the format ("ev", "/#", "+", "LIST_COUNT", ...), looked up once each.
const std::unordered_map<std::string_view, std::pair<TokenKind, int>>& tokens() {
    // Built on the first call and then shared. The keys are views, so the names they point to must
    // live as long as the table.
    static const auto table = [] {
        std::unordered_map<std::string_view, std::pair<TokenKind, int>> t;
        // emplace keeps an existing entry, so a word that named both a command and an operator
        // would stay a command.
        for (int i = 0; i < static_cast<int>(Cmd::Count_); ++i) t.emplace(kControlNames[i], std::make_pair(TokenKind::Control, i));
        // Intersect is looked up as "L^" and not by its kOpNames entry. A word that began with "^"
        // would be taken as text by stringToken before this table is asked.
        for (int i = 0; i < static_cast<int>(Op::Count_); ++i)
            t.emplace(i == static_cast<int>(Op::Intersect) ? "L^" : kOpNames[i], std::make_pair(TokenKind::Native, i));
        t.emplace("<>", std::make_pair(TokenKind::Glue, 0));
        t.emplace("void", std::make_pair(TokenKind::Void, 0));
        return t;
    }();
    return table;
}

// container and object call each other down the nested arrays. The "where" argument is the dotted
// position so far and serves only error messages. The loader keeps a reference, so the Content
// must outlive it.
class StoryLoader {
public:
    explicit StoryLoader(Content& c) : c_(c) {}

    // The last array element is not content but the terminator, either null or an object with
    // flags, a name and named children. So [a, b, null] has size 3 and gives two children, and an
    // empty array is refused because it lacks a terminator.
    Container* container(Json arr, const std::string& where) {
        if (!arr.isArray() || arr.size() == 0) fail(where, "expected a container (a non-empty array)");
        Container* cont = c_.make<Container>();
        uint32_t n = arr.size();
        cont->content.reserve(n - 1);
        for (uint32_t i = 0; i + 1 < n; ++i) {
            Node* child = object(arr[i], where, i);
            // The link to the parent is set here because object() builds the child without knowing
            // its container. indexInParent must match the slot in content.
            child->parent = cont;
            child->indexInParent = static_cast<int32_t>(cont->content.size());
            cont->content.push_back(child);
        }
        Json term = arr[n - 1];
        if (term.isObject()) {
            for (uint32_t k = 0; k < term.memberCount(); ++k) {
                std::string_view key = term.keyAt(k);
                Json v = term.valueAt(k);
                if (key == "#f") {
                    if (!v.isNumber()) fail(where, "\"#f\" must be a number");
                    // Bit flags: 5 is 1 + 4, which counts visits, only when entered at the start,
                    // and leaves turns uncounted.
                    int f = static_cast<int>(v.asInt());
                    cont->visits = f & 1;
                    cont->turns = f & 2;
                    cont->countStartOnly = f & 4;
                } else if (key == "#n") {
                    if (!v.isString()) fail(where, "\"#n\" must be a string");
                    cont->name = std::string(v.asString());
                } else {
                    std::string childWhere = where.empty() ? std::string(key) : where + "." + std::string(key);
                    Node* named = object(v, childWhere, 0);
                    // The cast below relies on this check, as object() may return a node of
                    // another kind.
                    if (named->kind != NodeKind::Container) fail(childWhere, "named content must be a container");
                    auto* nc = static_cast<Container*>(named);
                    // The key under which the container is filed replaces a name it gave itself
                    // with "#n".
                    nc->name = std::string(key);
                    nc->parent = cont;
                    // -1 records that the container has no slot in the parent's content and is
                    // found by name.
                    nc->indexInParent = -1;
                    cont->named.emplace_back(nc->name, nc);
                }
            }
        } else if (!term.isNull()) {
            fail(where, "a container must end with null or an object");
        }
        // Children in the content list that carry their own name must be findable by name too, so
        // they join the named entries.
        for (Node* ch : cont->content) {
            if (ch->kind == NodeKind::Container) {
                auto* cc = static_cast<Container*>(ch);
                if (cc->hasName()) cont->named.emplace_back(cc->name, cc);
            }
        }
        // Sorted only now, when the entries from both the terminator and the content have been
        // added.
        cont->sortNamed();
        // Counted containers get consecutive ids from the shared counter, and the runtime sizes
        // its visit and turn arrays by that counter. Inner containers finish first, so they get
        // lower ids than the container around them.
        if (cont->visits || cont->turns) {
            cont->countId = c_.countedContainers++;
            c_.counted.push_back(cont);
        }
        return cont;
    }

    Node* object(Json tok, const std::string& where, uint32_t index) {
        switch (tok.type()) {
        case JsonType::Int: case JsonType::Float: case JsonType::Bool: {
            auto* v = c_.make<ValueNode>();
            // The result can be ignored: jsonToValue succeeds for these three types.
            jsonToValue(tok, c_, v->value);
            v->value.id = ++c_.nextValueId;
            return v;
        }
        case JsonType::String: return stringToken(tok.asString(), where, index);
        case JsonType::Array: {
            std::string childWhere = where.empty() ? std::to_string(index) : where + "." + std::to_string(index);
            return container(tok, childWhere);
        }
        case JsonType::Object: return objectToken(tok, where, index);
        // A null is accepted only as the last element of a container, which container() takes
        // itself and does not pass on.
        default: fail(where, "unexpected null in content");
        }
    }

    // The tests run from text to command words. The leading "^" marks literal text, so "^void" is
    // the text "void" while a bare "void" makes a Void node.
    Node* stringToken(std::string_view s, const std::string& where, uint32_t index) {
        if (!s.empty() && s[0] == '^') {
            auto* v = c_.make<ValueNode>();
            v->value = Val::String(s.substr(1));
            v->value.id = ++c_.nextValueId;
            return v;
        }
        // The newline is the one piece of text written without the "^" mark, so it is matched
        // before the command table.
        if (s == "\n") {
            auto* v = c_.make<ValueNode>();
            v->value = Val::String(std::string_view("\n"));
            return v;
        }
        auto it = tokens().find(s);
        if (it != tokens().end()) {
            switch (it->second.first) {
            case TokenKind::Glue: return c_.make<Node>(NodeKind::Glue);
            case TokenKind::Void: return c_.make<Node>(NodeKind::Void);
            case TokenKind::Control: return c_.make<ControlNode>(static_cast<Cmd>(it->second.second));
            case TokenKind::Native: return c_.make<NativeNode>(static_cast<Op>(it->second.second));
            }
        }
        // An unrecognised word stops the load and is not shown as text.
        fail(where.empty() ? std::to_string(index) : where + "." + std::to_string(index), "unknown command \"" + std::string(s) + "\"");
    }

    // The kind of node is decided by which key is present, tried in a fixed order; the first match
    // wins. Keys such as "var", "c", "flg" and "re" only modify the node already chosen.
    Node* objectToken(Json obj, const std::string& where, uint32_t index) {
        auto place = [&] { return where.empty() ? std::to_string(index) : where + "." + std::to_string(index); };
        {
            Val v;
            // The key test comes first because jsonToValue would also accept {"#": ...}, which in
            // content has to become a TagNode further down. If the conversion fails, the object
            // falls through to the other kinds.
            if ((obj.has("^->") || obj.has("^var") || obj.has("list")) && jsonToValue(obj, c_, v)) {
                auto* n = c_.make<ValueNode>();
                n->value = std::move(v);
                n->value.id = ++c_.nextValueId;
                return n;
            }
        }
        // The index k carries the meaning below: 0 is a plain divert, 1 a function call, 2 a
        // tunnel, 3 an external function.
        static const char* const divertKeys[] = {"->", "f()", "->t->", "x()"};
        for (int k = 0; k < 4; ++k) {
            Json t = obj.get(divertKeys[k]);
            if (!t.valid()) continue;
            if (!t.isString()) fail(place(), "a divert target must be a string");
            auto* d = c_.make<DivertNode>();
            d->pushesToStack = k == 1 || k == 2;
            // Matters only when pushesToStack is set; plain and external diverts just receive the
            // Function value.
            d->pushType = k == 2 ? PushPop::Tunnel : PushPop::Function;
            d->isExternal = k == 3;
            Json var = obj.get("var");
            // With "var" true the text names a variable that holds the target when the divert
            // runs; otherwise it is the path itself.
            if (var.valid() && var.isBool() && var.asBool()) d->variableName = c_.intern(t.asString());
            else d->target = std::string(t.asString());
            Json c = obj.get("c");
            d->isConditional = c.valid() && c.isBool() && c.asBool();
            if (d->isExternal) {
                // Collected so that the runtime can check the bindings of all external functions
                // without walking the tree.
                c_.externalDiverts.push_back(d);
                Json ex = obj.get("exArgs");
                if (ex.isNumber()) d->externalArgs = static_cast<int>(ex.asInt());
            }
            return d;
        }
        if (Json t = obj.get("*"); t.valid()) {
            if (!t.isString()) fail(place(), "a choice target must be a string");
            auto* cp = c_.make<ChoicePointNode>();
            cp->pathOnChoice = std::string(t.asString());
            // A missing "flg" counts as 0. As an example, 20 is 4 + 16: choice-only content, and
            // offered once only.
            int flg = 0;
            if (Json f = obj.get("flg"); f.isNumber()) flg = static_cast<int>(f.asInt());
            cp->hasCondition = flg & 1;
            cp->hasStartContent = flg & 2;
            cp->hasChoiceOnlyContent = flg & 4;
            cp->isInvisibleDefault = flg & 8;
            cp->onceOnly = flg & 16;
            return cp;
        }
        if (Json t = obj.get("VAR?"); t.valid()) {
            if (!t.isString()) fail(place(), "a variable name must be a string");
            auto* r = c_.make<VarRefNode>();
            r->name = c_.intern(t.asString());
            return r;
        }
        // A VarRefNode serves two purposes. The runtime treats one with a non-empty pathForCount
        // as a read count and any other as a variable.
        if (Json t = obj.get("CNT?"); t.valid()) {
            if (!t.isString()) fail(place(), "a read count path must be a string");
            auto* r = c_.make<VarRefNode>();
            r->pathForCount = std::string(t.asString());
            return r;
        }
        for (int k = 0; k < 2; ++k) {
            Json t = obj.get(k == 0 ? "VAR=" : "temp=");
            if (!t.valid()) continue;
            if (!t.isString()) fail(place(), "a variable name must be a string");
            auto* a = c_.make<VarAssignNode>();
            a->name = c_.intern(t.asString());
            a->isGlobal = k == 0;
            Json re = obj.get("re");
            // An assignment declares the variable unless "re" is present and true.
            a->isNewDeclaration = !(re.valid() && re.isBool() && re.asBool());
            return a;
        }
        if (Json t = obj.get("#"); t.valid()) {
            auto* tag = c_.make<TagNode>();
            tag->text = Str(t.isString() ? t.asString() : std::string_view());
            return tag;
        }
        fail(place(), "unknown object in content");
    }

    // Never returns, which lets the node builders end with it without a return value.
    [[noreturn]] void fail(const std::string& where, const std::string& what) {
        throw StoryError("story content at '" + (where.empty() ? std::string("root") : where) + "': " + what);
    }

private:
    Content& c_;
};

} // namespace

// Every path that returns false leaves out untouched, so a caller may go on to try another reading
// of the token.
bool jsonToValue(Json tok, Content& content, Val& out) {
    switch (tok.type()) {
    case JsonType::Int: {
        int64_t v = tok.asInt();
        out = Val::Int(toInt32(v));
        return true;
    }
    case JsonType::Float: out = Val::Float(static_cast<float>(tok.asDouble())); return true;
    case JsonType::Bool: out = Val::Bool(tok.asBool()); return true;
    case JsonType::String: {
        std::string_view s = tok.asString();
        // Text needs its "^" mark here as well; a command word other than "void" is not a value.
        if (!s.empty() && s[0] == '^') { out = Val::String(s.substr(1)); return true; }
        if (s == "\n") { out = Val::String(std::string_view("\n")); return true; }
        if (s == "void") { out = Val::Void(); return true; }
        return false;
    }
    case JsonType::Object: {
        if (Json t = tok.get("^->"); t.isString()) { out = Val::DivertTarget(Str(t.asString())); return true; }
        if (Json t = tok.get("^var"); t.isString()) {
            // -1 means the variable's call stack context is not known yet; Step works it out when
            // the pointer is pushed for evaluation.
            int ci = -1;
            if (Json c = tok.get("ci"); c.isNumber()) ci = static_cast<int>(c.asInt());
            out = Val::VarPointer(content.intern(t.asString()), ci);
            return true;
        }
        // Accepted only as the sole member, so an object that merely has a "#" key among others is
        // not mistaken for a tag.
        if (Json t = tok.get("#"); t.valid() && tok.memberCount() == 1) {
            out = Val::Tag(Str(t.isString() ? t.asString() : std::string_view()));
            return true;
        }
        if (Json l = tok.get("list"); l.isObject()) {
            InkList list;
            if (Json o = tok.get("origins"); o.isArray()) {
                std::vector<std::string> names;
                for (uint32_t i = 0; i < o.size(); ++i) names.emplace_back(o[i].asString());
                list.initialOriginNames = std::move(names);
            }
            for (uint32_t i = 0; i < l.memberCount(); ++i) {
                Json v = l.valueAt(i);
                // One entry without a number rejects the whole list; nothing has been stored in
                // out by then.
                if (!v.isNumber()) return false;
                list.add(ListItem::FromFullName(l.keyAt(i)), toInt32(v.asInt()));
            }
            list.initialOriginNames = list.originNames();
            list.resolveOrigins(content.lists);
            out = Val::List(std::move(list));
            return true;
        }
        return false;
    }
    default: return false;
    }
}

std::unique_ptr<Content> loadStory(std::string_view json) {
    // A leading UTF-8 byte order mark is skipped, as it is not part of the JSON. The size is
    // tested first so that memcmp stays inside the text.
    if (json.size() >= 3 && std::memcmp(json.data(), "\xEF\xBB\xBF", 3) == 0) json.remove_prefix(3);
    JsonDoc doc;
    try {
        doc = JsonDoc::Parse(json);
    } catch (const JsonError& e) {
        // Rethrown as StoryError so that syntax errors and content errors reach the caller as one
        // type.
        throw StoryError(std::string("story JSON: ") + e.what());
    }
    Json root = doc.root();
    if (!root.isObject()) throw StoryError("story JSON: the top level must be an object");
    Json version = root.get("inkVersion");
    if (!version.isNumber())
        throw StoryError("story JSON: ink version number not found (\"inkVersion\"); is this a compiled ink story?");
    int64_t v = version.asInt();
    // The range is tested on the 64-bit value, so the narrowing to int further down cannot change
    // it. Versions 18 to 21 pass, both ends included.
    if (v > kInkVersionCurrent)
        throw StoryError("story JSON: inkVersion " + std::to_string(v) + " is newer than this runtime supports (" +
                         std::to_string(kInkVersionMinimumCompatible) + " to " + std::to_string(kInkVersionCurrent) + ")");
    if (v < kInkVersionMinimumCompatible)
        throw StoryError("story JSON: inkVersion " + std::to_string(v) + " is too old to be loaded (" +
                         std::to_string(kInkVersionMinimumCompatible) + " to " + std::to_string(kInkVersionCurrent) + " are supported)");
    auto content = std::make_unique<Content>();
    content->inkVersion = static_cast<int>(v);
    // Optional: a story without "listDefs" simply has no lists.
    if (Json defs = root.get("listDefs"); defs.isObject()) {
        for (uint32_t i = 0; i < defs.memberCount(); ++i) {
            ListDefinition def;
            def.name = std::string(defs.keyAt(i));
            Json items = defs.valueAt(i);
            if (!items.isObject()) throw StoryError("story JSON: list definition '" + def.name + "' must be an object");
            for (uint32_t k = 0; k < items.memberCount(); ++k) {
                Json iv = items.valueAt(k);
                if (!iv.isNumber()) throw StoryError("story JSON: list item '" + def.name + "." + std::string(items.keyAt(k)) + "' needs a number");
                def.items.emplace_back(std::string(items.keyAt(k)), toInt32(iv.asInt()));
            }
            content->lists.add(std::move(def));
        }
    }
    Json rootTok = root.get("root");
    if (!rootTok.valid()) throw StoryError("story JSON: root node not found (\"root\")");
    StoryLoader loader(*content);
    content->root = loader.container(rootTok, "");
    content->nodes.shrink_to_fit();
    return content;
}

} // namespace ink::detail
