/*
 * Teaches the main player a scroll's skill and reports whether the scroll was spent. Refusals are
 * checked before LearnSkill is called, each with its own HUD message, and success is confirmed by
 * asking the player again afterwards.
 */
#include "model/SkillScroll.h"

#include "battle/BattleAgentController.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "model/Player.h"

namespace Quillmere {

namespace {
void ToastOnHud(const char* text) {
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->expUICtr) em->expUICtr->SetUpSingleTextTintHUD(text);
}
}  // namespace

PropertyChange SkillScroll::UseSkillScroll(bool* tookEffect) {
  // Cleared first, so each early return reports no effect.
  if (tookEffect) *tookEffect = false;
  Player* player = Player::mainPlayer();
  if (!player) return {};
  if (player->CheckSkillFull()) {
    ToastOnHud(kSkillsFullTint);
    return {};
  }
  if (player->CheckSkillHasLearned(skillId)) {
    ToastOnHud(kSkillLearnedTint);
    return {};
  }
  PropertyChange change = player->LearnSkill(skillId);
  if (!player->CheckSkillHasLearned(skillId)) return change;  // no such skill: logged, the scroll is kept
  if (tookEffect) *tookEffect = true;
  BattleAgentController* bac = player->battleAgentCtr();
  // The buttons are rebuilt only during a fight and with a HUD present; otherwise the skill is
  // still learned.
  if (ExploreManager* em = ExploreManager::Instance(); bac && bac->isInFight && em && em->expUICtr)
    em->expUICtr->UpdateActiveSkillButtons();
  return change;
}

}  // namespace Quillmere
