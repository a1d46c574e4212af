/*
 * Runs the player's escape in two stages. Using the skill stops the player's fight and hands a
 * callback to whichever escape bar exists; when that callback runs, EscapeStep grants stealth,
 * clears the skill changes of both sides and gives the map back to exploration. Between the stages
 * isInEscaping stays set and the fighters are held only through handles.
 */
#include "battle/Taozu.h"

#include <algorithm>

#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/SkillMath.h"
#include "explore/ExploreManager.h"
#include "explore/MapWalkableEvent.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"

namespace Quillmere {

using namespace skill_math;

namespace {

// The escape leaves no fight's skill changes behind: no fight-end step runs for it.
void DropSkillChanges(BattleAgentController* c) {
  if (!c || !c->agent) return;
  c->agent->ClearPropertyChangesFromSkill();
  c->agent->ResetBattleAgentProperties(false);
}

}  // namespace

void Taozu::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  auto* player = dynamic_cast<BattlePlayerController*>(self);
  if (!player) return;
  // This clears the totals when the escape begins; EscapeStep clears them again for changes made
  // while the bar fills.
  if (player->agent) player->agent->ClearPropertyChangesFromSkill();
  player->QuitFight();
  player->isInEscaping = true;
  engine::Handle<BattlePlayerController> p(player);
  engine::Handle<BattleAgentController> monster(enemy);
  // The step count is fixed at the time of use: a base of 5 and a gain of 1 give 8 steps at level
  // 3.
  const int steps = fixFadeStep + skillLevel * fadeStepGainBase;
  const std::string effect = selfEffectAnimName;
  // The callback may run after either object is gone: a lost player makes it do nothing, a lost
  // monster reaches EscapeStep as null. It captures values and not this, so it does not depend on
  // the skill surviving.
  CallBack step = [p, monster, steps, effect] {
    if (p) EscapeStep(p.Get(), monster.Get(), steps, effect);
  };
  // The exploration HUD's bar comes first, then the fight UI's; with neither, the escape completes
  // at once.
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->expUICtr)
    em->expUICtr->ShowEscapeBar(escapeTime, step);
  else if (player->bpUICtr)
    player->bpUICtr->EscapeDisplay(escapeTime, step);
  else
    step();
}

void Taozu::EscapeStep(BattlePlayerController* player, BattleAgentController* monster, int fadeSteps,
                       const std::string& stealthEffect) {
  if (!player || !player->agent || player->agent->health() <= 0) return;
  // This must read the old count before the next line raises it: a player already in stealth has
  // the loop running and needs no second one.
  if (player->fadeStepsLeft() == 0) PlayLooping(player, stealthEffect);
  // Stealth is never shortened or added up: 10 steps left against 8 new ones stay 10.
  player->SetFadeStepsLeft(std::max(player->fadeStepsLeft(), fadeSteps));
  if (monster) {
    if (monster->agent) monster->agent->ClearPropertyChangesFromSkill();
    monster->QuitFight();
  }
  DropSkillChanges(player);
  ExploreManager* em = ExploreManager::Instance();
  if (em) {
    em->EnableExploreInteractivity();
    em->currentEnteredMapEvent = nullptr;
  }
  player->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  player->escapeFromFight = true;
  player->isInEscaping = false;
  player->enemy = nullptr;
  player->FixPositionToStandard();
  if (em) em->MapWalkableEventsStartAction();
  // Only a monster that is also a walking map event is sent wandering again, and one already
  // moving gets no second delayed move.
  if (auto* walker = monster ? monster->GetComponent<MapWalkableEvent>() : nullptr) {
    walker->RefreshWalkableInfoWhenQuit(monster->isDead);
    if (!walker->isInMoving) walker->QuitFightAndDelayMove(5);
  }
  if (em && em->expUICtr) em->expUICtr->QuitFight();
}

std::string Taozu::GetDisplayDescription() const {
  return FillText("使用后在1秒后可以脱离战斗，并在<color=white>(技能等级×1+5)</color><color=red>{0}</color>步内处于隐身状态",
                  {Whole(fixFadeStep + skillLevel * fadeStepGainBase)});
}

void Taozu::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("escapeTime", escapeTime);
  f("fixFadeStep", fixFadeStep);
  f("fadeStepGainBase", fadeStepGainBase);
}

}  // namespace Quillmere
