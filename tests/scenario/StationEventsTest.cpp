#include "explore/Billboard.h"
#include "explore/CharacterFragment.h"
#include "explore/Crystal.h"
#include "explore/DiaryPaper.h"
#include "explore/RebuildStone.h"
#include "explore/SavePoint.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "explore_ui/BillboardHUD.h"
#include "explore_ui/DiaryView.h"
#include "model/PlayerData.h"
#include "tests/scenario/MapEventsFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Save points, crystals, billboards, diary pages, the rebuild stone and letter fragments on
// floors of the shipped data set (level file 0 on floor 0 holds one of each station).
class StationEventsTest : public MapEventsTest {
 protected:
  void SetUp() override {
    MapEventsTest::SetUp();
    keepLettersAndDiary = true;
    ASSERT_TRUE(EnterFloor(0, 0));
    Player::mainPlayer()->canSave = true;
  }
  std::vector<CharacterFragment*> Fragments() {
    std::vector<CharacterFragment*> out;
    for (auto* f : Gen()->characterFragmentContainer->gameObject()->GetComponentsInChildren<CharacterFragment>())
      out.push_back(f);
    return out;
  }
  static size_t Letters() { return Player::mainPlayer()->allCollectedCharacters.size(); }
};

TEST_F(StationEventsTest, ACrystalGivesASkillPointForARightAnswerAndIsUsedUpByEitherForTheVisit) {
  Player& player = *Player::mainPlayer();
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    em->ResetExploreData();
    ASSERT_TRUE(EnterFloor(0, 0));
    Crystal* crystal = All<Crystal>().at(0);
    ASSERT_FALSE(crystal->isExausted);
    // Its first word stands over it until it is used up.
    ASSERT_TRUE(crystal->tmPro && crystal->isWordTriggered());
    EXPECT_TRUE(crystal->tmPro->enabled());
    EXPECT_EQ(crystal->tmPro->text, crystal->wordsArray[0]->spell);
    EXPECT_GT(crystal->tmPro->transform()->position().y, crystal->transform()->position().y);
    const int points = player.skillNumLeft;
    WordPanelScript::Push(right);
    bp->isInEvent = true;
    em->currentEnteredMapEvent = crystal;
    crystal->EnterMapEvent(bp);
    EXPECT_EQ(player.skillNumLeft, points + (right ? 1 : 0));
    EXPECT_EQ(Toasted("技能点+1"), right);
    EXPECT_TRUE(crystal->isExausted);
    EXPECT_EQ(crystal->mapItemRenderer->sprite, crystal->crystalExaustedSprite);
    EXPECT_FALSE(crystal->tmPro->enabled());
    EXPECT_TRUE(ThisVisit(Cell(crystal)));
    EXPECT_FALSE(bp->isInEvent);

    // Used up, it only releases the player, also when the floor is built again in this visit.
    bp->isInEvent = true;
    crystal->EnterMapEvent(bp);
    EXPECT_FALSE(bp->isInEvent);
    EXPECT_EQ(player.skillNumLeft, points + (right ? 1 : 0));
    ASSERT_TRUE(EnterFloor(0, 0, MapSetUpFrom::Home));
    EXPECT_TRUE(All<Crystal>().at(0)->isExausted);
  }
}

// The floor's start station saves only once the player has left it and steps back on.
TEST_F(StationEventsTest, AWalkOntoASavePointSavesThereWithTheFacingOfTheStep) {
  SavePoint* station = nullptr;
  for (SavePoint* s : All<SavePoint>())
    if (Cell(s) == PlayerCell()) station = s;
  ASSERT_TRUE(station);
  ASSERT_GE(ReachableNeighbour(Cell(station)).x, 0);
  StepSeconds(0.5);
  EXPECT_FALSE(Toasted(SavePoint::kSavedTint));

  // While the player may not save, the station only lets the player pass.
  Player::mainPlayer()->canSave = false;
  ASSERT_TRUE(WalkTo(ReachableNeighbour(Cell(station))));
  ASSERT_TRUE(WalkTo(Cell(station)));
  StepSeconds(1);
  EXPECT_FALSE(Toasted(SavePoint::kSavedTint));
  EXPECT_FALSE(bp->isInEvent);

  Player::mainPlayer()->canSave = true;
  ASSERT_TRUE(WalkTo(ReachableNeighbour(Cell(station))));
  ASSERT_TRUE(WalkTo(Cell(station)));
  const MyTowards facing = bp->towards;
  ASSERT_TRUE(StepUntil([&] { return Toasted(SavePoint::kSavedTint); }, 5));
  EXPECT_EQ(PlayerCell(), Cell(station));
  EXPECT_FALSE(bp->isInEvent);
  auto saved = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath());
  ASSERT_TRUE(saved);
  EXPECT_EQ(engine::Vector2(saved->savePosition.x, saved->savePosition.y), Cell(station));
  EXPECT_EQ(saved->saveTowards, facing);
}

TEST_F(StationEventsTest, ABillboardKeepsItsLineAndReleasesThePlayer) {
  Billboard* board = All<Billboard>().at(0);
  EXPECT_FALSE(board->sap.sapEN.empty());
  EXPECT_FALSE(board->sap.sapCH.empty());
  const std::string line = board->sap.sapEN;
  for (int read = 0; read < 2; ++read) {
    bp->isInEvent = true;
    board->EnterMapEvent(bp);
    EXPECT_EQ(board->sap.sapEN, line);
    EXPECT_TRUE(bp->isInEvent);
    ASSERT_TRUE(TapButton(em->expUICtr->billboardHUD->closeButton));
    EXPECT_FALSE(bp->isInEvent);
  }
}

TEST_F(StationEventsTest, ADiaryPageIsReadOnceAndNotPlacedAgain) {
  auto pages = All<DiaryPaper>();
  ASSERT_EQ(pages.size(), 1u);
  engine::Handle<DiaryPaper> page(pages[0]);
  ASSERT_TRUE(page->diary);

  // Touched while another event holds the player, the page stays.
  bp->isInEvent = true;
  page->MapEventTriggered(true, bp);
  StepSeconds(0.5);
  EXPECT_TRUE(page);
  EXPECT_FALSE(MapEventsRecord::IsDiaryFinish(Data().mapEventsRecords(), 0));

  bp->isInEvent = false;
  PlaceOn(Cell(page.Get()));  // the contact reads it
  EXPECT_TRUE(MapEventsRecord::IsDiaryFinish(Data().mapEventsRecords(), 0));
  EXPECT_TRUE(bp->isInEvent);
  StepSeconds(0.5);
  EXPECT_FALSE(page);
  ASSERT_TRUE(TapButton(em->expUICtr->diaryView->closeButton));
  EXPECT_FALSE(bp->isInEvent);

  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(0, 0));
  EXPECT_TRUE(All<DiaryPaper>().empty());
}

// Without the closing chapter's screen the stone only releases the player; a finished
// rebuild uses it up.
TEST_F(StationEventsTest, TheRebuildStoneIsUsedUpByAFinishedRebuild) {
  engine::GameObject* go = engine::Instantiate(Gen()->rebuildStoneModel.Get(), Gen()->mapEventsContainer->gameObject());
  go->SetActive(true);
  auto* stone = go->GetComponent<RebuildStone>();
  stone->InitializeWithAttachedInfo(0, MapAttachedInfoTile("rebuildStone", {3, 3}, {}));
  EXPECT_FALSE(stone->IsFullWordNeedToShowWhenChooseWrong());
  bp->isInEvent = true;
  stone->EnterMapEvent(bp);
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_FALSE(stone->isExausted);

  bp->isInEvent = true;
  stone->TriggerCallBack();
  EXPECT_TRUE(stone->isExausted);
  EXPECT_EQ(stone->mapItemRenderer->sprite, stone->exaustedSprite);
  EXPECT_FALSE(bp->isInEvent);
}

// On the last floor the closing chapter's screen stands over the map; the stone asks it for
// the rebuild query, and until that query is built the player walks off free again.
TEST_F(StationEventsTest, OnTheLastFloorAWalkIntoTheRebuildStoneDoesNotHoldThePlayer) {
  ASSERT_TRUE(EnterFloor(CommonData::maxLevelIndex, CommonData::maxLevelIndex));
  ASSERT_TRUE(StepUntil([] { return IsShown("FinalChapterCanvas"); }, 5));
  std::vector<RebuildStone*> stones = All<RebuildStone>();
  ASSERT_EQ(stones.size(), 1u);
  // The stone stands beyond the floor's doors: the player starts beside it.
  const engine::Vector2 stone = Cell(stones[0]);
  for (engine::Vector2 n : {engine::Vector2{stone.x, stone.y - 1}, {stone.x, stone.y + 1}, {stone.x - 1, stone.y},
                            {stone.x + 1, stone.y}})
    if (Gen()->IsInMap(int(n.x), int(n.y)) && Gen()->mapWalkableInfoArray[int(n.x)][int(n.y)] == 1) PlaceOn(n);
  ASSERT_TRUE(WalkInto(stones[0]));
  EXPECT_TRUE(StepUntil([&] { return !bp->isInEvent; }, 2));
  EXPECT_FALSE(stones[0]->isExausted);
  EXPECT_FALSE(em->expUICtr->fullMask->activeSelf());
}

// A fragment touched by the player hops and flies into it, giving its letter once, also
// when the walk then ends on its detector.
TEST_F(StationEventsTest, ALetterFragmentGivesItsLetterOnceWhenItReachesThePlayer) {
  auto fragments = Fragments();
  ASSERT_FALSE(fragments.empty());
  CharacterFragment* touched = fragments[0];
  const char letter = touched->character;
  const engine::Vector2 cell{touched->oriPos.x, touched->oriPos.y};
  ASSERT_EQ(Gen()->mapWalkableInfoArray[int(cell.x)][int(cell.y)], 2);
  PlaceOn(cell);
  EXPECT_EQ(Letters(), 0u);
  touched->characterSmallDetect->EnterMapEvent(bp);  // a second way in during the flight
  StepSeconds(1.55);
  ASSERT_EQ(Letters(), 1u);
  EXPECT_EQ(Player::mainPlayer()->allCollectedCharacters[0], letter);
  EXPECT_FALSE(touched->gameObject()->activeInHierarchy());
  EXPECT_EQ(Gen()->mapWalkableInfoArray[int(cell.x)][int(cell.y)], 1);
  StepSeconds(1);
  EXPECT_EQ(Letters(), 1u);

  // In stealth no contact happens: a walk ending on the fragment reaches its detector. The
  // walk is one step from a free cell beside it, wherever the floor put it.
  if (fragments.size() < 2) return;
  CharacterFragment* second = fragments[1];
  const engine::Vector2 target{second->oriPos.x, second->oriPos.y};
  engine::Vector2 beside{-1, -1};
  for (engine::Vector2 d : {engine::Vector2{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
    if (Gen()->IsInMap(int(target.x + d.x), int(target.y + d.y)) &&
        Gen()->mapWalkableInfoArray[int(target.x + d.x)][int(target.y + d.y)] == 1)
      beside = {target.x + d.x, target.y + d.y};
  ASSERT_GE(beside.x, 0);
  bp->SetFadeStepsLeft(20);
  PlaceOn(beside);
  ASSERT_TRUE(bp->MoveToPosition({target.x, target.y, 0}, Gen()->mapWalkableInfoArray));
  ASSERT_TRUE(StepUntil([&] { return Letters() == 2; }, 30));
  EXPECT_FALSE(bp->isInEvent);
}

}  // namespace
}  // namespace testing_support
