/*
 * Checks which enter and exit messages colliders send as they move, turn, get switched off, are
 * destroyed or are copied. Tests build a scene with the Box and Edge helpers, call Step so that
 * contacts are worked out, and compare the lines returned by Take with an expected list. Take
 * empties the log, so each comparison covers only what happened since the one before. Tests that
 * loop over cases destroy their objects, step once more and throw away the resulting lines before
 * the next case starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Destroys its own object when something enters it, as pick-ups do.
class SelfDestruct : public Component {
  ENGINE_COMPONENT(SelfDestruct)
 public:
  void OnTriggerEnter2D(Collider2D*) override { Destroy(gameObject()); }
};

using ContactTest = testing_support::PhysicsTest;

// B carries two ContactLog components, one from Box and one added here, so each of its messages is
// expected twice while A's comes once.
TEST_F(ContactTest, EnterAndExitOncePerContactToEveryComponent) {
  Box("A", {0, 0}, {1, 1}, false);
  BoxCollider2D* b = Box("B", {5, 0});
  b->gameObject()->AddComponent<testing_support::ContactLog>()->log = &log;
  Step();
  EXPECT_TRUE(Take().empty());

  b->transform()->SetLocalPosition({0.5f, 0});
  // A spans -0.5 to 0.5 and B now spans 0 to 1. The overlap lasts three steps but must be reported
  // in only one of them.
  Step(1.0 / 30, 3);
  EXPECT_EQ(Take(), (Lines{"A.enter:B", "B.enter:A", "B.enter:A"}));

  // Borders that only touch are no contact.
  b->transform()->SetLocalPosition({1, 0});
  Step(1.0 / 30, 3);
  EXPECT_EQ(Take(), (Lines{"A.exit:B", "B.exit:A", "B.exit:A"}));
}

TEST_F(ContactTest, LostContactSendsOneExit) {
  struct Case {
    const char* name;
    std::function<void(GameObject* parent, BoxCollider2D* b)> act;
    Lines expected;
  };
  // Both sides hear the exit as long as B's object, and the ContactLog on it, still exists.
  const Lines both{"A.exit:B", "B.exit:A"};
  // When B's whole object is destroyed its ContactLog goes too, so only A is left to write a line.
  const Lines survivor{"A.exit:B"};
  std::vector<Case> cases = {
      {"disable collider", [](GameObject*, BoxCollider2D* b) { b->SetEnabled(false); }, both},
      {"deactivate object", [](GameObject*, BoxCollider2D* b) { b->gameObject()->SetActive(false); }, both},
      {"deactivate parent", [](GameObject* p, BoxCollider2D*) { p->SetActive(false); }, both},
      {"off and on within a frame",
       [](GameObject*, BoxCollider2D* b) {
         // Both calls fall between two steps, so no step finds B inactive and the contact counts
         // as unbroken: neither an exit nor a second enter is expected.
         b->gameObject()->SetActive(false);
         b->gameObject()->SetActive(true);
       },
       {}},
      {"destroy collider", [](GameObject*, BoxCollider2D* b) { Destroy(b); }, both},
      {"destroy object", [](GameObject*, BoxCollider2D* b) { Destroy(b->gameObject()); }, survivor},
      {"destroy parent", [](GameObject* p, BoxCollider2D*) { Destroy(p); }, survivor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Handle<GameObject> a(Box("A", {0, 0}, {1, 1}, false)->gameObject());
    GameObject* parent = Make("P");
    // A case may destroy the parent itself, so the cleanup below goes through a handle and not
    // through the raw pointer.
    Handle<GameObject> keepParent(parent);
    BoxCollider2D* b = Box("B", {0.5f, 0}, {1, 1}, true, parent);
    Step();
    EXPECT_EQ(Take(), (Lines{"A.enter:B", "B.enter:A"}));
    c.act(parent, b);
    Step(1.0 / 30, 2);
    EXPECT_EQ(Take(), c.expected);
    Destroy(a.Get());
    Destroy(keepParent.Get());
    // This step lets the destroyed objects leave, and Take then drops any exit lines so they do
    // not leak into the next case.
    Step();
    Take();
  }
}

TEST_F(ContactTest, ObjectDestroyedByItsOwnEnterTellsTheSurvivor) {
  BoxCollider2D* player = Box("A", {0, 0}, {1, 1}, false);
  // SelfDestruct is added after Box has put a ContactLog on B, and B's own enter line is still
  // expected before the object goes. After that only A hears the exit.
  Box("B", {0.2f, 0})->gameObject()->AddComponent<SelfDestruct>();
  Step(1.0 / 30, 3);
  EXPECT_EQ(Take(), (Lines{"A.enter:B", "B.enter:A", "A.exit:B"}));
  EXPECT_EQ(Find("B"), nullptr);
  EXPECT_TRUE(player->IsAlive());
}

TEST_F(ContactTest, EdgeTouchesOnlyAlongItsSegments) {
  // The last point repeats the first, which closes a square with sides of length 4. It is still
  // only a line, so the space within it is empty.
  Edge("E", {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}});
  struct Case {
    const char* name;
    Vector2 position, size;
    float degrees;
    bool touches;
  };
  // A box spanning -2 to 2 merely lies on the loop and does not count, while one spanning -2.1 to
  // 2.1 takes the lines into its inside and does. Turned by 45 degrees, a 1 x 1 box reaches 0.707
  // sideways, so at x 2.6 its corner gets to 1.893 and crosses the side at 2. Unturned it stops at
  // 2.1.
  const std::vector<Case> cases = {
      {"inside the loop", {0, 0}, {1, 1}, 0, false},
      {"borders lie on the loop", {0, 0}, {4, 4}, 0, false},
      {"just larger than the loop", {0, 0}, {4.2f, 4.2f}, 0, true},
      {"across a side", {2, 0}, {1, 1}, 0, true},
      {"border on a side", {2.5f, 0}, {1, 1}, 0, false},
      {"over a corner", {2, 2}, {1, 1}, 0, true},
      {"turned corner reaches a side", {2.6f, 0}, {1, 1}, 45, true},
      {"unturned stays outside", {2.6f, 0}, {1, 1}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider2D* box = Box("B", c.position, c.size);
    box->transform()->SetLocalRotation(c.degrees);
    Step();
    EXPECT_EQ(Take(), (c.touches ? Lines{"E.enter:B", "B.enter:E"} : Lines{}));
    Destroy(box->gameObject());
    Step();
    Take();
  }
}

TEST_F(ContactTest, TurnedAndScaledBoxesOverlap) {
  Box("A", {0, 0}, {1, 1}, false);
  struct Case {
    const char* name;
    float parentDegrees;
    Vector2 position;
    float degrees;
    Vector2 scale, size, offset;
    bool trigger, overlaps;
  };
  // A spans -0.5 to 0.5 on both axes. A turned corner at 1.2 reaches 0.493 and just overlaps. The
  // mirrored offset of -1 becomes +1 and moves the centre to 2.2, where an unmirrored one would
  // give 0.2 and overlap. Turning an offset of 1.7 by 180 degrees puts the centre at 0.3. The
  // turned parent places the child at distance 1.5 along x and stands its long side upright, so it
  // stays clear.
  const std::vector<Case> cases = {
      {"apart", 0, {1.2f, 0}, 0, {1, 1}, {1, 1}, {}, true, false},
      {"turned corner reaches across", 0, {1.2f, 0}, 45, {1, 1}, {1, 1}, {}, true, true},
      {"scaled wide", 0, {1.2f, 0}, 0, {2, 1}, {1, 1}, {}, true, true},
      {"mirror flips the offset", 0, {1.2f, 0}, 0, {-1, 1}, {1, 1}, {-1, 0}, true, false},
      {"offset turns with the object", 0, {2, 0}, 180, {1, 1}, {1, 1}, {1.7f, 0}, true, true},
      {"quarter turn swaps the sides", 0, {1.2f, 0}, 90, {1, 1}, {0.2f, 2}, {}, true, true},
      {"turned parent turns the child", 90, {0, 1.5f}, 0, {1, 1}, {2.4f, 0.2f}, {}, true, false},
      {"diamond near a corner", 0, {1.1f, 1.1f}, 45, {1, 1}, {1, 1}, {}, true, false},
      {"diamond over a corner", 0, {0.8f, 0.8f}, 45, {1, 1}, {1, 1}, {}, true, true},
      {"two solids report nothing", 0, {0.5f, 0}, 0, {1, 1}, {1, 1}, {}, false, false},
  };
  // For the two diamonds, compare the distances from A's corner (0.5, 0.5) along x and y with the
  // half diagonal of 0.707. At 1.1 they add up to 1.2 and the shapes are apart although their
  // upright bounds overlap; at 0.8 they add up to 0.6 and the corner is inside.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = Make("P");
    parent->transform()->SetLocalRotation(c.parentDegrees);
    BoxCollider2D* b = Box("B", c.position, c.size, c.trigger, parent);
    b->transform()->SetLocalRotation(c.degrees);
    b->transform()->SetLocalScale({c.scale.x, c.scale.y, 1});
    // Turn, scale and offset are all set before the first Step, so contacts are judged on the
    // finished shape only.
    b->offset = c.offset;
    Step();
    EXPECT_EQ(Take(), (c.overlaps ? Lines{"A.enter:B", "B.enter:A"} : Lines{}));
    // Destroying the parent takes the box with it.
    Destroy(parent);
    Step();
    Take();
  }
}

TEST_F(ContactTest, CopiesKeepTheirShapeAndJoinContacts) {
  Box("A", {0, 0}, {1, 1}, false);
  // The model stands far from A, spanning 8.5 to 10.5 with its offset, so it adds no lines of its
  // own.
  BoxCollider2D* model = Box("B", {10, 0}, {2, 1});
  model->offset = {-0.5f, 0};
  auto* edge = model->gameObject()->AddComponent<EdgeCollider2D>();
  edge->points = {{0, 0}, {1, 1}};
  Step();

  GameObject* copy = Instantiate(model->gameObject());
  ASSERT_NE(copy, nullptr);
  auto* box = copy->GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, (Vector2{2, 1}));
  EXPECT_EQ(box->offset, (Vector2{-0.5f, 0}));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(copy->GetComponent<EdgeCollider2D>()->points, edge->points);

  // Reaches A only through its offset: it spans 0.2..2.2.
  copy->transform()->SetLocalPosition({1.7f, 0});
  Step();
  // B's line needs the copied ContactLog to have kept its log pointer and the copy to have kept
  // its name. The copied edge starts at x 1.7, beyond A, so only the box makes contact.
  EXPECT_EQ(Take(), (Lines{"A.enter:B", "B.enter:A"}));
}

}  // namespace
