#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace brimvale {

/// Where a chain of tasks stands: which coroutine goes on next, and when.
struct Suspension {
    std::coroutine_handle<> next;
    std::function<bool()> isOver;
};

namespace detail {

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    Suspension* suspension = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

} // namespace detail

/// A coroutine of the main thread. It does nothing until a component starts it or another task awaits it; its
/// result or failure goes to whoever awaits it. Take parameters by value: a task outlives the call that made
/// it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return _handle.done(); }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _handle.promise().suspension = caller.promise().suspension;
        _handle.promise().caller = caller;
        return _handle;
    }

    T await_resume() {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
        return _handle.promise().Take();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

using Routine = Task<void>;

/// Something for a task to await. Its condition is tested once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        *waiting.promise().suspension = {waiting, std::move(_isOver)};
    }

    void await_resume() const {}

private:
    std::function<bool()> _isOver;
};

Wait NextFrame();
Wait Seconds(double gameSeconds);
Wait RealSeconds(double seconds);

/// Capture by reference here: g++ 12 destroys twice what a lambda inside a co_await expression holds by
/// value.
Wait Until(std::function<bool()> condition);

} // namespace brimvale
