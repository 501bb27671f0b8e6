/*
 * Tracks where a flow is running and which temporary variables are in reach. The last thread is
 * the current one and its last element the innermost frame; Push and Pop change frames, while
 * PushThread and PopThread change threads. Pop and PopThread check nothing themselves, so callers
 * ask canPop or canPopThread first. ForkThread and setCurrentThread let a caller keep a copy of
 * the running thread and later resume from it.
 */
#pragma once
// The call stack of one flow: threads, each a stack of tunnel and function frames with their
// temporary variables.
#include "ink/runtime/Content.h"

#include <climits>
#include <vector>

namespace ink::detail {

// One frame. The last two fields hold the stack and output lengths given to Push, and stay 0 in
// the frame made by Reset.
struct Element {
    PushPop type = PushPop::Tunnel;
    Pointer currentPointer;
    bool inExpressionEvaluation = false;
    std::vector<std::pair<Str, Val>> temps; // in declaration order
    int evaluationStackHeightWhenPushed = 0;
    int functionStartInOutputStream = 0;

    // Returns null if the frame lacks the name. The pointer goes stale when a temporary is added,
    // because the vector may move its contents.
    const Val* temp(const Str& name) const {
        for (auto& t : temps)
            if (t.first == name) return &t.second;
        return nullptr;
    }
};

struct Thread {
    std::vector<Element> callstack;
    int threadIndex = 0;
    Pointer previousPointer;
};

// The innermost frame is asked for at every step, so its address is kept; every change of
// the threads or frames below goes through a member that refreshes it (or calls refresh()).
class CallStack {
public:
    explicit CallStack(const Container* root = nullptr) : startOfRoot_(Pointer::StartOf(root)) { Reset(); }
    // top_ is not copied, as it would point into the other object's frames; each copy and move
    // finds its own through refresh().
    CallStack(const CallStack& o) : threads(o.threads), threadCounter(o.threadCounter), startOfRoot_(o.startOfRoot_) { refresh(); }
    CallStack& operator=(const CallStack& o) {
        threads = o.threads;
        threadCounter = o.threadCounter;
        startOfRoot_ = o.startOfRoot_;
        refresh();
        return *this;
    }
    CallStack(CallStack&& o) noexcept : threads(std::move(o.threads)), threadCounter(o.threadCounter), startOfRoot_(o.startOfRoot_) { refresh(); }
    CallStack& operator=(CallStack&& o) noexcept {
        threads = std::move(o.threads);
        threadCounter = o.threadCounter;
        startOfRoot_ = o.startOfRoot_;
        refresh();
        return *this;
    }
    // Null when there is no thread or frame; currentElement() dereferences it unchecked, so it
    // needs at least one frame.
    void refresh() { top_ = threads.empty() || threads.back().callstack.empty() ? nullptr : &threads.back().callstack.back(); }

    // Leaves a single thread with one frame at the root. threadCounter is kept, so threads made
    // later do not repeat earlier indices.
    void Reset() {
        threads.clear();
        threads.emplace_back();
        Element e;
        e.type = PushPop::Tunnel;
        e.currentPointer = startOfRoot_;
        threads[0].callstack.push_back(std::move(e));
        refresh();
    }
    // Takes effect at the next Reset; existing frames keep their positions.
    void setRoot(const Container* root) { startOfRoot_ = Pointer::StartOf(root); }

    Thread& currentThread() { return threads.back(); }
    const Thread& currentThread() const { return threads.back(); }
    std::vector<Element>& elements() { return threads.back().callstack; }
    const std::vector<Element>& elements() const { return threads.back().callstack; }
    Element& currentElement() { return *top_; }
    const Element& currentElement() const { return *top_; }
    int currentElementIndex() const { return static_cast<int>(elements().size()) - 1; }
    int depth() const { return static_cast<int>(elements().size()); }

    // The outermost frame does not count as poppable, so a thread keeps one frame.
    bool canPop() const { return elements().size() > 1; }
    bool canPop(PushPop type) const { return canPop() && currentElement().type == type; }
    bool elementIsEvaluateFromGame() const { return currentElement().type == PushPop::FunctionEvaluationFromGame; }
    // A thread cannot be dropped while its innermost frame is a function called by the game.
    bool canPopThread() const { return threads.size() > 1 && !elementIsEvaluateFromGame(); }

    void Push(PushPop type, int externalEvaluationStackHeight = 0, int outputStreamLengthWithPushed = 0) {
        Element e;
        e.type = type;
        // The new frame starts at the caller's position, and the caller's own frame keeps that
        // position for the return.
        e.currentPointer = currentElement().currentPointer;
        e.evaluationStackHeightWhenPushed = externalEvaluationStackHeight;
        e.functionStartInOutputStream = outputStreamLengthWithPushed;
        elements().push_back(std::move(e));
        refresh();
    }
    void Pop() {
        elements().pop_back();
        refresh();
    }

    // The new thread starts as a full copy of the current one, frames and temporaries included,
    // and differs only in its index.
    void PushThread() {
        Thread t = currentThread();
        t.threadIndex = ++threadCounter;
        threads.push_back(std::move(t));
        refresh();
    }
    // Like PushThread, but hands the copy to the caller and leaves the running threads alone; an
    // index is still used up.
    Thread ForkThread() {
        Thread t = currentThread();
        t.threadIndex = ++threadCounter;
        return t;
    }
    void PopThread() {
        threads.pop_back();
        refresh();
    }
    // Replaces all threads. Taking the argument by value matters: a reference to one of this
    // stack's own threads would die in clear().
    void setCurrentThread(Thread t) {
        threads.clear();
        threads.push_back(std::move(t));
        refresh();
    }
    const Thread* ThreadWithIndex(int index) const {
        for (auto& t : threads)
            if (t.threadIndex == index) return &t;
        return nullptr;
    }

    // contextIndex: 0 = global, n = frame n-1 of the current thread, -1 = the current frame.
    const Val* GetTemporaryVariableWithName(const Str& name, int contextIndex = -1) const {
        // With three frames, -1 becomes 3 and reads element 2. Context 0 returns null, since
        // globals are not kept here.
        if (contextIndex == -1) contextIndex = currentElementIndex() + 1;
        if (contextIndex < 1 || contextIndex > depth()) return nullptr;
        return elements()[static_cast<size_t>(contextIndex - 1)].temp(name);
    }
    int ContextForVariableNamed(const Str& name) const {
        // The result counts frames from 1, as contextIndex does: a temporary in the third frame
        // gives 3. Only the innermost frame is searched, and 0 does not prove that a global of
        // that name exists.
        return currentElement().temp(name) ? currentElementIndex() + 1 : 0;
    }

    std::vector<Thread> threads;
    int threadCounter = 0;

private:
    Pointer startOfRoot_;
    Element* top_ = nullptr;
};

} // namespace ink::detail
