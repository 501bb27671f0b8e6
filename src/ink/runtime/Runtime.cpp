/*
 * Runs a story by walking its content tree one node at a time and handing out text a line at a
 * time. ContinueInternal repeats ContinueSingleStep, which lets Step handle one node and then
 * judges whether a line is finished. Later content can still remove a newline, so a snapshot is
 * taken there and the story runs ahead until the newline is certain, then rolls back. Story faults
 * travel as StoryException and are recorded as errors while continuing; misuse by the host throws
 * StoryError. Paths are resolved on first use and cached.
 */
#include "ink/runtime/Runtime.h"

#include "ink/runtime/Loader.h"
#include "ink/runtime/Random.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace ink::detail {

namespace {
// How the output has changed since the newline at the snapshot. quickOutputStateChange carries
// these values as an int, with -1 for undecided.
enum class OutputStateChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

// Expects prevText to end in the newline under test and looks for it at the same place in
// currText. With "Hi\n" before, "Hi\nA" is extended, "Hi there" has lost its newline, and "Hi\n  "
// is unchanged.
OutputStateChange CalculateNewlineOutputStateChange(const std::string& prevText, const std::string& currText,
                                                    size_t prevTagCount, size_t currTagCount) {
    // Size and emptiness are tested first, so the index below stays inside both texts.
    bool newlineStillExists = currText.size() >= prevText.size() && !prevText.empty() &&
                              currText[prevText.size() - 1] == '\n';
    if (prevTagCount == currTagCount && prevText.size() == currText.size() && newlineStillExists)
        return OutputStateChange::NoChange;
    if (!newlineStillExists) return OutputStateChange::NewlineRemoved;
    // A new tag belongs to the next line, so it settles the newline just as visible text does.
    if (currTagCount > prevTagCount) return OutputStateChange::ExtendedBeyondNewline;
    // Spaces and tabs alone do not settle it, since glue may still follow them.
    for (size_t i = prevText.size(); i < currText.size(); ++i)
        if (currText[i] != ' ' && currText[i] != '\t') return OutputStateChange::ExtendedBeyondNewline;
    return OutputStateChange::NoChange;
}

const char* cmdName(Cmd c) { return kControlNames[static_cast<size_t>(c)]; }
} // namespace

// The story is loaded before ResetState runs, and the global declarations are evaluated during
// construction. A broken story or a failing declaration therefore throws from here.
Runtime::Runtime(std::string_view json) : content_(loadStory(json)) { ResetState(); }

Flow* Runtime::makeFlow(const std::string& name) {
    auto f = std::make_unique<Flow>();
    f->name = name;
    // As in the reference runtimes, a flow's call stack starts nowhere: only the first default
    // flow is put at the start of the story; other flows wait for a ChoosePathString.
    f->callStack.Reset();
    // The raw pointer stays valid when flows grows, since the vector moves only the owning
    // pointers and not the Flow itself.
    Flow* raw = f.get();
    state_->flows.push_back(std::move(f));
    return raw;
}

// Replaces the whole state. The default flow has to exist before the pointer is set, because the
// pointer lives in that flow's call stack. The snapshot flag is dropped since a snapshot belongs
// to the old state.
void Runtime::newState() {
    state_ = std::make_unique<StoryState>();
    hasSnapshot_ = false;
    state_->current = makeFlow(kDefaultFlowName);
    state_->setCurrentPointer(Pointer::StartOf(content_->root));
    // Both arrays are indexed by the countId the loader gave to each counted container.
    state_->visitCounts.assign(static_cast<size_t>(content_->countedContainers), 0);
    state_->turnIndices.assign(static_cast<size_t>(content_->countedContainers), kNoTurnIndex);
    state_->countedSeen.clear();
    // One below the first turn, so that the Turns command, which adds one, reports 0 at the
    // beginning.
    state_->currentTurnIndex = -1;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The clock is run through the generator once and reduced to a seed from 0 to 99.
    state_->storySeed = Prng(static_cast<int64_t>(ms)).next() % 100;
    state_->previousRandom = 0;
}

// Starts over, running the "global decl" container, if there is one, to give the global variables
// their first values. The pointer is saved before and put back afterwards, so the story still
// begins at its start.
void Runtime::ResetState() {
    newState();
    if (const Container* decl = content_->root->namedChild("global decl")) {
        Pointer original = state_->currentPointer();
        // Index -1 points at the container itself; Step then enters it and counts the visit.
        ChoosePath(Pointer{decl, -1}, false);
        initialisingGlobals_ = true;
        try {
            ContinueInternal();
        } catch (...) {
            // The flag has to be cleared on failure too, or later assignments would still be
            // treated as initialisation.
            initialisingGlobals_ = false;
            throw;
        }
        initialisingGlobals_ = false;
        state_->setCurrentPointer(original);
    }
    // Copied after the declarations have run, so these are the initial values and not empty slots.
    state_->defaultGlobals = state_->globals;
}

// ---------------------------------------------------------------- continuing

void Runtime::Continue() {
    // Checked on the first Continue and not in the constructor, because the host can bind its
    // functions only once the runtime exists. ResetState calls ContinueInternal directly and so
    // skips the check.
    if (!hasValidatedExternals_) ValidateExternalBindings();
    ContinueInternal();
}

// Runs until a line is complete or the content ends. After the loop it rolls back a pending
// lookahead, reports content that ended without a proper finish, and only then calls the host's
// handlers. Throws when there is nothing to continue.
void Runtime::ContinueInternal() {
    if (!canContinue()) throw StoryError("Can't continue - should check canContinue before calling Continue");
    ++recursiveContinueCount_;
    StoryState& st = *state_;
    st.didSafeExit = false;
    ResetOutput();
    // Only the outermost call opens a batch of variable changes; a nested call adds to the one
    // already open.
    if (recursiveContinueCount_ == 1) {
        st.batchObserving = true;
        st.changedForBatch.clear();
    }
    bool outputStreamEndsInNewline = false;
    sawLookaheadUnsafeFunctionAfterNewline_ = false;
    long steps = 0;
    try {
        do {
            try {
                // Turns an endless loop in the story into an ordinary story error, so the host
                // does not hang.
                if (++steps > kMaxStepsPerContinue)
                    Error("the story ran " + std::to_string(kMaxStepsPerContinue) +
                          " steps without finishing a line; is there an endless loop?");
                outputStreamEndsInNewline = ContinueSingleStep();
            } catch (const StoryException& e) {
                // A story fault is recorded, not passed on. AddError also ends the flow, so the
                // story cannot go on from the faulty place.
                AddError(e.message, false, e.useEndLineNumber);
                break;
            }
            if (outputStreamEndsInNewline) break;
        } while (canContinue());
    } catch (...) {
        // Exceptions of other kinds go to the host, but the nesting count and the batch flag must
        // be reset first, or the next Continue would take itself for a nested one.
        --recursiveContinueCount_;
        state_->batchObserving = false;
        throw;
    }

    std::vector<std::pair<std::string, Val>> changed;
    if (outputStreamEndsInNewline || !canContinue()) {
        // A snapshot left at this point means the lookahead ran out of content or hit an error.
        // Rolling back also takes back errors met while looking ahead; they occur again when the
        // next Continue runs the same content.
        if (hasSnapshot_) RestoreStateSnapshot();
        // Asked again because the rollback may have brought back a position from which the story
        // can go on.
        if (!canContinue()) {
            if (state_->callStack().canPopThread())
                AddError("Thread available to pop, threads should always be flat by the end of evaluation?", false, false);
            // Neither choices nor a DONE or END: the content just stopped. The kind of frame on
            // the call stack selects the most helpful message.
            if (state_->current->currentChoices.empty() && !state_->didSafeExit) {
                if (state_->callStack().canPop(PushPop::Tunnel))
                    AddError("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?", false, false);
                else if (state_->callStack().canPop(PushPop::Function))
                    AddError("unexpectedly reached end of content. Do you need a '~ return'?", false, false);
                else if (!state_->callStack().canPop())
                    AddError("ran out of content. Do you need a '-> DONE' or '-> END'?", false, false);
                else
                    AddError("unexpectedly reached end of content for unknown reason. Please debug compiler!", false, false);
            }
        }
        state_->didSafeExit = false;
        sawLookaheadUnsafeFunctionAfterNewline_ = false;
        // Nested calls leave the batch to the outermost one, so an observer is told once per
        // Continue.
        if (recursiveContinueCount_ == 1) changed = CompleteVariableObservation();
    }
    // Lowered before any host code runs, since DispatchErrors may throw and observers may call
    // back into the story.
    --recursiveContinueCount_;
    DispatchErrors();
    for (auto& [name, value] : changed) NotifyObserver(name, value);
}

// Hands collected errors and warnings to the host. Without a handler even a lone warning throws,
// and the message carries the counts and the first issue, errors taking precedence.
void Runtime::DispatchErrors() {
    StoryState& st = *state_;
    if (!st.hasError() && !st.hasWarning()) return;
    if (onError) {
        // Moved out before the handler is called, so a handler that calls back into the story does
        // not meet the same messages again.
        auto errors = std::move(st.errors);
        auto warnings = std::move(st.warnings);
        st.errors.clear();
        st.warnings.clear();
        for (auto& e : errors) onError(e, ErrorType::Error);
        for (auto& w : warnings) onError(w, ErrorType::Warning);
        return;
    }
    std::string msg = "Ink had ";
    if (st.hasError()) {
        msg += std::to_string(st.errors.size()) + (st.errors.size() == 1 ? " error" : " errors");
        if (st.hasWarning()) msg += " and ";
    }
    if (st.hasWarning()) msg += std::to_string(st.warnings.size()) + (st.warnings.size() == 1 ? " warning" : " warnings");
    msg += ". It is strongly suggested that you assign an error handler to story.onError. The first issue was: ";
    msg += st.hasError() ? st.errors[0] : st.warnings[0];
    throw StoryError(msg);
}

// Returns true when a line is finished, in which case the state has been rolled back to just after
// its newline. False means the caller should keep stepping while it can.
bool Runtime::ContinueSingleStep() {
    Step();
    // Out of content: a default choice that the reader does not see may lead on. This does not
    // apply to a function evaluated on behalf of the game, which must simply end.
    if (!canContinue() && !state_->callStack().elementIsEvaluateFromGame()) TryFollowDefaultInvisibleChoice();
    // While a string is being built the output holds its pieces, not lines, so newlines there are
    // ignored.
    if (!inStringEvaluation()) {
        if (hasSnapshot_) {
            // The cheap check looks only at entries added since the snapshot; the text is rebuilt
            // and compared only when it cannot decide.
            int fast = quickOutputStateChange();
            OutputStateChange change;
            if (fast >= 0) {
                change = static_cast<OutputStateChange>(fast);
            } else {
                // Worked out at most once per snapshot, from the part of the output before the
                // mark.
                if (!snapshotTextKnown_) {
                    const OutputStream& out = state_->output();
                    TextOf(out.markedData(), out.markedData() + out.markSize(), snap_.text);
                    TagsOf(out.markedData(), out.markedData() + out.markSize(), snapshotTags_);
                    snap_.tagCount = snapshotTags_.size();
                    snapshotTextKnown_ = true;
                }
                const std::string& text = currentText();
                size_t tagCount = currentTagCount();
                change = CalculateNewlineOutputStateChange(snap_.text, text, snap_.tagCount, tagCount);
            }
            // The newline is now certain, or an external function was held back. In both cases the
            // story returns to the newline; a held-back function is reached again on the next
            // Continue and then called without a snapshot.
            if (change == OutputStateChange::ExtendedBeyondNewline || sawLookaheadUnsafeFunctionAfterNewline_) {
                RestoreStateSnapshot();
                return true;
            }
            // The newline is gone, so the line goes on. What was run since the snapshot is kept as
            // ordinary progress.
            if (change == OutputStateChange::NewlineRemoved) DiscardSnapshot();
        }
        if (outputStreamEndsInNewline()) {
            if (canContinue()) {
                // Taken only for the first newline; a later one must not move the point to return
                // to.
                if (!hasSnapshot_) StateSnapshot();
            } else {
                // With nothing left to run, no later content can remove the newline, so no
                // lookahead is needed and pending changes become final.
                DiscardSnapshot();
            }
        }
    }
    return false;
}

// Saves what running ahead can change. The output is not copied but marked with beginLookahead,
// and variables and counts go to a patch, so the cost does not grow with the number of globals.
void Runtime::StateSnapshot() {
    StoryState& st = *state_;
    Snapshot& s = snap_;
    s.flow.callStack.threads = st.current->callStack.threads;
    s.flow.callStack.refresh();
    s.flow.callStack.threadCounter = st.current->callStack.threadCounter;
    s.flow.currentChoices = st.current->currentChoices;
    s.evalStack = st.evalStack;
    s.divertedPointer = st.divertedPointer;
    s.currentTurnIndex = st.currentTurnIndex;
    s.storySeed = st.storySeed;
    s.previousRandom = st.previousRandom;
    s.didSafeExit = st.didSafeExit;
    s.errors = st.errors;
    s.warnings = st.warnings;
    // The text and tags up to the newline are worked out only if a full comparison needs them.
    if (!st.textDirty && !st.tagsDirty) {
        // Swapped, not copied. That leaves stale text in the state, which is why outputDirty has
        // to follow.
        std::swap(s.text, st.text);
        std::swap(snapshotTags_, st.tags);
        s.tagCount = snapshotTags_.size();
        snapshotTextKnown_ = true;
    } else {
        snapshotTextKnown_ = false;
    }
    hasSnapshot_ = true;
    st.outputDirty();
    // Whether the text before the newline ends outside a tag: then appending cannot change it.
    bool inTag = false;
    for (const OutItem& o : st.output()) {
        if (o.kind == OutItem::BeginTag) inTag = true;
        else if (o.kind == OutItem::EndTag) inTag = false;
    }
    // With a tag still open, text added later would become part of that tag, so the quick check
    // may not treat the old part as fixed.
    snapshotPrefixClosed_ = !inTag;
    snapshotOutputSize_ = st.output().size();
    st.output().beginLookahead();
    // From here on writes to globals, visit counts and turn indices gather in the patch, and a
    // rollback only needs to drop it.
    st.patch.clear();
    st.patch.active = true;
}

// The change of the output since the snapshot, worked out from the entries appended since,
// when nothing before them changed; -1 when the full comparison of text and tags is needed.
int Runtime::quickOutputStateChange() const {
    const OutputStream& out = state_->output();
    // Undecided if the old part ended inside a tag, or if entries from before the snapshot were
    // touched or removed, as glue may do.
    if (!snapshotPrefixClosed_ || out.lowWater() < snapshotOutputSize_ || out.size() < snapshotOutputSize_) return -1;
    bool inTag = false, tagHasText = false;
    int newTags = 0;
    for (size_t i = snapshotOutputSize_; i < out.size(); ++i) {
        const OutItem& o = out[i];
        switch (o.kind) {
        case OutItem::BeginTag:
            // A new tag that begins while one is open ends the earlier one, which counts if it had
            // text.
            if (inTag && tagHasText) ++newTags;
            inTag = true;
            tagHasText = false;
            break;
        case OutItem::EndTag:
            if (tagHasText) ++newTags;
            inTag = false;
            tagHasText = false;
            break;
        case OutItem::Text:
            if (inTag) {
                // Text inside a tag never counts as line text; it only makes the tag non-empty.
                if (!o.s.empty()) tagHasText = true;
            } else if (o.s.isNewline()) {
                // A further newline is left to the full comparison of the cleaned text.
                return -1;
            } else if (o.s.isNonWhitespace()) {
                // Visible text outside a tag settles the newline at once, whatever follows it.
                return static_cast<int>(OutputStateChange::ExtendedBeyondNewline);
            }
            break;
        case OutItem::Tag:
            if (!inTag && !o.s.empty()) ++newTags;
            break;
        // Glue and string markers can affect what came before, so they need the full comparison.
        default: return -1;
        }
    }
    // A tag not yet closed counts already once it has text.
    if (inTag && tagHasText) ++newTags;
    if (newTags > 0) return static_cast<int>(OutputStateChange::ExtendedBeyondNewline);
    return static_cast<int>(OutputStateChange::NoChange);
}

// Returns the state to the newline. Most containers are swapped with the snapshot, which avoids
// copies but leaves the discarded data in it, so a snapshot can be restored only once.
void Runtime::RestoreStateSnapshot() {
    StoryState& st = *state_;
    Snapshot& s = snap_;
    std::swap(st.current->callStack.threads, s.flow.callStack.threads);
    st.current->callStack.refresh();
    s.flow.callStack.refresh();
    st.current->callStack.threadCounter = s.flow.callStack.threadCounter;
    st.current->outputStream.restoreLookahead();
    std::swap(st.current->currentChoices, s.flow.currentChoices);
    std::swap(st.evalStack, s.evalStack);
    st.divertedPointer = s.divertedPointer;
    st.currentTurnIndex = s.currentTurnIndex;
    st.storySeed = s.storySeed;
    st.previousRandom = s.previousRandom;
    st.didSafeExit = s.didSafeExit;
    std::swap(st.errors, s.errors);
    std::swap(st.warnings, s.warnings);
    // If the text at the newline is known it becomes the current text and need not be built again;
    // otherwise it is marked for rebuilding.
    if (snapshotTextKnown_) {
        std::swap(st.text, s.text);
        std::swap(st.tags, snapshotTags_);
        st.textDirty = st.tagsDirty = false;
    } else {
        st.outputDirty();
    }
    // Dropping the patch undoes the variable writes and counts made since the snapshot.
    st.patch.clear();
    hasSnapshot_ = false;
}

// Accepts everything run since the snapshot as final. Also called when no snapshot exists, in
// which case an inactive patch makes it do almost nothing.
void Runtime::DiscardSnapshot() {
    if (hasSnapshot_) state_->output().keepLookahead();
    ApplyPatch();
    hasSnapshot_ = false;
}

// Writes the gathered changes into the real state. Globals are addressed by slot, counts and turns
// by countId.
void Runtime::ApplyPatch() {
    StoryState& st = *state_;
    if (!st.patch.active) return;
    for (auto& [slot, v] : st.patch.globals) st.globals[static_cast<size_t>(slot)] = std::move(v);
    // Each changed variable enters the batch once, so its observer is not called twice for one
    // Continue.
    if (st.batchObserving)
        for (int slot : st.patch.changedVariables)
            if (std::find(st.changedForBatch.begin(), st.changedForBatch.end(), slot) == st.changedForBatch.end())
                st.changedForBatch.push_back(slot);
    for (auto& [id, n] : st.patch.visitCounts) {
        st.noteCounted(id);
        st.visitCounts[static_cast<size_t>(id)] = n;
    }
    for (auto& [id, n] : st.patch.turnIndices) {
        st.noteCounted(id);
        st.turnIndices[static_cast<size_t>(id)] = n;
    }
    st.patch.clear();
}

// Handles one node: enter containers down to the first leaf, let logic nodes act, send other
// content to the output or the evaluation stack, then move on. The order matters, since a command
// may end the flow or set a divert before the move.
void Runtime::Step() {
    StoryState& st = *state_;
    Pointer pointer = st.currentPointer();
    if (pointer.isNull()) return;

    const Node* resolved = pointer.resolve();
    // Every container entered on the way down is entered at its start and is counted as such. An
    // empty container ends the descent and remains the current node.
    while (resolved && resolved->kind == NodeKind::Container) {
        auto* c = static_cast<const Container*>(resolved);
        VisitContainer(c, true);
        if (c->content.empty()) break;
        pointer = Pointer::StartOf(c);
        resolved = pointer.resolve();
    }
    // Stored before the node acts, because commands such as VisitIndex read the container from the
    // current pointer.
    st.setCurrentPointer(pointer);

    const Node* current = pointer.resolve();
    bool isLogicOrFlowControl = PerformLogicAndFlowControl(current);
    // The node ended the flow, as DONE and END can, so there is nowhere to move on to.
    if (st.currentPointer().isNull()) return;
    bool shouldAddToStream = !isLogicOrFlowControl;

    if (current && current->kind == NodeKind::ChoicePoint) {
        ChoicePtr choice = ProcessChoice(static_cast<const ChoicePointNode*>(current));
        // A null choice is one that is not offered: its condition was false or it was already used
        // up.
        if (choice) st.current->currentChoices.push_back(std::move(choice));
        current = nullptr;
        shouldAddToStream = false;
    }
    if (current && current->kind == NodeKind::Container) shouldAddToStream = false;

    if (shouldAddToStream && current) {
        switch (current->kind) {
        case NodeKind::Value: {
            const Val& v = static_cast<const ValueNode*>(current)->value;
            if (st.inExpressionEvaluation()) {
                // A pointer without a context is bound now to the context in which the variable is
                // visible. A new value is pushed because the node belongs to the shared tree and
                // must not change.
                if (v.type == VT::VariablePointer && v.contextIndex == -1)
                    PushEvaluationStack(Val::VarPointer(v.s, st.callStack().ContextForVariableNamed(v.s)));
                else
                    PushEvaluationStack(v);
            } else if (v.type == VT::String) {
                PushToOutputStream(OutItem{OutItem::Text, v.s});
            }
            break;
        }
        case NodeKind::Glue:
            if (!st.inExpressionEvaluation()) PushToOutputStream(OutItem{OutItem::Glue, Str()});
            break;
        case NodeKind::Void:
            if (st.inExpressionEvaluation()) PushEvaluationStack(Val::Void());
            break;
        case NodeKind::Tag: {
            const Str& t = static_cast<const TagNode*>(current)->text;
            if (st.inExpressionEvaluation()) PushEvaluationStack(Val::Tag(t));
            else PushToOutputStream(OutItem{OutItem::Tag, t});
            break;
        }
        default: break;
        }
    }

    NextContent();

    // The thread is pushed after NextContent, when the pointer has already moved past the command.
    // Pushing it in PerformControlCommand would start the thread on the command itself.
    if (current && current->kind == NodeKind::Control && static_cast<const ControlNode*>(current)->cmd == Cmd::StartThread)
        st.callStack().PushThread();
}

// A container that counts only at its start ignores entries into its middle.
void Runtime::VisitContainer(const Container* c, bool atStart) {
    if (!c->countStartOnly || atStart) {
        if (c->visits) IncrementVisitCountForContainer(c);
        if (c->turns) RecordTurnIndexVisitToContainer(c);
    }
}

// Counts the containers that a jump enters. It climbs from the target and stops at the first
// container that also surrounded the previous position, so moving about inside a knot does not
// count the knot again.
void Runtime::VisitChangedContainersDueToDivert() {
    StoryState& st = *state_;
    Pointer previous = st.previousPointer();
    Pointer pointer = st.currentPointer();
    // Index -1 stands for the container itself, which Step will enter and count, so counting here
    // would do it twice.
    if (pointer.isNull() || pointer.index == -1) return;
    prevContainers_.clear();
    if (!previous.isNull()) {
        const Node* r = previous.resolve();
        // If the previous position was itself a container, the list begins with that container,
        // otherwise with the one around it.
        const Container* prevAncestor = r && r->kind == NodeKind::Container ? static_cast<const Container*>(r) : previous.container;
        while (prevAncestor) {
            prevContainers_.push_back(prevAncestor);
            prevAncestor = prevAncestor->parent;
        }
    }
    const Node* child = pointer.resolve();
    if (!child) return;
    const Container* ancestor = child->parent;
    bool allChildrenEnteredAtStart = true;
    // Containers that count only at the start are visited even if the story was already inside
    // them, so jumping back to a label counts again.
    while (ancestor && (std::find(prevContainers_.begin(), prevContainers_.end(), ancestor) == prevContainers_.end() ||
                        ancestor->countStartOnly)) {
        // True only while each level was entered through its first child. Jumping to the first
        // item of a container that is its parent's third child enters the inner one at the start,
        // but not the parent.
        bool enteringAtStart = !ancestor->content.empty() && child == ancestor->content[0] && allChildrenEnteredAtStart;
        if (!enteringAtStart) allChildrenEnteredAtStart = false;
        VisitContainer(ancestor, enteringAtStart);
        child = ancestor;
        ancestor = ancestor->parent;
    }
}

// Pops one choice text and the tags lying under it. The tags come off last first, and
// ProcessChoice reverses them once all have been gathered.
Str Runtime::PopChoiceStringAndTags(std::vector<std::string>& tags) {
    Val v = PopEvaluationStack();
    if (v.type != VT::String) Error("Expected choice text on the evaluation stack");
    StoryState& st = *state_;
    while (!st.evalStack.empty() && st.evalStack.back().type == VT::Tag) {
        tags.push_back(st.evalStack.back().s.str());
        st.evalStack.pop_back();
    }
    return std::move(v.s);
}

// Works out the paths of a choice point once and keeps them in the node. The flag is set first, so
// a target that cannot be found is not searched for again.
void Runtime::resolveChoicePoint(const ChoicePointNode* cp) const {
    if (cp->resolved) return;
    cp->resolved = true;
    Path p = Path::Parse(cp->pathOnChoice);
    cp->choiceTarget = resolvePath(cp, content_->root, p).container();
    // A relative path is turned into the target's full path, since it has no meaning away from the
    // choice point.
    cp->targetPath = (p.relative && cp->choiceTarget) ? cp->choiceTarget->pathString() : p.str();
    cp->sourcePath = nodePathString(cp);
}

// Turns a choice point into a choice, or null if it is not offered. Values are popped in the
// reverse of the order in which they were pushed: condition, choice-only text, start text. The
// texts are popped even when the condition is false, or they would stay on the stack for the next
// expression.
ChoicePtr Runtime::ProcessChoice(const ChoicePointNode* cp) {
    StoryState& st = *state_;
    bool showChoice = true;
    if (cp->hasCondition) {
        Val cond = PopEvaluationStack();
        if (!IsTruthy(cond)) showChoice = false;
    }
    Str startText, choiceOnlyText;
    std::vector<std::string> tags;
    if (cp->hasChoiceOnlyContent) choiceOnlyText = PopChoiceStringAndTags(tags);
    if (cp->hasStartContent) startText = PopChoiceStringAndTags(tags);
    resolveChoicePoint(cp);
    // A once-only choice counts as used when its target container has been visited, so that
    // container has to exist.
    if (cp->onceOnly) {
        if (!cp->choiceTarget) Error("Choice target not found: " + cp->pathOnChoice);
        if (VisitCountForContainer(cp->choiceTarget) > 0) showChoice = false;
    }
    if (!showChoice) return nullptr;

    auto choice = std::make_shared<ChoiceRec>();
    choice->targetPath = cp->targetPath;
    if (cp->choiceTarget) choice->target = Pointer{cp->choiceTarget, -1};
    choice->sourcePath = cp->sourcePath;
    choice->isInvisibleDefault = cp->isInvisibleDefault;
    // The choice keeps its own copy of the thread, so picking it later returns to the call stack
    // as it was when the choice was made.
    choice->threadAtGeneration = st.callStack().ForkThread();
    // Popping gave the tags backwards; this restores the order in which they were written.
    std::reverse(tags.begin(), tags.end());
    choice->hasTags = true;
    choice->tags = std::move(tags);
    std::string& text = choice->text;
    text.reserve(startText.size() + choiceOnlyText.size());
    text.append(startText.view()).append(choiceOnlyText.view());
    // Trims spaces and tabs only. The end is cut before the start because e is counted from the
    // untrimmed beginning.
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    text.erase(e);
    text.erase(0, b);
    return choice;
}

// Truth of a value used as a condition: zero, empty text and an empty list are false. Divert
// targets and variable pointers raise an error, as they point to a mistake in the story, such as
// an arrow before a name.
bool Runtime::IsTruthy(const Val& v) {
    switch (v.type) {
    case VT::Bool: return v.b;
    case VT::Int: return v.i != 0;
    case VT::Float: return v.f != 0.0f;
    case VT::String: return !v.s.empty();
    case VT::List: return v.list && v.list->count() > 0;
    case VT::DivertTarget:
        Error("Shouldn't use a divert target (to " + v.s.str() +
              ") as a conditional value. Did you intend a function call 'likeThis()' or a read count check 'likeThis'? (no arrows)");
    case VT::VariablePointer: Error("Shouldn't be checking the truthiness of a variable pointer");
    default: return false;
    }
}

// Resolves a fixed divert once and caches the pointer in the node. If nothing is found the pointer
// stays null, which the caller reports as a failed divert.
const Pointer& Runtime::divertTarget(const DivertNode* d) const {
    if (!d->resolved) {
        d->resolved = true;
        Path p = Path::Parse(d->target);
        if (!p.empty()) {
            const Node* obj = resolvePath(d, content_->root, p).obj;
            if (obj) {
                // A path ending in a number points at that slot of the parent; a path ending in a
                // name points at the first child of the container.
                if (p.components.back().isIndex()) d->targetPointer = Pointer{obj->parent, p.components.back().index};
                else if (obj->kind == NodeKind::Container) d->targetPointer = Pointer::StartOf(static_cast<const Container*>(obj));
            }
        }
    }
    return d->targetPointer;
}

// Cached like divert targets; null means that the path names no container, and the caller raises
// the error.
const Container* Runtime::countContainer(const VarRefNode* r) const {
    if (!r->countResolved) {
        r->countResolved = true;
        r->countContainer = resolvePath(r, content_->root, Path::Parse(r->pathForCount)).container();
    }
    return r->countContainer;
}

// Returns true if the node was logic and has been dealt with, false if it is content that Step
// should output or push.
bool Runtime::PerformLogicAndFlowControl(const Node* node) {
    if (!node) return false;
    StoryState& st = *state_;
    switch (node->kind) {
    case NodeKind::Divert: {
        auto* d = static_cast<const DivertNode*>(node);
        if (d->isConditional) {
            Val cond = PopEvaluationStack();
            // A conditional divert whose condition fails is still handled: true keeps Step from
            // treating it as content, and the story moves on to the next node.
            if (!IsTruthy(cond)) return true;
        }
        if (d->hasVariableTarget()) {
            Val contents = GetVariableWithName(d->variableName);
            if (contents.isNull()) {
                Error("Tried to divert using a target from a variable that could not be found (" + d->variableName.str() + ")");
            } else if (contents.type != VT::DivertTarget) {
                std::string msg = "Tried to divert to a target from a variable, but the variable (" + d->variableName.str() +
                                  ") didn't contain a divert target, it ";
                if (contents.type == VT::Int && contents.i == 0) msg += "was empty/null (the value 0).";
                else msg += "contained '" + ValueToString(contents) + "'.";
                Error(msg);
            }
            // The value can differ each time, so the target cannot be cached in the node;
            // PointerAtPathString has its own cache by path.
            st.divertedPointer = PointerAtPathString(contents.s.view());
        } else if (d->isExternal) {
            CallExternalFunction(d->target, d->externalArgs);
            // Leaves early because an external call either pushes its result at once or arranges
            // the fallback divert itself.
            return true;
        } else {
            st.divertedPointer = divertTarget(d);
        }
        // The frame records the length of the output at the time of the call.
        if (d->pushesToStack)
            st.callStack().Push(d->pushType, 0, static_cast<int>(st.output().size()));
        if (st.divertedPointer.isNull() && !d->isExternal)
            Error("Divert resolution failed: Divert -> " + (d->hasVariableTarget() ? d->variableName.str() : d->target));
        return true;
    }
    case NodeKind::Control: return PerformControlCommand(static_cast<const ControlNode*>(node));
    case NodeKind::VarAssign: {
        // The value to assign was left on the evaluation stack by the expression before this node.
        Val v = PopEvaluationStack();
        Assign(static_cast<const VarAssignNode*>(node), std::move(v));
        return true;
    }
    case NodeKind::VarRef: {
        auto* r = static_cast<const VarRefNode*>(node);
        if (!r->pathForCount.empty()) {
            const Container* c = countContainer(r);
            if (!c) Error("Read count target not found: " + r->pathForCount);
            PushEvaluationStack(Val::Int(VisitCountForContainer(c)));
        } else {
            // The slot kept in the node saves looking up a global by name on each use.
            Val v = GetVariableWithName(r->name, -1, slotFor(r->name, r->slot));
            if (v.isNull()) {
                Warning("Variable not found: '" + r->name.str() +
                        "'. Using default value of 0 (false). This can happen with temporary variables if the declaration hasn't yet been hit. Globals are always given a default value on load if a value doesn't exist in the save state.");
                // The story goes on with 0 after the warning.
                v = Val::Int(0);
            }
            PushEvaluationStack(std::move(v));
        }
        return true;
    }
    case NodeKind::Native: {
        auto* n = static_cast<const NativeNode*>(node);
        int count = opParamCount(n->op);
        if (static_cast<int>(st.evalStack.size()) < count) Error("trying to pop too many objects");
        Val params[2];
        // The last operand lies on top, so the array is filled from the end. For 7 - 3, params[0]
        // is 7 and params[1] is 3.
        for (int i = count - 1; i >= 0; --i) params[i] = PopEvaluationStack();
        PushEvaluationStack(CallNative(n->op, params, count));
        return true;
    }
    default: return false;
    }
}

// Carries out one control command. Unless it throws it returns true, so a command is never treated
// as content.
bool Runtime::PerformControlCommand(const ControlNode* cmd) {
    StoryState& st = *state_;
    switch (cmd->cmd) {
    case Cmd::EvalStart:
        if (st.inExpressionEvaluation()) Error("Already in expression evaluation?");
        st.setInExpressionEvaluation(true);
        break;
    case Cmd::EvalEnd:
        if (!st.inExpressionEvaluation()) Error("Not in expression evaluation mode");
        st.setInExpressionEvaluation(false);
        break;
    case Cmd::EvalOutput:
        // An empty stack is accepted: there is simply nothing to print. A void result prints
        // nothing either.
        if (!st.evalStack.empty()) {
            Val out = PopEvaluationStack();
            if (out.type == VT::String) PushToOutputStream(OutItem{OutItem::Text, std::move(out.s)});
            else if (out.type != VT::Void) PushToOutputStream(OutItem{OutItem::Text, Str(ValueToString(out))});
        }
        break;
    case Cmd::NoOp: break;
    case Cmd::Duplicate:
        if (st.evalStack.empty()) Error("Nothing on the evaluation stack to duplicate");
        PushEvaluationStack(st.evalStack.back());
        break;
    case Cmd::PopEvaluatedValue: PopEvaluationStack(); break;
    case Cmd::PopFunction:
    case Cmd::PopTunnel: {
        PushPop popType = cmd->cmd == Cmd::PopFunction ? PushPop::Function : PushPop::Tunnel;
        Val overrideTunnelReturnTarget;
        // A tunnel return finds a value on the stack: void for a normal return, or a divert target
        // that replaces the place to return to. A function's return value is left for the caller.
        if (popType == PushPop::Tunnel) {
            Val popped = PopEvaluationStack();
            if (popped.type == VT::DivertTarget) overrideTunnelReturnTarget = std::move(popped);
            else if (popped.type != VT::Void) Error("Expected void if ->-> doesn't override target");
        }
        // A function called by the game ends here and has no calling content to return to.
        if (TryExitFunctionEvaluationFromGame()) break;
        // The frame on top must be of the same kind as the return statement, otherwise function
        // and tunnel returns would get mixed up.
        if (st.callStack().currentElement().type != popType || !st.callStack().canPop()) {
            auto name = [](PushPop t) {
                return t == PushPop::Function ? std::string("function return statement (~ return)")
                       : t == PushPop::Tunnel ? std::string("tunnel onwards statement (->->)") : std::string();
            };
            std::string expected = name(st.callStack().currentElement().type);
            if (!st.callStack().canPop()) expected = "end of flow (-> END or choice)";
            Error("Found " + name(popType) + ", when expected " + expected);
        }
        PopCallStack();
        // Set only after the frame is popped, so the divert takes effect in the caller's frame.
        if (overrideTunnelReturnTarget.type == VT::DivertTarget)
            st.divertedPointer = PointerAtPathString(overrideTunnelReturnTarget.s.view());
        break;
    }
    case Cmd::BeginString:
        PushToOutputStream(OutItem{OutItem::BeginString, Str()});
        if (!st.inExpressionEvaluation()) Error("Expected to be in an expression when evaluating a string");
        // Leaves expression mode, so the content of the string goes to the output behind the
        // marker until EndString collects it.
        st.setInExpressionEvaluation(false);
        break;
    case Cmd::BeginTag: PushToOutputStream(OutItem{OutItem::BeginTag, Str()}); break;
    case Cmd::EndTag: {
        if (inStringEvaluation()) {
            // A tag inside a string (a choice's tag): its text goes to the evaluation stack.
            auto& out = st.output();
            size_t start = out.size();
            // Searches back for the start of the tag. A string boundary or another tag's end in
            // between means the markers are not properly nested.
            while (start > 0 && out[start - 1].kind != OutItem::BeginTag) {
                const OutItem::Kind k = out[start - 1].kind;
                if (k == OutItem::BeginString || k == OutItem::EndString || k == OutItem::EndTag)
                    Error("Unexpected ControlCommand while extracting tag from choice");
                --start;
            }
            // Adds one for the BeginTag marker itself. With five entries and the marker at index
            // 2, start is 3 and three entries are removed.
            const size_t consumed = out.size() - start + (start > 0 ? 1 : 0);
            std::string& sb = stringScratch_;
            sb.clear();
            CleanJoin join;
            for (size_t k = start; k < out.size(); ++k)
                if (out[k].kind == OutItem::Text) {
                    sb += out[k].s.view();
                    join.add(out[k].s);
                }
            // The general cleaning runs only if the pieces could not be joined in a simpler way.
            if (!join.assignCleaned(sb, cleanScratch_)) CleanInto(sb, cleanScratch_);
            // Copied before the pop below, which removes the entries the text came from.
            Str tag(cleanScratch_);
            PopFromOutputStream(consumed);
            PushEvaluationStack(Val::Tag(std::move(tag)));
        } else {
            PushToOutputStream(OutItem{OutItem::EndTag, Str()});
        }
        break;
    }
    // Gathers the output since the matching BeginString into one string value, removes it from the
    // output and returns to expression mode, undoing what BeginString did.
    case Cmd::EndString: {
        auto& out = st.output();
        size_t start = out.size();
        while (start > 0 && out[start - 1].kind != OutItem::BeginString) --start;
        const size_t consumed = out.size() - start + (start > 0 ? 1 : 0);
        std::string& sb = stringScratch_;
        sb.clear();
        std::vector<OutItem> rescued; // tags inside the string stay in the output, put back last first
        // Only text enters the string; markers and glue in between are dropped along with the
        // removed entries.
        for (size_t k = start; k < out.size(); ++k) {
            if (out[k].kind == OutItem::Text) sb += out[k].s.view();
            else if (out[k].kind == OutItem::Tag) rescued.push_back(out[k]);
        }
        Str text(sb);
        PopFromOutputStream(consumed);
        for (auto it = rescued.rbegin(); it != rescued.rend(); ++it) PushToOutputStream(std::move(*it));
        st.setInExpressionEvaluation(true);
        PushEvaluationStack(Val::String(std::move(text)));
        break;
    }
    case Cmd::ChoiceCount: PushEvaluationStack(Val::Int(static_cast<int32_t>(st.current->currentChoices.size()))); break;
    // Adds one because the turn index starts at -1.
    case Cmd::Turns: PushEvaluationStack(Val::Int(st.currentTurnIndex + 1)); break;
    case Cmd::TurnsSince:
    case Cmd::ReadCount: {
        Val target = PopEvaluationStack();
        if (target.type != VT::DivertTarget) {
            std::string extra = target.type == VT::Int
                                    ? ". Did you accidentally pass a read count ('knot_name') instead of a target ('-> knot_name')?"
                                    : "";
            Error("TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but saw " + ValueToString(target) + extra);
        }
        const Container* c = ContainerAtPathString(target.s.view());
        int count;
        if (c) {
            count = cmd->cmd == Cmd::TurnsSince ? TurnsSinceForContainer(c) : VisitCountForContainer(c);
        } else {
            // Answers as if the place had never been visited: -1 turns since, or 0 reads. The
            // warning lets the story go on.
            count = cmd->cmd == Cmd::TurnsSince ? -1 : 0;
            Warning(std::string("Failed to find container for ") + cmdName(cmd->cmd) + " lookup at " + target.s.str());
        }
        PushEvaluationStack(Val::Int(count));
        break;
    }
    // The maximum was pushed last and is popped first. Both bounds are included.
    case Cmd::Random: {
        Val maxV = PopEvaluationStack();
        Val minV = PopEvaluationStack();
        if (minV.type != VT::Int) Error("Invalid value for minimum parameter of RANDOM(min, max)");
        if (maxV.type != VT::Int) Error("Invalid value for maximum parameter of RANDOM(min, max)");
        // Computed in 64 bits, as the distance between two 32-bit bounds may not fit in 32.
        int64_t range = static_cast<int64_t>(maxV.i) - minV.i + 1;
        if (range <= 0)
            Error("RANDOM was called with minimum as " + std::to_string(minV.i) + " and maximum as " + std::to_string(maxV.i) +
                  ". The maximum must be larger");
        Prng rng(st.storySeed + st.previousRandom);
        int64_t next = rng.next();
        // With bounds 1 and 6 the range is 6, so a draw of 17 gives 17 % 6 + 1 = 6.
        int64_t chosen = next % range + minV.i;
        PushEvaluationStack(Val::Int(static_cast<int32_t>(chosen)));
        // A generator is made anew for each draw, so the last number has to be kept: seed and last
        // number together are the whole random state, and rolling them back repeats the same draw.
        st.previousRandom = next;
        break;
    }
    case Cmd::SeedRandom: {
        Val seed = PopEvaluationStack();
        if (seed.type != VT::Int) Error("Invalid value passed to SEED_RANDOM");
        st.storySeed = seed.i;
        // Forgetting the last number makes the sequence depend on the seed alone, so the same seed
        // gives the same numbers.
        st.previousRandom = 0;
        // The command is used like a function, so it leaves a void as its result.
        PushEvaluationStack(Val::Void());
        break;
    }
    case Cmd::VisitIndex:
        // The current visit is already counted, so subtracting one gives 0 the first time through.
        PushEvaluationStack(Val::Int(VisitCountForContainer(st.currentPointer().container) - 1));
        break;
    case Cmd::SequenceShuffleIndex: PushEvaluationStack(Val::Int(NextSequenceShuffleIndex())); break;
    // Nothing to do yet: Step pushes the thread once the pointer has moved on.
    case Cmd::StartThread: break;
    case Cmd::Done:
        // Within a thread, DONE ends only that thread. On the last one it stops the flow and marks
        // the exit as intended, so that running out of content is not reported.
        if (st.callStack().canPopThread()) {
            st.callStack().PopThread();
        } else {
            st.didSafeExit = true;
            st.setCurrentPointer(Pointer{});
        }
        break;
    case Cmd::End: ForceEnd(); break;
    case Cmd::ListFromInt: {
        Val intVal = PopEvaluationStack();
        Val nameVal = PopEvaluationStack();
        if (nameVal.type != VT::String) Error("Expected a list name when creating a list element from a number");
        if (intVal.type != VT::Int) Error("Passed non-integer when creating a list element from a numerical value.");
        const ListDefinition* def = content_->lists.find(nameVal.s.view());
        if (!def) Error("Failed to find LIST called " + nameVal.s.str());
        InkList list;
        // A number without a matching item gives an empty list and no error.
        if (const std::string* item = def->itemWithValue(intVal.i)) list.add(ListItem{def->name, *item}, intVal.i);
        PushEvaluationStack(Val::List(std::move(list)));
        break;
    }
    case Cmd::ListRange: {
        Val maxV = PopEvaluationStack();
        Val minV = PopEvaluationStack();
        Val target = PopEvaluationStack();
        if (target.type != VT::List || !minV.isValue() || !maxV.isValue())
            Error("Expected list, minimum and maximum for LIST_RANGE");
        // Bounds that are neither ints nor lists with items keep these defaults, which leave out
        // values below 0.
        int minValue = 0, maxValue = INT_MAX;
        // A list given as a bound stands for its lowest item at the lower end and its highest at
        // the upper.
        if (minV.type == VT::Int) minValue = minV.i;
        else if (minV.type == VT::List && minV.list->count() > 0) minValue = minV.list->minItem()->value;
        if (maxV.type == VT::Int) maxValue = maxV.i;
        else if (maxV.type == VT::List && maxV.list->count() > 0) maxValue = maxV.list->maxItem()->value;
        PushEvaluationStack(Val::List(target.list->subRange(minValue, maxValue)));
        break;
    }
    case Cmd::ListRandom: {
        Val listVal = PopEvaluationStack();
        if (listVal.type != VT::List) Error("Expected list for LIST_RANDOM");
        const InkList& list = *listVal.list;
        InkList result;
        // An empty list gives an empty result and uses up no random number.
        if (list.count() > 0) {
            Prng rng(st.storySeed + st.previousRandom);
            int64_t next = rng.next();
            const ListEntry& e = list.items[static_cast<size_t>(next % list.count())];
            const ListDefinition* def = content_->lists.find(e.item.origin);
            if (!def) Error("InkList origin could not be found in story when constructing new list: " + e.item.origin);
            result.initialOriginNames = std::vector<std::string>{e.item.origin};
            // The origin is set by hand from the definition found above, so the new list knows
            // where its item belongs.
            result.origins = {def};
            result.originsKnown = true;
            result.add(e.item, e.value);
            st.previousRandom = next;
        }
        PushEvaluationStack(Val::List(std::move(result)));
        break;
    }
    default: Error(std::string("unhandled ControlCommand: ") + cmdName(cmd->cmd));
    }
    return true;
}

// ---------------------------------------------------------------- choosing

void Runtime::ChoosePath(const Pointer& target, bool incrementingTurnIndex) {
    SetChosenPath(target, incrementingTurnIndex);
    VisitChangedContainersDueToDivert();
}

Pointer Runtime::PointerAtPathString(std::string_view path) {
    if (auto it = pointerByPath_.find(path); it != pointerByPath_.end()) return it->second;
    bool exact = false;
    Pointer p = PointerAtPath(Path::Parse(path), &exact);
    // Only exact hits are cached. An approximated path is looked up again each time, so its
    // warning is not lost after the first use.
    if (exact) pointerByPath_.emplace(std::string(path), p);
    return p;
}

const Container* Runtime::ContainerAtPathString(std::string_view path) {
    if (auto it = containerByPath_.find(path); it != containerByPath_.end()) return it->second;
    const Node* obj = contentAtPath(content_->root, Path::Parse(path)).correctObj();
    const Container* c = obj && obj->kind == NodeKind::Container ? static_cast<const Container*>(obj) : nullptr;
    // A failed lookup is not cached, so only paths that name a container enter the map.
    if (c) containerByPath_.emplace(std::string(path), c);
    return c;
}

// Finds the place a path names, accepting the nearest existing content with a warning. The exact
// flag is set only when no approximation was needed, and callers use it to decide on caching.
Pointer Runtime::PointerAtPath(const Path& path, bool* exact) {
    if (path.empty()) return Pointer{};
    Pointer p;
    size_t lengthToUse = path.size();
    SearchResult result;
    if (path.components.back().isIndex()) {
        // A trailing index is kept apart: for "knot.3" only "knot" is looked up, and 3 becomes the
        // index of the pointer.
        lengthToUse = path.size() - 1;
        result = contentAtPath(content_->root, path, 0, static_cast<long>(lengthToUse));
        p.container = result.container();
        p.index = path.components.back().index;
    } else {
        result = contentAtPath(content_->root, path);
        p.container = result.container();
        p.index = -1;
    }
    // Ending up at the root although the path had components means that nothing matched, so this
    // is an error and not an approximation.
    if (!result.obj || (result.obj == content_->root && lengthToUse > 0)) {
        Error("Failed to find content at path '" + path.str() + "', and no approximation of it was possible.");
    } else if (result.approximate) {
        Warning("Failed to find content at path '" + path.str() + "', so it was approximated to: '" + nodePathString(result.obj) + "'.");
    } else if (exact) {
        *exact = true;
    }
    return p;
}

// Jumps to a path on behalf of the host. Without a reset of the call stack the jump is refused
// inside a function, because the function's frame would stay on the stack with its content
// abandoned.
void Runtime::ChoosePathString(std::string_view path, bool resetCallstack) {
    if (resetCallstack) {
        ForceEnd();
    } else if (state_->callStack().currentElement().type == PushPop::Function) {
        std::string detail;
        if (auto* c = state_->callStack().currentElement().currentPointer.container) detail = "(" + c->pathString() + ") ";
        throw StoryError("Story was running a function " + detail + "when you called ChoosePathString(" + std::string(path) +
                         ") - this is almost certainly not not what you want!");
    }
    try {
        ChoosePath(PointerAtPathString(path), true);
    } catch (const StoryException& e) {
        // Outside ContinueInternal nobody records story faults, so they are passed to the host as
        // StoryError.
        throw StoryError(e.message);
    }
}

// Fills a list held by the runtime and returns a reference to it, so the next call overwrites what
// the caller sees. It is empty while the story can continue, as further content may still add
// choices.
const std::vector<Choice>& Runtime::currentChoices() {
    publicChoices_.clear();
    if (canContinue()) return publicChoices_;
    for (auto& c : state_->current->currentChoices) {
        if (c->isInvisibleDefault) continue;
        // Numbers skip the invisible default choices, so they match what ChooseChoiceIndex
        // expects.
        c->index = static_cast<int>(publicChoices_.size());
        publicChoices_.push_back(Choice{c->text, c->index, c->tags, c->targetPath});
    }
    return publicChoices_;
}

void Runtime::ChooseChoiceIndex(int index) {
    // The visible choices are numbered first, as reading them does in the reference runtime,
    // even when the index turns out to be out of range.
    std::vector<ChoicePtr> visible;
    if (!canContinue())
        for (auto& c : state_->current->currentChoices)
            if (!c->isInvisibleDefault) {
                c->index = static_cast<int>(visible.size());
                visible.push_back(c);
            }
    if (index < 0 || index >= static_cast<int>(visible.size()))
        throw StoryError("choice out of range: " + std::to_string(index) + " (" + std::to_string(visible.size()) + " choices)");
    // This copy of the pointer keeps the choice alive even if following it clears the list of
    // current choices.
    ChoicePtr choice = visible[static_cast<size_t>(index)];
    // The call stack of the choice must be in place before the jump, because the new pointer is
    // set in its top frame.
    state_->callStack().setCurrentThread(choice->threadAtGeneration);
    try {
        // A choice that has no resolved target is followed by its path text.
        ChoosePath(choice->target.isNull() ? PointerAtPathString(choice->targetPath) : choice->target, true);
    } catch (const StoryException& e) {
        throw StoryError(e.message);
    }
}

// Follows the first invisible default choice, but only if no visible one is on offer. Returns
// whether it did.
bool Runtime::TryFollowDefaultInvisibleChoice() {
    auto& all = state_->current->currentChoices;
    ChoicePtr first;
    size_t invisible = 0;
    for (auto& c : all)
        if (c->isInvisibleDefault) {
            if (!first) first = c;
            ++invisible;
        }
    // More choices than invisible ones means that the reader has something to choose from.
    if (invisible == 0 || all.size() > invisible) return false;
    state_->callStack().setCurrentThread(first->threadAtGeneration);
    // During lookahead the snapshot shares this choice. Running on a fork leaves the thread stored
    // in the choice untouched, so it can be followed again after a rollback.
    if (hasSnapshot_) state_->callStack().setCurrentThread(state_->callStack().ForkThread());
    // Not something the reader did, so it does not count as a turn.
    ChoosePath(first->target.isNull() ? PointerAtPathString(first->targetPath) : first->target, false);
    return true;
}

// ---------------------------------------------------------------- externals

void Runtime::ValidateExternalBindings() {
    // All missing names are gathered, each once, so that the host learns of them in a single
    // message.
    std::vector<std::string> missing;
    for (const DivertNode* d : content_->externalDiverts) {
        if (externals.count(d->target)) continue;
        // An ink function of the same name at the top level can stand in for a missing binding if
        // fallbacks are allowed.
        if (allowExternalFunctionFallbacks && content_->root->namedChild(d->target)) continue;
        if (std::find(missing.begin(), missing.end(), d->target) == missing.end()) missing.push_back(d->target);
    }
    hasValidatedExternals_ = true;
    if (missing.empty()) return;
    std::string msg = std::string("Error: Missing function binding for external") + (missing.size() > 1 ? "s" : "") + ": '";
    for (size_t i = 0; i < missing.size(); ++i) msg += (i ? "', '" : "") + missing[i];
    msg += "' ";
    msg += allowExternalFunctionFallbacks ? ", and no fallback ink function found." : " (ink fallbacks disabled)";
    throw StoryError(msg);
}

// Calls a bound host function with arguments from the evaluation stack, or diverts to the ink
// fallback. Host functions may have side effects, so those not marked as safe for lookahead must
// not run while the story may still be rolled back.
void Runtime::CallExternalFunction(const std::string& name, int numberOfArguments) {
    StoryState& st = *state_;
    auto it = externals.find(name);
    bool found = it != externals.end();
    // Within a string the call cannot be put off, since the line would have to be cut in the
    // middle of the string. Hence an error here, while the next case just postpones the call.
    if (found && !it->second.lookaheadSafe && inStringEvaluation())
        Error("External function " + name +
              " could not be called because 1) it wasn't marked as lookaheadSafe when BindExternalFunction was called and 2) the story is in the middle of string generation, either because choice text is being generated, or because you have ink like \"hello {func()}\". You can work around this by generating the result of your function into a temporary variable before the string or choice gets generated: ~ temp x = " +
              name + "()");
    if (found && !it->second.lookaheadSafe && hasSnapshot_) {
        // Returns without touching the arguments; the flag makes ContinueSingleStep roll back to
        // the newline right after this step.
        sawLookaheadUnsafeFunctionAfterNewline_ = true;
        return;
    }
    if (!found) {
        if (allowExternalFunctionFallbacks) {
            const Container* fallback = content_->root->namedChild(name);
            if (!fallback)
                Error("Trying to call EXTERNAL function '" + name + "' which has not been bound, and fallback ink function could not be found.");
            // The arguments stay on the evaluation stack, where the fallback function picks them
            // up as its parameters.
            st.callStack().Push(PushPop::Function, 0, static_cast<int>(st.output().size()));
            st.divertedPointer = Pointer::StartOf(fallback);
            return;
        }
        Error("Trying to call EXTERNAL function '" + name + "' which has not been bound (and ink fallbacks disabled).");
    }
    std::vector<Value> args(static_cast<size_t>(numberOfArguments));
    // The last argument lies on top, so the array is filled from the end to give the host the
    // written order.
    for (int i = numberOfArguments - 1; i >= 0; --i) {
        Val v = PopEvaluationStack();
        if (!v.isValue()) Error("External function " + name + " was given a value that is not a number, text or list");
        args[static_cast<size_t>(i)] = toPublic(v);
    }
    Value result = it->second.fn(args);
    // A function without a result leaves a void, so the content after the call still finds a value
    // to pop.
    PushEvaluationStack(result.isNull() ? Val::Void() : fromPublic(result));
}

// ---------------------------------------------------------------- sequences

int Runtime::NextSequenceShuffleIndex() {
    // Picks the next element of a shuffle without storing the order. It rebuilds the same random
    // order on each visit from the sequence's path, the round and the story seed, and returns the
    // entry for this visit, so nothing extra has to be saved.
    StoryState& st = *state_;
    Val numElementsVal = PopEvaluationStack();
    if (numElementsVal.type != VT::Int) Error("expected number of elements in sequence for shuffle index");
    const Container* seq = st.currentPointer().container;
    int numElements = numElementsVal.i;
    Val seqCountVal = PopEvaluationStack();
    if (seqCountVal.type != VT::Int) Error("expected sequence count for shuffle index");
    int seqCount = seqCountVal.i;
    if (numElements <= 0) Error("shuffle with no elements");
    // With 3 elements and a count of 7 this is round 2, position 1. Each round gets a different
    // seed and so its own order.
    int64_t loopIndex = seqCount / numElements;
    int iterationIndex = seqCount % numElements;
    // Sum of the path's UTF-16 code units, as the reference hashes it.
    int64_t hash = 0;
    const std::string& path = seq->pathString();
    for (size_t i = 0; i < path.size();) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        uint32_t cp;
        int len;
        // Decodes UTF-8 by hand: the high bits of the first byte give the length of the character.
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; len = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; len = 3; }
        else { cp = c & 0x07; len = 4; }
        // The bound on the path's length keeps a cut-off last character from being read past the
        // end.
        for (int k = 1; k < len && i + static_cast<size_t>(k) < path.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(path[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(len);
        // Characters above U+FFFF count as their two surrogates: U+1F600 adds 0xD83D and 0xDE00.
        if (cp >= 0x10000) hash += 0xD800 + ((cp - 0x10000) >> 10) + 0xDC00 + ((cp - 0x10000) & 0x3FF);
        else hash += cp;
    }
    // The same within one round, so the draws below repeat those of the earlier visits.
    Prng rng(hash + loopIndex + st.storySeed);
    std::vector<int> unpicked(static_cast<size_t>(numElements));
    for (int i = 0; i < numElements; ++i) unpicked[static_cast<size_t>(i)] = i;
    // Draws without putting back, repeating the earlier picks first. Each element therefore comes
    // up exactly once per round.
    for (int i = 0; i <= iterationIndex; ++i) {
        size_t chosen = static_cast<size_t>(rng.next() % static_cast<int64_t>(unpicked.size()));
        int chosenIndex = unpicked[chosen];
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(chosen));
        if (i == iterationIndex) return chosenIndex;
    }
    Error("shuffle index out of range");
}

// ---------------------------------------------------------------- errors

void Runtime::Error(const std::string& message, bool useEndLineNumber) { throw StoryException{message, useEndLineNumber}; }

// Records a message together with the current position. An error also ends the flow, while a
// warning lets the story go on. The position is read first, because ForceEnd would lose it.
void Runtime::AddError(const std::string& message, bool isWarning, bool) {
    std::string kind = isWarning ? "WARNING" : "ERROR";
    Pointer p = state_->currentPointer();
    std::string full = p.isNull() ? "RUNTIME " + kind + ": " + message
                                  : "RUNTIME " + kind + ": (" + describePointer(p) + "): " + message;
    if (isWarning) state_->warnings.push_back(std::move(full));
    else {
        state_->errors.push_back(std::move(full));
        ForceEnd();
    }
}

// ---------------------------------------------------------------- flows and tags

void Runtime::SwitchFlow(const std::string& name) {
    // Makes the named flow current, creating it if it does not exist yet. Variables and visit
    // counts belong to the state and are shared; call stack, output and choices are the flow's
    // own.
    StoryState& st = *state_;
    st.namedFlows = true;
    if (name == st.current->name) return;
    Flow* flow = nullptr;
    for (auto& f : st.flows)
        if (f->name == name) flow = f.get();
    if (!flow) flow = makeFlow(name);
    st.current = flow;
    // The cached text and tags came from the flow just left.
    st.outputDirty();
}

void Runtime::SwitchToDefaultFlow() {
    // Without named flows the default flow is still the current one.
    if (!state_->namedFlows) return;
    SwitchFlow(kDefaultFlowName);
}

void Runtime::RemoveFlow(const std::string& name) {
    if (name == kDefaultFlowName) throw StoryError("Cannot destroy default flow");
    StoryState& st = *state_;
    // The current flow is left before it is removed, or st.current would point to a destroyed
    // object. An unknown name removes nothing.
    if (st.current->name == name) SwitchToDefaultFlow();
    st.flows.erase(std::remove_if(st.flows.begin(), st.flows.end(),
                                  [&](const std::unique_ptr<Flow>& f) { return f->name == name && f.get() != st.current; }),
                   st.flows.end());
}

std::vector<std::string> Runtime::aliveFlowNames() const {
    std::vector<std::string> names;
    // The default flow is left out of the result, so a story that never switched flows gives an
    // empty list.
    if (!state_->namedFlows) return names;
    for (auto& f : state_->flows)
        if (f->name != kDefaultFlowName) names.push_back(f->name);
    return names;
}

std::vector<std::string> Runtime::activeFlowNames() const {
    std::vector<std::string> names;
    for (auto& f : state_->flows) names.push_back(f->name);
    if (names.empty()) names.push_back(kDefaultFlowName);
    return names;
}

// Reads the tags at the top of a knot or stitch from the tree without running the story, so
// visits, variables and output stay as they are.
std::vector<std::string> Runtime::TagsAtStartOfFlowContainer(std::string_view path) {
    SearchResult found = contentAtPath(content_->root, Path::Parse(path));
    // An approximate match is refused, as it would give the tags of some other place.
    const Container* flow = found.approximate ? nullptr : found.container();
    if (!flow) throw StoryError("no story content at path '" + std::string(path) + "'");
    // The content may begin with nested containers; the tags are in the innermost first one.
    while (!flow->content.empty() && flow->content[0]->kind == NodeKind::Container)
        flow = static_cast<const Container*>(flow->content[0]);
    std::vector<std::string> tags;
    bool inTag = false;
    for (const Node* c : flow->content) {
        if (c->kind == NodeKind::Control) {
            Cmd cmd = static_cast<const ControlNode*>(c)->cmd;
            if (cmd == Cmd::BeginTag) inTag = true;
            else if (cmd == Cmd::EndTag) inTag = false;
        } else if (inTag) {
            // Text between BeginTag and EndTag is the tag. Anything that needs evaluation cannot
            // be read without running the story, hence the error.
            if (c->kind == NodeKind::Value && static_cast<const ValueNode*>(c)->value.type == VT::String)
                tags.push_back(static_cast<const ValueNode*>(c)->value.s.str());
            else
                throw StoryError("Tag contained non-text content. Only plain text is allowed when using globalTags or TagsAtContentPath. If you want to evaluate dynamic content, you need to use story.Continue().");
        } else if (c->kind == NodeKind::Tag) {
            tags.push_back(static_cast<const TagNode*>(c)->text.str()); // tags of stories before inkVersion 21
        } else {
            // The first piece that is not part of a tag ends the search; tags further down belong
            // to later lines.
            break;
        }
    }
    return tags;
}

} // namespace ink::detail
