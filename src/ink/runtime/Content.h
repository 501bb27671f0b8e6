#pragma once
// The loaded story: an immutable tree of containers and the commands inside them, as the
// compiled JSON describes it. Targets of diverts, choices and read counts are resolved on
// first use and cached on the node, so loading a story does no path work at all.
#include "ink/runtime/InkList.h"
#include "ink/runtime/Path.h"
#include "ink/runtime/Val.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ink::detail {

enum class NodeKind : uint8_t { Container, Value, Control, Native, Divert, ChoicePoint, VarRef, VarAssign, Glue, Void, Tag };

// Control commands, in the order of their JSON names (see kControlNames).
enum class Cmd : uint8_t {
    EvalStart, EvalOutput, EvalEnd, Duplicate, PopEvaluatedValue, PopFunction, PopTunnel,
    BeginString, EndString, NoOp, ChoiceCount, Turns, TurnsSince, ReadCount, Random,
    SeedRandom, VisitIndex, SequenceShuffleIndex, StartThread, Done, End, ListFromInt,
    ListRange, ListRandom, BeginTag, EndTag, Count_
};
extern const char* const kControlNames[];

// Native operators and functions.
enum class Op : uint8_t {
    Add, Subtract, Divide, Multiply, Mod, Negate, Equal, Greater, Less, GreaterThanOrEquals,
    LessThanOrEquals, NotEquals, Not, And, Or, Min, Max, Pow, Floor, Ceiling, Int, Float,
    Has, Hasnt, Intersect, ListMin, ListMax, All, Count, ValueOfList, Invert, Count_
};
extern const char* const kOpNames[];
int opParamCount(Op op);

enum class PushPop : uint8_t { Tunnel = 0, Function = 1, FunctionEvaluationFromGame = 2 };

struct Container;

struct Node {
    explicit Node(NodeKind k) : kind(k) {}
    virtual ~Node() = default;
    NodeKind kind;
    Container* parent = nullptr;
    int32_t indexInParent = -1; // -1 for named-only content
};

struct Pointer {
    const Container* container = nullptr;
    int index = -1;
    bool isNull() const { return container == nullptr; }
    const Node* resolve() const;
    static Pointer StartOf(const Container* c) { return Pointer{c, 0}; }
    bool operator==(const Pointer& o) const { return container == o.container && index == o.index; }
};

struct Container : Node {
    Container() : Node(NodeKind::Container) {}
    std::vector<Node*> content;
    // Named children (in content or named-only), sorted by name once loading is done.
    std::vector<std::pair<std::string_view, Container*>> named;
    std::string name;
    bool visits = false, turns = false, countStartOnly = false;
    int32_t countId = -1; // index into the state's visit and turn tables

    bool hasName() const { return !name.empty(); }
    Node* child(const PathComponent& c) const;
    Container* namedChild(std::string_view childName) const;
    void sortNamed();
    const std::string& pathString() const; // computed on first use, then kept
    int countFlags() const;

private:
    mutable std::unique_ptr<std::string> path_;
};

struct ValueNode : Node {
    ValueNode() : Node(NodeKind::Value) {}
    Val value;
};

struct ControlNode : Node {
    explicit ControlNode(Cmd c) : Node(NodeKind::Control), cmd(c) {}
    Cmd cmd;
};

struct NativeNode : Node {
    explicit NativeNode(Op o) : Node(NodeKind::Native), op(o) {}
    Op op;
};

struct DivertNode : Node {
    DivertNode() : Node(NodeKind::Divert) {}
    std::string target;   // path (or external function name) as written in the file
    Str variableName;     // set when diverting to the target held by a variable
    bool pushesToStack = false, isExternal = false, isConditional = false;
    PushPop pushType = PushPop::Function;
    int externalArgs = 0;
    bool hasVariableTarget() const { return !variableName.empty(); }

    mutable bool resolved = false;
    mutable Pointer targetPointer;
};

struct ChoicePointNode : Node {
    ChoicePointNode() : Node(NodeKind::ChoicePoint) {}
    std::string pathOnChoice; // as written in the file
    bool hasCondition = false, hasStartContent = false, hasChoiceOnlyContent = false;
    bool isInvisibleDefault = false, onceOnly = true;
    int flags() const;

    mutable bool resolved = false;
    mutable const Container* choiceTarget = nullptr;
    mutable std::string targetPath; // absolute
    mutable std::string sourcePath; // of the choice point itself
};

struct VarRefNode : Node {
    VarRefNode() : Node(NodeKind::VarRef) {}
    Str name;                 // empty for a read count
    std::string pathForCount; // "CNT?" path
    mutable bool countResolved = false;
    mutable const Container* countContainer = nullptr;
    mutable int slot = -2; // global slot once known; -1 when not a global
};

struct VarAssignNode : Node {
    VarAssignNode() : Node(NodeKind::VarAssign) {}
    Str name;
    bool isGlobal = false, isNewDeclaration = true;
    mutable int slot = -2;
};

struct TagNode : Node {
    TagNode() : Node(NodeKind::Tag) {}
    Str text;
};

struct SearchResult {
    const Node* obj = nullptr;
    bool approximate = false;
    const Node* correctObj() const { return approximate ? nullptr : obj; }
    const Container* container() const;
};

class Content {
public:
    Container* root = nullptr;
    ListDefinitions lists;
    int inkVersion = 0;
    int countedContainers = 0;
    uint32_t nextValueId = 0; // identities of literal and stored values
    std::vector<const Container*> counted; // by countId
    std::vector<Node*> nodes; // every node, in file order; they live in the arena below
    std::vector<const DivertNode*> externalDiverts; // calls of EXTERNAL functions, in file order

    Content() = default;
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;
    ~Content() {
        for (Node* n : nodes) n->~Node();
    }

    // Variable names share one buffer per name, so comparing two of them is a pointer test.
    Str intern(std::string_view name) {
        auto it = names_.find(std::string(name));
        if (it != names_.end()) return it->second;
        Str s(name);
        names_.emplace(std::string(name), s);
        return s;
    }

    // Nodes are placed one after another in large blocks: the interpreter walks them in file
    // order, and a story of a hundred thousand nodes costs a few dozen allocations.
    template <class T, class... A>
    T* make(A&&... a) {
        constexpr size_t align = alignof(T) < alignof(std::max_align_t) ? alignof(std::max_align_t) : alignof(T);
        size_t offset = (blockUsed_ + align - 1) & ~(align - 1);
        if (blocks_.empty() || offset + sizeof(T) > kBlockSize) {
            blocks_.push_back(std::make_unique<std::byte[]>(kBlockSize));
            offset = 0;
        }
        T* p = new (blocks_.back().get() + offset) T(std::forward<A>(a)...);
        blockUsed_ = offset + sizeof(T);
        try {
            nodes.push_back(p);
        } catch (...) {
            p->~T();
            throw;
        }
        return p;
    }

private:
    static constexpr size_t kBlockSize = 64 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    size_t blockUsed_ = 0;
    std::unordered_map<std::string, Str> names_;
};

SearchResult contentAtPath(const Container* start, const Path& path, size_t partialStart = 0, long partialLength = -1);
// Resolves a path as seen from a node: relative paths start at the node's container.
SearchResult resolvePath(const Node* from, const Container* root, const Path& path);
std::string nodePathString(const Node* node);
std::string pointerPathString(const Pointer& p);
// The reference runtime's compact form: relative when that is shorter.
std::string describePointer(const Pointer& p);

} // namespace ink::detail
