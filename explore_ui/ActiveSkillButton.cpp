/*
 * Draws a skill's state on its button and moves that state on through presses and cool-downs. A
 * skill is None when ready, Cooling while its mask tween runs and Waiting while another skill's
 * attack holds it back. A press starts the cool-down and puts the other ready skills on hold; the
 * end of the tween or a call to UpdateActiveSkillButton brings a skill back to None. Status and
 * percentage are written to the ActiveSkill, so setting up a button again can pick up a cool-down
 * partway.
 */
#include "explore_ui/ActiveSkillButton.h"

#include <string>

#include "battle/ActiveSkill.h"
#include "battle/BattlePlayerController.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "model/Player.h"

namespace Quillmere {

namespace {
// The cost text: white when the mana covers it, the palette's red when not.
constexpr engine::Color kManaEnoughColor{1, 1, 1, 1};
// The channels run from 0 to 1, so each byte is divided by 255.f: 0xe5 is 229, which gives about
// 0.9. An integer divisor would cut it to 0.
constexpr engine::Color kManaShortColor{0xe5 / 255.f, 0x39 / 255.f, 0x35 / 255.f, 1};
constexpr const char* kValidTintAnimName = "default";
}  // namespace

// Null when there is no player or when its agent controller is of another type; callers treat that
// as no battle restriction.
BattlePlayerController* ActiveSkillButton::PlayerController() {
  Player* player = Player::mainPlayer();
  return player ? dynamic_cast<BattlePlayerController*>(player->battleAgentCtr()) : nullptr;
}

// Mana equal to the cost is enough; a missing skill or player counts as not enough, which keeps
// the button off.
bool ActiveSkillButton::ManaEnough(const ActiveSkill* s) {
  Player* player = Player::mainPlayer();
  return s && player && player->mana() >= s->manaConsume;
}

float ActiveSkillButton::maskFill() const { return mask ? mask->fillAmount() : 0; }

void ActiveSkillButton::SetMask(float fill, bool enabled) {
  if (!mask) return;
  mask->SetFillAmount(fill);
  mask->SetEnabled(enabled);
}

void ActiveSkillButton::SetInteractable(bool on) {
  if (button) button->SetInteractable(on);
}

void ActiveSkillButton::SetCostColour(bool manaEnough) {
  if (manaConsume) manaConsume->SetColor(manaEnough ? kManaEnoughColor : kManaShortColor);
}

// The object is activated before the animation is played on it. An animation that is already
// running is left alone, so repeated refreshes do not restart the glow.
void ActiveSkillButton::ShowValidTint(bool show) {
  if (!validTint) return;
  validTint->gameObject()->SetActive(show);
  if (!show || !validTint->armatureData) return;
  if (!(validTint->isPlaying() && validTint->lastAnimationName() == kValidTintAnimName))
    validTint->Play(kValidTintAnimName, 0);
}

// Called before a new tween starts or the button is reset, so that two tweens do not write the
// same mask's fill.
void ActiveSkillButton::KillMaskTween() {
  if (maskTweener) maskTweener->Kill(false);
  maskTweener = nullptr;
}

// Runs from the mask's present fill down to 0, so the caller must set the fill first. The linear
// ease makes the fill shrink in step with the time left.
void ActiveSkillButton::StartMaskTween(float duration, bool resumed) {
  engine::Image* image = mask.Get();
  if (!image) return;
  maskTweener = engine::DoFloat(image, [image] { return image->fillAmount(); },
                                [image](float v) { image->SetFillAmount(v); }, 0, duration);
  maskTweener->SetEase(engine::Ease::Linear);
  engine::Handle<ActiveSkillButton> self(this);
  maskTweener->OnComplete([self, resumed] {
    if (self) self->CoolenFinished(resumed);
  });
}

// A tween left from earlier use of the button is stopped before the new skill is attached, or its
// completion would act on the wrong skill.
void ActiveSkillButton::SetUpActiveSkillButton(ActiveSkill* activeSkill, int index, engine::Transform* container) {
  skillButtonContainer = container;
  KillMaskTween();
  indexInPanel = index;
  skill = activeSkill;
  if (!activeSkill) return;

  if (skillIcon) {
    std::shared_ptr<engine::Sprite> icon;
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameDataCenter)
      for (const auto& sprite : gm->gameDataCenter->allSkillSprites())
        if (sprite && sprite->name() == activeSkill->skillIconName) {
          icon = sprite;
          break;
        }
    // With no sprite of that name the image is switched off instead of being drawn without a
    // picture.
    skillIcon->SetEnabled(icon != nullptr);
    skillIcon->SetSprite(std::move(icon));
  }
  if (skillName) skillName->SetText(activeSkill->skillName);
  if (manaConsume) manaConsume->SetText(std::to_string(activeSkill->manaConsume));

  const bool manaEnough = ManaEnough(activeSkill);
  SetCostColour(manaEnough);
  SetMask(activeSkill->coolenPercentage / 100.f, !manaEnough || activeSkill->coolenPercentage > 0);
  BattlePlayerController* bp = PlayerController();
  SetInteractable(manaEnough && activeSkill->coolenPercentage <= 0 && !(bp && bp->isInEscaping));

  switch (activeSkill->skillStatus) {
    case ActiveSkillStatus::Cooling:
      // Only the remaining part is run: at 40 percent of a 10 second cool-down the mask was set to
      // 0.4 above, and the tween takes 4 seconds.
      StartMaskTween(activeSkill->coolenPercentage / 100.f * activeSkill->skillCoolenTime, true);
      break;
    case ActiveSkillStatus::Waiting:
      SetMask(1, true);
      ShowValidTint(false);
      break;
    case ActiveSkillStatus::None:
      SetMask(0, false);
      ShowValidTint(manaEnough);
      break;
  }
}

// Earlier listeners are removed first, so a button that is set up again does not cast twice on one
// tap.
void ActiveSkillButton::AddListener(SkillButtonClickCallBack cb) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  engine::Handle<ActiveSkillButton> self(this);
  button->onClick.AddListener([self, cb = std::move(cb)] {
    if (self) self->OnPress(cb);
  });
}

// The button is blocked and the skill marked Cooling before the callback runs, so code called from
// there already sees the skill as used.
void ActiveSkillButton::OnPress(const SkillButtonClickCallBack& cb) {
  ActiveSkill* pressed = skill.Get();
  if (!pressed) return;
  SetMask(1, true);
  SetInteractable(false);
  pressed->skillStatus = ActiveSkillStatus::Cooling;
  if (cb) cb(indexInPanel);
  KillMaskTween();
  ShowValidTint(false);
  // The mask was filled to 1 above, so this tween covers the whole cool-down time.
  StartMaskTween(pressed->skillCoolenTime, false);

  // The other buttons wait until the attack animation ends. Each is found at its panel
  // position, which is its skill's index; a panel shorter than the list stops early.
  Player* player = Player::mainPlayer();
  engine::Transform* container = skillButtonContainer.Get();
  if (!player || !container) return;
  for (int i = 0; i < container->childCount(); ++i) {
    if (i >= static_cast<int>(player->attachedActiveSkills.size())) break;
    ActiveSkill* other = player->attachedActiveSkills[i].Get();
    auto* otherButton = container->GetChild(i)->GetComponent<ActiveSkillButton>();
    if (!other || !otherButton || other->skillId == pressed->skillId) continue;
    otherButton->SetCostColour(ManaEnough(other));
    // A skill that is already Cooling keeps its status and its own tween; a ready one is covered
    // in full and set to Waiting.
    if (other->skillStatus != ActiveSkillStatus::Cooling) {
      otherButton->SetMask(1, true);
      otherButton->SetInteractable(false);
      other->coolenPercentage = 100;
      other->skillStatus = ActiveSkillStatus::Waiting;
    }
    otherButton->ShowValidTint(false);
  }
}

// The tween has ended by itself, so its pointer is dropped without a kill.
void ActiveSkillButton::CoolenFinished(bool resumed) {
  maskTweener = nullptr;
  ActiveSkill* s = skill.Get();
  if (!s) return;
  const bool manaEnough = ManaEnough(s);
  BattlePlayerController* bp = PlayerController();
  // When the cool-down ends before the running skill attack has hit, the skill goes to Waiting
  // instead of None and stays blocked until UpdateActiveSkillButton releases it.
  if (bp && bp->isInSkillAttackAnimBeforeHit) {
    SetMask(1, true);
    s->coolenPercentage = 0;
    SetInteractable(false);
    s->skillStatus = ActiveSkillStatus::Waiting;
    ShowValidTint(false);
    if (!resumed) SetCostColour(manaEnough);
    return;
  }
  SetMask(0, !manaEnough);
  s->coolenPercentage = 0;
  SetInteractable(manaEnough);
  s->skillStatus = ActiveSkillStatus::None;
  ShowValidTint(manaEnough);
  SetCostColour(manaEnough);
}

// Refreshes the button from the skill passed in. A cooling skill stays blocked and its fill is
// left to the tween; a waiting one is released to None first and then judged by mana alone.
void ActiveSkillButton::UpdateActiveSkillButton(ActiveSkill* activeSkill) {
  if (!activeSkill) return;
  const bool manaEnough = ManaEnough(activeSkill);
  SetCostColour(manaEnough);
  if (activeSkill->skillStatus == ActiveSkillStatus::Cooling) {
    SetInteractable(false);
    if (mask) mask->SetEnabled(true);
    ShowValidTint(false);
    return;
  }
  if (activeSkill->skillStatus == ActiveSkillStatus::Waiting) {
    activeSkill->skillStatus = ActiveSkillStatus::None;
    activeSkill->coolenPercentage = 0;
  }
  if (!manaEnough) {
    SetInteractable(false);
    SetMask(1, false);
    ShowValidTint(false);
  } else {
    SetInteractable(true);
    SetMask(0, false);
    ShowValidTint(true);
  }
}

// Stops the tween and the glow and empties the icon, so the button shows nothing of its last skill
// when it is next taken into use.
void ActiveSkillButton::Reset() {
  KillMaskTween();
  if (validTint) {
    if (validTint->armatureData) validTint->Stop();
    validTint->gameObject()->SetActive(false);
  }
  if (skillIcon) {
    skillIcon->SetSprite(nullptr);
    skillIcon->SetEnabled(false);
  }
  SetMask(0, false);
}

// The attached skill and the running tween are not visited; both are set at run time.
void ActiveSkillButton::Reflect(engine::FieldVisitor& f) {
  f("button", button);
  f("skillIcon", skillIcon);
  f("skillName", skillName);
  f("manaConsume", manaConsume);
  f("mask", mask);
  f("indexInPanel", indexInPanel);
  f("skillButtonContainer", skillButtonContainer);
  f("validTint", validTint);
}

}  // namespace Quillmere
