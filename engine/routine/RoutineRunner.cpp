/*
 * Drives coroutine routines. Start runs a new one up to its first real wait; later, Tick and
 * EndOfFrame find the innermost waiting routine of each entry and resume it through Advance, which
 * goes back up to the parents as nested ones end. Awaiters leave their wait condition in the
 * promise, where these passes read it. Passes walk raw pointers from Snapshot, so depth_ counts
 * the calls in progress and Sweep frees stopped entries once it is zero.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The exception is swallowed, so the coroutine goes on to its final suspend point and ends like
// one that returned normally.
void Routine::promise_type::unhandled_exception() {
  Log::Error("routine: an exception ended a routine");
}

// Stores a predicate that Tick polls. Suspended at time 10 with seconds 0.5, the routine becomes
// ready on the first frame whose time is at least 10.5, so it can overshoot by part of a frame.
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Engine* e = Engine::Current();
  double start = e ? e->clock().time : 0;
  // Copied so that the stored predicate holds no pointer to this awaiter.
  float s = seconds;
  h.promise().kind = WaitKind::Predicate;
  h.promise().ready = [start, s] {
    Engine* en = Engine::Current();
    return !en || static_cast<float>(en->clock().time - start) >= s;
  };
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Engine* e = Engine::Current();
  double start = e ? e->clock().realtimeSinceStartup : 0;
  float s = seconds;
  h.promise().kind = WaitKind::Predicate;
  h.promise().ready = [start, s] {
    Engine* en = Engine::Current();
    return !en || static_cast<float>(en->clock().realtimeSinceStartup - start) >= s;
  };
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
  Engine* e = Engine::Current();
  return e ? e->routines().Start(owner, std::move(routine)) : RoutineHandle{};
}

void StopRoutine(const RoutineHandle& handle) {
  if (Engine* e = Engine::Current()) e->routines().Stop(handle);
}

void StopAllRoutines(Component* owner) {
  if (Engine* e = Engine::Current()) e->routines().StopAll(owner);
}

RoutineRunner::~RoutineRunner() { Clear(); }

// Runs h until it waits or ends. A child awaited in this segment is run at once by recursion, and
// if it ends too, h goes on in the same frame.
bool RoutineRunner::ResumeChain(Entry& e, Routine::Handle h) {
  for (;;) {
    h.resume();
    if (h.done()) return true;
    auto& p = h.promise();
    if (p.kind == WaitKind::Child && p.childPending) {
      p.childPending = false;
      if (ResumeChain(e, p.child)) {
        // Tick, EndOfFrame and Advance follow this link to find the leaf, and a finished coroutine
        // must not be resumed.
        p.child = {};
        // The nested routine ended in its first segment: go on at once, unless that
        // segment stopped the routine (its owner went inactive, say).
        if (e.stopped) return false;
        continue;
      }
    }
    return false;
  }
}

// Each Entry has its own allocation, so these pointers survive growth of entries_, but they are
// valid only while a raised depth_ holds Sweep back.
std::vector<RoutineRunner::Entry*> RoutineRunner::Snapshot() const {
  std::vector<Entry*> out;
  out.reserve(entries_.size());
  for (auto& e : entries_) out.push_back(e.get());
  return out;
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
  if (!owner || !owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() ||
      !routine.valid()) {
    return {};
  }
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.owner.Reset(owner);
  e.root = std::move(routine);
  e.finished = std::make_shared<bool>(false);
  // Started in frame 7, the routine is first resumed by Tick in frame 8, though EndOfFrame may
  // still continue it in frame 7.
  e.lastFrame = engine_.clock().frameCount;
  entries_.push_back(std::move(entry));
  RoutineHandle handle(e.finished);
  ++depth_;
  e.running = true;
  bool done = ResumeChain(e, e.root.handle());
  e.running = false;
  --depth_;
  // A stop requested during the first segment only set the flag; the frame can be destroyed now
  // that the coroutine is not executing.
  if (done || e.stopped) Finish(e);
  return handle;
}

// Destroying a routine's frame runs the destructors of its locals, which may start or
// stop routines; the entry list may grow meanwhile, so callers walk snapshots.
void RoutineRunner::Finish(Entry& e) {
  // Set before the frame goes, so that a destructor calling Stop or StopAll finds this entry
  // already stopped.
  e.stopped = true;
  if (e.finished) *e.finished = true;
  Routine dead = std::move(e.root);
}

void RoutineRunner::StopWhere(const std::function<bool(const Entry&)>& match) {
  ++depth_;
  for (Entry* e : Snapshot()) {
    if (e->stopped || !match(*e)) continue;
    *e->finished = true;
    // Destroying a coroutine while it executes is undefined behaviour, so only a suspended one is
    // finished here.
    if (e->running)
      e->stopped = true;  // finished once its running segment returns
    else
      Finish(*e);
  }
  --depth_;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  if (!handle.state_) return;
  // The shared finished flag doubles as the routine's identity.
  StopWhere([&](const Entry& e) { return e.finished == handle.state_; });
}

void RoutineRunner::StopAll(Component* owner) {
  if (!owner) return;
  StopWhere([owner](const Entry& e) { return e.owner.Raw() == owner; });
}

size_t RoutineRunner::RunningCount() const {
  return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

bool RoutineRunner::OwnerGone(const Entry& e) const {
  auto* owner = static_cast<Component*>(e.owner.GetObject());
  return !owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy();
}

// Resumes the leaf, then each parent whose child has ended. If A awaits B and B awaits C, the end
// of C resumes B in the same frame; if B then waits again, A stays suspended.
void RoutineRunner::Advance(Entry& e) {
  std::vector<Routine::Handle> chain{e.root.handle()};
  while (chain.back().promise().kind == WaitKind::Child && chain.back().promise().child)
    chain.push_back(chain.back().promise().child);
  ++depth_;
  e.running = true;
  bool done = ResumeChain(e, chain.back());
  while (done && !e.stopped) {
    chain.pop_back();
    if (chain.empty()) break;
    chain.back().promise().child = {};
    done = ResumeChain(e, chain.back());
  }
  e.running = false;
  --depth_;
  if (e.stopped || (done && chain.empty())) Finish(e);
}

void RoutineRunner::Tick() {
  int frame = engine_.clock().frameCount;
  ++depth_;
  for (Entry* entry : Snapshot()) {  // routines started meanwhile wait for the next frame
    Entry& e = *entry;
    if (e.stopped) continue;
    // Tested before the wait condition, so a routine whose owner is gone ends even in the middle
    // of a long wait.
    if (OwnerGone(e)) {
      Finish(e);
      continue;
    }
    if (e.lastFrame >= frame) continue;
    Routine::Handle leaf = e.root.handle();
    while (leaf.promise().kind == WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    // A predicate wait without a function counts as ready. An end-of-frame wait is not ready here
    // and is left to EndOfFrame.
    bool ready = p.kind == WaitKind::NextFrame || (p.kind == WaitKind::Predicate && (!p.ready || p.ready()));
    if (!ready || e.stopped) continue;
    e.lastFrame = frame;
    Advance(e);
  }
  --depth_;
  Sweep();
}

void RoutineRunner::EndOfFrame() {
  int frame = engine_.clock().frameCount;
  ++depth_;
  for (Entry* entry : Snapshot()) {
    Entry& e = *entry;
    // Kept apart from lastFrame, so a routine that Tick resumed in this frame and that now waits
    // for its end can still continue here.
    if (e.stopped || e.lastEndFrame >= frame) continue;
    if (OwnerGone(e)) {
      Finish(e);
      continue;
    }
    Routine::Handle leaf = e.root.handle();
    while (leaf.promise().kind == WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    if (leaf.promise().kind != WaitKind::EndOfFrame) continue;
    e.lastEndFrame = frame;
    e.lastFrame = frame;
    Advance(e);
  }
  --depth_;
  Sweep();
}

void RoutineRunner::Sweep() {
  // An outer call may still hold entry pointers, so freeing waits for a Sweep at depth zero.
  if (depth_ > 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->stopped && !e->running; }),
                 entries_.end());
}

void RoutineRunner::Clear() {
  ++depth_;
  for (Entry* e : Snapshot())
    if (!e->running) Finish(*e);
  --depth_;
  Sweep();
}

}  // namespace engine
