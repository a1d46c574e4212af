#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

// The ordered children of a game object, or the scene's roots, owned by it. Each object
// knows its place, so finding it is O(1); taking the first or the last one out is O(1)
// and any other O(n), so emptying a parent from either end, or destroying all of its
// children, takes linear time.
class ChildList {
 public:
  using Ptr = std::unique_ptr<GameObject>;
  using iterator = std::vector<Ptr>::iterator;
  using const_iterator = std::vector<Ptr>::const_iterator;

  ChildList();
  ~ChildList();
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  size_t size() const { return items_.size() - head_; }
  bool empty() const { return size() == 0; }
  Ptr& operator[](size_t i) { return items_[head_ + i]; }
  const Ptr& operator[](size_t i) const { return items_[head_ + i]; }
  iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  const_iterator end() const { return items_.end(); }
  Ptr& back() { return items_.back(); }

  void push_back(Ptr object);
  void emplace_back(GameObject* object) { push_back(Ptr(object)); }
  // The position of object in the list, or -1.
  int IndexOf(const GameObject* object) const;
  // Takes the object at index out of the list.
  Ptr Take(size_t index);
  void Insert(size_t index, Ptr object);
  void clear();

 private:
  void Reindex(size_t from);

  std::vector<Ptr> items_;
  size_t head_ = 0;  // items_ before it are empty slots left by taking from the front
};

}  // namespace engine
