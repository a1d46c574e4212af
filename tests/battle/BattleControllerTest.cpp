#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "battle/TriggeredPassiveSkill.h"
#include "tests/model/ModelFixture.h"

using namespace Quillmere;

namespace {

class BattleControllerTest : public testing_support::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    MakePlayer();
    engine::GameObject* body = Make("BattlePlayer", player_->gameObject());
    bp = body->AddComponent<BattlePlayerController>();
    bp->agent = player_;
    bp->boxCollider = body->AddComponent<engine::BoxCollider2D>();
    engine::GameObject* monsterObject = Make("Monster");
    monster = monsterObject->AddComponent<BattleMonsterController>();
    monster->boxCollider = monsterObject->AddComponent<engine::BoxCollider2D>();
  }
  BattlePlayerController* bp = nullptr;
  BattleMonsterController* monster = nullptr;
};

TEST_F(BattleControllerTest, MoveDurationFollowsTheMoveSpeed) {
  struct Case {
    int moveSpeed;
    float seconds;
  };
  for (Case c : std::vector<Case>{{20, 0.35f}, {40, 0.2984f}, {100, 0.2741f}}) {
    SCOPED_TRACE(c.moveSpeed);
    player_->SetMoveSpeed(c.moveSpeed);
    EXPECT_NEAR(bp->moveDuration(), c.seconds, 1e-4f);
  }
  bp->agent = nullptr;
  EXPECT_EQ(bp->moveDuration(), 0.0f);
}

TEST_F(BattleControllerTest, HurtOfZeroCountsAsOneAndHealthStaysInRange) {
  player_->SetMaxHealth(10);
  player_->SetHealth(10);
  bp->AddHurtAndShow(0, HurtType::Physical, MyTowards::Left);
  EXPECT_EQ(player_->health(), 9);
  bp->AddHurtAndShow(50, HurtType::Magical, MyTowards::Left);
  EXPECT_EQ(player_->health(), 0);
  bp->AddHealthGainAndShow(25);
  EXPECT_EQ(player_->health(), 10);
}

TEST_F(BattleControllerTest, HurtTextsFlyAwayFromTheFacing) {
  struct Case {
    std::function<void()> turn;
    MyTowards reversed;
  };
  std::vector<Case> cases = {{[&] { monster->TowardsRight(); }, MyTowards::Left},
                             {[&] { monster->TowardsLeft(); }, MyTowards::Right},
                             {[&] { monster->TowardsUp(); }, MyTowards::Right},
                             {[&] { monster->TowardsDown(); }, MyTowards::Right}};
  for (const Case& c : cases) {
    c.turn();
    SCOPED_TRACE(static_cast<int>(monster->towards));
    EXPECT_EQ(monster->GetReversedTowards(), c.reversed);
  }
  monster->TowardsLeft();
  EXPECT_EQ(monster->GetMonsterBoneTowards(), MyTowards::Left);
  monster->TowardsUp();
  EXPECT_EQ(monster->GetMonsterBoneTowards(), MyTowards::Right);
}

TEST_F(BattleControllerTest, TriggerListsRunInOrderAndForgetARemovedSkillOnlyInAFight) {
  auto* skill = Make("Skill")->AddComponent<TriggeredPassiveSkill>();
  auto* other = Make("Other")->AddComponent<TriggeredPassiveSkill>();
  std::vector<std::string> runs;
  auto record = [&](std::string name) {
    return [&runs, name](BattleAgentController* self, BattleAgentController* enemy) {
      runs.push_back(name + (self ? ":self" : ":none") + (enemy ? ":enemy" : ":none"));
    };
  };
  bp->beforeFightTriggerExcutors = {{skill, record("a")}, {other, record("b")}};
  bp->fightEndTriggerExcutors = {{skill, record("end")}};

  bp->ExcuteBeforeFightSkillCallBacks(monster);
  EXPECT_EQ(runs, (std::vector<std::string>{"a:self:enemy", "b:self:enemy"}));

  bp->RemoveTriggeredSkillExcutor(skill);  // outside a fight: kept
  EXPECT_EQ(bp->beforeFightTriggerExcutors.size(), 2u);
  bp->isInFight = true;
  bp->RemoveTriggeredSkillExcutor(skill);
  ASSERT_EQ(bp->beforeFightTriggerExcutors.size(), 1u);
  EXPECT_EQ(bp->beforeFightTriggerExcutors[0].triggeredSkill, other);
  EXPECT_TRUE(bp->fightEndTriggerExcutors.empty());

  runs.clear();
  bp->ExcuteFightEndCallBacks(nullptr);
  EXPECT_TRUE(runs.empty());
  bp->ClearAllEffectStatesAndSkillCallBacks();
  EXPECT_TRUE(bp->beforeFightTriggerExcutors.empty());
}

TEST_F(BattleControllerTest, AFightStartsOnceWithTheColliderOffAndTheMonsterRevives) {
  monster->attackTriggerExcutors = {{nullptr, nullptr}};
  monster->StartFight(bp);
  EXPECT_TRUE(monster->isInFight);
  EXPECT_FALSE(monster->boxCollider->enabled());
  EXPECT_TRUE(monster->attackTriggerExcutors.empty());

  monster->attackTriggerExcutors = {{nullptr, nullptr}};
  monster->StartFight(bp);  // already fighting: the lists are not rebuilt
  EXPECT_EQ(monster->attackTriggerExcutors.size(), 1u);

  monster->isDead = true;
  monster->SetAlive();
  EXPECT_TRUE(monster->boxCollider->enabled());
  EXPECT_FALSE(monster->isInFight || monster->isDead);

  bp->StartFight(monster);
  EXPECT_TRUE(bp->isInFight);
  EXPECT_FALSE(bp->boxCollider->enabled());
  EXPECT_TRUE(bp->NeedResetAttack());
}

TEST_F(BattleControllerTest, WalkStandInsCallBackOnlyWhenTheyArrive) {
  player_->transform()->SetPosition({3.4f, 5.6f, 0});
  int calls = 0;
  bp->StopMoveAtEndOfCurrentStep([&] { ++calls; });  // no step under way
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(bp->MoveToPosition({4, 5, 0}, {}));

  bp->FixPositionToStandard();
  EXPECT_EQ(bp->singleMoveEndPos, (engine::Vector3{3, 6, 0}));
  EXPECT_EQ(bp->moveDestination, (engine::Vector3{3, 6, 0}));

  bp->ForceMoveToAndStopWhenEnconterWithMapEvent({7, 2, 0}, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(bp->singleMoveEndPos, (engine::Vector3{7, 2, 0}));

  bp->FixPosTo({1, 1, 0}, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  bp->PlayRoleAnim("wait", 0, [&] { ++calls; });  // a loop never ends
  bp->PlayRoleAnim("attack", 1, [&] { ++calls; });
  EXPECT_EQ(calls, 3);
}

TEST_F(BattleControllerTest, StealthEndsWithTheColliderBackOn) {
  bp->boxCollider->SetEnabled(false);
  bp->SetFadeStepsLeft(3);
  EXPECT_EQ(bp->fadeStepsLeft(), 3);
  EXPECT_FALSE(bp->boxCollider->enabled());
  bp->SetFadeStepsLeft(0);
  EXPECT_TRUE(bp->boxCollider->enabled());
}

TEST_F(BattleControllerTest, ThePlayerDiesOnce) {
  bp->isInFight = true;
  bp->AgentDie();
  EXPECT_TRUE(bp->isInEvent);
  EXPECT_FALSE(bp->isInFight);
  bp->isInEvent = false;
  bp->AgentDie();
  EXPECT_FALSE(bp->isInEvent);
}

}  // namespace
