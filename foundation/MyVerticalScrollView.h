#pragma once
#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"
#include "foundation/InstancePool.h"

namespace Quillmere {

// A vertical list that shows many items with a few recycled cells: cells that scroll out
// at one end move to the other and show the next item. It sits on the viewport object,
// a child of the object carrying the ScrollRect, takes the drags there and hands them on
// with the shift its recycling needs. The content carries a VerticalLayoutGroup.
class MyVerticalScrollView : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
  ENGINE_COMPONENT(MyVerticalScrollView)

 public:
  std::vector<std::any> allDataList;
  int totalModelCount = 0;
  engine::Handle<InstancePool> cellPool;
  engine::Handle<engine::GameObject> cellModel;
  engine::Handle<engine::RectTransform> scrollContentContainer;

  float cellHeight = 0;
  float scrollViewPortHeight = 0;
  float topOffsetY = 0;
  float paddingY = 0;
  int maxCellsVisible = 0;
  int currentMinCellIndex = 0;
  int currentMaxCellIndex = 0;
  int reuseCount = 0;

  void InitVerticalScrollViewData(std::vector<std::any> dataList, InstancePool* pool, engine::GameObject* model);
  void SetUpScrollView();
  void ReuseCellAndUpdateContentPosition(engine::Vector2 pos);

  void Awake() override;
  void OnDestroy() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::ScrollRect* ScrollView() const { return GetComponentInParent<engine::ScrollRect>(); }
  void UpdateMovementType();
  void ShowItemInCell(engine::GameObject* cell, int itemIndex);
  float Stride() const { return cellHeight + paddingY; }

  engine::ListenerId positionListener_ = 0;
};

}  // namespace Quillmere
