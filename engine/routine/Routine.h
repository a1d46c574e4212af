#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

// What a suspended routine waits for before the runner resumes it.
enum class WaitKind { NextFrame, Predicate, EndOfFrame, Child };

// A routine: a C++20 coroutine that waits and resumes across frames.
// Write `Routine Name(...) { ...; co_await WaitForSeconds(1); ... }` and start it with
// StartRoutine(owner, Name(...)). Awaiting a Routine runs it nested: it starts at once
// and the awaiting routine goes on when it ends; stopping the outer one stops both.
class Routine {
 public:
  struct promise_type {
    WaitKind kind = WaitKind::NextFrame;
    std::function<bool()> ready;
    std::coroutine_handle<promise_type> child;
    bool childPending = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle handle() const { return handle_; }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it nested.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept {
    parent.promise().kind = WaitKind::Child;
    parent.promise().child = handle_;
    parent.promise().childPending = true;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Base of the awaitables below: each sets what the routine waits for.
struct RoutineWait {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame : RoutineWait {
  void await_suspend(Routine::Handle h) const { h.promise().kind = WaitKind::NextFrame; }
};

// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame : RoutineWait {
  void await_suspend(Routine::Handle h) const { h.promise().kind = WaitKind::EndOfFrame; }
};

// Resumes on the first later frame where the condition holds.
struct WaitUntil : RoutineWait {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = WaitKind::Predicate;
    h.promise().ready = predicate;
  }
  std::function<bool()> predicate;
};

// Resumes on the first later frame where the condition no longer holds.
struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> p)
      : WaitUntil([p = std::move(p)] { return !p || !p(); }) {}
};

// Resumes once this many seconds of game time (scaled) have passed.
struct WaitForSeconds : RoutineWait {
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
  float seconds;
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime : RoutineWait {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
  float seconds;
};

// Names a started routine. Stopping through it is silent when the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const { return state_ && !*state_; }
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

  // Awaiting a handle waits until that separately started routine ends.
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = WaitKind::Predicate;
    h.promise().ready = [s = state_] { return !s || *s; };
  }
  void await_resume() const noexcept {}

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(std::shared_ptr<bool> finished) : state_(std::move(finished)) {}
  std::shared_ptr<bool> state_;  // true once the routine ended or was stopped
};

// Starts a routine owned by a component of an active object; runs its first segment now.
// Returns an empty handle (and drops the routine) when the owner is null or inactive.
RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(Component* owner);

}  // namespace engine
