/*
 * Gives the physics tests a ready scene in which each object made by Box or Edge carries a
 * ContactLog writing into one shared list. A test places colliders, steps the engine and reads the
 * messages through Take, which also empties the list for the next check.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "tests/harness/Harness.h"

namespace testing_support {

// Writes "<own object>.enter:<other object>" and ".exit:" lines into a shared log.
class ContactLog : public engine::Component {
  ENGINE_COMPONENT(ContactLog)

 public:
  // Not owned, and must stay valid while contacts can arrive. While it is null, messages are
  // dropped.
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(engine::Collider2D* other) override { Note("enter", other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Note("exit", other); }

 private:
  void Note(const char* what, engine::Collider2D* other) {
    if (log) log->push_back(name() + "." + what + ":" + (other ? other->name() : "null"));
  }
};

// A scene of colliders whose objects log their contacts into `log`.
class PhysicsTest : public EngineTest {
 protected:
  // Boxes are triggers unless told otherwise. A contact needs at least one trigger, as two solids
  // report nothing, so tests usually pass false for one of the pair.
  engine::BoxCollider2D* Box(const std::string& name, engine::Vector2 position, engine::Vector2 size = {1, 1},
                             bool trigger = true, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = Make(name, parent);
    go->transform()->SetLocalPosition(position);
    go->AddComponent<ContactLog>()->log = &log;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }

  engine::EdgeCollider2D* Edge(const std::string& name, std::vector<engine::Vector2> points) {
    engine::GameObject* go = Make(name);
    go->AddComponent<ContactLog>()->log = &log;
    auto* edge = go->AddComponent<engine::EdgeCollider2D>();
    // The points are set after the component is added, so an edge has its shape only from here on.
    edge->points = std::move(points);
    return edge;
  }

  // The log since the last call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Objects share this one list, so the lines keep the order in which messages were sent across
  // the whole scene.
  std::vector<std::string> log;
};

}  // namespace testing_support
