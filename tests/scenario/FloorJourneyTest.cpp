#include <cmath>
#include <set>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "explore/EffectAnim.h"
#include "explore/Exit.h"
#include "explore/MapMonster.h"
#include "explore/NavigationHelper.h"
#include "explore_ui/EnterExitHUD.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/DataHandler.h"
#include "model/Monster.h"
#include "model/PlayerData.h"
#include "tests/explore/FloorFileBuilder.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"
#include "tests/scenario/StartUpFixture.h"
#include "words/LearningInfo.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// The game played by taps on the real data set: a floor from home to its stairs and the
// next floor, kept over a restart; a win that levels the player up; a save point; the
// last floor.
class FloorJourneyTest : public FloorTest {
 protected:
  static BattlePlayerController* Bp() { return ExploreManager::Instance()->battlePlayerCtr.Get(); }
  static engine::Vector3 Cell(engine::Component* c) {
    engine::Vector3 p = c->transform()->position();
    return {std::nearbyint(p.x), std::nearbyint(p.y), 0};
  }
  // The cells holding a map event other than a trap: the player's taps must not lead it
  // over one on the way.
  std::set<std::pair<int, int>> EventCells() {
    std::set<std::pair<int, int>> cells;
    for (MapEvent* e : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<MapEvent>()) {
      if (Gen()->mapWalkableInfoArray[int(Cell(e).x)][int(Cell(e).y)] == 1) continue;  // traps
      cells.insert({int(Cell(e).x), int(Cell(e).y)});
    }
    for (auto& m : Gen()->allMonstersInMap)
      if (m) cells.insert({int(Cell(m.Get()).x), int(Cell(m.Get()).y)});
    return cells;
  }
  // The player's path to the target on the walk grid, when it passes no other event.
  bool CleanPathTo(engine::Vector3 target) {
    auto path = Bp()->navHelper->FindPath(Cell(Bp()), target, Gen()->mapWalkableInfoArray);
    if (path.empty()) return false;
    const auto events = EventCells();
    for (size_t i = 1; i + 1 < path.size(); ++i)
      if (events.count({int(std::nearbyint(path[i].x)), int(std::nearbyint(path[i].y))})) return false;
    return true;
  }
  Exit* NextExit() {
    for (Exit* e : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Exit>())
      if (e->exitType == ExitType::ToNextLevel) return e;
    return nullptr;
  }
  // A level file whose monsters and stairs the player reaches from its start over no door
  // or other event.
  int OpenLevelFile() {
    for (int mapIndex = 0; mapIndex < 49; ++mapIndex) {
      if (!Enter(0, mapIndex)) return -1;
      Exit* exit = NextExit();
      bool open = exit && exit->isOpen && !Gen()->allMonstersInMap.empty() && CleanPathTo(Cell(exit));
      for (auto& m : Gen()->allMonstersInMap) open = open && CleanPathTo(Cell(m.Get()));
      if (open) return mapIndex;
    }
    return -1;
  }
  bool TapButton(engine::Button* button) {
    auto* rt = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !button->gameObject()->activeInHierarchy()) return false;
    Tap(rt->worldRect().center());
    return true;
  }
  static bool Ready() {
    ExploreManager* em = ExploreManager::Instance();
    return em && em->exploreSceneReady && engine::Time::timeScale() == 1;
  }
};

TEST_F(FloorJourneyTest, FloorZeroIsPlayedByTapsFromHomeToTheNextFloorAndKeptOverARestart) {
  const int mapIndex = OpenLevelFile();
  ASSERT_GE(mapIndex, 0) << "no level file with its monsters and stairs in the open";
  // Home again, as a player who left exploration: the floor is then entered a second time.
  ExploreManager::Instance()->QuitExploreScene();
  ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !ExploreManager::Instance(); }, 5));

  Player* player = Player::mainPlayer();
  player->currentLevelIndex = 0;
  player->InitializeMapIndex();  // the floor order of a new run, with floor 0 seeded
  player->mapIndexRecord.at(0) = mapIndex;
  SetFighter(*player, 5000, 400);
  ASSERT_TRUE(TapUI("CanvasContainer/HomeCanvas/ExploreButton"));
  ASSERT_TRUE(StepUntil([&] { return Ready(); }, 10));
  ASSERT_EQ(player->GetMapIndex(), mapIndex);
  const int defeatedBefore = player->totaldefeatMonsterCount;
  const size_t monsters = Gen()->allMonstersInMap.size();

  // Each monster in turn: a tap on it walks the player there, into the fight, to a win.
  for (int round = 0; !Gen()->allMonstersInMap.empty() && round < 40; ++round) {
    MapMonster* target = nullptr;
    for (auto& m : Gen()->allMonstersInMap)
      if (m && !m->baCtr()->isDead && CleanPathTo(Cell(m.Get()))) target = m.Get();
    if (!target) {
      StepSeconds(1);  // a wanderer in the way moves on
      continue;
    }
    TapWorld(target->transform()->position());
    StepUntil([&] { return Bp()->isInFight; }, 8);
    ASSERT_TRUE(StepUntil([&] { return !Bp()->isInFight && !Bp()->isInEvent && Ready(); }, 30));
    ASSERT_GT(player->health(), 0);
  }
  ASSERT_TRUE(Gen()->allMonstersInMap.empty());
  EXPECT_EQ(player->totaldefeatMonsterCount, defeatedBefore + static_cast<int>(monsters));
  StepSeconds(1.5);  // the last death animation

  // The stairs: the walk, the query, its enter button, the next floor.
  Exit* exit = NextExit();
  ASSERT_TRUE(exit);
  TapWorld(exit->transform()->position());
  EnterExitHUD* query = ExploreManager::Instance()->expUICtr->enterExitHUD.Get();
  ASSERT_TRUE(query);
  ASSERT_TRUE(StepUntil([&] { return query->enterButton && query->enterButton->gameObject()->activeInHierarchy(); }, 20));
  ASSERT_TRUE(TapButton(query->enterButton.Get()));
  ASSERT_TRUE(StepUntil([&] { return player->currentLevelIndex == 1 && Ready(); }, 10));
  EXPECT_EQ(player->maxUnlockLevelIndex, 1);
  const int gold = player->totalGold, defeated = player->totaldefeatMonsterCount;

  Restart();
  ASSERT_TRUE(BootToHome());
  player = Player::mainPlayer();
  EXPECT_EQ(player->currentLevelIndex, 1);
  EXPECT_EQ(player->maxUnlockLevelIndex, 1);
  EXPECT_EQ(player->totalGold, gold);
  EXPECT_EQ(player->totaldefeatMonsterCount, defeated);
  EXPECT_EQ(player->mapIndexRecord.at(0), mapIndex);
  const int nextMapIndex = player->mapIndexRecord.at(1);
  ASSERT_TRUE(TapUI("CanvasContainer/HomeCanvas/ExploreButton"));
  ASSERT_TRUE(StepUntil([&] { return Ready(); }, 10)) << "the kept floor opens again";
  EXPECT_EQ(Player::mainPlayer()->currentLevelIndex, 1);
  EXPECT_EQ(Player::mainPlayer()->GetMapIndex(), nextMapIndex);
}

// A win that levels the player up: the effect, the map blocked until a property is
// chosen on the level-up plane, whose button gives input back.
TEST_F(FloorJourneyTest, AWinThatLevelsThePlayerUpHoldsTheMapUntilAPropertyIsChosen) {
  FloorFileBuilder level(9, 5);
  level.Event("playerStart", 2, 2).Event("monster", 4, 2, {{"canMove", "false"}});
  WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
  ExploreManager* em = Enter(0, 2);
  ASSERT_TRUE(em && StepUntil([&] { return Ready(); }, 5));
  Player* player = Player::mainPlayer();
  MapMonster* m = Gen()->allMonstersInMap.at(0).Get();
  SetFighter(*player, 5000, 400);
  SetFighter(*m->GetComponent<Monster>(), 50, 1);
  m->GetComponent<Monster>()->rewardExperience = 10;
  player->experience = player->upgradeExprience() - 1;
  const int levelBefore = player->agentLevel;
  TapWorld(m->transform()->position());
  ASSERT_TRUE(StepUntil([&] { return Gen()->allMonstersInMap.empty(); }, 20));
  EXPECT_EQ(player->agentLevel, levelBefore + 1);
  bool effect = false;
  for (auto* e : em->battlePlayerCtr->gameObject()->GetComponentsInChildren<EffectAnim>())
    effect = effect || e->effectName == CommonData::levelUpEffectName;
  EXPECT_TRUE(effect) << "the level-up effect";

  BattlePlayerUIController* plane = em->expUICtr->bpUICtr.Get();
  ASSERT_TRUE(plane && plane->levelUpPlane && plane->levelUpPlane->activeInHierarchy());
  ASSERT_TRUE(em->expUICtr->exploreMask->activeSelf()) << "map taps blocked";
  TapWorld({7, 2, 0});
  StepSeconds(1);
  EXPECT_EQ(Cell(Bp()), (engine::Vector3{3, 2, 0})) << "no walk while the plane is up";
  const int maxHealth = player->maxHealth();
  ASSERT_FALSE(plane->propertyPromoteButtons.empty());
  ASSERT_TRUE(TapButton(plane->propertyPromoteButtons[0].Get()));
  EXPECT_EQ(player->maxHealth(), maxHealth + 20);
  EXPECT_FALSE(plane->levelUpPlane->activeSelf());
  EXPECT_FALSE(em->expUICtr->exploreMask->activeSelf()) << "input given back";
  TapWorld({7, 2, 0});
  EXPECT_TRUE(StepUntil([&] { return Cell(Bp()) == engine::Vector3{7, 2, 0}; }, 5));
}

// A save point with an answer pending: the answer is written with the records, and the
// hint's close gives input back.
TEST_F(FloorJourneyTest, ASavePointWritesTheAnswersAndTheRecords) {
  FloorFileBuilder level(9, 5);
  level.Event("playerStart", 2, 2).Event("savePoint", 5, 2);
  WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
  ExploreManager* em = Enter(0, 2);
  ASSERT_TRUE(em && StepUntil([&] { return Ready(); }, 5));
  Player* player = Player::mainPlayer();
  player->canSave = true;
  player->totalGold = 777;
  VyrWord word;
  word.wordId = 3;
  auto shared = em->FloorWord(word);
  shared->learnedTimes = 6;
  em->RecordWord(shared, true);
  TapWorld({7, 2, 0});  // over the save point on the way
  ASSERT_TRUE(StepUntil([&] { return em->correctWordList.empty(); }, 5)) << "the answers written at the save";
  ASSERT_TRUE(StepUntil([&] { return Ready() && !em->expUICtr->fullMask->activeSelf(); }, 5));
  auto saved = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->totalGold, 777);
  EXPECT_EQ(RunSql(CommonData::dataBaseFilePath(), "SELECT learnedTimes FROM " +
                                                       LearningInfo::Instance()->GetCurrentLearningWordsTabelName() +
                                                       " WHERE wordId=3"),
            std::vector<std::string>{"6"});
}

// The last floor: the HUD's bars go and the closing chapter opens over the map.
TEST_F(FloorJourneyTest, TheLastFloorOpensTheClosingChapterOverTheMap) {
  ExploreManager* em = Enter(CommonData::maxLevelIndex, 3);
  ASSERT_TRUE(em);
  ASSERT_TRUE(StepUntil([] { return IsShown("FinalChapterCanvas"); }, 5));
  EXPECT_TRUE(IsShown("ExploreCanvas")) << "kept behind it";
  EXPECT_FALSE(em->expUICtr->topBarContainer->activeSelf());
}

}  // namespace
}  // namespace testing_support
