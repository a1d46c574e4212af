/*
 * Keeps the status plane in step with one monster at a time: binding fills the name, health bar
 * and numbers, and later updates animate the bar and rewrite the numbers.
 */
#include "battle/BattleMonsterUIController.h"

#include <string>

#include "model/Monster.h"

namespace Quillmere {

void BattleMonsterUIController::SetUpMonsterStatusPlane(Monster* shown) {
  monster = shown;
  if (monsterStatusPlane) monsterStatusPlane->SetActive(true);
  if (!shown) return;
  if (monsterNameText) monsterNameText->SetText(shown->agentName);
  if (healthBar) healthBar->InitVyrFillBar(shown->maxHealth(), shown->health());
  ShowProperties();
}

void BattleMonsterUIController::UpdateAgentStatusPlane() {
  // ShowProperties reads the monster without a check, so an unbound plane has to stop here.
  if (!monster) return;
  UpdateHealthBarAnim(monster.Get());
  ShowProperties();
}

void BattleMonsterUIController::ShowProperties() {
  const Monster* m = monster.Get();
  // A label left unassigned is skipped.
  auto show = [](engine::Handle<engine::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
  };
  show(attackText, m->attack());
  show(magicAttackText, m->magicAttack());
  show(armorText, m->armor());
  show(magicResistText, m->magicResist());
}

// The bound monster is left out, since SetUpMonsterStatusPlane sets it at run time.
void BattleMonsterUIController::Reflect(engine::FieldVisitor& f) {
  BattleAgentUIController::Reflect(f);
  f("monsterNameText", monsterNameText);
  f("monsterStatusPlane", monsterStatusPlane);
  f("attackText", attackText);
  f("magicAttackText", magicAttackText);
  f("armorText", armorText);
  f("magicResistText", magicResistText);
}

}  // namespace Quillmere
