#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattlePlayerController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "explore/MapEvent.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/MyResourceManager.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"
#include "words/KeyDoorOperatorView.h"
#include "words/WordDetailHUD.h"
#include "words/WordHUD.h"

namespace testing_support {

// A real floor of the shipped data set with the word panels on the exploration canvas,
// answered by taps; the tests hand the panels their callbacks and read the floor's own
// word objects.
class WordPanelTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    em = Enter(0, 3);
    ASSERT_TRUE(em && em->expUICtr && em->battlePlayerCtr);
    hud = em->expUICtr.Get();
    if (!hud->wordHUD) hud->wordHUD = Attach<Quillmere::WordHUD>("WordHUD");
    if (!hud->keyDoorOperatorView) hud->keyDoorOperatorView = Attach<Quillmere::KeyDoorOperatorView>("KeyDoorOperatorView");
    wordDetailHUD = FindPanel<Quillmere::WordDetailHUD>();
    if (!wordDetailHUD) wordDetailHUD = Attach<Quillmere::WordDetailHUD>("WordDetailHUD");
    ASSERT_TRUE(hud->wordHUD && hud->keyDoorOperatorView && wordDetailHUD);
    Quillmere::WordHUD* w = hud->wordHUD.Get();
    hudHandlers = {w->quitCallBack, w->explainationChooseCallBack, w->characterFillConfirmCallBack};
    hud->wordHUD->InitWordHUD(
        true, [this](const Quillmere::VyrWord& w) { events.push_back("quit:" + w.spell); },
        [this](bool right) { events.push_back(right ? "chose:right" : "chose:wrong"); },
        [this](bool done) { events.push_back(done ? "filled" : "not-filled"); });
    // The floor's entry shows the save hint over everything for a moment.
    ASSERT_TRUE(StepUntil([&] { return !hud->saveDataHintView || !hud->saveDataHintView->gameObject()->activeInHierarchy(); }, 10));
  }

  // Gives the word panel back the exploration HUD's own handlers.
  void UseHudHandlers() {
    hud->wordHUD->InitWordHUD(true, hudHandlers.quit, hudHandlers.choose, hudHandlers.fill);
  }

  // The panel the canvas holds, else one made from its prefab in the exploration package.
  template <class T>
  T* FindPanel() {
    auto found = hud->gameObject()->GetComponentsInChildren<T>(true);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  T* Attach(const std::string& prefabName) {
    if (T* existing = FindPanel<T>()) return existing;
    auto bundle = Quillmere::MyResourceManager::Instance()->GetLoadedAssetBundle("explore/scene");
    auto prefab = bundle ? bundle->LoadAsset<engine::Prefab>(prefabName) : nullptr;
    if (!prefab || !prefab->root()) return nullptr;
    engine::GameObject* go = engine::Engine::Current()->scene().Instantiate(prefab->root(), hud->gameObject());
    return go ? go->GetComponent<T>() : nullptr;
  }

  // Taps the centre of an active UI object below a panel, by its path under the panel.
  bool TapIn(engine::Component* panel, const std::string& path) {
    engine::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
    return TapObject(t ? t->gameObject() : nullptr, path);
  }
  bool TapObject(engine::GameObject* go, const std::string& what = "object") {
    auto* rt = go && go->activeInHierarchy() ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) {
      ADD_FAILURE() << "no active UI object " << what;
      return false;
    }
    Tap(rt->worldRect().center());
    return true;
  }

  // Taps near the bottom-left corner of the screen, beside every panel.
  static void TapBeside() {
    engine::Engine* e = engine::Engine::Current();
    Tap({e->screenWidth() * 0.03f, e->screenHeight() * 0.02f});
  }
  void SetOnline(bool online) {
    engine::Engine::Current()->platform().headless()->SetReachability(
        online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable);
  }
  // Clip names the pronunciation source started, in order.
  static std::vector<std::string> Pronounced() {
    std::vector<std::string> out;
    for (const auto& c : engine::Engine::Current()->audio().PlayedClips())
      if (c.clip.find('/') == std::string::npos && c.clip.rfind("sfx_", 0) != 0) out.push_back(c.clip);
    return out;
  }

  // Distinct floor words (by id) in the order the floor builder chose them.
  std::vector<Quillmere::VyrWord> FloorWords(size_t count) {
    std::vector<Quillmere::VyrWord> out;
    for (auto* event : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::MapEvent>(true))
      for (const auto& w : event->wordsArray) {
        bool known = false;
        for (const auto& o : out) known = known || o.wordId == w->wordId;
        if (!known && out.size() < count && !w->spell.empty()) out.push_back(*w);
      }
    return out;
  }

  Quillmere::ExploreManager* em = nullptr;
  Quillmere::ExploreUICotroller* hud = nullptr;
  Quillmere::WordDetailHUD* wordDetailHUD = nullptr;
  std::vector<std::string> events;
  struct {
    Quillmere::CallBackWithWord quit;
    Quillmere::ChooseCallBack choose, fill;
  } hudHandlers;
};

}  // namespace testing_support
