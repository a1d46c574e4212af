#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = int;

// A list of callbacks a control calls when something happens (a click, a value change).
// Listeners are added at run time and belong to the control they were added on: a copied
// control (an instantiated prefab) starts with none. A listener may add or remove
// listeners while it runs; removed ones are not called afterwards.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  // Returns the id to remove the listener with; 0 (and nothing added) for an empty function.
  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    entries_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) {
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      if (Contains(e.id)) (*e.listener)(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> listener;
  };
  bool Contains(ListenerId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  }

  std::vector<Entry> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
