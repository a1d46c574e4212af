#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"

namespace engine {

namespace deferred_load {
int CurrentFrame();
bool HasEngine();
}  // namespace deferred_load

// The shared part of the asynchronous loads: the work is done the first time the
// result is asked for on a frame after the one the request was made in, so a request
// never completes in its own frame. Copies share one load; routines wait with
// `co_await request;`. With no engine running the request is done at once.
template <class Result>
class DeferredLoad {
 public:
  DeferredLoad() = default;
  explicit DeferredLoad(std::function<Result()> load) : state_(std::make_shared<State>()) {
    state_->load = std::move(load);
    state_->madeInFrame = CurrentFrame();
  }

  bool isDone() const {
    if (!state_ || state_->done) return true;
    if (HasEngine() && CurrentFrame() <= state_->madeInFrame) return false;
    state_->done = true;
    auto load = std::move(state_->load);
    state_->load = nullptr;
    if (load) state_->result = load();
    return true;
  }

  bool await_ready() const { return isDone(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = WaitKind::Predicate;
    h.promise().ready = [self = *this] { return self.isDone(); };
  }
  void await_resume() const noexcept {}

 protected:
  // The result once done; a default value before.
  Result result() const { return (isDone() && state_) ? state_->result : Result{}; }

 private:
  static int CurrentFrame() { return deferred_load::CurrentFrame(); }
  static bool HasEngine() { return deferred_load::HasEngine(); }

  struct State {
    std::function<Result()> load;
    int madeInFrame = 0;
    bool done = false;
    Result result{};
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
