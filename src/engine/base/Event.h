#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Keeps a listener subscribed for as long as it is held.
using Subscription = std::shared_ptr<void>;

/// An ordered list of listeners. A listener's exception reaches the raiser, and a listener may subscribe or
/// unsubscribe while the event is being raised.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Listener listener)
    {
        std::erase_if(_listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        _listeners.push_back(held);
        return held;
    }

    void Raise(Args... args) const
    {
        const auto listeners = _listeners;
        for (const auto& entry : listeners) {
            if (const auto listener = entry.lock())
                (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> _listeners;
};
