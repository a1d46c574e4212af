/*
 * Steps the player's and the monster's battle controllers through whole fights and single calls,
 * and checks the outcome by health, animation names, texts and trigger lists. A fight test sets
 * both stat blocks, lets the driver enter and start the fight, then advances time in frames of 0.1
 * s. The scripted fight queues its dodge and critical rolls in random_ beforehand, so the order of
 * the draws is part of that scenario. Other tests set enemy links, flags or list entries by hand
 * to reach one rule without a full fight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/DurativeHurt.h"
#include "tests/battle/FightFixture.h"

using namespace Quillmere;

namespace {

class BattleControllerTest : public testing_support::FightTest {
 protected:
  // Asked of the controller on each call, not cached, so a test reads whatever armature the
  // controller currently answers with.
  engine::Armature* PlayerArmature() { return bp->armatureCom(); }
  engine::Armature* MonsterArmature() { return monster->armatureCom(); }
  // Steps frames of 0.1 s until the predicate holds; false after the limit.
  bool StepUntil(const std::function<bool()>& done, double limit = 20) {
    // The predicate is tested before each step, so a condition that already holds costs no frame.
    // The check after the loop covers the last step.
    for (double t = 0; t < limit; t += 0.1) {
      if (done()) return true;
      Step(0.1);
    }
    return done();
  }
};

TEST_F(BattleControllerTest, MoveDurationFollowsTheMoveSpeed) {
  struct Case {
    int moveSpeed;
    float seconds;
  };
  // The time falls ever more slowly as speed grows: 20 to 40 saves about 0.052 s, 40 to 100 only
  // about 0.024 s, so it is not simply inverse to the speed.
  for (Case c : std::vector<Case>{{20, 0.35f}, {40, 0.2984f}, {100, 0.2741f}}) {
    SCOPED_TRACE(c.moveSpeed);
    player_->SetMoveSpeed(c.moveSpeed);
    EXPECT_NEAR(bp->moveDuration(), c.seconds, 1e-4f);
  }
}

TEST_F(BattleControllerTest, HurtTextsAreColouredBySideAndKindAndSkippedWhenDead) {
  engine::GameObject* planes = Make("Planes");
  auto* playerTexts = Make("PlayerTexts", planes)->AddComponent<ExploreTextManager>();
  auto* monsterTexts = Make("MonsterTexts", planes)->AddComponent<ExploreTextManager>();
  // Each UI controller sits on the same object as its text manager, one pair per side, so the two
  // sides' texts can be read apart.
  bp->agentUICtr = playerTexts->gameObject()->AddComponent<BattlePlayerUIController>();
  monster->agentUICtr = monsterTexts->gameObject()->AddComponent<BattleMonsterUIController>();
  SetPlayer({.health = 10});
  // A hurt of 0 is shown as 1, which is why the first expected text reads 1.
  bp->AddHurtAndShow(0, HurtType::Physical, MyTowards::Left);
  bp->AddHurtAndShow(3, HurtType::Magical, MyTowards::Left);
  monster->AddHurtAndShow(2, HurtType::Physical, MyTowards::Right);
  monster->AddHurtAndShow(2, HurtType::Magical, MyTowards::Right);
  bp->AddHealthGainAndShow(1);
  bp->isDead = true;
  // The dead flag suppresses only the text. The earlier blows amount to 4 of the 10 health, so the
  // final health of 0 shows that the 50 was still taken off and stopped at zero.
  bp->AddHurtAndShow(50, HurtType::Physical, MyTowards::Left);
  std::vector<std::string> shown;
  // Player texts are collected before monster texts, so the expected list is grouped by side. Each
  // side keeps its own call order.
  for (auto* m : {playerTexts, monsterTexts})
    for (auto& t : m->hurtTextList) shown.push_back(t->text);
  EXPECT_EQ(shown, (std::vector<std::string>{"<color=red>1</color>", "<color=cyan>3</color>", "<color=white>2</color>",
                                             "<color=lightblue>2</color>"}));
  ASSERT_EQ(playerTexts->tintTextList.size(), 1u);
  EXPECT_EQ(playerTexts->tintTextList[0]->text, "<color=green><size=55>1</size></color>");
  EXPECT_EQ(player_->health(), 0);
}

TEST_F(BattleControllerTest, AnIntervalOfZeroAttacksAgainInTheFrameOfTheHit) {
  SetPlayer({.health = 1000});
  // Both sides have far more health than 30 frames can cost, and the player's attack is 0, so the
  // fight cannot end inside the loop.
  SetMonster({.health = 1000, .attack = 1}, 0);
  driver->EnterFight(monster->transform());
  driver->PlayerAndMonsterStartFight();
  int hits = 0;
  for (int frame = 0; frame < 30; ++frame) {
    int before = player_->health();
    Step(0.1);
    // Only frames in which a hit landed are judged. In such a frame the next attack must already
    // have begun, at time zero exactly.
    if (player_->health() == before) continue;
    ++hits;
    EXPECT_EQ(MonsterArmature()->lastAnimationName(), "attack");
    EXPECT_EQ(MonsterArmature()->currentTime(), 0.0f);
  }
  // The hit comes 0.3 s into the attack, so 3 s hold about ten hits. Eight leaves room for frame
  // rounding.
  EXPECT_GE(hits, 8);
}

TEST_F(BattleControllerTest, TheAttackWaitFollowsTheTimeScaleAtItsStartAndNeverHangs) {
  SetPlayer({.health = 100});
  // A scale of 0 would stretch the wait without end, so the setter raises it to the minimum.
  bp->SetRoleAnimTimeScale(0);
  EXPECT_FLOAT_EQ(bp->GetRoleAnimTimeScaler(), BattleAgentController::kMinRoleAnimTimeScale);
  bp->SetRoleAnimTimeScale(0.5f);
  auto wait = engine::StartRoutine(bp, bp->InvokeAttack(bp->normalAttack.Get()));
  bp->SetRoleAnimTimeScale(1);  // a change during the wait does not count
  int frames = 0;
  // The cap of 100 frames turns a wait that never finishes into a failed expectation instead of an
  // endless loop.
  while (wait.IsRunning() && frames < 100) {
    Step(0.1);
    ++frames;
  }
  // Had the later scale of 1 counted from the start, the wait would be near 1.1 s, far outside the
  // tolerance of one and a half frames.
  EXPECT_NEAR(frames * 0.1, 2.2, 0.15);  // 1.1 s over 0.5
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "attack_default");
}

// A scripted fight: the player (attack 30, critical chance one half) against a monster
// (60 health, armour 50, dodge one half, attack 20 every 1.5 s), the draws scripted.
TEST_F(BattleControllerTest, AScriptedFightEndsInAWinReachingTheDriver) {
  std::vector<std::string> log;
  // The recorders are attached before the fight starts because the trigger lists are filled from
  // the attached skills.
  Recorder(player_, "player", &log);
  Recorder(monsterAgent, "monster", &log);
  SetPlayer({.health = 100, .attack = 30, .crit = 0.5f});
  SetMonster({.health = 60, .attack = 20, .armor = 50, .dodge = 0.5f}, 1.5f);
  monsterAgent->rewardGold = 7;
  // Strikes: player crit 30; monster 20; player dodged; monster 20; player 20; monster 20; player 20.
  for (int d : {60, 10, 99, 99, 20, 99, 99, 99, 99, 99, 99, 99, 99}) random_->PushInt(d);
  std::vector<std::string> healths;
  auto note = [&] { healths.push_back(std::to_string(player_->health()) + "/" + std::to_string(monsterAgent->health())); };

  driver->EnterFight(monster->transform());
  driver->PlayerAndMonsterStartFight();
  EXPECT_TRUE(bp->isInFight && monster->isInFight);
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "attack_default");
  // The player strikes first; the monster's opening attack starts a little later, so the log
  // always begins with a player strike.
  EXPECT_NE(MonsterArmature()->lastAnimationName(), "attack");
  StepSeconds(0.35, 0.1);
  EXPECT_EQ(MonsterArmature()->lastAnimationName(), "attack");  // 0.3 s after the start
  note();
  ASSERT_TRUE(StepUntil([&] { return !bp->isInFight; }));
  note();

  // Armour 50 cuts 30 to 30 x 100 / 150 = 20, and the critical hit makes it 30, leaving 60 - 30 =
  // 30. Two more hits of 20 bring the monster to 0, while three monster hits leave the player 100
  // - 60 = 40.
  EXPECT_EQ(healths, (std::vector<std::string>{"100/30", "40/0"}));
  const std::vector<std::string> strike = {"attack", "beAttacked", "hit", "beHit"};
  std::vector<std::string> expected = {"player:before", "monster:before"};
  auto add = [&](const char* a, const char* b, bool landed) {
    expected.push_back(std::string(a) + ":attack");
    expected.push_back(std::string(b) + ":beAttacked");
    // A dodged strike still runs the attacker's attack list and the target's beAttacked list, but
    // neither hit list.
    if (!landed) return;
    expected.push_back(std::string(a) + ":hit");
    expected.push_back(std::string(b) + ":beHit");
  };
  add("player", "monster", true);
  add("monster", "player", true);
  add("player", "monster", false);
  add("monster", "player", true);
  add("player", "monster", true);
  add("monster", "player", true);
  add("player", "monster", true);
  // The end lists run once per side, the winner's first here.
  expected.push_back("player:end");
  expected.push_back("monster:end");
  EXPECT_EQ(log, expected);

  EXPECT_TRUE(monster->isDead);
  EXPECT_FALSE(monster->isInFight);
  EXPECT_EQ(player_->totalGold, 7);
  // The lists are emptied with the fight, so entries do not carry over into the next one.
  EXPECT_TRUE(bp->beforeFightTriggerExcutors.empty() && monster->hitTriggerExcutors.empty());
  // Longer than the 0.8 s death animation, so what follows the death has had time to happen.
  StepSeconds(1.5, 0.1);
  EXPECT_EQ(MonsterArmature()->lastAnimationName(), "death");
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "wait");
  EXPECT_FALSE(monster->enemy);
  EXPECT_TRUE(bp->boxCollider->enabled());
}

TEST_F(BattleControllerTest, AStrongMonsterWinsAndThePlayerDiesIntoTheLossStep) {
  SetPlayer({.health = 100, .attack = 5});
  SetMonster({.health = 500, .attack = 150});
  driver->EnterFight(monster->transform());
  driver->PlayerAndMonsterStartFight();
  // One blow of 150 exceeds the player's 100 health, so the first monster hit decides the fight.
  ASSERT_TRUE(StepUntil([&] { return bp->isDead; }));
  EXPECT_FALSE(bp->isInFight);
  EXPECT_FALSE(monster->isInFight);
  // The player's death ends the fight for both sides, but only the loser is marked dead.
  EXPECT_FALSE(monster->isDead);
  EXPECT_TRUE(bp->isInEvent);
  StepSeconds(2, 0.1);
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "death");
  EXPECT_EQ(MonsterArmature()->lastAnimationName(), "wait");
  EXPECT_FALSE(bp->enemy);
  bp->PlayRoleAnim("wait", 0, nullptr);  // a dead agent only plays "death"
  EXPECT_TRUE(bp->isIdle);
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "death");
}

TEST_F(BattleControllerTest, ABlowLeavingBothAtZeroGoesToTheStriker) {
  SetPlayer({.health = 20, .attack = 100});
  SetMonster({.health = 20, .attack = 100});
  // The links and flags that a started fight would have are set by hand, so CheckFightEnd can be
  // called on a chosen side with both healths at zero.
  bp->SetEnemy(monster);
  monster->SetEnemy(bp);
  bp->isInFight = monster->isInFight = true;
  player_->SetHealth(0);
  monsterAgent->SetHealth(0);
  // The caller counts as the striker: its opponent's zero health is judged first, so the monster
  // survives although its own health is 0.
  EXPECT_TRUE(monster->CheckFightEnd());
  EXPECT_TRUE(bp->isDead);
  EXPECT_FALSE(monster->isDead);
}

TEST_F(BattleControllerTest, AWeaponChangedMidFightRearmsAfterFourTenthsWithItsAnimations) {
  SetPlayer({.health = 100, .attack = 1});
  SetMonster({.health = 1000});
  driver->EnterFight(monster->transform());
  driver->PlayerAndMonsterStartFight();
  Step(0.1);
  auto sword = MakePiece(EquipmentType::Weapon);
  sword->weaponType = WeaponType::Sword;
  // The swap happens 0.1 s into the first attack, before its hit at 0.3 s, and switches at once to
  // the sword's interval animation.
  player_->EquipEquipment(sword, 0);
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "interval_sword");
  // Three frames stay short of the 0.4 s wait and two more pass it, so the new attack is seen to
  // begin between 0.3 s and 0.5 s.
  Step(0.1, 3);
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "interval_sword");
  Step(0.1, 2);
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "attack_sword");
  int before = monsterAgent->health();
  // The sword's hit comes 0.25 s into its attack, so four frames are enough for exactly one hit.
  Step(0.1, 4);
  EXPECT_EQ(monsterAgent->health(), before - 1);  // its hit applies the normal attack
}

TEST_F(BattleControllerTest, AnOpponentSentAwayMidFightEndsItCleanly) {
  SetPlayer({.health = 100, .attack = 1});
  SetMonster({.health = 1000, .attack = 1});
  driver->EnterFight(monster->transform());
  driver->PlayerAndMonsterStartFight();
  StepSeconds(0.5, 0.1);
  // Switching the object off stands for the opponent leaving; a single frame must be enough for
  // the player to let go of it.
  monster->gameObject()->SetActive(false);
  Step(0.1);
  EXPECT_FALSE(bp->isInFight);
  EXPECT_FALSE(bp->enemy);
  EXPECT_TRUE(bp->boxCollider->enabled());
  int health = player_->health();
  // Three seconds cover several attack intervals, so a strike still pending from either side would
  // show up as lost health or an attack animation.
  StepSeconds(3, 0.1);
  EXPECT_EQ(player_->health(), health);
  EXPECT_EQ(PlayerArmature()->lastAnimationName(), "wait");
}

TEST_F(BattleControllerTest, DamageOverTimeAfterAnEscapeKillsThePlayerButNeverWinsForTheMonster) {
  SetPlayer({.health = 20});
  SetMonster({.health = 20});
  auto* bleed = Make("Bleed")->AddComponent<DurativeHurt>();
  bleed->duration = 3;
  bleed->triggerProbability = 1;
  bleed->extraHurtBase = 10;
  // The player escaped: neither side is fighting, the player has no enemy.
  monster->SetEnemy(bp);
  bleed->HitTriggerCallBack(monster, bp);
  // Ticks come at once and then each second, so two of 10 have used up the 20 health after 1.05 s.
  StepSeconds(1.05, 0.1);
  EXPECT_TRUE(bp->isDead);

  bleed->HitTriggerCallBack(bp, monster);
  StepSeconds(1.05, 0.1);
  EXPECT_EQ(monsterAgent->health(), 0);
  // The monster also reaches zero, but with no fight running this neither marks it dead nor counts
  // as a win.
  EXPECT_FALSE(monster->isDead);
}

TEST_F(BattleControllerTest, TriggerListsRunByIndexAndForgetARemovedSkillOnlyInAFight) {
  auto* skill = Make("Skill")->AddComponent<TriggeredPassiveSkill>();
  skill->hitTrigger = skill->fightEndTrigger = true;
  auto* other = Make("Other")->AddComponent<TriggeredPassiveSkill>();
  other->hitTrigger = true;
  auto* none = Make("None")->AddComponent<TriggeredPassiveSkill>();
  player_->attachedTriggeredSkills = {skill, other, none};
  // Lists are filled by the skills' trigger flags in attachment order. The third skill has no flag
  // set and enters neither list checked for size.
  bp->InitTriggeredPassiveSkillCallBacks(bp, monster);
  ASSERT_EQ(bp->hitTriggerExcutors.size(), 2u);
  EXPECT_EQ(bp->hitTriggerExcutors[0].triggeredSkill, skill);
  EXPECT_EQ(bp->hitTriggerExcutors[1].triggeredSkill, other);
  EXPECT_EQ(bp->fightEndTriggerExcutors.size(), 1u);
  EXPECT_TRUE(bp->beforeFightTriggerExcutors.empty());

  // An entry added while the list runs still runs; the length is read before each entry.
  int runs = 0;
  bp->beforeFightTriggerExcutors.emplace_back(skill, [&](BattleAgentController* self, BattleAgentController* enemy) {
    EXPECT_EQ(self, bp);
    EXPECT_EQ(enemy, monster);
    // Adding an entry may move the vector's storage, so the loop must go by index and hold no
    // iterator. The first run counts 1 and adds the second entry, which makes it 2.
    if (++runs == 1) bp->beforeFightTriggerExcutors.emplace_back(other, [&](auto*, auto*) { ++runs; });
  });
  bp->ExcuteBeforeFightSkillCallBacks(monster);
  EXPECT_EQ(runs, 2);

  bp->RemoveTriggeredSkillExcutor(skill);  // outside a fight: kept
  EXPECT_EQ(bp->hitTriggerExcutors.size(), 2u);
  bp->isInFight = true;
  bp->RemoveTriggeredSkillExcutor(skill);
  ASSERT_EQ(bp->hitTriggerExcutors.size(), 1u);
  EXPECT_EQ(bp->hitTriggerExcutors[0].triggeredSkill, other);
  EXPECT_TRUE(bp->fightEndTriggerExcutors.empty());
  // Removal clears the skill from the hit and fight-end lists but leaves the before-fight list
  // alone, so both of its entries remain.
  EXPECT_EQ(bp->beforeFightTriggerExcutors.size(), 2u);
}

TEST_F(BattleControllerTest, FacingAndTheReversedSide) {
  struct Case {
    std::function<void()> turn;
    MyTowards reversed, bone;
  };
  // The order matters: up and down come after left, so the mirroring they keep is the left one.
  std::vector<Case> cases = {{[&] { monster->TowardsRight(); }, MyTowards::Left, MyTowards::Right},
                             {[&] { monster->TowardsLeft(); }, MyTowards::Right, MyTowards::Left},
                             {[&] { monster->TowardsUp(); }, MyTowards::Right, MyTowards::Left},
                             {[&] { monster->TowardsDown(); }, MyTowards::Right, MyTowards::Left}};
  for (const Case& c : cases) {
    c.turn();
    SCOPED_TRACE(static_cast<int>(monster->towards));
    EXPECT_EQ(monster->GetReversedTowards(), c.reversed);
    EXPECT_EQ(monster->GetMonsterBoneTowards(), c.bone);  // up and down keep the mirroring
  }
}

TEST_F(BattleControllerTest, RoleAnimationsFollowTheWeaponAndTheFacing) {
  auto axe = MakePiece(EquipmentType::Weapon);
  axe->weaponType = WeaponType::Axe;
  // The axe is put straight into slot 0, so only the name lookup is tested and no equip step runs.
  player_->allEquipedEquipments[0] = axe;
  struct Case {
    MyTowards towards;
    const char* name;
    const char* adapted;
  };
  // A foreign weapon suffix is replaced by the current one. The physical skill is renamed only
  // when facing sideways, while the interval takes the suffix even facing down. Names without a
  // weapon form pass through unchanged.
  for (Case c : std::vector<Case>{{MyTowards::Right, "attack", "attack_axe"},
                                  {MyTowards::Right, "attack_sword", "attack_axe"},
                                  {MyTowards::Left, "physical_skill", "skill1_axe"},
                                  {MyTowards::Up, "physical_skill", "physical_skill"},
                                  {MyTowards::Down, "interval", "interval_axe"},
                                  {MyTowards::Right, "wait", "wait"},
                                  {MyTowards::Right, "run", "run"}}) {
    SCOPED_TRACE(c.name);
    bp->towards = c.towards;
    EXPECT_EQ(bp->RoleAnimNameAdapt(c.name), c.adapted);
  }
}

TEST_F(BattleControllerTest, StealthShowsItsCountAndEndsWithTheColliderBackOn) {
  bp->SetFadeStepsLeft(3);
  EXPECT_EQ(bp->fadeStepsLeft(), 3);
  // The collider stays off while steps are left; reaching 0 is what turns it on again.
  EXPECT_FALSE(bp->boxCollider->enabled());
  bp->SetFadeStepsLeft(0);
  EXPECT_TRUE(bp->boxCollider->enabled());
}

}  // namespace
