/*
 * Shows floating texts one after another, in two independent queues: hurt texts that jump sideways
 * and tint texts that grow in place. Adding a text puts it at the back of its queue and starts a
 * coroutine, which waits until the text is at the head, waits the queue's interval, plays the
 * animation and moves the others up. The displayed objects come from a shared instance pool and go
 * back to it when their tween completes. InitExploreTextManager, or the reflected fields, must
 * supply pool, model and container first; without them a text leaves its queue unseen.
 */
#include "explore/ExploreTextManager.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/InstancePool.h"

namespace Quillmere {

void ExploreTextManager::InitExploreTextManager(InstancePool* pool, engine::GameObject* model,
                                                engine::Transform* container) {
  exploreTextPool = pool;
  exploreTextModel = model;
  exploreTextContainer = container;
}

// The index is taken before the push, so it equals the number of texts ahead: the first gets 0 and
// goes next, the third gets 2. Queue and coroutine share one object, which is how the coroutine
// sees its index fall.
void ExploreTextManager::AddHurtText(ExploreText exploreText) {
  auto text = std::make_shared<ExploreText>(std::move(exploreText));
  text->indexInList = static_cast<int>(hurtTextList.size());
  hurtTextList.push_back(text);
  engine::StartRoutine(this, ShowANewHurtText(text));
}

void ExploreTextManager::AddTintText(ExploreText exploreText) {
  auto text = std::make_shared<ExploreText>(std::move(exploreText));
  text->indexInList = static_cast<int>(tintTextList.size());
  tintTextList.push_back(text);
  engine::StartRoutine(this, ShowANewTintText(text));
}

engine::Routine ExploreTextManager::ShowANewHurtText(std::shared_ptr<ExploreText> text) {
  return ShowQueued(std::move(text), &hurtTextList, hurtTextInterval, true);
}

engine::Routine ExploreTextManager::ShowANewTintText(std::shared_ptr<ExploreText> text) {
  return ShowQueued(std::move(text), &tintTextList, tintTextInterval, false);
}

// The interval separates starts, not ends, so a long animation may still run when the next begins.
// Even a text added to an empty queue waits one interval. Both waits belong to the coroutine, so
// callers return at once.
engine::Routine ExploreTextManager::ShowQueued(std::shared_ptr<ExploreText> text,
                                               std::vector<std::shared_ptr<ExploreText>>* queue, float interval,
                                               bool hurt) {
  while (text->indexInList > 0) co_await engine::NextFrame();
  co_await engine::WaitForSeconds(interval);
  if (hurt)
    PlayHurtTextAnim(*text);
  else
    PlayTintTextAnim(*text);
  // The text just played is the head, so the front entry is the one to remove. Lowering the rest
  // by one lets exactly the next text, now at 0, leave its loop.
  if (!queue->empty()) queue->erase(queue->begin());
  for (auto& left : *queue) --left->indexInList;
}

engine::GameObject* ExploreTextManager::TakeText() {
  if (!exploreTextPool || !exploreTextModel || !exploreTextContainer) return nullptr;
  auto* text = exploreTextPool->GetInstance<engine::Text>(exploreTextModel.Get(), exploreTextContainer.Get());
  return text ? text->gameObject() : nullptr;
}

// The text is emptied and the scale put back to 1, because a tint text ends at 1.2 and the object
// may serve next as a hurt text. Without a pool the object is just hidden.
void ExploreTextManager::ReturnText(engine::GameObject* go) {
  if (!go) return;
  if (auto* text = go->GetComponent<engine::Text>()) text->SetText("");
  go->transform()->SetLocalScale({1, 1, 1});
  if (exploreTextPool)
    exploreTextPool->AddInstanceToPool(go);
  else
    go->SetActive(false);
}

void ExploreTextManager::PlayHurtTextAnim(const ExploreText& et) {
  engine::GameObject* go = TakeText();
  if (!go) return;
  // Up and Left share the left side, the other directions the right. With a base at x 0 and Left,
  // the text starts at -50, lands between -130 and -150 and then hops another 20 to 30 further
  // left.
  float s = (et.towards == MyTowards::Up || et.towards == MyTowards::Left) ? -1.f : 1.f;
  engine::Vector3 p0{et.basePosition.x + 50 * s, et.basePosition.y + 50, et.basePosition.z};
  engine::Vector3 p1{p0.x + engine::Random::Range(80, 100) * s, p0.y + engine::Random::Range(0, 10), p0.z};
  engine::Vector3 p2{p1.x + engine::Random::Range(20, 30) * s, p1.y + engine::Random::Range(0, 2), p1.z};
  go->transform()->SetLocalPosition(p0);
  if (auto* text = go->GetComponent<engine::Text>()) text->SetText(et.text);
  if (auto* image = go->GetComponentInChildren<engine::Image>(true)) image->SetEnabled(false);
  go->SetActive(true);
  engine::Handle<engine::GameObject> handle(go);
  engine::Handle<ExploreTextManager> self(this);
  engine::Transform* t = go->transform();
  // The small second hop starts when the first lands, and the object is returned after that one.
  // Handles are captured because object or manager may be destroyed while a tween runs.
  engine::DoLocalJump(t, p1, engine::Random::Range(100.f, 120.f), 1, 0.4f)->OnComplete([handle, self, p2] {
    if (!handle) return;
    engine::DoLocalJump(handle->transform(), p2, engine::Random::Range(20.f, 30.f), 1, 0.15f)->OnComplete([handle, self] {
      if (handle && self) self->ReturnText(handle.Get());
    });
  });
}

void ExploreTextManager::PlayTintTextAnim(const ExploreText& et) {
  engine::GameObject* go = TakeText();
  if (!go) return;
  go->transform()->SetLocalPosition({et.basePosition.x, et.basePosition.y + 260, et.basePosition.z});
  if (auto* text = go->GetComponent<engine::Text>()) text->SetText("<size=35>" + et.text + "</size>");
  go->SetActive(true);
  engine::Handle<engine::GameObject> handle(go);
  engine::Handle<ExploreTextManager> self(this);
  engine::DoScale(go->transform(), engine::Vector3{1.2f, 1.2f, 1}, 0.3f)->OnComplete([handle, self] {
    if (handle && self) self->ReturnText(handle.Get());
  });
}

// The children are gathered first, since returning one to the pool may change the container's
// child list during the walk. Tweens are killed before the return so they do not go on moving an
// object that is already pooled.
void ExploreTextManager::AllExploreTextClearAndIntoPool() {
  if (!exploreTextContainer) return;
  std::vector<engine::GameObject*> shown;
  for (int i = 0; i < exploreTextContainer->gameObject()->childCount(); ++i)
    shown.push_back(exploreTextContainer->gameObject()->GetChild(i));
  for (engine::GameObject* go : shown) {
    engine::KillTweensOf(go->transform());
    ReturnText(go);
  }
}

void ExploreTextManager::Reflect(engine::FieldVisitor& f) {
  f("exploreTextPool", exploreTextPool);
  f("exploreTextModel", exploreTextModel);
  f("exploreTextContainer", exploreTextContainer);
  f("hurtTextInterval", hurtTextInterval);
  f("tintTextInterval", tintTextInterval);
}

}  // namespace Quillmere
