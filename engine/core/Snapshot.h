#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The engine's one rule for loops that may call game code (lifecycle callbacks, routines,
// tweens, contacts, events, listeners): walk a snapshot of handles taken before the first
// call, and skip each entry that died or moved meanwhile. Game code may create, destroy,
// reparent and activate anything from any callback, so no loop over a live container
// calls out. The helpers below take such snapshots.

// Handles to the objects of a list of owning or raw pointers, from index first on.
template <class T, class List>
std::vector<Handle<T>> SnapshotOf(const List& list, size_t first = 0) {
  std::vector<Handle<T>> out;
  out.reserve(list.size() > first ? list.size() - first : 0);
  for (size_t i = first; i < list.size(); ++i) {
    if constexpr (requires { list[i].get(); })
      out.emplace_back(list[i].get());
    else
      out.emplace_back(list[i]);
  }
  return out;
}

}  // namespace engine
