/*
 * Gives the word panels short calls into the engine and the game's manager objects. Each call
 * looks its manager up afresh and tests the pointers on the way. When one is absent, the checks
 * answer false, the actions do nothing and FloorWord falls back to a copy. Nothing is stored
 * between calls, so panels may use them in any order.
 */
#include "words/WordPanelCommon.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "explore/ExploreManager.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "words/PronounceManager.h"

namespace Quillmere::WordPanel {

bool DeviceOnline() {
  engine::Engine* e = engine::Engine::Current();
  return e && e->platform().internetReachability() != engine::NetworkReachability::NotReachable;
}

bool AutoPronounce() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->gameDataCenter && gm->gameDataCenter->gameSettings().isAutoPronounce;
}

void Pronounce(const VyrWord& word) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->pronounceManager) gm->pronounceManager->PronounceWord(word);
}

// True means the device was online, not that a sound played: Pronounce still does nothing without
// a pronunciation manager.
bool PronounceWhenOnline(const VyrWord& word) {
  if (!DeviceOnline()) return false;
  Pronounce(word);
  return true;
}

void PlaySound(const std::string& audioName) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->PlayAudioClip(audioName);
}

void SetPlayerInEvent(bool inEvent) {
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = inEvent;
}

void StopWalkers() {
  if (ExploreManager* em = ExploreManager::Instance()) em->MapWalkableEventsStopAction();
}

void StartWalkers() {
  if (ExploreManager* em = ExploreManager::Instance()) em->MapWalkableEventsStartAction();
}

// Changes made to the fallback copy stay in that copy and do not reach the word passed in.
std::shared_ptr<VyrWord> FloorWord(const VyrWord& word) {
  if (ExploreManager* em = ExploreManager::Instance()) return em->FloorWord(word);
  return std::make_shared<VyrWord>(word);
}

void Record(const std::shared_ptr<VyrWord>& word, bool right) {
  if (ExploreManager* em = ExploreManager::Instance()) em->RecordWord(word, right);
}

// Old listeners go first, so binding a button again does not make one tap run two calls.
void Bind(engine::Button* button, CallBack onClick) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(onClick));
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetText(engine::Text* text, const std::string& value, engine::Color color) {
  if (!text) return;
  text->SetText(value);
  text->SetColor(color);
}

}  // namespace Quillmere::WordPanel
