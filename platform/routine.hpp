#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace sb {

class Behaviour;
class World;

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { None, NextFrame, Seconds, Until, EndOfFrame };
    Kind kind = Kind::None;
    std::int64_t sinceFrame = 0;       // frame in which the wait began; timed waits resume in a later one
    double untilTime = 0.0;            // scaled time at which a Seconds wait is over
    std::function<bool()> condition;   // for Until
};

// A routine: a coroutine owned by its behaviour. It runs at once up to its first wait;
// destroying the Routine destroys the coroutine frame (RAII), so a killed routine never resumes.
class Routine {
public:
    struct promise_type {
        Wait wait;
        World* world = nullptr;
        bool finished = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool finished() const { return !handle_ || handle_.promise().finished; }
    Handle handle() const { return handle_; }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    Handle handle_;
};

namespace detail {
std::int64_t currentFrame(World* world);
double scaledTime(World* world);
}  // namespace detail

// Awaitables. They only work inside a Routine started by a behaviour.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = Wait{Wait::Kind::NextFrame, detail::currentFrame(h.promise().world), 0.0, {}};
    }
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = Wait{Wait::Kind::EndOfFrame, detail::currentFrame(h.promise().world), 0.0, {}};
    }
    void await_resume() const noexcept {}
};

struct SecondsAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        World* w = h.promise().world;
        h.promise().wait = Wait{Wait::Kind::Seconds, detail::currentFrame(w), detail::scaledTime(w) + seconds, {}};
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Wait{Wait::Kind::Until, detail::currentFrame(h.promise().world), 0.0, std::move(condition)};
    }
    void await_resume() const noexcept {}
};

inline NextFrameAwaiter nextFrame() { return {}; }
inline EndOfFrameAwaiter endOfFrame() { return {}; }
// Scaled game time: stands still while the time scale is 0.
inline SecondsAwaiter seconds(float s) { return {s}; }
inline UntilAwaiter until(std::function<bool()> condition) { return {std::move(condition)}; }

// A routine that runs another and waits until it has finished drives the child itself:
//     for (Routine child = Step(); stepInner(child, &world());) co_await sameWaitAs(child);
// so the child resumes exactly when it would on its own, and the caller goes on in the step
// in which the child ends. A child's error is thrown in the caller.
inline bool stepInner(Routine& child, World* world) {
    if (child.finished()) return false;
    auto& promise = child.handle().promise();
    promise.world = world;
    child.handle().resume();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !promise.finished;
}

struct SameWaitAwaiter {
    const Routine& child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().wait = child.handle().promise().wait; }
    void await_resume() const noexcept {}
};

inline SameWaitAwaiter sameWaitAs(const Routine& child) { return {child}; }

}  // namespace sb
