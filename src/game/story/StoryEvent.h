#pragma once
// A multicast event of the story manager: handlers called in the order they were added, with the
// sender and the payload. Add returns a connection id; Remove takes it back. Handlers may add or
// remove handlers while the event is being raised: a removed handler is not called any more, an
// added one only from the next raise.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

using EventConnection = std::uint64_t;

template <class Sender, class Args>
class StoryEvent {
public:
    using Handler = std::function<void(Sender& sender, const Args& args)>;

    EventConnection Add(Handler handler) {
        const EventConnection id = ++lastId_;
        handlers_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }
    // False when no handler has that id.
    bool Remove(EventConnection id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Raise(Sender& sender, const Args& args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->handler(sender, args);
        }
    }
    std::size_t HandlerCount() const { return handlers_.size(); }

private:
    struct Entry {
        EventConnection id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> handlers_;
    EventConnection lastId_ = 0;
};

}  // namespace game
