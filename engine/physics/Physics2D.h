#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

class Engine;
class Collider2D;
class GameObject;

// Trigger contacts and line casts of the engine's 2D colliders; the engine owns it and
// calls Tick once per frame after tweens and armatures, before deferred destruction.
//
// Tick recomputes the contacts from every enabled collider on an active object. A pair is
// a contact when its shapes overlap strictly (touching borders do not count), at least
// one of the two is a trigger (two solid colliders report nothing: there is no collision
// response, and the game's events and player all use trigger boxes), they sit on different
// objects, and they are not both edges. A new contact sends OnTriggerEnter2D(other
// collider) to every component of both objects; a lost one, also lost through disabling or
// deactivation, sends OnTriggerExit2D at the next Tick to both sides. Exits are sent before
// enters, each in the order the colliders joined. When a collider in contact is destroyed,
// the exit goes at once (while it still exists) to the side that is not being destroyed.
// Each contact thus gets exactly one enter and one exit.
class Physics2D {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  void Tick();

  // The first enabled collider on an active object along start..end whose object's layer
  // bit (1 << layer) is in layerMask, triggers included; a collider holding start is hit at
  // distance 0. Uses the current engine; no hit without one.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = ~0);
  // An enabled collider on an active object, in layerMask, holding the point; null when none.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = ~0);

 private:
  friend class Collider2D;
  struct Live {
    Collider2D* collider;
    GameObject* gameObject;
    WorldShape2D shape;
  };
  struct Candidate {
    uint64_t key;
    Collider2D* a;
    Collider2D* b;
  };
  // The collider with the lower id is always a.
  struct Contact {
    uint64_t key;
    Handle<Collider2D> a, b;
  };
  struct Event {
    bool enter;
    Handle<Collider2D> a, b;
  };

  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  void OnColliderDestroyed(Collider2D* collider);
  // Moves the contacts of collider out of the contact list into out.
  void TakeContactsOf(const Collider2D* collider, std::vector<Contact>& out);
  void CollectLive(std::vector<Live>& out, std::vector<Vector2>& points, int layerMask) const;
  void FindCandidates();
  void MergeContacts();
  RaycastHit2D CastLine(Vector2 start, Vector2 end, int layerMask);
  Collider2D* FindAtPoint(Vector2 point, int layerMask);

  std::vector<Collider2D*> colliders_;
  uint32_t nextId_ = 1;
  bool ticking_ = false;
  std::vector<Contact> contacts_;
  // Scratch reused every frame.
  std::vector<Live> live_;
  std::vector<Vector2> points_;
  std::vector<Candidate> candidates_;
  std::vector<Contact> nextContacts_;
  std::vector<Event> events_;
  std::vector<Live> queryLive_;
  std::vector<Vector2> queryPoints_;
};

}  // namespace engine
