/*
 * Drives the player's plane on the exploration screen: the status bars, the active skill buttons
 * of a fight, the escape bar, the level-up choice and the bag button. Buttons are matched to
 * attached skills by position, and they are pooled and rebuilt as the facing changes, so the
 * skills carry the cool-down while no button exists. Clicks go back to the player's fight
 * controller, which casts the skill and in turn asks this plane to refresh. The level-up and bag
 * flows hold the map or new screens back and have to release them on each way out.
 */
#include "battle/BattlePlayerUIController.h"

#include <memory>
#include <string>

#include "battle/ActiveSkill.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ActiveSkillButton.h"
#include "explore_ui/BagViewController.h"
#include "explore_ui/ConsumablesDisplay.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/SoundManager.h"
#include "foundation/UIManager.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

constexpr const char* kBagCanvasName = "BagCanvas";

ExploreUICotroller* Hud() {
  ExploreManager* em = ExploreManager::Instance();
  return em ? em->expUICtr.Get() : nullptr;
}

void PlaySound(const std::string& name) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->PlayAudioClip(name);
}

// The cool-down share a button's mask still shows, as the skill keeps it.
int CoolenPercentageOf(const ActiveSkillButton* button) { return static_cast<int>(button->maskFill() * 100); }

}  // namespace

// Looked up by its path on first use and again whenever the kept handle is empty, so the result
// can still be null and callers check it.
BattlePlayerController* BattlePlayerUIController::bpCtr() {
  if (!mBpCtr)
    if (engine::GameObject* go = engine::Find("Player/BattlePlayer")) mBpCtr = go->GetComponent<BattlePlayerController>();
  return mBpCtr.Get();
}

void BattlePlayerUIController::Awake() {
  BattleAgentUIController::Awake();
  engine::Handle<BattlePlayerUIController> self(this);
  // The position in the list is the type that SelectPropertyPromote receives, so the buttons must
  // stay in the order health, attack, magic attack, armor, magic resist.
  for (size_t i = 0; i < propertyPromoteButtons.size(); ++i)
    if (engine::Button* button = propertyPromoteButtons[i].Get())
      button->onClick.AddListener([self, type = static_cast<int>(i)] {
        if (self) self->SelectPropertyPromote(type);
      });
  if (bagButton)
    bagButton->onClick.AddListener([self] {
      if (self) self->OnBagButtonClick();
    });
}

// --- status plane ---

void BattlePlayerUIController::SetUpExplorePlayerView(Player* shown) {
  // Stored before the check, so passing null unbinds the previous player and the refresh methods
  // then do nothing.
  player = shown;
  if (!shown) return;
  if (healthBar) healthBar->InitVyrFillBar(shown->maxHealth(), shown->health());
  if (manaBar) manaBar->InitVyrFillBar(shown->maxMana(), shown->mana());
  if (experienceBar) experienceBar->InitVyrFillBar(shown->upgradeExprience(), shown->experience);
  RefreshGold();
  if (playerLevelText) playerLevelText->SetText(std::to_string(shown->agentLevel));
  if (consDisplay) {
    engine::Handle<BattlePlayerUIController> self(this);
    // Handed over so that the consumables display can have the bars, level and gold redrawn.
    consDisplay->InitConsumablesDisplay([self] {
      if (self) self->UpdateAgentStatusPlane();
    });
    consDisplay->SetUpConsumablesButtons();
  }
}

void BattlePlayerUIController::UpdateAgentStatusPlane() {
  Player* p = player.Get();
  if (!p) return;
  UpdateHealthBarAnim(p);
  if (manaBar) {
    manaBar->SetMaxValue(p->maxMana());
    manaBar->SetValue(p->mana());
  }
  if (experienceBar) {
    experienceBar->SetMaxValue(p->upgradeExprience());
    experienceBar->SetValue(p->experience);
  }
  if (playerLevelText) playerLevelText->SetText(std::to_string(p->agentLevel));
  RefreshGold();
}

void BattlePlayerUIController::RefreshGold() {
  if (playerGoldText && player) playerGoldText->SetText(std::to_string(player->totalGold));
}

void BattlePlayerUIController::SetUpConsumablesButtons() {
  if (consDisplay) consDisplay->SetUpConsumablesButtons();
}

// --- fight plane ---

std::vector<ActiveSkillButton*> BattlePlayerUIController::Buttons() const {
  // Collected in child order, which is what ties a button to a skill index. The result is a
  // separate list, so a loop that pools buttons does not depend on the container's children
  // staying in place.
  std::vector<ActiveSkillButton*> out;
  if (engine::Transform* container = activeSkillButtonContainer.Get())
    for (int i = 0; i < container->childCount(); ++i)
      if (auto* button = container->GetChild(i)->GetComponent<ActiveSkillButton>()) out.push_back(button);
  return out;
}

// The button is reset before it goes to the pool, so it does not carry its old state to its next
// use.
void BattlePlayerUIController::PoolButton(ActiveSkillButton* button) {
  button->Reset();
  if (activeSkillButtonPool) activeSkillButtonPool->AddInstanceToPool(button->gameObject());
}

void BattlePlayerUIController::BindButton(ActiveSkillButton* button, int index) {
  Player* p = player.Get();
  // There can be more buttons than attached skills; a button past the end of the list is left as
  // it is.
  if (!p || index >= static_cast<int>(p->attachedActiveSkills.size())) return;
  button->SetUpActiveSkillButton(p->attachedActiveSkills[index].Get(), index, activeSkillButtonContainer.Get());
  engine::Handle<BattlePlayerUIController> self(this);
  button->AddListener([self](int i) {
    if (self) self->OnActiveSkillButtonClick(i);
  });
}

// Prepares the plane for a new fight with no cool-downs. The order matters: the buttons are reset
// before SetUpActiveSkillButtons runs, because that method copies each mask back into its skill,
// and a mask left from the last fight would overwrite the zeros set here.
void BattlePlayerUIController::SetUpFightPlane() {
  if (escapeBar) escapeBar->SetActive(false);
  if (Player* p = player.Get())
    for (auto& s : p->attachedActiveSkills)
      if (s) {
        s->coolenPercentage = 0;
        s->skillStatus = ActiveSkillStatus::None;
      }
  for (ActiveSkillButton* button : Buttons()) button->Reset();
  SetUpActiveSkillButtons();
}

void BattlePlayerUIController::SetUpActiveSkillButtons() {
  Player* p = player.Get();
  if (!p) return;
  std::vector<ActiveSkillButton*> buttons = Buttons();
  // The buttons keep nothing: what their masks still show goes into the skills.
  for (size_t i = 0; i < buttons.size() && i < p->attachedActiveSkills.size(); ++i)
    if (ActiveSkill* s = p->attachedActiveSkills[i].Get()) s->coolenPercentage = CoolenPercentageOf(buttons[i]);
  // Pooled before the facing is checked, so turning up or down removes the buttons.
  for (ActiveSkillButton* button : buttons) PoolButton(button);

  BattlePlayerController* bp = bpCtr();
  // Skill buttons exist only when facing left or right. Saved cool-downs survive the gap: a skill
  // at 40 keeps 40 while the player faces up, since with no buttons in the container the saving
  // loop above has nothing to copy on the next rebuild.
  if (!bp || !(bp->towards == MyTowards::Left || bp->towards == MyTowards::Right)) return;
  if (!activeSkillButtonPool || !activeSkillButtonContainer) return;
  for (size_t i = 0; i < p->attachedActiveSkills.size(); ++i) {
    auto* button = activeSkillButtonPool->GetInstance<ActiveSkillButton>(activeSkillButtonModel.Get(),
                                                                         activeSkillButtonContainer.Get());
    if (button) BindButton(button, static_cast<int>(i));
  }
}

// The index is checked against the current skills, as the list can have changed since the button
// was bound. An empty slot goes on to UseSkill, which ignores it.
void BattlePlayerUIController::OnActiveSkillButtonClick(int index) {
  BattlePlayerController* bp = bpCtr();
  Player* p = player.Get();
  if (!bp || bp->isDead || !p || index < 0 || index >= static_cast<int>(p->attachedActiveSkills.size())) return;
  bp->UseSkill(p->attachedActiveSkills[index].Get());
}

void BattlePlayerUIController::UpdateActiveSkillButtonsWhenAttackAnimFinish() {
  Player* p = player.Get();
  if (!p) return;
  std::vector<ActiveSkillButton*> buttons = Buttons();
  // Stops at the shorter of the two lists, so facing up or down, with no buttons, it does nothing.
  for (size_t i = 0; i < buttons.size() && i < p->attachedActiveSkills.size(); ++i)
    buttons[i]->UpdateActiveSkillButton(p->attachedActiveSkills[i].Get());
}

// The forgotten skill's button is found by its skill, never by its old position: facing
// up or down there is no button at all.
void BattlePlayerUIController::RemoveActiveSkillButton(Skill* skill) {
  Player* p = player.Get();
  if (!p || !skill) return;
  for (ActiveSkillButton* button : Buttons())
    if (!button->skill || button->skill->skillId == skill->skillId) PoolButton(button);
  // The remaining buttons are listed again and given their new index. The skill must already be
  // gone from attachedActiveSkills: with A, B and C attached and B forgotten, the list is A and C,
  // and the button of C moves from index 2 to 1. Were B still listed, it would receive the
  // cool-down of C.
  std::vector<ActiveSkillButton*> buttons = Buttons();
  for (size_t i = 0; i < buttons.size() && i < p->attachedActiveSkills.size(); ++i) {
    if (ActiveSkill* s = p->attachedActiveSkills[i].Get()) s->coolenPercentage = CoolenPercentageOf(buttons[i]);
    BindButton(buttons[i], static_cast<int>(i));
  }
}

void BattlePlayerUIController::QuitFightPlane() {
  for (ActiveSkillButton* button : Buttons()) PoolButton(button);
}

// --- escape bar ---

void BattlePlayerUIController::EscapeDisplay(float escapeTime, CallBack escapeCallBack) {
  // A bar still running is stopped first, so that two tweens do not drive the same fill.
  if (escapeTween_) escapeTween_->Kill(false);
  escapeTween_ = nullptr;
  engine::Image* fill = escapeBarFill.Get();
  if (fill) fill->SetFillAmount(0);
  if (escapeBar) escapeBar->SetActive(true);
  // Without a fill to tween, the bar's time still runs, on the plane itself.
  auto value = std::make_shared<float>(0.f);
  // The current value is held in shared storage because the tween goes on reading and writing it
  // after this method has returned.
  escapeTween_ = engine::DoFloat(
      fill ? static_cast<engine::Object*>(fill) : this,
      [fill, value] { return fill ? fill->fillAmount() : *value; },
      [fill, value](float v) {
        if (fill) fill->SetFillAmount(v);
        *value = v;
      },
      1, escapeTime);
  // Linear, so the filled share equals the share of time passed: with an escape time of 2 seconds,
  // the bar is half full after 1.
  escapeTween_->SetEase(engine::Ease::Linear);
  if (escapeCallBack) escapeTween_->OnComplete(std::move(escapeCallBack));
}

// Abandons the escape and hides the bar. The fight controller calls this when the player dies
// while escaping.
void BattlePlayerUIController::StopEscapeDisplay() {
  if (escapeTween_) escapeTween_->Kill(false);
  escapeTween_ = nullptr;
  if (escapeBar) escapeBar->SetActive(false);
}

// --- level-up plane ---

void BattlePlayerUIController::ShowLevelUpPlane() {
  ExploreManager* em = ExploreManager::Instance();
  if (levelUpPlane) {
    levelUpPlane->SetActive(true);
    // The walking events stand still until a property is chosen; SelectPropertyPromote starts them
    // again through ReleaseAfterLevelUp.
    if (em) em->MapWalkableEventsStopAction();
    return;
  }
  // Without a plane there is no choice that could release the map later, so it is released at
  // once.
  ReleaseAfterLevelUp();
}

void BattlePlayerUIController::ReleaseAfterLevelUp() {
  if (ExploreManager* em = ExploreManager::Instance()) {
    em->MapWalkableEventsStartAction();
    em->EnableExploreInteractivity();
  }
}

// Raises one property, both its original and its current value, so the gain shows at once. An
// unknown type or a missing player changes no property and plays no effect, but the plane still
// closes and the map is still released, or exploration would stay held.
void BattlePlayerUIController::SelectPropertyPromote(int type) {
  Player* p = player.Get();
  BattlePlayerController* bp = bpCtr();
  const std::string* effect = nullptr;
  if (p) switch (type) {
      case 0: {
        // Read before the maximum changes, because health is scaled to keep its share of the bar:
        // 33 of 100 becomes 39 of 120, with 39.6 cut to a whole number.
        const int oldMax = p->maxHealth();
        p->originalMaxHealth += 20;
        p->SetMaxHealth(oldMax + 20);
        // An old maximum of 0 leaves no share of health to keep.
        p->SetHealth(oldMax == 0 ? 0
                                 : static_cast<int>(static_cast<float>(p->maxHealth()) / static_cast<float>(oldMax) *
                                                    static_cast<float>(p->health())));
        effect = &CommonData::healthAddUpEffectName;
        break;
      }
      case 1:
        p->originalAttack += 2;
        p->SetAttack(p->attack() + 2);
        effect = &CommonData::attackUpEffectName;
        break;
      case 2:
        p->originalMagicAttack += 2;
        p->SetMagicAttack(p->magicAttack() + 2);
        effect = &CommonData::magicAttackUpEffectName;
        break;
      case 3:
        p->originalArmor += 2;
        p->SetArmor(p->armor() + 2);
        effect = &CommonData::armorUpEffectName;
        break;
      case 4:
        p->originalMagicResist += 2;
        p->SetMagicResist(p->magicResist() + 2);
        effect = &CommonData::magicResistUpEffectName;
        break;
      default:
        break;
    }
  if (effect && bp) bp->SetEffectAnim(*effect, nullptr, 1, 0, true);
  UpdateAgentStatusPlane();
  if (levelUpPlane) levelUpPlane->SetActive(false);
  ReleaseAfterLevelUp();
  PlaySound(CommonData::propertyPromotionAudioName);
}

// --- bag button ---

void BattlePlayerUIController::OnBagButtonClick() {
  ExploreUICotroller* hud = Hud();
  // While another screen holds the flag the click is dropped, before time is stopped or the walk
  // is touched.
  if (hud && hud->rejectNewUI) return;
  engine::Time::SetTimeScale(0);
  if (BattlePlayerController* bp = bpCtr(); bp && bp->isInMoving()) bp->StopMoveAtEndOfCurrentStep(nullptr);
  // Taken before the screen is requested, so a second click during loading is refused. It is given
  // back when the bag runs the callback passed to SetUpBagView; failures go through
  // GiveBackAfterFailedScreen.
  if (hud) hud->rejectNewUI = true;
  GameManager* gm = GameManager::Instance();
  UIManager* ui = gm ? gm->UIManager.Get() : nullptr;
  if (!ui) {
    if (hud) hud->GiveBackAfterFailedScreen(kBagCanvasName);
    return;
  }
  ui->SetUpCanvasWith(CommonData::bagCanvasBundleName, kBagCanvasName, [](ScreenLoad result) {
    // A load that was not shown, a missing canvas and a canvas without the bag component all end
    // as a null bag and share one failure path.
    engine::GameObject* canvas = result == ScreenLoad::Shown ? engine::Find(kBagCanvasName) : nullptr;
    auto* bag = canvas ? canvas->GetComponent<BagViewController>() : nullptr;
    if (!bag) {
      if (ExploreUICotroller* h = Hud()) h->GiveBackAfterFailedScreen(kBagCanvasName);
      return;
    }
    bag->SetUpBagView(true, [] {
      // The screen controller is looked up again instead of captured, since it may have been
      // replaced or removed while the bag was open.
      if (ExploreUICotroller* h = Hud()) h->rejectNewUI = false;
    });
  }, false, true, true);
}

// The bound player, the cached fight controller and the escape tween are left out, as they are set
// at run time.
void BattlePlayerUIController::Reflect(engine::FieldVisitor& f) {
  BattleAgentUIController::Reflect(f);
  f("manaBar", manaBar);
  f("experienceBar", experienceBar);
  f("playerLevelText", playerLevelText);
  f("playerGoldText", playerGoldText);
  f("consDisplay", consDisplay);
  f("escapeBar", escapeBar);
  f("escapeBarFill", escapeBarFill);
  f("activeSkillButtonContainer", activeSkillButtonContainer);
  f("activeSkillButtonPool", activeSkillButtonPool);
  f("activeSkillButtonModel", activeSkillButtonModel);
  f("levelUpPlane", levelUpPlane);
  f("propertyPromoteButtons", propertyPromoteButtons);
  f("bagButton", bagButton);
}

}  // namespace Quillmere
