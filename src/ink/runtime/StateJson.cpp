// The saved state in the reference runtime's JSON layout (save format version 10), so a
// state written here loads in inkjs and the other way round.
#include "ink/runtime/Loader.h"
#include "ink/runtime/Runtime.h"

#include <algorithm>

namespace ink::detail {

namespace {
// Turns a running story state into one JSON text and back again. The writer walks the state's
// flows, variables, evaluation stack and counts once and leaves out whatever still has its
// default. The reader parses and checks such a text, fills a new StoryState from it, and throws
// StoryError naming the spot when a value is refused. Names, defaults and paths are looked up in
// the loaded story and the current state, so both must exist before a load. The new state replaces
// the old one only after the whole text has been read, so a failed load leaves the running story
// as it was.
constexpr int kInkSaveStateVersion = 10;
// Oldest save format this runtime reads (the reference runtime's own minimum).
constexpr int kMinCompatibleLoadVersion = 8;
} // namespace

// Good for one save: write() ends by taking the text out of the JSON writer, so each call of
// StateToJson makes a new object.
class StateWriter {
    std::vector<int> seen_;  // the state's counted ids, sorted: the story's order

public:
    explicit StateWriter(const Runtime& rt) : rt_(rt) {}

    // Writes the sections one after another. The only order that matters inside is that seen_ is
    // ready before the two counts() calls, which walk it.
    std::string write() {
        const StoryState& st = *rt_.state_;
        w_.objectStart();
        w_.key("flows");
        w_.objectStart();
        // Without named flows just the current flow is written, under its own name. The reader
        // mirrors this: one flow in the object means namedFlows is false.
        if (st.namedFlows) {
            for (auto& f : st.flows) {
                w_.key(f->name);
                flow(*f);
            }
        } else {
            w_.key(st.current->name);
            flow(*st.current);
        }
        w_.objectEnd();
        w_.key("currentFlowName");
        w_.string(st.current->name);
        w_.key("variablesState");
        w_.objectStart();
        for (size_t i = 0; i < st.globals.size(); ++i) {
            const Val& v = st.globals[i];
            // A global that still equals its default is skipped, because the reader starts from
            // the defaults. With a default of 5, a current 5 is left out and a 6 is written. A
            // global with no default at its position is written regardless.
            if (i < st.defaultGlobals.size() && equalForSave(v, st.defaultGlobals[i])) continue;
            w_.key(st.globalNames[i]);
            value(v);
        }
        w_.objectEnd();
        w_.key("evalStack");
        w_.arrayStart();
        // Bottom of the stack first; the reader pushes the entries in the same order, so the top
        // stays the top.
        for (auto& v : st.evalStack) value(v);
        w_.arrayEnd();
        // The key is present only while a divert is pending. Without it the reader leaves
        // divertedPointer null.
        if (!st.divertedPointer.isNull()) {
            w_.key("currentDivertTarget");
            w_.string(pointerPathString(st.divertedPointer));
        }
        // An id can be noted more than once, so the list is sorted and its repeats dropped: 5, 2,
        // 5 becomes 2, 5. Without this a path would appear twice as a key in one object.
        seen_ = st.countedSeen;
        std::sort(seen_.begin(), seen_.end());
        seen_.erase(std::unique(seen_.begin(), seen_.end()), seen_.end());
        // Each table has its own value for "nothing recorded": 0 for visits, kNoTurnIndex for
        // turns. The reader fills its tables with the same two values, so entries holding them can
        // be left out.
        counts("visitCounts", st.visitCounts, 0, st.otherVisitCounts);
        counts("turnIndices", st.turnIndices, kNoTurnIndex, st.otherTurnIndices);
        w_.key("turnIdx");
        w_.integer(st.currentTurnIndex);
        w_.key("storySeed");
        w_.integer(st.storySeed);
        w_.key("previousRandom");
        w_.integer(st.previousRandom);
        w_.key("inkSaveVersion");
        w_.integer(kInkSaveStateVersion);
        w_.key("inkFormatVersion");
        w_.integer(kInkVersionCurrent);
        w_.objectEnd();
        return w_.take();
    }

private:
    // Writes one table as an object from container path to number. Only ids in seen_ are looked
    // at, so a count whose id was not passed to noteCounted() would be missing from the save.
    void counts(const char* key, const std::vector<int>& table, int absent, const std::vector<std::pair<std::string, int>>& others) {
        w_.key(key);
        w_.objectStart();
        // in the story's order of counted places, as a walk of all of them would give
        for (int id : seen_) {
            int v = table[static_cast<size_t>(id)];
            if (v == absent) continue;
            w_.key(rt_.content_->counted[static_cast<size_t>(id)]->pathString());
            w_.integer(v);
        }
        // Counts whose path the loaded story does not know are kept by the reader in these lists.
        // Writing them back means a load followed by a save does not lose them.
        for (auto& [path, v] : others) {
            w_.key(path);
            w_.integer(v);
        }
        w_.objectEnd();
    }

    // Decides whether a global may be left out of the save. Types are compared first, so an int 1
    // against a float 1.0 default counts as changed and is written with its new type.
    static bool equalForSave(const Val& a, const Val& b) {
        if (a.type != b.type) return false;
        switch (a.type) {
        case VT::Bool: return a.b == b.b;
        case VT::Int: return a.i == b.i;
        case VT::Float: return a.f == b.f;
        case VT::String: case VT::DivertTarget: case VT::VariablePointer: return a.s.view() == b.s.view();
        // Two lists match only if both are present and equal; a missing list on either side counts
        // as a change.
        case VT::List: return a.list && b.list && a.list->equals(*b.list);
        // The remaining types are reported as different, which errs towards writing the value.
        default: return false;
        }
    }

    // Writes one value in the form that jsonToValue() is given on loading. Types that JSON lacks
    // become objects told apart by their first key, such as "^->" or "^var".
    void value(const Val& v) {
        switch (v.type) {
        case VT::Bool: w_.boolean(v.b); break;
        case VT::Int: w_.integer(v.i); break;
        case VT::Float: w_.floating(v.f); break;
        case VT::String:
            // Other text gets a '^' in front so it cannot be mistaken for a marker: the text "str"
            // is saved as "^str", while a bare "str" means the start of a string. A newline goes
            // without the prefix.
            if (v.s.isNewline()) w_.string("\n");
            else w_.stringWithPrefix('^', v.s.view());
            break;
        case VT::List: {
            w_.objectStart();
            w_.key("list");
            w_.objectStart();
            for (auto& e : v.list->items) {
                // The key joins origin and item name, so an item "red" of origin "colors" with
                // value 1 gives "colors.red": 1. An item with an empty origin gets "?" in its
                // place.
                w_.key((e.item.origin.empty() ? std::string("?") : e.item.origin) + "." + e.item.item);
                w_.integer(e.value);
            }
            w_.objectEnd();
            auto names = v.list->originNames();
            // Items carry their origin in their key, but an empty list has no items. Its origin
            // names are written separately, or the loaded list would no longer know which lists it
            // came from.
            if (v.list->count() == 0 && names && !names->empty()) {
                w_.key("origins");
                w_.arrayStart();
                for (auto& n : *names) w_.string(n);
                w_.arrayEnd();
            }
            w_.objectEnd();
            break;
        }
        case VT::DivertTarget:
            w_.objectStart();
            w_.key("^->");
            w_.string(v.s.view());
            w_.objectEnd();
            break;
        // The context index goes along with the name, since the name alone does not say which
        // context the variable belongs to.
        case VT::VariablePointer:
            w_.objectStart();
            w_.key("^var");
            w_.string(v.s.view());
            w_.key("ci");
            w_.integer(v.contextIndex);
            w_.objectEnd();
            break;
        case VT::Tag:
            w_.objectStart();
            w_.key("#");
            w_.string(v.s.view());
            w_.objectEnd();
            break;
        case VT::Void: w_.string("void"); break;
        default: w_.null(); break;
        }
    }

    // Markers are written as bare strings, which outputStream() in the reader compares one by one.
    // Text and finished tags go through value(), so they keep their prefix or object form. A new
    // kind needs a change on both sides.
    void outItem(const OutItem& o) {
        switch (o.kind) {
        case OutItem::Text: value(Val::String(o.s)); break;
        case OutItem::Glue: w_.string("<>"); break;
        case OutItem::BeginString: w_.string("str"); break;
        case OutItem::EndString: w_.string("/str"); break;
        case OutItem::BeginTag: w_.string("#"); break;
        case OutItem::EndTag: w_.string("/#"); break;
        case OutItem::Tag: value(Val::Tag(o.s)); break;
        }
    }

    // Writes a thread with its frames from the bottom up. Used both for the threads of a call
    // stack and for the threads kept by choices, and read back by the one thread() in the reader.
    void thread(const Thread& t) {
        w_.objectStart();
        w_.key("callstack");
        w_.arrayStart();
        for (auto& el : t.callstack) {
            w_.objectStart();
            // A frame with a null pointer gets neither cPath nor idx, and the reader then leaves
            // the frame's pointer null.
            if (!el.currentPointer.isNull()) {
                w_.key("cPath");
                w_.string(el.currentPointer.container->pathString());
                w_.key("idx");
                w_.integer(el.currentPointer.index);
            }
            w_.key("exp");
            w_.boolean(el.inExpressionEvaluation);
            w_.key("type");
            // The enum's number goes into the file and the reader casts it back after checking for
            // 0 to 2, so the numeric values of PushPop are part of the format.
            w_.integer(static_cast<int>(el.type));
            if (!el.temps.empty()) {
                w_.key("temp");
                w_.objectStart();
                for (auto& [name, v] : el.temps) {
                    w_.key(name.view());
                    value(v);
                }
                w_.objectEnd();
            }
            w_.objectEnd();
        }
        w_.arrayEnd();
        w_.key("threadIndex");
        w_.integer(t.threadIndex);
        if (!t.previousPointer.isNull()) {
            // The path of the object pointed at is preferred. If the pointer does not resolve to
            // one, for example because its index lies past the end, the path is made from the
            // pointer itself.
            const Node* r = t.previousPointer.resolve();
            w_.key("previousContentObject");
            w_.string(r ? nodePathString(r) : pointerPathString(t.previousPointer));
        }
        w_.objectEnd();
    }

    // Writes call stack, output and choices of one flow. The choices are walked twice: first for
    // threads that must be saved apart, then for the choices themselves.
    void flow(const Flow& f) {
        w_.objectStart();
        w_.key("callstack");
        w_.objectStart();
        w_.key("threads");
        w_.arrayStart();
        for (auto& t : f.callStack.threads) thread(t);
        w_.arrayEnd();
        w_.key("threadCounter");
        w_.integer(f.callStack.threadCounter);
        w_.objectEnd();
        w_.key("outputStream");
        w_.arrayStart();
        for (auto& o : f.outputStream) outItem(o);
        w_.arrayEnd();
        bool any = false;
        for (auto& c : f.currentChoices) {
            // The index is taken afresh from the captured thread and stored in the shared choice
            // record, so saving changes that field even though the flow is const. The second loop
            // writes this field, so it has to run after this one.
            c->originalThreadIndex = c->threadAtGeneration.threadIndex;
            // A thread that is still on the call stack is already saved there, and the reader
            // copies it from there. Only threads that have gone are written under choiceThreads.
            if (f.callStack.ThreadWithIndex(c->originalThreadIndex)) continue;
            // The object is opened at the first thread that needs it, so a flow without such
            // threads has no choiceThreads key at all.
            if (!any) {
                w_.key("choiceThreads");
                w_.objectStart();
                any = true;
            }
            w_.key(std::to_string(c->originalThreadIndex));
            thread(c->threadAtGeneration);
        }
        if (any) w_.objectEnd();
        w_.key("currentChoices");
        w_.arrayStart();
        for (auto& c : f.currentChoices) {
            w_.objectStart();
            w_.key("text");
            w_.string(c->text);
            w_.key("index");
            w_.integer(c->index);
            w_.key("originalChoicePath");
            w_.string(c->sourcePath);
            w_.key("originalThreadIndex");
            w_.integer(c->originalThreadIndex);
            w_.key("targetPath");
            w_.string(c->targetPath);
            w_.key("isInvisibleDefault");
            w_.boolean(c->isInvisibleDefault);
            if (!c->tags.empty()) {
                w_.key("tags");
                w_.arrayStart();
                for (auto& t : c->tags) w_.string(t);
                w_.arrayEnd();
            }
            w_.objectEnd();
        }
        w_.arrayEnd();
        w_.objectEnd();
    }

    const Runtime& rt_;
    JsonWriter w_;
};

// Builds a StoryState from a save text. Each helper gets the dotted name of the place it reads,
// such as "flows.main.callstack", only to name it in an error. Mismatches that can be bridged are
// collected as warnings instead of stopping the load.
class StateReader {
public:
    explicit StateReader(Runtime& rt) : rt_(rt), content_(*rt.content_) {}

    // Reads the whole text into a new state and hands it to the caller without touching the
    // runtime's current one. A throw at any step simply discards the half-built state.
    std::unique_ptr<StoryState> read(std::string_view json) {
        JsonDoc doc;
        try {
            doc = JsonDoc::Parse(json);
        } catch (const JsonError& e) {
            // Syntax errors are rethrown as StoryError, the type fail() throws too, so a caller
            // has one type to catch for a bad text.
            throw StoryError(std::string("state JSON: ") + e.what());
        }
        Json root = doc.root();
        if (!root.isObject()) fail("", "the top level must be an object");
        Json version = root.get("inkSaveVersion");
        if (!version.isNumber()) fail("inkSaveVersion", "ink save format incorrect, can't load");
        // There is a lower bound only: 7 is refused, while 8 to 10 and higher numbers go on to the
        // checks below.
        if (version.asInt() < kMinCompatibleLoadVersion)
            fail("inkSaveVersion", "save format version " + std::to_string(version.asInt()) + " is older than the oldest supported (" +
                                       std::to_string(kMinCompatibleLoadVersion) + ")");

        auto st = std::make_unique<StoryState>();
        // The save holds values but not the full set of globals, so names, slots and defaults are
        // copied from the state that is now running.
        const StoryState& old = *rt_.state_;
        st->globalNames = old.globalNames;
        st->globalSlots = old.globalSlots;
        st->defaultGlobals = old.defaultGlobals;

        // Two layouts are accepted. With a "flows" object each member is one flow; without it, the
        // parts of a single flow sit directly at the top level and get the default flow name.
        if (Json flows = root.get("flows"); flows.valid()) {
            if (!flows.isObject() || flows.memberCount() == 0) fail("flows", "expected an object with at least one flow");
            for (uint32_t i = 0; i < flows.memberCount(); ++i) {
                std::string name(flows.keyAt(i));
                auto f = std::make_unique<Flow>();
                f->name = name;
                flow(*f, flows.valueAt(i), "flows." + name);
                st->flows.push_back(std::move(f));
            }
            // With one flow there is nothing to choose, so currentFlowName is neither needed nor
            // checked. With several it must name one of them.
            if (st->flows.size() == 1) {
                st->current = st->flows[0].get();
                st->namedFlows = false;
            } else {
                st->namedFlows = true;
                Json cur = root.get("currentFlowName");
                if (!cur.isString()) fail("currentFlowName", "expected the name of the current flow");
                for (auto& f : st->flows)
                    if (f->name == cur.asString()) st->current = f.get();
                if (!st->current) fail("currentFlowName", "no flow called '" + std::string(cur.asString()) + "'");
            }
        } else {
            auto f = std::make_unique<Flow>();
            f->name = kDefaultFlowName;
            Json obj = root;
            callStack(f->callStack, obj.get("callstackThreads"), "callstackThreads");
            outputStream(*f, obj.get("outputStream"), "outputStream");
            choices(*f, obj.get("currentChoices"), obj.get("choiceThreads"), "");
            // The plain pointer is taken before the move, which leaves f empty. It stays good
            // afterwards because the vector owns the Flow through a unique_ptr.
            st->current = f.get();
            st->flows.push_back(std::move(f));
        }

        // Starts from the defaults, then overwrites what the save mentions. This is the
        // counterpart of write() skipping unchanged globals.
        st->globals = st->defaultGlobals;
        Json vars = root.get("variablesState");
        if (vars.valid() && !vars.isObject()) fail("variablesState", "expected an object");
        // The loop goes over the story's names, not the file's, so a saved variable that the story
        // no longer declares is ignored and a newly declared one keeps its default.
        for (size_t i = 0; i < st->globalNames.size(); ++i) {
            Json v = vars.get(st->globalNames[i]);
            if (v.valid()) st->globals[i] = value(v, [&] { return "variablesState." + st->globalNames[i]; });
        }

        Json eval = root.get("evalStack");
        if (eval.valid()) {
            if (!eval.isArray()) fail("evalStack", "expected an array");
            for (uint32_t i = 0; i < eval.size(); ++i)
                st->evalStack.push_back(value(eval[i], [&] { return "evalStack." + std::to_string(i); }));
        }
        if (Json d = root.get("currentDivertTarget"); d.valid()) {
            if (!d.isString()) fail("currentDivertTarget", "expected a path");
            st->divertedPointer = pointerAt(d.asString(), "currentDivertTarget");
        }
        // The tables must have their full size before counts() runs, because it writes to them by
        // container id. Turns start as kNoTurnIndex, which TurnsSinceForContainer() answers with
        // -1.
        st->visitCounts.assign(static_cast<size_t>(content_.countedContainers), 0);
        st->turnIndices.assign(static_cast<size_t>(content_.countedContainers), kNoTurnIndex);
        st->countedSeen.clear();
        counts(root.get("visitCounts"), "visitCounts", *st, st->visitCounts, st->otherVisitCounts);
        counts(root.get("turnIndices"), "turnIndices", *st, st->turnIndices, st->otherTurnIndices);
        st->currentTurnIndex = counter(root.get("turnIdx"), "turnIdx");
        st->storySeed = integer(root.get("storySeed"), "storySeed");
        // The number is still 64 bits wide here, so a value outside the 32-bit range is refused
        // instead of being cut down.
        if (st->storySeed < INT32_MIN || st->storySeed > INT32_MAX) fail("storySeed", "number out of range");
        st->previousRandom = integer(root.get("previousRandom"), "previousRandom");
        if (st->previousRandom < 0 || st->previousRandom > INT32_MAX) fail("previousRandom", "number out of range");
        // Comes last because pointerAt() and thread() may add warnings during the steps above.
        st->warnings = std::move(warnings_);
        return st;
    }

private:
    // Throws on every call, so code after a failed check can rely on the condition. An empty
    // `where` means the text as a whole.
    [[noreturn]] void fail(const std::string& where, const std::string& what) {
        throw StoryError("state JSON" + (where.empty() ? std::string() : " at '" + where + "'") + ": " + what);
    }

    // Returns 64 bits on purpose: callers check the range before they narrow the value.
    int64_t integer(Json j, const std::string& where) {
        if (!j.isNumber()) fail(where, "expected a number");
        return j.asInt();
    }
    // Counters the runtime goes on incrementing: kept far from the ends of their range.
    int counter(Json j, const std::string& where) {
        int64_t v = integer(j, where);
        // The limit of 2^30 is about half the range of an int, which leaves roughly another 2^30
        // increments before an overflow.
        if (v < -(int64_t(1) << 30) || v > (int64_t(1) << 30)) fail(where, "number out of range: " + std::to_string(v));
        return static_cast<int>(v);
    }

    // `where` makes the place's name, only needed when the value is refused.
    template <class Where>
    Val value(Json j, Where&& where) {
        Val v;
        if (!jsonToValue(j, content_, v)) fail(where(), "not a story value");
        return v;
    }

    // Turns a saved path into a pointer. A path ending in an index gives the container before it
    // plus that index: "a.b.3" is container a.b, index 3. Other paths give the container itself
    // with index -1, and an empty path a null pointer.
    Pointer pointerAt(std::string_view path, const std::string& where) {
        try {
            Path p = Path::Parse(path);
            if (p.empty()) return Pointer{};
            Pointer ptr;
            SearchResult r;
            size_t len = p.size();
            if (p.components.back().isIndex()) {
                len = p.size() - 1;
                r = contentAtPath(content_.root, p, 0, static_cast<long>(len));
                ptr = Pointer{r.container(), p.components.back().index};
            } else {
                r = contentAtPath(content_.root, p);
                ptr = Pointer{r.container(), -1};
            }
            // Landing on the root although the path asked for something below it counts as not
            // found. With len 0, as for the path "3", the root is the right container and is
            // accepted.
            if (!r.obj || (r.obj == content_.root && len > 0)) fail(where, "no story content at path '" + std::string(path) + "'");
            if (r.approximate) {
                warnings_.push_back("Failed to find content at path '" + std::string(path) + "', so it was approximated to: '" +
                                    nodePathString(r.obj) + "'.");
                // After an approximation the old index may not fit the container that was found.
                // It is lowered to the position just past the last entry: 12 in a container of 5
                // entries becomes 5.
                if (ptr.container && ptr.index > static_cast<int>(ptr.container->content.size()))
                    ptr.index = static_cast<int>(ptr.container->content.size());
            }
            // An index equal to the size is allowed, as it marks the end of the container; only
            // larger ones are refused.
            if (ptr.container && ptr.index > static_cast<int>(ptr.container->content.size()))
                fail(where, "index out of range in '" + std::string(path) + "'");
            return ptr;
        } catch (const StoryException& e) {
            fail(where, e.message);
        }
    }

    // Reads one thread and checks each frame before it is added. Frames whose place has moved or
    // gone are put at the nearest container found, with a warning.
    Thread thread(Json t, const std::string& where) {
        if (!t.isObject()) fail(where, "expected a thread object");
        Thread th;
        th.threadIndex = counter(t.get("threadIndex"), where + ".threadIndex");
        Json cs = t.get("callstack");
        // At least one frame is required, since the runtime asks for the current element without
        // checking that there is one.
        if (!cs.isArray() || cs.size() == 0) fail(where + ".callstack", "expected a non-empty array");
        for (uint32_t i = 0; i < cs.size(); ++i) {
            std::string ew = where + ".callstack." + std::to_string(i);
            Json e = cs[i];
            if (!e.isObject()) fail(ew, "expected an object");
            Element el;
            int64_t type = integer(e.get("type"), ew + ".type");
            // Checked before the cast, so that no number without a frame type behind it gets into
            // the enum.
            if (type < 0 || type > 2) fail(ew + ".type", "unknown frame type " + std::to_string(type));
            el.type = static_cast<PushPop>(type);
            if (Json cp = e.get("cPath"); cp.valid()) {
                if (!cp.isString()) fail(ew + ".cPath", "expected a path");
                SearchResult r = contentAtPath(content_.root, Path::Parse(cp.asString()));
                if (!r.obj || !r.container())
                    fail(ew + ".cPath", "When loading state, internal story location couldn't be found: " + std::string(cp.asString()) +
                                            ". Has the story changed since this save data was created?");
                int64_t idx = integer(e.get("idx"), ew + ".idx");
                if (r.approximate) {
                    // A place the story no longer has (the story changed since the save): the
                    // nearest container that is still there, as the reference runtimes do.
                    warnings_.push_back("When loading state, exact internal story location couldn't be found: '" +
                                        std::string(cp.asString()) + "', so it was approximated to '" + nodePathString(r.container()) +
                                        "' to recover. Has the story changed since this save data was created?");
                    // Same treatment as in pointerAt(): an index too large for the substitute
                    // container becomes its end position, so the check below does not refuse it.
                    idx = std::min<int64_t>(idx, static_cast<int64_t>(r.container()->content.size()));
                }
                // The value -1 stands for the container itself and the size for the position after
                // its last entry; both are valid.
                if (idx < -1 || idx > static_cast<int64_t>(r.container()->content.size())) fail(ew + ".idx", "index out of range");
                el.currentPointer = Pointer{r.container(), static_cast<int>(idx)};
            }
            Json exp = e.get("exp");
            // A missing "exp", or one that is not a boolean, counts as false instead of an error.
            el.inExpressionEvaluation = exp.isBool() && exp.asBool();
            if (Json temps = e.get("temp"); temps.valid()) {
                if (!temps.isObject()) fail(ew + ".temp", "expected an object");
                for (uint32_t k = 0; k < temps.memberCount(); ++k)
                    el.temps.emplace_back(content_.intern(temps.keyAt(k)),
                                          value(temps.valueAt(k), [&] { return ew + ".temp." + std::string(temps.keyAt(k)); }));
            }
            th.callstack.push_back(std::move(el));
        }
        if (Json prev = t.get("previousContentObject"); prev.valid()) {
            if (!prev.isString()) fail(where + ".previousContentObject", "expected a path");
            th.previousPointer = pointerAt(prev.asString(), where + ".previousContentObject");
        }
        return th;
    }

    // Replaces all threads of the stack with the saved ones, in file order. An empty list is
    // refused because a current thread is needed.
    void callStack(CallStack& cs, Json obj, const std::string& where) {
        if (!obj.isObject()) fail(where, "expected a call stack object");
        Json threads = obj.get("threads");
        if (!threads.isArray() || threads.size() == 0) fail(where + ".threads", "expected a non-empty array");
        cs.threads.clear();
        for (uint32_t i = 0; i < threads.size(); ++i) cs.threads.push_back(thread(threads[i], where + ".threads." + std::to_string(i)));
        // Done once all threads are in place, and before choices() looks threads up by their
        // index.
        cs.refresh();
        cs.threadCounter = counter(obj.get("threadCounter"), where + ".threadCounter");
    }

    // Rebuilds the stream entry by entry. A missing array leaves it empty.
    void outputStream(Flow& f, Json arr, const std::string& where) {
        if (!arr.valid()) return;
        if (!arr.isArray()) fail(where, "expected an array");
        for (uint32_t i = 0; i < arr.size(); ++i) {
            Json t = arr[i];
            // The markers are compared before the entry is tried as a value. Story text cannot
            // match them, since the writer puts a '^' in front: the text "<>" is stored as "^<>".
            std::string_view s = t.isString() ? t.asString() : std::string_view();
            if (t.isString() && s == "<>") f.outputStream.push(OutItem{OutItem::Glue, Str()});
            else if (t.isString() && s == "str") f.outputStream.push(OutItem{OutItem::BeginString, Str()});
            else if (t.isString() && s == "/str") f.outputStream.push(OutItem{OutItem::EndString, Str()});
            else if (t.isString() && s == "#") f.outputStream.push(OutItem{OutItem::BeginTag, Str()});
            else if (t.isString() && s == "/#") f.outputStream.push(OutItem{OutItem::EndTag, Str()});
            else {
                Val v;
                if (!jsonToValue(t, content_, v)) {
                    // Anything else the reference runtime may leave there (commands, numbers) carries no text.
                    if (t.isString() || t.isNumber() || t.isBool() || t.isObject()) continue;
                    fail(where + "." + std::to_string(i), "unknown output entry");
                }
                // Only strings and tags produce output. Entries that decode to another type are
                // passed over without an error.
                if (v.type == VT::String) f.outputStream.push(OutItem{OutItem::Text, v.s});
                else if (v.type == VT::Tag) f.outputStream.push(OutItem{OutItem::Tag, v.s});
            }
        }
    }

    // Restores the choices of a flow. The flow's call stack must already be loaded, because
    // choices look for their thread there first. `where` is a prefix that ends in a dot, or is
    // empty for the top-level layout.
    void choices(Flow& f, Json arr, Json choiceThreads, const std::string& where) {
        if (!arr.valid()) return;
        if (!arr.isArray()) fail(where + "currentChoices", "expected an array");
        for (uint32_t i = 0; i < arr.size(); ++i) {
            std::string cw = where + "currentChoices." + std::to_string(i);
            Json c = arr[i];
            if (!c.isObject()) fail(cw, "expected a choice object");
            auto rec = std::make_shared<ChoiceRec>();
            Json text = c.get("text"), src = c.get("originalChoicePath"), target = c.get("targetPath");
            if (!text.isString() || !src.isString() || !target.isString()) fail(cw, "a choice needs text, originalChoicePath and targetPath");
            rec->text = std::string(text.asString());
            rec->index = static_cast<int>(integer(c.get("index"), cw + ".index"));
            rec->sourcePath = std::string(src.asString());
            rec->originalThreadIndex = static_cast<int>(integer(c.get("originalThreadIndex"), cw + ".originalThreadIndex"));
            rec->targetPath = std::string(target.asString());
            Json inv = c.get("isInvisibleDefault");
            rec->isInvisibleDefault = inv.isBool() && inv.asBool();
            if (Json tags = c.get("tags"); tags.isArray()) {
                // Set for an array of any length, so an empty "tags" array still marks the choice
                // as having tags.
                rec->hasTags = true;
                for (uint32_t k = 0; k < tags.size(); ++k) rec->tags.emplace_back(tags[k].asString());
            }
            // The choice gets its own copy of the thread, whether it comes from the live call
            // stack or from choiceThreads. In the second place the key is the index as text, such
            // as "4" for thread 4.
            if (const Thread* t = f.callStack.ThreadWithIndex(rec->originalThreadIndex)) {
                rec->threadAtGeneration = *t;
            } else {
                Json saved = choiceThreads.get(std::to_string(rec->originalThreadIndex));
                if (!saved.valid()) fail(cw, "the thread of this choice (" + std::to_string(rec->originalThreadIndex) + ") is missing");
                rec->threadAtGeneration = thread(saved, where + "choiceThreads." + std::to_string(rec->originalThreadIndex));
            }
            f.currentChoices.push_back(std::move(rec));
        }
    }

    // The call stack is read before the choices, which depend on it.
    void flow(Flow& f, Json obj, const std::string& where) {
        if (!obj.isObject()) fail(where, "expected a flow object");
        callStack(f.callStack, obj.get("callstack"), where + ".callstack");
        outputStream(f, obj.get("outputStream"), where + ".outputStream");
        choices(f, obj.get("currentChoices"), obj.get("choiceThreads"), where + ".");
    }

    // Reads one path-to-number object into a table. Called for visits and for turns, and both
    // calls note their ids in the same state.
    void counts(Json obj, const std::string& where, StoryState& st, std::vector<int>& table,
                std::vector<std::pair<std::string, int>>& others) {
        if (!obj.valid()) return;
        if (!obj.isObject()) fail(where, "expected an object");
        for (uint32_t i = 0; i < obj.memberCount(); ++i) {
            std::string_view path = obj.keyAt(i);
            Json v = obj.valueAt(i);
            int64_t big = v.isNumber() ? v.asInt() : 0;
            // The 0 put in for a non-number never reaches the table, as this check refuses such an
            // entry by its type.
            if (!v.isNumber() || big < -(int64_t(1) << 30) || big > (int64_t(1) << 30))
                fail(where + "." + std::string(path), "expected a count");
            int n = static_cast<int>(big);
            int id = rt_.countIdOfPath(path);
            if (id >= 0) {
                // Noting the id is what makes the next save write this count again.
                st.noteCounted(id);
                table[static_cast<size_t>(id)] = n;
            }
            else others.emplace_back(std::string(path), n);
        }
    }

    Runtime& rt_;
    Content& content_;
    std::vector<std::string> warnings_;
};

// The map from path to id is built at the first call and kept, so a load pays for making the path
// strings once and not for each entry. Returns -1 for a path that is not a counted container.
int Runtime::countIdOfPath(std::string_view path) {
    if (countIdByPath_.empty())
        for (const Container* c : content_->counted) countIdByPath_.emplace(c->pathString(), c->countId);
    auto it = countIdByPath_.find(path);
    return it == countIdByPath_.end() ? -1 : it->second;
}

std::string Runtime::StateToJson() const { return StateWriter(*this).write(); }

void Runtime::StateFromJson(std::string_view json) {
    // Reading may throw, so it is finished before any member of the runtime is changed.
    std::unique_ptr<StoryState> st = StateReader(*this).read(json);
    state_ = std::move(st);
    // A snapshot taken earlier belongs to the replaced state and must not be restored over the new
    // one.
    hasSnapshot_ = false;
    state_->outputDirty();
}

} // namespace ink::detail
