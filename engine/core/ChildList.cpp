/*
 * Keeps owned objects in a vector whose front may hold emptied slots, and stores in each object
 * its slot in that vector. Slots count from the vector's start, not from the first live object, so
 * taking the first one leaves the others' slots valid. Operations that shift elements must
 * renumber them afterwards.
 */
#include "engine/core/ChildList.h"

#include "engine/core/GameObject.h"

namespace engine {

ChildList::ChildList() = default;
ChildList::~ChildList() = default;

void ChildList::push_back(Ptr object) {
  object->childSlot_ = items_.size();
  items_.push_back(std::move(object));
}

int ChildList::IndexOf(const GameObject* object) const {
  size_t slot = object ? object->childSlot_ : 0;
  // The stored slot may belong to another list, so it counts only if this list holds the object
  // there.
  if (object && slot >= head_ && slot < items_.size() && items_[slot].get() == object)
    return static_cast<int>(slot - head_);
  return -1;
}

ChildList::Ptr ChildList::Take(size_t index) {
  size_t slot = head_ + index;
  Ptr out = std::move(items_[slot]);
  if (index == 0) {
    ++head_;
    // The empty front is dropped once it outweighs the rest, so each slot moves O(1) times.
    if (head_ >= 16 && head_ * 2 >= items_.size()) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
      Reindex(0);
    }
  } else if (slot + 1 == items_.size()) {
    items_.pop_back();
  } else {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(slot));
    Reindex(slot);
  }
  // With one object, taking it leaves only an empty slot; clearing resets head_ to 0.
  if (empty()) clear();
  return out;
}

void ChildList::Insert(size_t index, Ptr object) {
  // Reuses the emptied slot just before the first object, so nothing shifts.
  if (index == 0 && head_ > 0) {
    object->childSlot_ = --head_;
    items_[head_] = std::move(object);
    return;
  }
  size_t slot = head_ + index;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(slot), std::move(object));
  Reindex(slot);
}

void ChildList::clear() {
  items_.clear();
  head_ = 0;
}

void ChildList::Reindex(size_t from) {
  for (size_t i = from; i < items_.size(); ++i)
    if (items_[i]) items_[i]->childSlot_ = i;
}

}  // namespace engine
