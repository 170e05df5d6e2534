#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

template <class T = void>
class Task;

namespace TaskDetail {

struct PromiseBase {
    /// Hands control to the awaiting coroutine, if there is one.
    struct Finish : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept
        {
            return finished.promise().continuation;
        }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object();
    void return_value(T value) { result.emplace(std::move(value)); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() const {}
};

} // namespace TaskDetail

/// A coroutine on the frame clock. It starts at once and runs to its first wait. The Task owns it: destroying the
/// Task ends it, and whatever it awaits, where it stands. So either await a Task or hand it to `Component::Run`.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = TaskDetail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

    Task& operator=(Task other) noexcept
    {
        std::swap(_handle, other._handle);
        return *this;
    }

    ~Task()
    {
        if (_handle)
            _handle.destroy();
    }

    bool IsDone() const { return !_handle || _handle.done(); }

    /// The result of a finished task; raises the error that ended it.
    T Result()
    {
        if (_handle && _handle.promise().error)
            std::rethrow_exception(_handle.promise().error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*_handle.promise().result);
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> awaiting) { _handle.promise().continuation = awaiting; }
    T await_resume() { return Result(); }

private:
    Handle _handle;
};

template <class T>
Task<T> TaskDetail::Promise<T>::get_return_object()
{
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<> TaskDetail::Promise<void>::get_return_object()
{
    return Task<>(Task<>::Handle::from_promise(*this));
}
