/*
 * Tests a vertical list that shows many items with few cells by moving a cell from one end to the
 * other as the user scrolls. The fixture builds the scroll rect, viewport, content and cell model
 * by hand, and the items are plain integers equal to their index. Reading the numbers off the
 * content's children therefore gives both which items are shown and in what order.
 */
#include <gtest/gtest.h>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/MyVerticalScrollView.h"
#include "foundation/ui/CellDetailView.h"
#include "tests/foundation/screens/ScreenFixture.h"

using namespace Quillmere;
using testing_support::ScreenTest;

namespace {

class NumberCell : public CellDetailView {
  ENGINE_COMPONENT(NumberCell)

 public:
  int shown = -1;
  // The cast throws if the item is not exactly an int, so Items() must store ints. A cell that was
  // never filled keeps -1.
  void SetUpCellDetailView(const std::any& data) override { shown = std::any_cast<int>(data); }
};

class MyVerticalScrollViewTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    engine::GameObject* root = Make("Scroll");
    // The sizes fix the arithmetic of the tests: a cell of 80 plus spacing of 20 takes 100, and
    // the viewport is 400 high.
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 400});
    scroll = root->AddComponent<engine::ScrollRect>();
    engine::GameObject* viewportObject = Make("Viewport", root);
    auto* viewport = viewportObject->AddComponent<engine::RectTransform>();
    viewport->SetSizeDelta({600, 400});
    auto* content = Make("Content", viewportObject)->AddComponent<engine::RectTransform>();
    content->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->spacing = 20;
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    view = viewportObject->AddComponent<MyVerticalScrollView>();
    view->scrollContentContainer = content;
    pool = Make("CellPool")->AddComponent<InstancePool>();
    model = Make("CellModel");
    model->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 80});
    model->AddComponent<NumberCell>();
    // The model serves only as the source for cells and stays inactive itself.
    model->SetActive(false);
  }
  static std::vector<std::any> Items(int n) {
    std::vector<std::any> items;
    for (int i = 0; i < n; ++i) items.emplace_back(i);
    return items;
  }
  std::vector<int> Shown() const {
    std::vector<int> out;
    engine::Transform* content = view->scrollContentContainer.Get();
    for (int i = 0; i < content->childCount(); ++i) out.push_back(content->GetChild(i)->GetComponent<NumberCell>()->shown);
    return out;
  }
  engine::ScrollRect* scroll = nullptr;
  MyVerticalScrollView* view = nullptr;
  InstancePool* pool = nullptr;
  engine::GameObject* model = nullptr;
};

TEST_F(MyVerticalScrollViewTest, SetUpShowsAsManyCellsAsFitPlusTwo) {
  struct Case {
    int items;
    std::vector<int> shown;
    int last;
  };
  // The same view is filled with 10, then 3, then 0 items, so cells left from a longer list would
  // show up as a wrong sequence. With no items the last index is 0, not -1.
  for (const Case& c : std::vector<Case>{{10, {0, 1, 2, 3, 4, 5}, 5}, {3, {0, 1, 2}, 2}, {0, {}, 0}}) {
    SCOPED_TRACE(c.items);
    view->InitVerticalScrollViewData(Items(c.items), pool, model);
    EXPECT_EQ(view->maxCellsVisible, 6);  // 400 / (80 + 20) + 2
    view->SetUpScrollView();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(view->currentMinCellIndex, 0);
    EXPECT_EQ(view->currentMaxCellIndex, c.last);
  }
}

TEST_F(MyVerticalScrollViewTest, ScrollingUpMovesTheFirstCellToTheEndWithTheNextItem) {
  view->InitVerticalScrollViewData(Items(7), pool, model);
  view->SetUpScrollView();
  auto* content = view->scrollContentContainer.Get();
  // Seven items leave exactly one, item 6, beyond the six cells. Moving the first cell to the end
  // shortens the content above by 100, so its position goes from 90 to -10 and the picture does
  // not jump.
  content->SetLocalPosition({0, 90, 0});
  scroll->SetVelocity({0, 50});
  view->ReuseCellAndUpdateContentPosition({});
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FLOAT_EQ(content->localPosition().y, -10);
  EXPECT_EQ(view->reuseCount, 1);
  view->ReuseCellAndUpdateContentPosition({});  // the last item is shown: nothing more
  EXPECT_EQ(view->currentMaxCellIndex, 6);

  // The velocity's sign selects the direction: now the last cell returns to the front with item 0,
  // and reuseCount falls from 1 back to 0.
  scroll->SetVelocity({0, -50});
  content->SetLocalPosition({0, 50, 0});
  view->ReuseCellAndUpdateContentPosition({});
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(view->currentMinCellIndex, 0);
  EXPECT_EQ(view->reuseCount, 0);
}

}  // namespace
