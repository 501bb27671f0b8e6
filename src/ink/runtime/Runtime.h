#pragma once
// Runtime: the interpreter behind ink::Story. One dispatch loop (Step) over the content
// nodes, with the reference runtime's rules for output, glue, look-ahead past newlines,
// choices, threads, tunnels and functions.
#include "ink/Story.h"
#include "ink/runtime/Content.h"
#include "ink/runtime/State.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ink::detail {

// A story error met while running: reported to the error callback, never past Continue().
struct StoryException {
    std::string message;
    bool useEndLineNumber = false;
};

class Runtime {
public:
    // A line that takes more steps than this is reported as a story error (an endless loop
    // would otherwise hang the game); real lines take tens to thousands of steps.
    static constexpr long kMaxStepsPerContinue = 2'000'000;

    explicit Runtime(std::string_view json);

    // --- facade operations ---
    bool canContinue() const { return state_->canContinue(); }
    void Continue();
    const std::string& currentText();
    const std::vector<std::string>& currentTags();
    const std::vector<Choice>& currentChoices();
    void ChooseChoiceIndex(int index);
    void ChoosePathString(std::string_view path, bool resetCallstack);
    void ResetState();

    void SwitchFlow(const std::string& name);
    void SwitchToDefaultFlow();
    void RemoveFlow(const std::string& name);
    const std::string& currentFlowName() const { return state_->current->name; }
    std::vector<std::string> aliveFlowNames() const;
    std::vector<std::string> activeFlowNames() const;

    std::vector<std::string> TagsAtStartOfFlowContainer(std::string_view path);

    Value GetGlobal(std::string_view name) const;
    void SetGlobal(std::string_view name, const Value& value);
    bool HasGlobal(std::string_view name) const { return state_->globalSlot(name) >= 0; }
    std::vector<std::string> GlobalNames() const { return state_->globalNames; }

    std::string StateToJson() const;
    void StateFromJson(std::string_view json);

    Story::ErrorHandler onError;
    std::unordered_map<std::string, std::vector<Story::VariableObserver>> observers;
    struct External {
        Story::ExternalFunction fn;
        bool lookaheadSafe;
    };
    std::unordered_map<std::string, External> externals;
    bool allowExternalFunctionFallbacks = false;

    Value toPublic(const Val& v) const;
    Val fromPublic(const Value& v) const;

private:
    friend class StateReader;
    friend class StateWriter;

    // --- continuing ---
    void ContinueInternal();
    bool ContinueSingleStep();
    void Step();
    bool PerformLogicAndFlowControl(const Node* node);
    bool PerformControlCommand(const ControlNode* cmd);
    void NextContent();
    bool IncrementContentPointer();
    bool TryFollowDefaultInvisibleChoice();
    void VisitContainer(const Container* c, bool atStart);
    void VisitChangedContainersDueToDivert();
    ChoicePtr ProcessChoice(const ChoicePointNode* cp);
    Str PopChoiceStringAndTags(std::vector<std::string>& tags);
    void CallExternalFunction(const std::string& name, int numberOfArguments);
    int NextSequenceShuffleIndex();
    void ValidateExternalBindings();
    void ChoosePath(const Pointer& target, bool incrementingTurnIndex);
    // `exact`, when given, is set when the path named its content exactly (no approximation).
    Pointer PointerAtPath(const Path& path, bool* exact = nullptr);
    // The paths divert-target values hold (diverts to variables, tunnel returns, choices
    // restored from a state): a path found exactly is remembered, as the content never changes.
    Pointer PointerAtPathString(std::string_view path);
    // The container a divert-target value names exactly (READ_COUNT, TURNS_SINCE), null when none.
    const Container* ContainerAtPathString(std::string_view path);
    const Pointer& divertTarget(const DivertNode* d) const;
    void resolveChoicePoint(const ChoicePointNode* cp) const;
    const Container* countContainer(const VarRefNode* r) const;

    // --- errors ---
    [[noreturn]] void Error(const std::string& message, bool useEndLineNumber = false);
    void Warning(const std::string& message) { AddError(message, true, false); }
    void AddError(const std::string& message, bool isWarning, bool useEndLineNumber);
    void DispatchErrors();

    // --- snapshot for looking ahead ---
    struct Snapshot {
        Flow flow;
        std::vector<Val> evalStack;
        Pointer divertedPointer;
        int currentTurnIndex = 0;
        int64_t storySeed = 0, previousRandom = 0;
        bool didSafeExit = false;
        std::vector<std::string> errors, warnings;
        std::string text;
        size_t tagCount = 0;
    };
    void StateSnapshot();
    void RestoreStateSnapshot();
    void DiscardSnapshot();
    void ApplyPatch();

    // --- state helpers (StateOps.cpp) ---
    void ResetOutput();
    void PushToOutputStream(OutItem item);
    void PushToOutputStreamIndividual(OutItem item);
    void TrimNewlinesFromOutputStream();
    void RemoveExistingGlue();
    bool outputStreamEndsInNewline() const;
    bool outputStreamContainsContent() const;
    bool inStringEvaluation() const;
    void PopFromOutputStream(size_t count);
    void PushEvaluationStack(Val v);
    Val PopEvaluationStack();
    const Val& PeekEvaluationStack() const;
    void ForceEnd();
    void PopCallStack(std::optional<PushPop> type = std::nullopt);
    void TrimWhitespaceFromFunctionEnd();
    bool TryExitFunctionEvaluationFromGame();
    void SetChosenPath(const Pointer& p, bool incrementingTurnIndex);
    size_t currentTagCount();
    void CleanInto(std::string_view s, std::string& out) const;
    void TextOf(const OutItem* b, const OutItem* e, std::string& out);
    void TagsOf(const OutItem* b, const OutItem* e, std::vector<std::string>& tags);
    bool snapshotTextKnown_ = false;

    int VisitCountForContainer(const Container* c);
    void IncrementVisitCountForContainer(const Container* c);
    void RecordTurnIndexVisitToContainer(const Container* c);
    int TurnsSinceForContainer(const Container* c);

    // --- variables (Variables.cpp) ---
    const Val* GetRawVariableWithName(const Str& name, int contextIndex, int slotHint = -2);
    Val GetVariableWithName(const Str& name, int contextIndex = -1, int slotHint = -2);
    void Assign(const VarAssignNode* va, Val value);
    void SetGlobalSlot(int slot, Val value, bool isNew);
    void SetTemporaryVariable(const Str& name, Val value, bool declareNew, int contextIndex);
    Val ResolveVariablePointer(const Val& ptr);
    int slotFor(const Str& name, int& cache);
    std::vector<std::pair<std::string, Val>> CompleteVariableObservation();
    void NotifyObserver(const std::string& name, const Val& value);

    // --- values (Ops.cpp) ---
    Val CallNative(Op op, Val* params, int count);
    Val CallBinaryListOperation(Op op, Val& a, Val& b);
    bool IsTruthy(const Val& v);

public:
    std::string ValueToString(const Val& v) const;

private:
    std::unique_ptr<Content> content_;
    std::unique_ptr<StoryState> state_;
    Snapshot snap_;           // buffers are kept between snapshots to spare allocations
    bool hasSnapshot_ = false;
    std::vector<std::string> snapshotTags_;
    bool snapshotPrefixClosed_ = false;
    size_t snapshotOutputSize_ = 0;
    int quickOutputStateChange() const;
    Val listScratch_;
    std::vector<int> batchScratch_;
    bool sawLookaheadUnsafeFunctionAfterNewline_ = false;
    int recursiveContinueCount_ = 0;
    bool hasValidatedExternals_ = false;
    bool initialisingGlobals_ = false;
    std::vector<const Container*> prevContainers_;
    std::vector<Choice> publicChoices_;
    std::string scratch_, stringScratch_, cleanScratch_;
    template <class T>
    using ByPath = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
    ByPath<Pointer> pointerByPath_;
    ByPath<const Container*> containerByPath_;

    void newState();
    // The counted container at a path ("knot.stitch"), -1 when none; the table is made on first use.
    int countIdOfPath(std::string_view path);
    std::unordered_map<std::string_view, int> countIdByPath_;
    Flow* makeFlow(const std::string& name);
};

} // namespace ink::detail
