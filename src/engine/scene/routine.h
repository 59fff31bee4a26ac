#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orvanta {

namespace detail {

enum class WakePhase { Frame, FixedStep, EndOfFrame };
struct RunningRoutine;

struct PromiseBase {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    struct ReturnToCaller {
        PromiseBase& promise;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() noexcept {}
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> result;
    void return_value(T value) { result = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

/// Has the scheduler go on with `next` as soon as the present coroutine has suspended.
void ContinueWith(RunningRoutine& running, std::coroutine_handle<> next);
void Suspend(RunningRoutine& running, std::coroutine_handle<> waiting, WakePhase phase, std::function<bool()> ready);

}  // namespace detail

/// Timed behaviour that reads top to bottom. It does nothing until it is given to `Component::Start` or awaited by
/// another routine, which then receives its result or its exception.
///
/// Take parameters by value, and make a routine a function or a method, not a lambda with captures: neither
/// references nor captures outlive the first wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) {
        coroutine_.promise().running = caller.promise().running;
        coroutine_.promise().caller = caller;
        detail::ContinueWith(*caller.promise().running, coroutine_);
    }
    T await_resume() {
        if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*coroutine_.promise().result);
    }

private:
    friend struct detail::RunningRoutine;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

using Routine = Task<>;

/// What a routine can wait for. Every wait lasts at least until the next turn of its kind.
class [[nodiscard]] Wait {
public:
    explicit Wait(detail::WakePhase phase, std::function<bool()> ready = {})
        : phase_(phase), ready_(std::move(ready)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        detail::Suspend(*waiting.promise().running, waiting, phase_, std::move(ready_));
    }
    void await_resume() const {}

private:
    detail::WakePhase phase_;
    std::function<bool()> ready_;
};

/// Game time, which stands still at time scale 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();
/// Asks once a frame. Capture by reference: GCC 12 destroys a lambda's own copies twice inside a `co_await`.
Wait Until(std::function<bool()> ready);

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RunningRoutine> routine_;
};

}  // namespace orvanta
