#pragma once
// A typed multicast callback: listeners added in order, called in order. The owner invokes it.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;
    // Returns an id for RemoveListener.
    std::size_t AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(std::size_t id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;  // a listener may add or remove listeners
        for (auto& [_, l] : copy) l(args...);
    }

private:
    std::vector<std::pair<std::size_t, Listener>> listeners_;
    std::size_t lastId_ = 0;
};

}  // namespace engine::ui
