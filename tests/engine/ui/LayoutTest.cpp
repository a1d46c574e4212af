/*
 * Checks how layout groups, grids and content fitters place and size their children, and when a
 * layout is run again. Most cases build a small hierarchy, force a rebuild or step a frame, and
 * compare world rects worked out by hand. The last test counts passes in a group subclass, to show
 * that a change costs one pass in the group it touches and none elsewhere.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// A 1080 x 1920 canvas with a 400 x 1000 panel centred on it: x 340..740, y 460..1460.
class LayoutTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = Make("Canvas")->AddComponent<Canvas>();
    panel = MakeRect("Panel", canvas->gameObject(), {400, 1000});
  }
  RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 size) {
    auto* rt = Make(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
  }
  // The rect starts at 10 x 10, a size no group here would choose, so an element the layout
  // skipped is easy to tell. The default flexible height of -1 adds nothing to a group's total.
  LayoutElement* MakeElement(const std::string& name, float preferredHeight, float flexibleHeight = -1) {
    auto* e = MakeRect(name, panel->gameObject(), {10, 10})->gameObject()->AddComponent<LayoutElement>();
    e->preferredHeight = preferredHeight;
    e->flexibleHeight = flexibleHeight;
    return e;
  }
  // Works only for components whose object carries a RectTransform; otherwise the cast gives null
  // and is dereferenced.
  static Rect WorldRect(const Component* c) { return dynamic_cast<RectTransform*>(c->transform())->worldRect(); }

  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(LayoutTest, VerticalGroupControlsSizesAndSharesSurplusByFlexibility) {
  auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  // In order: left, right, top, bottom.
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  group->childForceExpandHeight = false;
  LayoutElement* a = MakeElement("A", 100);
  Text* b = MakeRect("B", panel->gameObject(), {10, 10})->gameObject()->AddComponent<Text>();
  b->SetFontSize(20);
  b->SetText("ab");
  MakeElement("Off", 300)->gameObject()->SetActive(false);
  LayoutElement* ignored = MakeElement("Ignored", 300);
  ignored->ignoreLayout = true;
  LayoutElement* e = MakeElement("E", 50, 1);

  Step();  // layout runs in the frame, before rendering
  // The width is 400 - 10 - 20 = 370. From the panel's top at 1460, less 30 of padding, A takes
  // 1430 down to 1330. After 5 of spacing the text takes 20, down to 1305.
  EXPECT_EQ(WorldRect(a), (Rect{350, 1330, 370, 100}));
  EXPECT_EQ(WorldRect(b), (Rect{350, 1305, 370, 20}));
  // The preferred heights, gaps and padding add up to 250 of the panel's 1000. The surplus of 750
  // goes to the only flexible child: 50 + 750 = 800, ending on the bottom padding at 500.
  EXPECT_EQ(WorldRect(e), (Rect{350, 500, 370, 800}));
  // Still 10 x 10 on the panel's centre (540, 960). Neither it nor the inactive child takes up
  // height or a gap.
  EXPECT_EQ(WorldRect(ignored), (Rect{535, 955, 10, 10}));

  float min, preferred, flexible;
  // Axis 1 is the vertical one.
  group->CalculateLayoutInput(1, min, preferred, flexible);
  EXPECT_FLOAT_EQ(preferred, 30 + 100 + 5 + 20 + 5 + 50 + 40);
  EXPECT_FLOAT_EQ(flexible, 1);
}

TEST_F(LayoutTest, GroupsAlignChildrenTheyDoNotSize) {
  struct Case {
    bool vertical;
    TextAnchor alignment;
    Rect first, second;
  };
  // Vertical: the stack is 50 + 10 + 50 = 110 high, so aligned to the bottom the second child sits
  // at 460 and the first at 520. Horizontal: the row is 100 + 10 + 200 = 310 wide, so aligned
  // right it starts at 740 - 310 = 430.
  const Case cases[] = {
      {true, TextAnchor::LowerCenter, {490, 520, 100, 50}, {440, 460, 200, 50}},
      {true, TextAnchor::UpperLeft, {340, 1410, 100, 50}, {340, 1350, 200, 50}},
      {false, TextAnchor::MiddleRight, {430, 935, 100, 50}, {540, 935, 200, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertical << " " << static_cast<int>(c.alignment));
    RectTransform* box = MakeRect("Box", canvas->gameObject(), {400, 1000});
    HorizontalOrVerticalLayoutGroup* group;
    if (c.vertical)
      group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    else
      group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = c.alignment;
    // The group then only positions the children, and each keeps its own 100 x 50 or 200 x 50.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    RectTransform* first = MakeRect("First", box->gameObject(), {100, 50});
    RectTransform* second = MakeRect("Second", box->gameObject(), {200, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(first);  // rebuilds from the group up
    EXPECT_EQ(first->worldRect(), c.first);
    EXPECT_EQ(second->worldRect(), c.second);
    box->gameObject()->SetActive(false);
  }
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowAndFitterTakesItsHeight) {
  struct Case {
    GridLayoutGroup::Constraint constraint;
    int count;
    Rect fifth;  // child 4
    float height;
  };
  // Cells repeat every 110 across and 100 down. With 3 columns child 4 is in row 1, column 1, so x
  // = 5 + 110 = 115, and 3 rows need 15 + 3 * 80 + 2 * 20 = 295. Four rows for 7 cells make 2
  // columns, which puts child 4 in row 2, column 0.
  const Case cases[] = {
      {GridLayoutGroup::Constraint::FixedColumnCount, 3, {115, 1725, 100, 80}, 295},
      {GridLayoutGroup::Constraint::Flexible, 0, {5, 1725, 100, 80}, 195},  // 4 columns fit in 500
      {GridLayoutGroup::Constraint::FixedRowCount, 4, {5, 1625, 100, 80}, 395},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.constraint));
    // Content hangs from the canvas's top-left corner, 500 wide.
    RectTransform* content = MakeRect("Content", canvas->gameObject(), {500, 10});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    // With the pivot at the top, a height set by the fitter extends downwards and the first row
    // stays where it is.
    content->SetPivot({0, 1});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->padding = {5, 0, 15, 0};
    grid->constraint = c.constraint;
    // The flexible grid gets a count of 2 that it must ignore: 4 columns are expected, as 5 + 4 *
    // 100 + 3 * 10 = 435 fits in 500 and a fifth would need 545.
    grid->constraintCount = c.count > 0 ? c.count : 2;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("Cell", content->gameObject(), {1, 1}));

    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_EQ(cells[0]->worldRect(), (Rect{5, 1825, 100, 80}));
    EXPECT_EQ(cells[4]->worldRect(), c.fifth);
    EXPECT_FLOAT_EQ(content->rect().height, c.height);
    content->gameObject()->SetActive(false);
  }
}

// A column count from a file, or cells of no width, once overflowed the row count.
TEST_F(LayoutTest, GridWithUnboundedColumnsPutsAllCellsInOneRow) {
  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    Vector2 cellSize;
  };
  const Case cases[] = {
      {"a huge fixed column count", GridLayoutGroup::Constraint::FixedColumnCount, INT_MAX, {100, 80}},
      {"cells of no width", GridLayoutGroup::Constraint::Flexible, 1, {0, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* content = MakeRect("Content", canvas->gameObject(), {500, 10});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = c.cellSize;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) MakeRect("Cell", content->gameObject(), {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // One row of height 80; a second row would already give 160.
    EXPECT_FLOAT_EQ(content->rect().height, 80);
    content->gameObject()->SetActive(false);
  }
}

TEST_F(LayoutTest, HugePaddingAddsUpWithoutOverflow) {
  // The two paddings must be added as floats, since their sum does not fit in an int. There are no
  // children, so the fitted height is the padding alone.
  panel->gameObject()->AddComponent<VerticalLayoutGroup>()->padding = {0, 0, INT_MAX, INT_MAX};
  panel->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_FLOAT_EQ(panel->rect().height, 2 * static_cast<float>(INT_MAX));
}

// Counts its passes (one width pass each).
class CountingGroup : public VerticalLayoutGroup {
  ENGINE_COMPONENT(CountingGroup)
 public:
  int passes = 0;
  // A layout pass calls this once per axis, so counting only axis 0 counts each pass once.
  void SetLayout(int axis) override {
    if (axis == 0) ++passes;
    VerticalLayoutGroup::SetLayout(axis);
  }
};

// Layout runs again only where something changed, and then takes the change in.
TEST_F(LayoutTest, LayoutRerunsOnlyWhereSomethingChanged) {
  auto* group = panel->gameObject()->AddComponent<CountingGroup>();
  group->childForceExpandHeight = false;
  LayoutElement* first = MakeElement("First", 100);
  LayoutElement* second = MakeElement("Second", 100);
  Text* label = MakeRect("Label", panel->gameObject(), {10, 10})->gameObject()->AddComponent<Text>();
  label->SetFontSize(20);
  GameObject* hidden = MakeElement("Hidden", 50)->gameObject();
  hidden->SetActive(false);
  RectTransform* other = MakeRect("Other", canvas->gameObject(), {400, 400});
  auto* untouched = other->gameObject()->AddComponent<CountingGroup>();
  MakeRect("OtherChild", other->gameObject(), {10, 10});
  Step();
  ASSERT_EQ(group->passes, 1);
  ASSERT_EQ(untouched->passes, 1);
  Step(1.0 / 30, 3);
  EXPECT_EQ(group->passes, 1) << "nothing changed";

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // These run in order and build on one another: the child must be switched on before it can be
  // switched off, and the one added is the one destroyed later. The positions checked at the end
  // are the sum of all of them.
  const std::vector<Case> cases = {
      {"a text changed", [&] { label->SetText("grown"); }},
      {"a child switched on", [&] { hidden->SetActive(true); }},
      {"a child switched off", [&] { hidden->SetActive(false); }},
      {"a child added", [&] { MakeElement("Added", 10); }},
      {"children reordered", [&] { second->gameObject()->transform()->SetAsFirstSibling(); }},
      {"a child given Destroy", [&] { Destroy(Find("Canvas/Panel/Added")); }},
      {"an element switched off", [&] { first->SetEnabled(false); }},
      {"the group's rect resized", [&] { panel->SetSizeDelta({400, 900}); }},
      {"a child moved by hand", [&] { first->transform()->SetLocalPosition({5, 5, 0}); }},
      {"a field changed and marked", [&] {
         // Writing a plain field calls nothing in the group, so the rebuild has to be requested by
         // hand.
         group->spacing = 7;
         LayoutRebuilder::MarkLayoutForRebuild(panel);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int before = group->passes;
    c.change();
    Step();
    EXPECT_EQ(group->passes, before + 1);
    Step();
    // The second frame shows that the positions and sizes written by the layout itself do not
    // count as a new change.
    EXPECT_EQ(group->passes, before + 1);
  }
  // The other group shares the canvas but none of the changes, so it keeps its first pass only.
  EXPECT_EQ(untouched->passes, 1);
  // The changes took effect: the second element is first at the top of the shorter panel
  // (y 510..1410); the first, its element off, takes no height; 7 apart each.
  EXPECT_EQ(WorldRect(second).y, 1410 - 100);
  EXPECT_EQ(WorldRect(label).y, 1410 - 100 - 7 - 0 - 7 - label->preferredHeight());
}

}  // namespace
