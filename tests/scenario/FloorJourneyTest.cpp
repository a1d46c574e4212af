#include "battle/BattlePlayerUIController.h"
#include "explore/EffectAnim.h"
#include "foundation/DataHandler.h"
#include "model/Equipment.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/PlayerData.h"
#include "tests/explore/FloorFileBuilder.h"
#include "tests/scenario/FloorJourneyFixture.h"
#include "tests/scenario/StartUpFixture.h"
#include "words/LearningInfo.h"

using namespace Quillmere;

namespace testing_support {
namespace {

TEST_F(FloorJourneyTest, FloorZeroIsPlayedByTapsFromHomeToTheNextFloorAndKeptOverARestart) {
  int mapIndex = -1;
  ASSERT_NO_FATAL_FAILURE(PlayFloorZeroFromHome(mapIndex));
  Player* player = Player::mainPlayer();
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
  ClearFragmentsAndDiary();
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

// A lost fight: the player dies, the revive query is declined and the death reset
// brings back the last save with its losses (one equipped piece, the experience, half
// the gold), writes it, and sets the floor up again from home with the player on its
// feet and the map open.
TEST_F(FloorJourneyTest, ALostFightReturnsToTheLastSaveWithTheDeathLossesAndTheFloorAgain) {
  FloorFileBuilder level(9, 5);
  level.Event("playerStart", 2, 2).Event("monster", 5, 2, {{"canMove", "false"}});
  WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
  Player* player = Player::mainPlayer();
  auto piece = std::dynamic_pointer_cast<Equipment>(Item::NewItemWith(0, 1));
  ASSERT_TRUE(piece);
  player->AddItem(piece, -1);
  player->EquipEquipment(piece, static_cast<int>(piece->equipmentType));
  player->totalGold = 301;
  player->experience = 40;
  ExploreManager* em = Enter(0, 2);  // the entry save keeps all three
  ASSERT_TRUE(em && StepUntil([&] { return Ready(); }, 5));
  ClearFragmentsAndDiary();
  ASSERT_EQ(player->GetAllEquipedEquipment().size(), 1u);
  player->totalGold = 999;  // won after the save: lost with the death
  SetFighter(*player, 100, 1);
  MapMonster* m = Gen()->allMonstersInMap.at(0).Get();
  SetFighter(*m->GetComponent<Monster>(), 5000, 400);

  TapWorld(m->transform()->position());
  ASSERT_TRUE(StepUntil([&] { return Bp()->isDead; }, 10)) << "the monster wins";
  ASSERT_TRUE(StepUntil([&] { return !Bp()->isDead && Ready(); }, 10)) << "the floor again after the death";
  EXPECT_EQ(player->totalGold, 150);  // 301 halved, to even
  EXPECT_EQ(player->experience, 0);
  EXPECT_TRUE(player->GetAllEquipedEquipment().empty());
  EXPECT_GT(player->health(), 0);
  auto saved = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->totalGold, 150);
  EXPECT_EQ(saved->experience, 0);
  EXPECT_EQ(player->currentLevelIndex, 0);
  EXPECT_EQ(Cell(Bp()), (engine::Vector3{2, 2, 0})) << "back at the floor's start";
  EXPECT_FALSE(Bp()->isInFight);
  EXPECT_FALSE(Bp()->isInEvent);
  EXPECT_FALSE(Bp()->enemy);
  EXPECT_EQ(Bp()->armatureCom()->lastAnimationName(), CommonData::roleIdleAnimName) << "on its feet";
  EXPECT_FALSE(em->expUICtr->exploreMask->activeSelf());
  EXPECT_FALSE(em->expUICtr->fullMask->activeSelf());
  EXPECT_EQ(Gen()->allMonstersInMap.size(), 1u) << "the monster stands again";

  ClearFragmentsAndDiary();  // the floor built again has its own
  TapWorld({2, 4, 0});
  EXPECT_TRUE(StepUntil([&] { return Cell(Bp()) == engine::Vector3{2, 4, 0}; }, 5)) << "the player walks again";
}

// A save point with an answer pending: the answer is written with the records, and the
// hint's close gives input back.
TEST_F(FloorJourneyTest, ASavePointWritesTheAnswersAndTheRecords) {
  FloorFileBuilder level(9, 5);
  level.Event("playerStart", 2, 2).Event("savePoint", 5, 2);
  WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
  ExploreManager* em = Enter(0, 2);
  ASSERT_TRUE(em && StepUntil([&] { return Ready(); }, 5));
  ClearFragmentsAndDiary();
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
