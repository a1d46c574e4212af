#include <cmath>

#include <nlohmann/json.hpp>

#include "explore/Exit.h"
#include "explore/FinalExit.h"
#include "explore/MapMonster.h"
#include "explore/Trap.h"
#include "explore_ui/EnterExitHUD.h"
#include "foundation/CommonData.h"
#include "foundation/SoundManager.h"
#include "model/Monster.h"
#include "tests/explore/FloorFileBuilder.h"
#include "tests/scenario/FloorEventsPlay.h"
#include "words/WordHUD.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Traps and stairs on floors of the shipped data set.
class TrapAndExitEventsTest : public FloorPlayTest {
 protected:
  void GivePlayerHealth(int health) {
    Player* player = Player::mainPlayer();
    player->originalMaxHealth = 1000;
    player->ResetBattleAgentProperties(true);
    player->SetHealth(health);
  }
  int Health() const { return Player::mainPlayer()->health(); }
};

// Hurt taken by the times after the first contact; fire and poison tick at 1, 2 and 3 s,
// a second contact restarts the count.
TEST_F(TrapAndExitEventsTest, TrapsHurtOnceOrThreeTimesASecondApart) {
  ASSERT_TRUE(EnterFloor(0, 0));
  Trap* trap = All<Trap>().at(0);
  struct Case {
    const char* name;
    const char* type;
    std::vector<double> contacts;  // seconds after the start
    std::vector<int> hurtBy;       // at 0.25, 0.75, ... 5.25 s
    bool stealth = false;
  };
  const std::vector<Case> cases = {
      {"thorn", "thornTrap", {0}, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
      {"fire", "fireTrap", {0}, {0, 0, 50, 50, 100, 100, 150, 150, 150, 150, 150}},
      {"poison", "poisonTrap", {0}, {0, 0, 100, 100, 200, 200, 300, 300, 300, 300, 300}},
      {"fire touched again at 1.5 s", "fireTrap", {0, 1.5}, {0, 0, 50, 50, 50, 100, 100, 150, 150, 200, 200}},
      {"poison in stealth", "poisonTrap", {0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trap->InitializeWithAttachedInfo(0, MapAttachedInfoTile(c.type, Cell(trap), {}));
    GivePlayerHealth(1000);
    bp->SetFadeStepsLeft(c.stealth ? 5 : 0);
    double t = 0;
    size_t nextContact = 0;
    for (size_t sample = 0; sample < c.hurtBy.size(); ++sample) {
      const double at = 0.25 + 0.5 * sample;
      while (t < at) {
        if (nextContact < c.contacts.size() && t >= c.contacts[nextContact]) {
          bp->isInEvent = true;
          trap->MapEventTriggered(true, bp);
          EXPECT_FALSE(bp->isInEvent);
          ++nextContact;
        }
        Step();
        t += 1.0 / 30;
      }
      EXPECT_EQ(1000 - Health(), c.hurtBy[sample]) << "at " << at << " s";
      if (std::string(c.type) == "thornTrap") {
        EXPECT_EQ(trap->mapItemRenderer->sprite, at < 0.5 ? trap->thornTrapOnSprite : trap->thornTrapOffSprite);
      }
    }
    EXPECT_FALSE(trap->IsHurting());
  }
}

TEST_F(TrapAndExitEventsTest, ATickThatKillsEndsTheTicks) {
  ASSERT_TRUE(EnterFloor(0, 0));
  Trap* trap = nullptr;
  for (Trap* t : All<Trap>())
    if (t->trapType == TrapType::Poison) trap = t;
  ASSERT_TRUE(trap);
  GivePlayerHealth(40);
  trap->MapEventTriggered(true, bp);
  StepSeconds(0.9);
  EXPECT_EQ(Health(), 40);
  EXPECT_FALSE(bp->isDead);
  StepSeconds(0.2);
  EXPECT_TRUE(bp->isDead);
  EXPECT_EQ(Health(), 0);
  EXPECT_FALSE(trap->IsHurting());
}

// A tick that kills during a walk ends the walk where the player falls: no further step
// is taken and nothing further is entered, and the death goes on to its query, which the
// stand-in declines, back at the last save.
TEST_F(TrapAndExitEventsTest, ADeathByATickDuringAWalkEndsTheWalkAndReachesItsQuery) {
  FloorFileBuilder level(14, 5);
  level.Event("playerStart", 1, 2).Event("poisonTrap", 2, 2).Event("pot", 8, 2);
  WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
  ASSERT_TRUE(EnterFloor(0, 2));
  GivePlayerHealth(40);
  ASSERT_TRUE(bp->MoveToPosition({12, 2, 0}, Gen()->mapWalkableInfoArray));
  ASSERT_TRUE(StepUntil([&] { return bp->isDead; }, 5));
  const float fell = bp->transform()->position().x;
  ASSERT_LT(fell, 7) << "the test wants the death well before the pot";
  StepSeconds(0.4);  // the death animation runs; the query is not up yet
  ASSERT_TRUE(bp->isDead);
  EXPECT_LE(bp->transform()->position().x, std::ceil(fell)) << "a fallen player walked on";
  EXPECT_FALSE(em->expUICtr->wordHUD->gameObject()->activeInHierarchy()) << "a fallen player entered the pot";
  ASSERT_TRUE(StepUntil([&] { return !bp->isDead && em->exploreSceneReady; }, 10)) << "the death never reached its query";
}

// The contact of the walker springs the trap; the walk goes on over it.
TEST_F(TrapAndExitEventsTest, WalkingOntoAThornTrapHurtsWithoutStopping) {
  ASSERT_TRUE(EnterFloor(0, 1));
  GivePlayerHealth(1000);
  Trap* trap = nullptr;
  for (Trap* t : All<Trap>())
    if (!bp->navHelper->FindPath(bp->transform()->position(), t->transform()->position(), Gen()->mapWalkableInfoArray)
             .empty())
      trap = t;
  ASSERT_TRUE(trap);
  ASSERT_TRUE(WalkTo(Cell(trap)));
  EXPECT_EQ(PlayerCell(), Cell(trap));
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_LE(Health(), 950);
}

// Floor index 4 is a boss floor: its stairs are sealed until the boss, paired with their
// cell, is defeated. The return stairs always refuse.
TEST_F(TrapAndExitEventsTest, TheBossSealOnTheStairsLiftsWhenTheBossFalls) {
  ASSERT_TRUE(EnterFloor(4, 4));
  Player::mainPlayer()->mapIndexRecord[5] = 1;
  Exit* exit = nullptr;
  Exit* back = nullptr;
  for (Exit* e : All<Exit>()) (e->exitType == ExitType::ToNextLevel ? exit : back) = e;
  ASSERT_TRUE(exit && back);
  EXPECT_FALSE(exit->isOpen);
  EXPECT_TRUE(exit->sealAnimBoss->activeSelf());
  EXPECT_FLOAT_EQ(exit->sealAnimBoss->transform()->localRotation(), 90);  // "direction" 3

  bp->isInEvent = true;
  exit->EnterMapEvent(bp);
  EXPECT_TRUE(Toasted("这里被一股奇怪的魔力封印着"));
  EXPECT_FALSE(bp->isInEvent);

  bp->isInEvent = true;
  back->EnterMapEvent(bp);
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_TRUE(back->sealAnimReturn->activeSelf());

  MapMonster* boss = nullptr;
  for (auto& m : Gen()->allMonstersInMap)
    if (Monster* agent = m ? m->GetComponent<Monster>() : nullptr; agent && agent->isBoss) boss = m.Get();
  ASSERT_TRUE(boss);
  ASSERT_EQ(engine::Vector2(boss->pairEventPos.x, boss->pairEventPos.y), Cell(exit));
  Gen()->ChangeMapEventStatusAtPosition(boss->pairEventPos);
  EXPECT_TRUE(exit->isOpen);
  EXPECT_FALSE(exit->sealAnimBoss->activeSelf());

  bp->isInEvent = true;
  exit->EnterMapEvent(bp);
  ASSERT_TRUE(TapButton(em->expUICtr->enterExitHUD->enterButton));
  ASSERT_TRUE(StepUntil([&] { return em->exploreSceneReady && Player::mainPlayer()->currentLevelIndex == 5; }, 5));
}

TEST_F(TrapAndExitEventsTest, TheBossSealTurnsWithTheStairs) {
  ASSERT_TRUE(EnterFloor(4, 4));
  Exit* exit = nullptr;
  for (Exit* e : All<Exit>())
    if (e->exitType == ExitType::ToNextLevel) exit = e;
  ASSERT_TRUE(exit);
  const std::pair<const char*, float> cases[] = {{"0", 0}, {"1", 180}, {"2", -90}, {"3", 90}, {"7", 0}};
  for (auto [direction, angle] : cases) {
    SCOPED_TRACE(direction);
    exit->sealAnimBoss->transform()->SetLocalRotation(0);
    exit->InitializeWithAttachedInfo(4, MapAttachedInfoTile("exit", Cell(exit), {KVPair("direction", direction)}));
    EXPECT_FLOAT_EQ(exit->sealAnimBoss->transform()->localRotation(), angle);
  }
}

// The last floor's final exit asks first: cancelled, the player stays, free; confirmed, the
// screen goes black, the music stops, the finished game joins the play records and the
// next run starts from the new-game record, at home.
TEST_F(TrapAndExitEventsTest, TheFinalExitEndsTheGameOnceConfirmed) {
  ASSERT_TRUE(EnterFloor(CommonData::maxLevelIndex, CommonData::maxLevelIndex));
  for (Exit* exit : All<Exit>()) EXPECT_EQ(exit->exitType, ExitType::ToLastLevel);
  ASSERT_EQ(All<FinalExit>().size(), 1u);
  FinalExit* finalExit = All<FinalExit>()[0];
  engine::Handle<ExploreUICotroller> hud(em->expUICtr.Get());
  ASSERT_TRUE(hud->finishGameQueryHUD);

  ASSERT_TRUE(Reach(finalExit));
  EXPECT_TRUE(hud->finishGameQueryHUD->activeSelf());
  EXPECT_TRUE(bp->isInEvent);
  ASSERT_TRUE(TapButton(hud->finishGameCancelButton));
  EXPECT_FALSE(hud->finishGameQueryHUD->activeSelf());
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_FALSE(IsShown("HomeCanvas"));

  Player& player = *Player::mainPlayer();
  player.maxUnlockLevelIndex = CommonData::maxLevelIndex;
  player.totaldefeatMonsterCount = 40;
  player.learnedWordsCountInCurrentExplore = 120;
  player.correctWordsCountInCurrentExplore = 90;
  const size_t records = Data().allPlayRecords().size();
  MapEventsRecord::AddEventTriggeredRecord(Data().mapEventsRecords(), CommonData::maxLevelIndex, {1, 1});
  SoundManager& sound = *GameManager::Instance()->soundManager;
  sound.PlayBgmAudioClip(CommonData::exploreBgmName);
  ASSERT_TRUE(sound.bgmAS->isPlaying());

  ASSERT_TRUE(Reach(finalExit));
  ASSERT_TRUE(TapButton(hud->finishGameConfirmButton));
  EXPECT_FALSE(sound.bgmAS->isPlaying());
  if (hud) {
    EXPECT_TRUE(hud->transitionMask->gameObject()->activeInHierarchy());
  }
  ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !ExploreManager::Instance(); }, 5));

  ASSERT_EQ(Data().allPlayRecords().size(), records + 1);
  const nlohmann::json saved = nlohmann::json::parse(ReadFile(CommonData::playRecordsFilePath()))["Items"];
  ASSERT_EQ(saved.size(), records + 1);
  EXPECT_EQ(saved.back()["finishGame"], true);
  EXPECT_EQ(saved.back()["dieFrom"], "");
  EXPECT_EQ(saved.back()["maxExploreLevel"], 50);
  EXPECT_EQ(saved.back()["evaluatePoint"], 79);
  EXPECT_EQ(saved.back()["evaluateString"], "F");

  // The player loaded at home is the new run's, saved as such.
  Player& next = *Player::mainPlayer();
  EXPECT_TRUE(next.needChooseDifficulty);
  EXPECT_EQ(next.currentLevelIndex, 0);
  EXPECT_EQ(next.totaldefeatMonsterCount, 0);
  EXPECT_EQ(next.learnedWordsCountInCurrentExplore, 0);
  EXPECT_FALSE(Permanent(CommonData::maxLevelIndex, {1, 1}));
}

}  // namespace
}  // namespace testing_support
