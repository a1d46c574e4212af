/*
 * Switches a monster's alert outline and its edge collider on and off, and passes the player's
 * contact with that edge on to the monster. InitializeAlertArea fills in the parts that are not
 * yet set; every later use checks for a part that was not found.
 */
#include "explore/MonsterAlertArea.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/GameObject.h"
#include "explore/MapMonster.h"

namespace Quillmere {

void MonsterAlertArea::InitializeAlertArea() {
  if (!alertAreaTint) alertAreaTint = GetComponent<engine::Armature>();
  if (!mr)
    if (engine::GameObject* detect = gameObject()->FindChild("detect")) mr = detect->GetComponent<engine::Renderable>();
  if (!ec2D) ec2D = GetComponent<engine::EdgeCollider2D>();
  if (alertAreaTint) alertAreaTint->timeScale = 0.2f;
  if (ec2D) ec2D->SetEnabled(false);
}

void MonsterAlertArea::ShowAlerAreaTint() {
  if (mr) mr->SetEnabled(true);
  if (alertAreaTint) {
    alertAreaTint->SetEnabled(true);
    if (alertAreaTint->armatureData) alertAreaTint->Play("default", 0);
  }
  if (ec2D) ec2D->SetEnabled(true);
}

void MonsterAlertArea::HideAlertAreaTint() {
  if (alertAreaTint) alertAreaTint->SetEnabled(false);
  if (mr) mr->SetEnabled(false);
  if (ec2D) ec2D->SetEnabled(false);
}

// Ends the sensing but leaves the outline as it is, unlike HideAlertAreaTint.
void MonsterAlertArea::DisableAlertDetect() {
  if (ec2D) ec2D->SetEnabled(false);
}

void MonsterAlertArea::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !mapMonster) return;
  auto* bp = other->GetComponent<BattlePlayerController>();
  if (!bp || bp->isInEvent || bp->isInFight) return;
  // Set before DetectPlayer, because MapEventTriggered reads it: when false, the player would be
  // told to strike first.
  mapMonster->isReadyToFight = true;
  mapMonster->DetectPlayer(bp);
}

void MonsterAlertArea::Reflect(engine::FieldVisitor& f) {
  f("mapMonster", mapMonster);
  f("alertAreaTint", alertAreaTint);
  f("mr", mr);
  f("ec2D", ec2D);
}

}  // namespace Quillmere
