/*
 * Runs two kinds of on-screen hint as routines: text toasts and the gold-gain line. A toast is
 * borrowed from the pool, listed in singleTextTints while it is up, moved and faded frame by
 * frame, and given back when its routine ends. The gold line has no pool; its one text and icon
 * are switched on and off in place.
 */
#include "foundation/TintHUD.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Quillmere {

void TintHUD::Reflect(engine::FieldVisitor& f) {
  f("tintTextModel", tintTextModel);
  f("tintTextContainer", tintTextContainer);
  f("tintTextPool", tintTextPool);
  f("goldTintText", goldTintText);
  f("goldIcon", goldIcon);
  f("tintHUDStayDuration", tintHUDStayDuration);
  f("tintHUDFloatDuration", tintHUDFloatDuration);
  f("singleTintTextFloatSpeed", singleTintTextFloatSpeed);
  f("goldTintStayDuration", goldTintStayDuration);
}

void TintHUD::SetUpSingleTextTintHUD(const std::string& tint) {
  engine::StartRoutine(this, SingleTextFloatAndDisappear(tint));
}

void TintHUD::SetUpGoldTintHUD(int goldGain) { engine::StartRoutine(this, GoldTintLatelyDisappear(goldGain)); }

// The text is taken by value because the routine outlives the call that started it.
engine::Routine TintHUD::SingleTextFloatAndDisappear(std::string tint) {
  if (!tintTextPool || !tintTextModel) {
    engine::Log::Error("TintHUD \"" + name() + "\": no toast pool or template for \"" + tint + "\"");
    co_return;
  }
  engine::Handle<engine::Text> text =
      tintTextPool->GetInstance<engine::Text>(tintTextModel.Get(), tintTextContainer.Get());
  if (!text) co_return;
  singleTextTints.push_back(text);
  // A pooled toast may still carry the raised position and faded colour of its last use, so text,
  // colour and position are all set again.
  text->SetText(tint);
  text->SetColor(engine::Color::white());
  text->transform()->SetLocalPosition({0, 0, 0});

  co_await engine::WaitForSecondsRealtime(tintHUDStayDuration);

  float timer = 0;
  while (timer < tintHUDFloatDuration) {
    // The toast may be destroyed between frames, so its handle is tested again after each wait.
    if (!text) co_return;
    float dt = engine::Time::unscaledDeltaTime();
    engine::Vector3 p = text->transform()->localPosition();
    text->transform()->SetLocalPosition({p.x, p.y + singleTintTextFloatSpeed * dt, p.z});
    // Opacity falls in a straight line: with a float duration of 0.5, a timer of 0.25 gives an
    // alpha of 0.5. At speed 200 the toast rises about 100 units in that duration.
    text->SetColor({1, 1, 1, 1 - timer / tintHUDFloatDuration});
    timer += dt;
    co_await engine::NextFrame();
  }
  // Entries whose toast has been destroyed are cleared out along with this one.
  std::erase_if(singleTextTints, [&](const auto& t) { return t == text || !t; });
  if (text && tintTextPool) tintTextPool->AddInstanceToPool(text->gameObject());
}

engine::Routine TintHUD::GoldTintLatelyDisappear(int goldCount) {
  if (goldIcon) goldIcon->SetEnabled(true);
  if (goldTintText) {
    goldTintText->SetText("+<size=50>" + std::to_string(goldCount) + "</size>");
    goldTintText->SetEnabled(true);
  }
  co_await engine::WaitForSeconds(goldTintStayDuration);
  if (goldIcon) goldIcon->SetEnabled(false);
  if (goldTintText) {
    goldTintText->SetText("");
    goldTintText->SetEnabled(false);
  }
}

void TintHUD::QuitTintHUD() {
  engine::StopAllRoutines(this);
  for (auto& text : singleTextTints)
    if (text) text->SetText("");
  if (goldTintText) goldTintText->SetText("");
  if (goldIcon) goldIcon->SetEnabled(false);
}

}  // namespace Quillmere
