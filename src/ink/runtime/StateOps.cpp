// Output stream, evaluation stack, call stack and count bookkeeping of the running state.
#include "ink/runtime/Runtime.h"

#include <algorithm>

namespace ink::detail {

// Keeps the running state consistent while the story prints, computes, calls and counts. Text
// passes through the push methods, which drop or trim newlines around glue and function calls
// before it enters the output stream. Each change marks the output dirty, and currentText() and
// currentTags() rebuild their cached results only then. NextContent() moves the story forward by
// following a pending divert, stepping to the next entry or popping a finished frame. While a
// patch is active, counts go into it and the state's own tables stay untouched.
void Runtime::ResetOutput() {
    state_->output().clear();
    state_->outputDirty();
}

// Splits text with newlines at its head or tail so that each newline becomes an item of its own,
// which the trimming methods depend on. "  \n\n hello \n " is pushed as "  ", "\n", " hello ",
// "\n", " ": a run of newlines at either end shrinks to one. Newlines between words stay inside
// their piece.
void Runtime::PushToOutputStream(OutItem item) {
    if (item.kind == OutItem::Text) {
        std::string_view str = item.s.view();
        int headFirst = -1, headLast = -1;
        for (size_t i = 0; i < str.size(); ++i) {
            char c = str[i];
            if (c == '\n') {
                if (headFirst == -1) headFirst = static_cast<int>(i);
                headLast = static_cast<int>(i);
            } else if (c == ' ' || c == '\t') continue;
            else break;
        }
        int tailLast = -1, tailFirst = -1;
        for (size_t k = str.size(); k-- > 0;) {
            char c = str[k];
            if (c == '\n') {
                if (tailLast == -1) tailLast = static_cast<int>(k);
                tailFirst = static_cast<int>(k);
            } else if (c == ' ' || c == '\t') continue;
            else break;
        }
        if (headFirst != -1 || tailLast != -1) {
            // A single newline needs no splitting and goes straight on, which avoids building new
            // strings for it.
            if (item.s.isNewline()) {
                PushToOutputStreamIndividual(std::move(item));
                state_->outputDirty();
                return;
            }
            static const Str newline{std::string_view("\n")};
            int innerStart = 0, innerEnd = static_cast<int>(str.size());
            if (headFirst != -1) {
                if (headFirst > 0) PushToOutputStreamIndividual(OutItem{OutItem::Text, Str(str.substr(0, static_cast<size_t>(headFirst)))});
                PushToOutputStreamIndividual(OutItem{OutItem::Text, newline});
                innerStart = headLast + 1;
            }
            if (tailLast != -1) innerEnd = tailFirst;
            if (innerEnd > innerStart)
                PushToOutputStreamIndividual(OutItem{OutItem::Text, Str(str.substr(static_cast<size_t>(innerStart), static_cast<size_t>(innerEnd - innerStart)))});
            // In text made of white space alone, head and tail scans find the same newlines. For "
            // \n " both give position 1, so this test fails and the newline is not pushed a second
            // time.
            if (tailLast != -1 && tailFirst > headLast) {
                PushToOutputStreamIndividual(OutItem{OutItem::Text, newline});
                if (tailLast < static_cast<int>(str.size()) - 1)
                    PushToOutputStreamIndividual(OutItem{OutItem::Text, Str(str.substr(static_cast<size_t>(tailLast + 1)))});
            }
            state_->outputDirty();
            return;
        }
    }
    PushToOutputStreamIndividual(std::move(item));
    state_->outputDirty();
}

// Decides whether an item enters the stream. Glue first removes the newlines before it, text is
// checked against glue and function starts, and other kinds are simply appended.
void Runtime::PushToOutputStreamIndividual(OutItem item) {
    StoryState& st = *state_;
    auto& out = st.output();
    bool include = true;
    if (item.kind == OutItem::Glue) {
        TrimNewlinesFromOutputStream();
    } else if (item.kind == OutItem::Text) {
        int functionTrimIndex = -1;
        const Element& el = st.callStack().currentElement();
        if (el.type == PushPop::Function) functionTrimIndex = el.functionStartInOutputStream;
        int glueTrimIndex = -1;
        // The backward scan can only stop at glue or at the start of a string, so it is skipped
        // when the stream holds neither.
        if (out.glues() > 0 || out.beginStrings() > 0)
        for (size_t i = out.size(); i-- > 0;) {
            if (out[i].kind == OutItem::Glue) {
                glueTrimIndex = static_cast<int>(i);
                break;
            }
            if (out[i].kind == OutItem::BeginString) {
                // A string begun inside the function is a stream of its own, so the function's
                // trimming does not apply to text in it. With the function starting at 3 and the
                // string at 5, the index is reset to -1.
                if (static_cast<int>(i) >= functionTrimIndex) functionTrimIndex = -1;
                break;
            }
        }
        int trimIndex;
        if (glueTrimIndex != -1 && functionTrimIndex != -1) trimIndex = std::min(functionTrimIndex, glueTrimIndex);
        else if (glueTrimIndex != -1) trimIndex = glueTrimIndex;
        else trimIndex = functionTrimIndex;

        // While a trim is in force newlines are dropped. The first text that is not white space
        // ends it, by removing the glue and clearing the function starts. Other white space is
        // added and leaves the trim in force.
        if (trimIndex != -1) {
            if (item.s.isNewline()) {
                include = false;
            } else if (item.s.isNonWhitespace()) {
                if (glueTrimIndex > -1) RemoveExistingGlue();
                if (functionTrimIndex > -1) {
                    auto& els = st.callStack().elements();
                    // Functions called directly from one another are all waiting for their first
                    // visible text, so each Function frame from the top down is cleared, up to the
                    // first frame of another type.
                    for (size_t i = els.size(); i-- > 0;) {
                        if (els[i].type == PushPop::Function) els[i].functionStartInOutputStream = -1;
                        else break;
                    }
                }
            }
        } else if (item.s.isNewline()) {
            // Outside a trim, a newline is kept only if there is already text and the stream does
            // not end in a newline, so output has no leading or doubled line breaks.
            if (outputStreamEndsInNewline() || !outputStreamContainsContent()) include = false;
        }
    }
    if (include) {
        out.push(std::move(item));
        st.outputDirty();
    }
}

// Finds the earliest newline after the last visible text or marker and removes all text from there
// on. In "hi", " ", "\n", " " the last two go and the space after "hi" stays.
void Runtime::TrimNewlinesFromOutputStream() {
    auto& out = state_->output();
    int removeFrom = -1;
    for (size_t i = out.size(); i-- > 0;) {
        const OutItem& o = out[i];
        bool isCmd = o.kind == OutItem::BeginString || o.kind == OutItem::EndString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag;
        if (isCmd || (o.kind == OutItem::Text && o.s.isNonWhitespace())) break;
        if (o.kind == OutItem::Text && o.s.isNewline()) removeFrom = static_cast<int>(i);
    }
    if (removeFrom >= 0) {
        // Goes from the back so that an erase does not shift the entries still to be visited.
        for (size_t i = out.size(); i-- > static_cast<size_t>(removeFrom);)
            if (out[i].kind == OutItem::Text) out.erase(i);
    }
    state_->outputDirty();
}

// Removes glue back to the nearest string or tag marker; glue before that marker belongs to an
// outer piece of output and stays.
void Runtime::RemoveExistingGlue() {
    auto& out = state_->output();
    for (size_t i = out.size(); i-- > 0;) {
        const OutItem& o = out[i];
        if (o.kind == OutItem::Glue) out.erase(i);
        else if (o.kind == OutItem::BeginString || o.kind == OutItem::EndString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag)
            break;
    }
    state_->outputDirty();
}

// Spaces after the newline do not count, so "\n" followed by " " still ends in a newline. The
// search stops at string and tag markers, which start a separate piece.
bool Runtime::outputStreamEndsInNewline() const {
    const auto& out = state_->output();
    for (size_t i = out.size(); i-- > 0;) {
        const OutItem& o = out[i];
        if (o.kind == OutItem::BeginString || o.kind == OutItem::EndString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag)
            break;
        if (o.kind == OutItem::Text) {
            if (o.s.isNewline()) return true;
            if (o.s.isNonWhitespace()) break;
        }
    }
    return false;
}

bool Runtime::outputStreamContainsContent() const {
    for (const OutItem& o : state_->output())
        if (o.kind == OutItem::Text) return true;
    return false;
}

bool Runtime::inStringEvaluation() const {
    return state_->output().beginStrings() > 0;
}

void Runtime::PopFromOutputStream(size_t count) {
    auto& out = state_->output();
    out.popBack(count);
    state_->outputDirty();
}

void Runtime::PushEvaluationStack(Val v) {
    // A list that carries origin names has its origins looked up again in the story's lists before
    // it goes on the stack, so whoever pops it finds them set.
    if (v.type == VT::List && v.list && v.list->originNames()) v.list->resolveOrigins(content_->lists);
    state_->evalStack.push_back(std::move(v));
}

Val Runtime::PopEvaluationStack() {
    auto& es = state_->evalStack;
    // The lines below need an entry to be there, so they rely on Error() leaving the method.
    if (es.empty()) Error("trying to pop too many objects");
    Val v = std::move(es.back());
    es.pop_back();
    return v;
}

// The stack must not be empty here; the caller has to make sure of that.
const Val& Runtime::PeekEvaluationStack() const { return state_->evalStack.back(); }

// Ends the current flow: call stack reset, choices dropped, both pointers null. Marking it as a
// safe exit tells this end apart from content that simply ran out.
void Runtime::ForceEnd() {
    StoryState& st = *state_;
    st.callStack().Reset();
    st.current->currentChoices.clear();
    st.setCurrentPointer(Pointer{});
    st.setPreviousPointer(Pointer{});
    st.didSafeExit = true;
}

// Removes white space that a function left at the end of its output, going back to where its
// output started. Items other than text are stepped over and kept.
void Runtime::TrimWhitespaceFromFunctionEnd() {
    StoryState& st = *state_;
    int start = st.callStack().currentElement().functionStartInOutputStream;
    // The start is -1 once the function has printed visible text. Going back as far as 0 is then
    // harmless, because the loop stops at that text.
    if (start == -1) start = 0;
    auto& out = st.output();
    for (int i = static_cast<int>(out.size()) - 1; i >= start; --i) {
        const OutItem& o = out[static_cast<size_t>(i)];
        if (o.kind != OutItem::Text) continue;
        if (o.s.isNewline() || o.s.isInlineWhitespace()) {
            out.erase(static_cast<size_t>(i));
            st.outputDirty();
        } else {
            break;
        }
    }
}

void Runtime::PopCallStack(std::optional<PushPop> type) {
    CallStack& cs = state_->callStack();
    // Trimming comes before the pop, since the output start it needs is stored in the frame that
    // is about to go.
    if (cs.currentElement().type == PushPop::Function) TrimWhitespaceFromFunctionEnd();
    if (!cs.canPop() || (type && cs.currentElement().type != *type)) Error("Mismatched push/pop in Callstack");
    cs.Pop();
}

bool Runtime::TryExitFunctionEvaluationFromGame() {
    if (state_->callStack().currentElement().type == PushPop::FunctionEvaluationFromGame) {
        state_->setCurrentPointer(Pointer{});
        state_->didSafeExit = true;
        return true;
    }
    return false;
}

void Runtime::SetChosenPath(const Pointer& target, bool incrementingTurnIndex) {
    StoryState& st = *state_;
    st.current->currentChoices.clear();
    Pointer p = target;
    // An index of -1 means the container itself; play has to begin at its first entry.
    if (!p.isNull() && p.index == -1) p.index = 0;
    st.setCurrentPointer(p);
    if (incrementingTurnIndex) ++st.currentTurnIndex;
}

// Moves on from the entry just played. A pending divert wins over the next entry in order, and
// when the content has run out a function or thread is popped.
void Runtime::NextContent() {
    StoryState& st = *state_;
    st.setPreviousPointer(st.currentPointer());
    if (!st.divertedPointer.isNull()) {
        st.setCurrentPointer(st.divertedPointer);
        // Cleared as soon as it is taken, or the next step would follow the same divert again.
        st.divertedPointer = Pointer{};
        VisitChangedContainersDueToDivert();
        if (!st.currentPointer().isNull()) return;
    }
    if (!IncrementContentPointer()) {
        bool didPop = false;
        if (st.callStack().canPop(PushPop::Function)) {
            PopCallStack(PushPop::Function);
            // Asked after the pop, so it concerns the caller. A caller in the middle of an
            // expression expects a result, and a function that ran to its end without returning
            // one supplies Void.
            if (st.inExpressionEvaluation()) PushEvaluationStack(Val::Void());
            didPop = true;
        } else if (st.callStack().canPopThread()) {
            st.callStack().PopThread();
            didPop = true;
        } else {
            TryExitFunctionEvaluationFromGame();
        }
        // The frame now on top still points at the place it had reached before, so one more step
        // is needed to get past it.
        if (didPop && !st.currentPointer().isNull()) NextContent();
    }
}

// Steps to the next entry and climbs out of containers that are finished. From index 2 of a
// container with 3 entries that is entry 4 of its parent, the pointer becomes parent, 5; if that
// is past the end too, the climb goes on.
bool Runtime::IncrementContentPointer() {
    Element& el = state_->callStack().currentElement();
    Pointer p = el.currentPointer;
    bool ok = true;
    p.index++;
    while (p.container && static_cast<size_t>(p.index) >= p.container->content.size()) {
        ok = false;
        const Container* next = p.container->parent;
        if (!next) break;
        int idx = p.container->indexInParent;
        // A negative index means the container is not in its parent's ordered content, so nothing
        // follows it and the climb ends. The pointer is then set to null and false returned.
        if (idx < 0) break;
        p = Pointer{next, idx + 1};
        ok = true;
    }
    if (!ok) p = Pointer{};
    el.currentPointer = p;
    return ok;
}

// ---- counts

int Runtime::VisitCountForContainer(const Container* c) {
    if (!c) Error("Read count for an unknown target");
    if (!c->visits || c->countId < 0)
        Error("Read count for target (" + c->name + " - on null) unknown. The story may need to be compiled with countAllVisits flag (-c).");
    StoryState& st = *state_;
    // An active patch is asked first because it holds the newer number; the table answers for
    // containers the patch has not touched.
    if (st.patch.active)
        if (int* v = Patch::find(st.patch.visitCounts, c->countId)) return *v;
    return st.visitCounts[static_cast<size_t>(c->countId)];
}

void Runtime::IncrementVisitCountForContainer(const Container* c) {
    StoryState& st = *state_;
    if (c->countId < 0) return;
    if (st.patch.active) {
        // Reads through the patch and the table, but writes to the patch only. A table count of 3
        // gives 4 in the patch, while the table keeps 3.
        int n = VisitCountForContainer(c) + 1;
        Patch::put(st.patch.visitCounts, c->countId, n);
        return;
    }
    // The id is noted along with the count because saving only looks at noted ids.
    st.noteCounted(c->countId);
    ++st.visitCounts[static_cast<size_t>(c->countId)];
}

void Runtime::RecordTurnIndexVisitToContainer(const Container* c) {
    StoryState& st = *state_;
    if (c->countId < 0) return;
    if (st.patch.active) {
        Patch::put(st.patch.turnIndices, c->countId, st.currentTurnIndex);
        return;
    }
    st.noteCounted(c->countId);
    st.turnIndices[static_cast<size_t>(c->countId)] = st.currentTurnIndex;
}

// Gives the number of turns since the last recorded visit: turn 7 with a visit in turn 4 gives 3,
// and a visit in this turn gives 0. Without any visit the answer is -1.
int Runtime::TurnsSinceForContainer(const Container* c) {
    if (!c->turns || c->countId < 0)
        Error("TURNS_SINCE() for target (" + c->name + " - on null) unknown. The story may need to be compiled with countAllVisits flag (-c).");
    StoryState& st = *state_;
    if (st.patch.active)
        if (int* v = Patch::find(st.patch.turnIndices, c->countId)) return st.currentTurnIndex - *v;
    int t = st.turnIndices[static_cast<size_t>(c->countId)];
    return t == kNoTurnIndex ? -1 : st.currentTurnIndex - t;
}

// ---- text and tags

// True when cleaning would change nothing: every space stands alone between two characters
// that are not white space, and there are no tabs.
static bool alreadyClean(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\t') return false;
        if (c == ' ') {
            // A space at either end would be cut off by cleaning, so the text is not clean. The
            // test also keeps the two neighbour reads below inside the string.
            if (i == 0 || i + 1 == s.size()) return false;
            char p = s[i - 1], n = s[i + 1];
            if (p == ' ' || p == '\t' || p == '\n' || n == ' ' || n == '\t' || n == '\n') return false;
        }
    }
    return true;
}

// Runs of spaces and tabs become one space, except at the start of a line and before a
// newline or the end, where they go.
void Runtime::CleanInto(std::string_view str, std::string& out) const {
    // The result is cleared before the input is read, so `out` must not be the string that `str`
    // looks into.
    out.clear();
    if (alreadyClean(str)) {
        out.append(str.data(), str.size());
        return;
    }
    int currentWhitespaceStart = -1;
    int startOfLine = 0;
    for (size_t k = 0; k < str.size(); ++k) {
        char c = str[k];
        int i = static_cast<int>(k);
        bool ws = c == ' ' || c == '\t';
        if (ws) {
            if (currentWhitespaceStart == -1) currentWhitespaceStart = i;
            continue;
        }
        // The space is added only when the next character arrives, so white space at the very end
        // is never written. " a  b \n\tc" becomes "a b\nc": the runs at the start of either line
        // and before the newline vanish, and the double space becomes one.
        if (c != '\n' && currentWhitespaceStart > 0 && currentWhitespaceStart != startOfLine) out += ' ';
        currentWhitespaceStart = -1;
        if (c == '\n') startOfLine = i + 1;
        out += c;
    }
}

// Joins the text outside tags and cleans the result. The pieces go to both scratch_ and the join
// in the same order; when the join cannot deliver the cleaned text, CleanInto() does the work on
// scratch_.
void Runtime::TextOf(const OutItem* b, const OutItem* e, std::string& out) {
    scratch_.clear();
    CleanJoin join;
    bool inTag = false;
    for (const OutItem* o = b; o != e; ++o) {
        if (o->kind == OutItem::Text) {
            if (!inTag) {
                scratch_ += o->s.view();
                join.add(o->s);
            }
        } else if (o->kind == OutItem::BeginTag) {
            inTag = true;
        } else if (o->kind == OutItem::EndTag) {
            inTag = false;
        }
    }
    if (!join.assignCleaned(scratch_, out)) CleanInto(scratch_, out);
}

void Runtime::TagsOf(const OutItem* b, const OutItem* e, std::vector<std::string>& tags) {
    // The strings of the vector are reused, so a line's tags cost no allocation.
    size_t n = 0;
    auto next = [&]() -> std::string& {
        if (n == tags.size()) tags.emplace_back();
        return tags[n++];
    };
    bool inTag = false;
    scratch_.clear();
    CleanJoin join;
    auto flush = [&] {
        // The reference stays valid while the tag is filled, since the vector grows only in
        // next().
        std::string& tag = next();
        if (!join.assignCleaned(scratch_, tag)) CleanInto(scratch_, tag);
        // Text and join describe the same pieces and are emptied together; otherwise the next tag
        // would be joined from parts of this one.
        scratch_.clear();
        join = CleanJoin();
    };
    for (const OutItem* o = b; o != e; ++o) {
        switch (o->kind) {
        case OutItem::BeginTag:
            // A new tag beginning inside an open one closes it, so "#", "a", "#", "b", "/#" gives
            // the two tags "a" and "b". A tag without text gives no entry.
            if (inTag && !scratch_.empty()) flush();
            inTag = true;
            break;
        case OutItem::EndTag:
            if (!scratch_.empty()) flush();
            inTag = false;
            break;
        case OutItem::Text:
            if (inTag) {
                scratch_ += o->s.view();
                join.add(o->s);
            }
            break;
        case OutItem::Tag:
            if (!inTag && !o->s.empty()) next().assign(o->s.view());
            break;
        default: break;
        }
    }
    // A tag still open at the end of the range is added as well.
    if (!scratch_.empty()) flush();
    // Cuts off strings left from an earlier, longer list of tags.
    tags.resize(n);
}

// Rebuilds the text only after a change and otherwise returns the stored one. The reference points
// into the state, so a later rebuild changes what the caller sees.
const std::string& Runtime::currentText() {
    StoryState& st = *state_;
    if (st.textDirty) {
        const OutputStream& out = st.output();
        TextOf(out.data(), out.data() + out.size(), st.text);
        st.textDirty = false;
    }
    return st.text;
}

const std::vector<std::string>& Runtime::currentTags() {
    StoryState& st = *state_;
    // Tags have a flag of their own, so asking for the text does not make the tags count as up to
    // date.
    if (st.tagsDirty) {
        const OutputStream& out = st.output();
        TagsOf(out.data(), out.data() + out.size(), st.tags);
        st.tagsDirty = false;
    }
    return st.tags;
}

size_t Runtime::currentTagCount() { return currentTags().size(); }

} // namespace ink::detail
