#pragma once
// A typed multicast callback: listeners called in the order they were added, the owner invokes
// it. A listener added with Connect stays as long as the Connection it returns: the connection
// disconnects itself when it goes (when its owner goes), or on Disconnect. AddListener keeps a
// listener for the signal's whole life (a button's handler on its own screen).
//
// The one rule for changes during a call: a listener disconnected while the signal is being
// invoked is not called any more, not even later in that call; a listener added during a call is
// called from the next call on.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace base {

namespace detail {
struct SlotState {
    bool live = true;
};
}  // namespace detail

// A listener's place in a signal; move-only. Disconnects when destroyed.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> slot) : slot_(std::move(slot)) {}
    Connection(Connection&& other) noexcept : slot_(std::exchange(other.slot_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slot_ = std::exchange(other.slot_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    // The listener is not called any more. Nothing happens when the signal has gone.
    void Disconnect() {
        if (auto slot = slot_.lock()) slot->live = false;
        slot_.reset();
    }
    bool connected() const {
        auto slot = slot_.lock();
        return slot && slot->live;
    }

private:
    std::weak_ptr<detail::SlotState> slot_;
};

template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // A listener for the connection's life.
    Connection Connect(Listener listener) { return Connection(Insert(std::move(listener))); }
    // A listener for the signal's life.
    void AddListener(Listener listener) { Insert(std::move(listener)); }
    void RemoveAllListeners() {
        for (auto& slot : slots_) slot->state->live = false;
        slots_.clear();
    }
    bool empty() const { return size() == 0; }
    // How many listeners are connected.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& slot : slots_) n += slot->state->live;
        return n;
    }

    void Invoke(Args... args) const {
        // The listeners as the call begins; each is asked whether it is still live just before
        // its turn, so one that a listener before it disconnects is left out.
        if (slots_.empty()) return;
        if (slots_.size() == 1) {
            // the common case, without copying the list
            const std::shared_ptr<Slot> slot = slots_.front();
            if (slot->state->live) slot->listener(args...);
        } else {
            const auto snapshot = slots_;
            for (const auto& slot : snapshot) {
                if (slot->state->live) slot->listener(args...);
            }
        }
        Compact();
    }

private:
    struct Slot {
        Listener listener;
        std::shared_ptr<detail::SlotState> state = std::make_shared<detail::SlotState>();
    };

    std::weak_ptr<detail::SlotState> Insert(Listener listener) {
        Compact();
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return slots_.back()->state;
    }
    // Drops the disconnected listeners (a call under way keeps its own copies alive).
    void Compact() const {
        std::erase_if(slots_, [](const auto& slot) { return !slot->state->live; });
    }

    mutable std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace base
