/*
 * Keeps the registry of colliders, tracks trigger contacts from frame to frame and answers line
 * and point queries. Tick gathers the live shapes, sweeps them into candidate pairs, and merges
 * these with the contacts of the previous Tick to get enter and exit events. The merge needs both
 * lists in ascending key order. Queries fill their own scratch buffers, so a trigger handler can
 * cast a line while Tick is still delivering events.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Snapshot.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

constexpr size_t kNotRegistered = static_cast<size_t>(-1);

// The range check keeps the shift defined; the mask ~0 accepts layers 0 to 31.
bool InLayerMask(int layer, int layerMask) {
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// An object also counts as dying when one of its ancestors is being destroyed.
bool Dying(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent())
    if (g->isDestroying()) return true;
  return false;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The lower id takes the high half, so keys sort by lower id first: ids 2 and 5 give 0x200000005.
uint64_t PairKey(uint32_t lo, uint32_t hi) { return (static_cast<uint64_t>(lo) << 32) | hi; }

// Sends the enter or exit to every component of self's object while both colliders exist.
void Deliver(const Handle<Collider2D>& self, const Handle<Collider2D>& other, bool enter) {
  Collider2D* s = self.Get();
  if (!s) return;
  // A handler may destroy components or either collider, so the loop walks a snapshot of handles
  // and checks them again before each call.
  for (const Handle<Component>& h : SnapshotOf<Component>(s->gameObject()->components())) {
    Collider2D* o = other.Get();
    if (!self || !o) return;
    Component* c = h.Get();
    if (!c) continue;
    if (enter)
      c->OnTriggerEnter2D(o);
    else
      c->OnTriggerExit2D(o);
  }
}

}  // namespace

Physics2D::Physics2D(Engine&) {}

Physics2D::~Physics2D() {
  // Colliders that outlive the physics lose their back pointer, so their destructors do not call
  // into it.
  for (Collider2D* c : colliders_) {
    c->physics_ = nullptr;
    c->registryIndex_ = kNotRegistered;
  }
}

void Physics2D::Register(Collider2D* collider) {
  if (collider->physics_) return;
  collider->physics_ = this;
  // Ids follow the order of joining, and both the contact keys and the tie-breaks of the queries
  // build on that.
  collider->id_ = nextId_++;
  collider->registryIndex_ = colliders_.size();
  colliders_.push_back(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
  size_t index = collider->registryIndex_;
  if (collider->physics_ != this || index >= colliders_.size() || colliders_[index] != collider) return;
  // The last collider fills the gap, so nothing is shifted. This disturbs the order of colliders_,
  // which is why ordering goes by id. The removed collider's index is reset afterwards, so
  // removing the last one works too.
  colliders_[index] = colliders_.back();
  colliders_[index]->registryIndex_ = index;
  colliders_.pop_back();
  collider->physics_ = nullptr;
  collider->registryIndex_ = kNotRegistered;
  std::erase_if(contacts_, [collider](const Contact& k) { return k.a.Raw() == collider || k.b.Raw() == collider; });
}

// The remaining contacts are compacted in their old order, which keeps contacts_ sorted for
// MergeContacts.
void Physics2D::TakeContactsOf(const Collider2D* collider, std::vector<Contact>& out) {
  auto kept = contacts_.begin();
  for (auto it = contacts_.begin(); it != contacts_.end(); ++it) {
    if (it->a.Raw() == collider || it->b.Raw() == collider)
      out.push_back(std::move(*it));
    else
      *kept++ = std::move(*it);
  }
  contacts_.erase(kept, contacts_.end());
}

void Physics2D::OnColliderDestroyed(Collider2D* collider) {
  std::vector<Contact> lost;
  // The contacts must be taken out first, because Unregister erases those it still finds and their
  // exits would be lost.
  TakeContactsOf(collider, lost);
  Unregister(collider);
  bool selfStays = !Dying(collider->gameObject());
  for (Contact& k : lost) {
    bool isA = k.a.Raw() == collider;
    const Handle<Collider2D>& self = isA ? k.a : k.b;
    const Handle<Collider2D>& other = isA ? k.b : k.a;
    if (other && !Dying(other->gameObject())) Deliver(other, self, false);
    if (selfStays) Deliver(self, other, false);
  }
}

// A polyline that is rejected for its bounds leaves its points in the buffer, where no kept shape
// refers to them.
void Physics2D::CollectLive(std::vector<Live>& out, std::vector<Vector2>& points, int layerMask) const {
  out.clear();
  points.clear();
  for (Collider2D* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    GameObject* go = c->gameObject();
    if (!InLayerMask(go->layer(), layerMask)) continue;
    Live live{c, go, {}};
    // A shape placed at infinity or NaN (a broken transform) takes no part.
    if (c->BuildWorldShape(points, live.shape) && Finite(live.shape.min) && Finite(live.shape.max)) out.push_back(live);
  }
}

void Physics2D::FindCandidates() {
  candidates_.clear();
  // The order by left edge lets the sweep stop early; the id settles equal edges, so the result
  // does not depend on registry order.
  std::sort(live_.begin(), live_.end(), [](const Live& l, const Live& r) {
    if (l.shape.min.x != r.shape.min.x) return l.shape.min.x < r.shape.min.x;
    return l.collider->id_ < r.collider->id_;
  });
  // Sweep along x: only shapes whose x ranges overlap strictly can touch.
  for (size_t i = 0; i < live_.size(); ++i) {
    const Live& a = live_[i];
    // If a spans x 0 to 2, a shape starting at 2 ends the loop, as later shapes start no further
    // left.
    for (size_t j = i + 1; j < live_.size() && live_[j].shape.min.x < a.shape.max.x; ++j) {
      const Live& b = live_[j];
      if (a.gameObject == b.gameObject || !(a.collider->isTrigger || b.collider->isTrigger)) continue;
      if (!WorldShape2D::Overlap(a.shape, b.shape, points_)) continue;
      bool aFirst = a.collider->id_ < b.collider->id_;
      Collider2D* lo = aFirst ? a.collider : b.collider;
      Collider2D* hi = aFirst ? b.collider : a.collider;
      candidates_.push_back({PairKey(lo->id_, hi->id_), lo, hi});
    }
  }
  // The sweep finds pairs by position, so they are sorted again by key to line up with contacts_.
  std::sort(candidates_.begin(), candidates_.end(),
            [](const Candidate& l, const Candidate& r) { return l.key < r.key; });
}

// Walks both sorted lists in step. With old keys 1, 3 and new keys 3, 4, key 1 exits, key 3
// carries over without an event and key 4 enters. Appending in key order leaves the new list
// sorted for the next Tick.
void Physics2D::MergeContacts() {
  nextContacts_.clear();
  events_.clear();
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < candidates_.size()) {
    bool takeOld = j == candidates_.size() || (i < contacts_.size() && contacts_[i].key < candidates_[j].key);
    bool takeNew = i == contacts_.size() || (j < candidates_.size() && candidates_[j].key < contacts_[i].key);
    if (takeOld) {
      events_.push_back({false, std::move(contacts_[i].a), std::move(contacts_[i].b)});
      ++i;
    } else if (takeNew) {
      const Candidate& c = candidates_[j];
      nextContacts_.push_back({c.key, Handle<Collider2D>(c.a), Handle<Collider2D>(c.b)});
      // Events hold their own handles, since contacts_ can change while handlers run.
      events_.push_back({true, nextContacts_.back().a, nextContacts_.back().b});
      ++j;
    } else {
      nextContacts_.push_back(std::move(contacts_[i]));
      ++i;
      ++j;
    }
  }
  std::swap(contacts_, nextContacts_);
  nextContacts_.clear();
}

void Physics2D::Tick() {
  // A nested Tick from a handler would rebuild events_ during the loop over it.
  if (ticking_) return;
  ticking_ = true;
  CollectLive(live_, points_, ~0);
  FindCandidates();
  // contacts_ is up to date before delivery starts, so destroying a collider in a handler works on
  // this frame's contacts.
  MergeContacts();
  for (bool enter : {false, true})
    for (const Event& e : events_)
      if (e.enter == enter) {
        Deliver(e.a, e.b, enter);
        Deliver(e.b, e.a, enter);
      }
  events_.clear();
  ticking_ = false;
}

RaycastHit2D Physics2D::CastLine(Vector2 start, Vector2 end, int layerMask) {
  RaycastHit2D hit;
  if (!Finite(start) || !Finite(end)) return hit;
  CollectLive(queryLive_, queryPoints_, layerMask);
  uint32_t hitId = 0;
  for (const Live& live : queryLive_) {
    float fraction;
    if (!live.shape.Cast(queryPoints_, start, end, fraction)) continue;
    uint32_t id = live.collider->id_;
    // At equal fractions the lower id wins, whatever the order in the registry.
    if (hit && (fraction > hit.fraction || (fraction == hit.fraction && id > hitId))) continue;
    hit.collider = live.collider;
    hit.fraction = fraction;
    hitId = id;
  }
  if (hit) {
    // A cast from (0, 0) to (10, 0) with fraction 0.3 gives the point (3, 0) and distance 3.
    hit.point = start + (end - start) * hit.fraction;
    hit.distance = (end - start).magnitude() * hit.fraction;
  }
  return hit;
}

Collider2D* Physics2D::FindAtPoint(Vector2 point, int layerMask) {
  CollectLive(queryLive_, queryPoints_, layerMask);
  Collider2D* found = nullptr;
  // Among several colliders holding the point, the one with the lowest id is returned.
  for (const Live& live : queryLive_)
    if (live.shape.Contains(queryPoints_, point) && (!found || live.collider->id_ < found->id_))
      found = live.collider;
  return found;
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
  Engine* engine = Engine::Current();
  return engine ? engine->physics().CastLine(start, end, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  Engine* engine = Engine::Current();
  return engine ? engine->physics().FindAtPoint(point, layerMask) : nullptr;
}

}  // namespace engine
