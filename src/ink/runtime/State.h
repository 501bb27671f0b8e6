#pragma once
// The changeable state of a story: flows (call stack, output, choices), global variables,
// visit and turn counts, the random seed. While the runtime looks ahead past a newline,
// writes to variables and counts go to a patch that is applied or dropped afterwards.
#include "ink/runtime/CallStack.h"

#include <climits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ink::detail {

// One entry of the output stream.
struct OutItem {
    enum Kind : uint8_t { Text, Glue, BeginString, EndString, BeginTag, EndTag, Tag };
    Kind kind = Text;
    Str s; // Text and Tag
};

// The output stream of a flow. It counts its glue and string-start entries, which the output
// rules ask about at every step. While the runtime looks ahead past a newline it remembers
// the entries up to the newline: mostly the look-ahead only appends, and going back is a
// truncation; the entries are copied only when one before the mark is about to change.
class OutputStream {
public:
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const OutItem& operator[](size_t i) const { return items_[i]; }
    const OutItem& back() const { return items_.back(); }
    const OutItem* data() const { return items_.data(); }
    // The entries up to the look-ahead mark, as they were when it was set.
    const OutItem* markedData() const { return backupTaken_ ? backup_.data() : items_.data(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    int beginStrings() const { return beginStrings_; }
    int glues() const { return glues_; }

    void push(OutItem o) {
        count(o, 1);
        items_.push_back(std::move(o));
    }
    void popBack(size_t n) {
        n = n > items_.size() ? items_.size() : n;
        touched(items_.size() - n);
        for (size_t k = 0; k < n; ++k) {
            count(items_.back(), -1);
            items_.pop_back();
        }
    }
    void erase(size_t i) {
        touched(i);
        count(items_[i], -1);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void clear() {
        touched(0);
        items_.clear();
        beginStrings_ = glues_ = 0;
    }

    // Look-ahead: mark the stream, then either keep what follows or go back to the mark.
    void beginLookahead() {
        lookahead_ = true;
        backupTaken_ = false;
        markSize_ = lowWater_ = items_.size();
        markBeginStrings_ = beginStrings_;
        markGlues_ = glues_;
    }
    void keepLookahead() {
        lookahead_ = false;
        backup_.clear();
    }
    void restoreLookahead() {
        if (backupTaken_) {
            items_.swap(backup_);
            backup_.clear();
            beginStrings_ = markBeginStrings_;
            glues_ = markGlues_;
        } else {
            while (items_.size() > markSize_) {
                count(items_.back(), -1);
                items_.pop_back();
            }
        }
        lookahead_ = false;
    }
    size_t markSize() const { return markSize_; }
    // Lowest index changed other than by appending since the mark.
    size_t lowWater() const { return lowWater_; }

    OutputStream() = default;
    OutputStream(const OutputStream& o) : items_(o.items_), beginStrings_(o.beginStrings_), glues_(o.glues_) {}
    OutputStream& operator=(const OutputStream& o) {
        items_ = o.items_;
        beginStrings_ = o.beginStrings_;
        glues_ = o.glues_;
        lookahead_ = false;
        return *this;
    }
    OutputStream(OutputStream&&) = default;
    OutputStream& operator=(OutputStream&&) = default;

private:
    void count(const OutItem& o, int d) {
        if (o.kind == OutItem::BeginString) beginStrings_ += d;
        else if (o.kind == OutItem::Glue) glues_ += d;
    }
    void touched(size_t i) {
        if (i < lowWater_) lowWater_ = i;
        if (lookahead_ && !backupTaken_ && i < markSize_) {
            backup_.assign(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(markSize_));
            backupTaken_ = true;
        }
    }
    std::vector<OutItem> items_;
    int beginStrings_ = 0, glues_ = 0;
    size_t lowWater_ = 0;
    bool lookahead_ = false, backupTaken_ = false;
    size_t markSize_ = 0;
    int markBeginStrings_ = 0, markGlues_ = 0;
    std::vector<OutItem> backup_;
};

struct ChoiceRec {
    std::string text;
    int index = 0;
    std::string sourcePath;
    int originalThreadIndex = 0;
    std::string targetPath;
    Pointer target; // resolved target, null when it must be looked up from targetPath
    bool isInvisibleDefault = false;
    bool hasTags = false;
    std::vector<std::string> tags;
    Thread threadAtGeneration;
};
using ChoicePtr = std::shared_ptr<ChoiceRec>;

struct Flow {
    std::string name;
    CallStack callStack;
    OutputStream outputStream;
    std::vector<ChoicePtr> currentChoices;
};

// Writes made while looking ahead, kept apart until the runtime knows they stand.
struct Patch {
    bool active = false;
    std::vector<std::pair<int, Val>> globals;
    std::vector<int> changedVariables; // in first-change order
    std::vector<std::pair<int, int>> visitCounts;
    std::vector<std::pair<int, int>> turnIndices;

    template <class T>
    static T* find(std::vector<std::pair<int, T>>& v, int key) {
        for (auto& e : v)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    template <class T>
    static void put(std::vector<std::pair<int, T>>& v, int key, T value) {
        if (T* e = find(v, key)) *e = std::move(value);
        else v.emplace_back(key, std::move(value));
    }
    void clear() {
        active = false;
        globals.clear();
        changedVariables.clear();
        visitCounts.clear();
        turnIndices.clear();
    }
};

constexpr int kNoTurnIndex = INT_MIN;
inline const char* const kDefaultFlowName = "DEFAULT_FLOW";

struct StoryState {
    // flows[0] is the default flow until a state with other flows is loaded; the order is
    // the order flows were made.
    std::vector<std::unique_ptr<Flow>> flows;
    Flow* current = nullptr;
    bool namedFlows = false; // a flow other than the default has been made (reference layout)

    std::vector<Val> evalStack;
    Pointer divertedPointer;
    int currentTurnIndex = -1;
    int64_t storySeed = 0;
    int64_t previousRandom = 0;
    bool didSafeExit = false;
    std::vector<std::string> errors, warnings;

    // Globals by slot; the slots are fixed once the story's declarations have run.
    std::vector<std::string> globalNames;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> globalSlots;
    std::vector<Val> globals;
    std::vector<Val> defaultGlobals;

    std::vector<int> visitCounts; // by container countId
    std::vector<int> turnIndices; // kNoTurnIndex when never visited
    // The countIds that have had a count or a turn, in the order they first got one (an id may
    // repeat): saving walks these, not every counted place of the story.
    std::vector<int> countedSeen;
    void noteCounted(int id) {
        const auto i = static_cast<size_t>(id);
        if (visitCounts[i] == 0 && turnIndices[i] == kNoTurnIndex) countedSeen.push_back(id);
    }
    // Counts from a loaded state for places this story does not count; kept so saving
    // gives them back.
    std::vector<std::pair<std::string, int>> otherVisitCounts, otherTurnIndices;

    Patch patch;
    bool batchObserving = false;
    std::vector<int> changedForBatch;

    // Cached text and tags of the current flow's output.
    bool textDirty = true, tagsDirty = true;
    std::string text;
    std::vector<std::string> tags;

    CallStack& callStack() { return current->callStack; }
    const CallStack& callStack() const { return current->callStack; }
    OutputStream& output() { return current->outputStream; }
    const OutputStream& output() const { return current->outputStream; }
    void outputDirty() { textDirty = tagsDirty = true; }

    Pointer currentPointer() const { return callStack().currentElement().currentPointer; }
    void setCurrentPointer(Pointer p) { callStack().currentElement().currentPointer = p; }
    Pointer previousPointer() const { return callStack().currentThread().previousPointer; }
    void setPreviousPointer(Pointer p) { callStack().currentThread().previousPointer = p; }
    bool inExpressionEvaluation() const { return callStack().currentElement().inExpressionEvaluation; }
    void setInExpressionEvaluation(bool v) { callStack().currentElement().inExpressionEvaluation = v; }
    bool hasError() const { return !errors.empty(); }
    bool hasWarning() const { return !warnings.empty(); }
    bool canContinue() const { return !currentPointer().isNull() && !hasError(); }

    int globalSlot(std::string_view name) const {
        auto it = globalSlots.find(name);
        return it == globalSlots.end() ? -1 : it->second;
    }
    const Val& globalValue(int slot) const {
        if (patch.active)
            for (auto& e : patch.globals)
                if (e.first == slot) return e.second;
        return globals[static_cast<size_t>(slot)];
    }
};

} // namespace ink::detail
