#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/routine/Routine.h"

namespace engine {

// A pending asset load from a package. It completes no earlier than the frame after it
// was made: the assets are read the first time someone asks on a later frame. Routines
// wait for it with `co_await request;`. Copies share one load.
class AssetBundleRequest {
 public:
  AssetBundleRequest() = default;
  // Reads the assets when called; made by the package.
  explicit AssetBundleRequest(std::function<std::vector<std::shared_ptr<Asset>>()> load);

  bool isDone() const;
  // The first asset read (null until done or when none was found).
  std::shared_ptr<Asset> asset() const;
  // Every asset read, in package order.
  std::vector<std::shared_ptr<Asset>> allAssets() const;
  template <class T>
  std::shared_ptr<T> Get() const { return std::dynamic_pointer_cast<T>(asset()); }

  bool await_ready() const { return isDone(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = WaitKind::Predicate;
    h.promise().ready = [self = *this] { return self.isDone(); };
  }
  void await_resume() const noexcept {}

 private:
  struct State {
    std::function<std::vector<std::shared_ptr<Asset>>()> load;
    int madeInFrame = 0;
    bool done = false;
    std::vector<std::shared_ptr<Asset>> assets;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
