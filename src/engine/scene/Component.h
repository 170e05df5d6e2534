#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/TaskScope.h"

#include <functional>
#include <type_traits>
#include <vector>

/// A part of the game that lives as long as the scene. Its constructor subscribes with `Listen`; `Start` runs once
/// every component has been constructed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Start() {}

    /// Lets a task run on without awaiting it. It ends with the component at the latest.
    template <class T>
    void Run(Task<T> task)
    {
        _tasks.Run(std::move(task));
    }

protected:
    /// Subscribes a function, which may ignore the event's arguments. A Task that it returns is run.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener)
    {
        _subscriptions.push_back(event.Subscribe([this, listener]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<const Listener&, Args&...>)
                Call(listener, args...);
            else
                Call(listener);
        }));
    }

    /// The same for a method of this component.
    template <class... Args, class Method, class Owner>
    void Listen(Event<Args...>& event, Method Owner::* method)
    {
        Listen(event, std::bind_front(method, static_cast<Owner*>(this)));
    }

private:
    template <class Listener, class... Args>
    void Call(const Listener& listener, Args&... args)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<const Listener&, Args&...>>)
            listener(args...);
        else
            Run(listener(args...));
    }

    std::vector<Subscription> _subscriptions;
    TaskScope _tasks;
};
