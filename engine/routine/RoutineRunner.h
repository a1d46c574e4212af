#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Engine;

// Runs every started routine once per frame after Update, and the end-of-frame waits
// after rendering. A routine stops when its owner's object goes inactive or is destroyed;
// disabling the owner component does not stop it.
class RoutineRunner {
 public:
  explicit RoutineRunner(Engine& engine) : engine_(engine) {}
  ~RoutineRunner();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(Component* owner);
  size_t RunningCount() const;

  void Tick();
  void EndOfFrame();
  void Clear();

 private:
  struct Entry {
    HandleBase owner;
    Routine root;
    std::shared_ptr<bool> finished;
    int lastFrame = -1;
    int lastEndFrame = -1;
    bool running = false;
    bool stopped = false;
  };
  // Resumes h and whatever nested routines it starts; true when h has finished.
  bool ResumeChain(Entry& e, Routine::Handle h);
  std::vector<Entry*> Snapshot() const;
  void StopWhere(const std::function<bool(const Entry&)>& match);
  // Resumes the innermost waiting routine of an entry and unwinds finished ones.
  void Advance(Entry& e);
  void Finish(Entry& e);
  bool OwnerGone(const Entry& e) const;
  void Sweep();

  Engine& engine_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int depth_ = 0;
};

}  // namespace engine
