#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "explore/ExploreText.h"

namespace Quillmere {

class InstancePool;

// The floating hurt and tint texts of one agent's status display: two independent queues
// shown one text at a time at their intervals, the text objects taken from a pool and
// given back when their tweens end or the container is cleared.
class ExploreTextManager : public engine::Component {
  ENGINE_COMPONENT(ExploreTextManager)

 public:
  engine::Handle<InstancePool> exploreTextPool;
  engine::Handle<engine::GameObject> exploreTextModel;
  engine::Handle<engine::Transform> exploreTextContainer;
  float hurtTextInterval = 0.1f;
  float tintTextInterval = 0.3f;
  std::vector<std::shared_ptr<ExploreText>> hurtTextList;
  std::vector<std::shared_ptr<ExploreText>> tintTextList;

  void InitExploreTextManager(InstancePool* pool, engine::GameObject* model, engine::Transform* container);
  void AddHurtText(ExploreText exploreText);
  void AddTintText(ExploreText exploreText);
  void PlayHurtTextAnim(const ExploreText& et);
  void PlayTintTextAnim(const ExploreText& et);
  // Every text under the container is emptied, its tweens killed, and back in the pool.
  void AllExploreTextClearAndIntoPool();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Routine ShowANewHurtText(std::shared_ptr<ExploreText> text);
  engine::Routine ShowANewTintText(std::shared_ptr<ExploreText> text);
  engine::Routine ShowQueued(std::shared_ptr<ExploreText> text, std::vector<std::shared_ptr<ExploreText>>* queue,
                             float interval, bool hurt);
  engine::GameObject* TakeText();
  void ReturnText(engine::GameObject* go);
};

}  // namespace Quillmere
