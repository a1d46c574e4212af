/*
 * Shows a long list through a small set of pooled cells. InitVerticalScrollViewData must run
 * first, because it stores the items and measures the sizes that SetUpScrollView uses to fill the
 * content. From then on the ScrollRect's value changes drive the recycling, which moves a cell
 * between the ends, refills it and shifts the content by one stride to hide the swap. The minimum
 * and maximum indices track the items on display, and reuseCount carries the accumulated shift
 * into the drag handlers.
 */
#include "foundation/MyVerticalScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/CommonData.h"
#include "foundation/ui/CellDetailView.h"

namespace Quillmere {

void MyVerticalScrollView::Reflect(engine::FieldVisitor& f) {
  f("scrollContentContainer", scrollContentContainer);
}

void MyVerticalScrollView::Awake() {
  if (engine::ScrollRect* scroll = ScrollView())
    positionListener_ =
        scroll->onValueChanged.AddListener([this](engine::Vector2 pos) { ReuseCellAndUpdateContentPosition(pos); });
}

void MyVerticalScrollView::OnDestroy() {
  // The listener captures this, so it must be removed before the component goes away.
  if (engine::ScrollRect* scroll = ScrollView()) scroll->onValueChanged.RemoveListener(positionListener_);
}

void MyVerticalScrollView::InitVerticalScrollViewData(std::vector<std::any> dataList, InstancePool* pool,
                                                      engine::GameObject* model) {
  allDataList = std::move(dataList);
  cellPool = pool;
  cellModel = model;
  // Counted from the member, since dataList has already been moved from.
  totalModelCount = static_cast<int>(allDataList.size());
  auto* viewport = dynamic_cast<engine::RectTransform*>(transform());
  scrollViewPortHeight = viewport ? viewport->rect().height : 0;
  auto* cellRect = model ? dynamic_cast<engine::RectTransform*>(model->transform()) : nullptr;
  cellHeight = cellRect ? cellRect->rect().height : 0;
  auto* layout = scrollContentContainer ? scrollContentContainer->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
  paddingY = layout ? layout->spacing : 0;
  topOffsetY = layout ? static_cast<float>(layout->padding.top) : 0;
  // With a viewport of 1000, cells of 180 and spacing of 20, the stride is 200 and the result 5 +
  // 2 = 7. The two extra cells cover partly visible rows at the edges and leave one to recycle. A
  // stride of 0 gives no cells instead of a division by zero.
  maxCellsVisible = Stride() > 0 ? static_cast<int>(scrollViewPortHeight / Stride()) + 2 : 0;
}

void MyVerticalScrollView::ShowItemInCell(engine::GameObject* cell, int itemIndex) {
  if (!cell || itemIndex < 0 || itemIndex >= totalModelCount) return;
  if (auto* view = cell->GetComponent<CellDetailView>()) view->SetUpCellDetailView(allDataList[itemIndex]);
}

void MyVerticalScrollView::SetUpScrollView() {
  engine::RectTransform* content = scrollContentContainer.Get();
  if (!content || !cellPool) {
    engine::Log::Error("MyVerticalScrollView \"" + name() + "\": no content or cell pool");
    return;
  }
  // Hands the cells of an earlier setup back before new ones are taken, so the list can be set up
  // again with other data.
  cellPool->AddChildInstancesToPool(content);
  engine::Vector3 p = content->localPosition();
  content->SetLocalPosition({p.x, 0, p.z});
  // A list shorter than the cell count gets one cell per item: 3 items with room for 7 make 3
  // cells.
  int shown = std::min(maxCellsVisible, totalModelCount);
  for (int i = 0; i < shown; ++i) {
    auto* cell = cellPool->GetInstance<engine::Transform>(cellModel.Get(), content);
    if (cell) ShowItemInCell(cell->gameObject(), i);
  }
  currentMinCellIndex = 0;
  currentMaxCellIndex = shown > 0 ? shown - 1 : 0;
}

// Spring-back is allowed only while the list shows neither end.
void MyVerticalScrollView::UpdateMovementType() {
  engine::ScrollRect* scroll = ScrollView();
  if (!scroll) return;
  // A list that fits into its cells starts at index 0 and never recycles, so it stays clamped.
  bool showsAnEnd = currentMinCellIndex == 0 || currentMaxCellIndex >= totalModelCount - 1;
  scroll->SetMovementType(showsAnEnd ? engine::ScrollRect::MovementType::Clamped
                                     : engine::ScrollRect::MovementType::Elastic);
}

void MyVerticalScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
  // The shift applied in OnDrag counts from the start of the current drag, so recycling done
  // earlier must not carry over.
  reuseCount = 0;
  UpdateMovementType();
  if (engine::ScrollRect* scroll = ScrollView()) scroll->OnBeginDrag(eventData);
}

void MyVerticalScrollView::OnDrag(engine::PointerEventData& eventData) {
  UpdateMovementType();
  engine::PointerEventData shifted = eventData;
  // Recycling moves the content behind the drag's back, so the pointer is moved by the same
  // distance to keep the two in step. The scaler turns screen units into canvas units, hence the
  // division: 2 recycled cells of stride 200 at scaler 0.5 shift it by 800. The change goes into a
  // copy, leaving the caller's event untouched.
  shifted.position.y -= static_cast<float>(reuseCount) * Stride() / CommonData::scalerToPresetResulotion();
  if (engine::ScrollRect* scroll = ScrollView()) scroll->OnDrag(shifted);
}

void MyVerticalScrollView::OnEndDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollRect* scroll = ScrollView()) scroll->OnEndDrag(eventData);
}

// Recycles at most one cell per call, choosing the end by the sign of the vertical velocity; at
// zero velocity nothing moves.
void MyVerticalScrollView::ReuseCellAndUpdateContentPosition(engine::Vector2) {
  engine::RectTransform* content = scrollContentContainer.Get();
  engine::ScrollRect* scroll = ScrollView();
  if (!content || !scroll || content->childCount() == 0) return;
  float y = content->localPosition().y;
  float v = scroll->velocity().y;
  if (v > 0) {
    if (currentMaxCellIndex >= totalModelCount - 1) {
      engine::Log::Info("所有数据加载完毕");
      return;
    }
    // True once the top padding and the first cell have scrolled out above. With padding 10, cell
    // height 180 and stride 200 this happens at y = 190, and the content then goes to -10,
    // cancelling the stride by which the remaining cells move up in the layout.
    if (cellHeight + topOffsetY > 0 && y / (cellHeight + topOffsetY) >= 1) {
      engine::Transform* first = content->GetChild(0);
      first->SetAsLastSibling();
      ShowItemInCell(first->gameObject(), currentMaxCellIndex + 1);
      content->SetLocalPosition({0, y - Stride(), 0});
      ++currentMinCellIndex;
      ++currentMaxCellIndex;
      ++reuseCount;
    }
  } else if (v < 0 && currentMinCellIndex != 0 &&
             scrollViewPortHeight <= topOffsetY + static_cast<float>(maxCellsVisible - 1) * Stride() - y) {
    // Reached when the last cell's top edge lies at or below the viewport's bottom. With padding
    // 10, 7 cells, stride 200 and a viewport of 1000, that is 10 + 1200 - y >= 1000, so y <= 210.
    engine::Transform* last = content->GetChild(content->childCount() - 1);
    last->SetAsFirstSibling();
    // Uses the index from before the decrement below; the check for a non-zero minimum keeps it
    // from going under 0.
    ShowItemInCell(last->gameObject(), currentMinCellIndex - 1);
    content->SetLocalPosition({0, y + Stride(), 0});
    --currentMinCellIndex;
    --currentMaxCellIndex;
    --reuseCount;
  }
}

}  // namespace Quillmere
