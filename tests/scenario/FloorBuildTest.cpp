#include <map>
#include <set>

#include "battle/BattlePlayerController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/Exit.h"
#include "explore/GoldPack.h"
#include "explore/PickableItem.h"
#include "explore/MapMonster.h"
#include "explore/MapNPC.h"
#include "explore/SavePoint.h"
#include "model/MiniMapRecord.h"
#include "model/VyrMapData.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// The floors that can draw a level file: files 0-44 for the five floors of their group,
// 45-48 for floors 45-48, 49 and 50 for themselves.
std::vector<int> FloorsOf(int file) {
  if (file <= 44) {
    std::vector<int> floors;
    for (int f = file / 5 * 5; f < file / 5 * 5 + 5; ++f) floors.push_back(f);
    return floors;
  }
  if (file <= 48) return {45, 46, 47, 48};
  return {file};
}

TEST_F(FloorTest, EveryShippedLevelFileBuildsUnderEveryFloorThatCanDrawItWithoutAnError) {
  engine::Log::StartCapture();
  for (int file = 0; file <= CommonData::maxLevelIndex; ++file)
    for (int floor : FloorsOf(file)) {
      SCOPED_TRACE("level file " + std::to_string(file) + " on floor " + std::to_string(floor));
      engine::Log::ClearCaptured();
      ExploreManager* em = Enter(floor, file);
      ASSERT_NE(em, nullptr);
      EXPECT_TRUE(em->exploreSceneReady);
      EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{});
      NewMapGenerator* gen = Gen();
      ASSERT_GT(gen->columns, 0);
      // Walkers stand on their own cells with their flags, never two on one cell.
      std::set<std::pair<int, int>> cells;
      for (auto& m : gen->allMonstersInMap) {
        engine::Vector3 p = m->transform()->position();
        EXPECT_TRUE(cells.insert({int(p.x), int(p.y)}).second);
        EXPECT_EQ(gen->mapWalkableEventInfoArray[int(p.x)][int(p.y)], 1);
        EXPECT_EQ(gen->mapWalkableInfoArray[int(p.x)][int(p.y)], 5);
      }
      int flags = 0;
      for (auto& column : gen->mapWalkableEventInfoArray)
        for (int f : column) flags += f;
      EXPECT_EQ(flags, int(gen->allMonstersInMap.size() + gen->allNPCsInMap.size()));
      Step();
    }
}

TEST_F(FloorTest, FloorZeroHasItsGridsEventsStartCellAndCamera) {
  const int file = 3;
  auto level = VyrMapData::LoadMapDataOfLevel(file);
  ASSERT_TRUE(level);
  std::map<std::string, int> tiles;
  engine::Vector2 start{-1, -1}, returnExit{-1, -1};
  for (auto& layer : level->attachedInfoLayers)
    for (auto& t : layer.tileDatas) {
      ++tiles[t.type];
      if (t.type == "playerStart") start = t.position;
      if (t.type == "return") returnExit = t.position;
    }
  ExploreManager* em = Enter(0, file);
  ASSERT_TRUE(em && em->exploreSceneReady);
  NewMapGenerator* gen = Gen();
  EXPECT_EQ(gen->columns, level->columnCount);
  EXPECT_EQ(gen->rows, level->rowCount);

  // Every walk code is one of the table's, and each event kind stands on its code.
  std::map<int, int> codes;
  for (auto& column : gen->mapWalkableInfoArray)
    for (int c : column) ++codes[c];
  for (auto& [code, count] : codes) EXPECT_TRUE(std::set<int>({-2, -1, 0, 1, 2, 5}).count(code)) << code;
  auto codeAt = [&](engine::Vector3 p) { return gen->mapWalkableInfoArray[int(p.x)][int(p.y)]; };
  EXPECT_EQ(codeAt({start.x, start.y, 0}), 2);
  EXPECT_EQ(codeAt({returnExit.x, returnExit.y, 0}), 5);

  // Events per type: floor 0 has no boss, and nothing is used up yet.
  EXPECT_EQ(int(gen->allMonstersInMap.size()), tiles["monster"]);
  EXPECT_EQ(int(gen->allNPCsInMap.size()), tiles["npc"]);
  EXPECT_EQ(int(gen->allSavePoints.size()), tiles["playerStart"] + tiles["savePoint"]);
  EXPECT_EQ(int(gen->allTrapsInMap.size()), tiles["thornTrap"] + tiles["fireTrap"] + tiles["poisonTrap"]);
  EXPECT_EQ(int(gen->allTriggeredMapEvents.size()), tiles["exit"] + tiles["return"] + tiles["doorGear"] +
                                                         tiles["keyDoorGear"] + tiles["pressSwitch"] +
                                                         tiles["thornTrap"] + tiles["fireTrap"] + tiles["poisonTrap"]);
  for (auto& m : gen->allMonstersInMap) EXPECT_EQ(m->wordsArray.size(), 3u);

  // The exits: the next one open, the return one sealed.
  for (auto& g : gen->allTriggeredMapEvents)
    if (auto* exit = dynamic_cast<Exit*>(g.Get())) { EXPECT_EQ(exit->isOpen, exit->exitType == ExitType::ToNextLevel); }

  // The player stands on the start cell, facing away from the return exit, with the camera on it.
  engine::Vector3 p = em->battlePlayerCtr->transform()->position();
  EXPECT_EQ(p, (engine::Vector3{start.x, start.y, 0}));
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->transform()->parent(), em->battlePlayerCtr->transform());
  EXPECT_EQ(camera->transform()->localPosition(), (engine::Vector3{0, 0, -10}));
  ASSERT_TRUE(gen->startSavePoint);
  EXPECT_EQ(gen->startSavePoint->transform()->position(), p);

  // The fog is cleared around the start and recorded for this map index.
  auto record = GameManager::Instance()->gameDataCenter->currentMapMiniMapRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->recordArray[int(start.x) + int(start.y) * gen->columns], 1);
  EXPECT_FALSE(gen->allMiniMapMasks[int(start.x) + int(start.y) * gen->columns]->activeSelf());
}

TEST_F(FloorTest, RecordsLeaveOutWhatIsUsedUpForTheRunOrTheVisit) {
  const int file = 3;
  auto level = VyrMapData::LoadMapDataOfLevel(file);
  ASSERT_TRUE(level);
  std::vector<MapAttachedInfoTile> items, goldPacks;
  for (auto& layer : level->attachedInfoLayers)
    for (auto& t : layer.tileDatas) {
      if (t.type == "item") items.push_back(t);
      if (t.type == "goldPack") goldPacks.push_back(t);
    }
  ASSERT_FALSE(items.empty());
  ASSERT_FALSE(goldPacks.empty());
  ASSERT_NE(Enter(0, file), nullptr);
  auto* data = GameManager::Instance()->gameDataCenter.get();
  const int itemsBefore = EventsOf<PickableItem>(), goldBefore = EventsOf<GoldPack>();
  EXPECT_EQ(itemsBefore, int(items.size()));
  // P: the run's record of this map index; V: this visit's record.
  MapEventsRecord::AddEventTriggeredRecord(data->mapEventsRecords(), file, items[0].position);
  data->currentMapEventsRecord()->AddEventTriggeredRecord(file, goldPacks[0].position);
  ASSERT_NE(Enter(0, file), nullptr);
  EXPECT_EQ(EventsOf<PickableItem>(), itemsBefore - 1);
  EXPECT_EQ(EventsOf<GoldPack>(), goldBefore - 1);
  // The same file on another map index slot is another floor's record: nothing is left out.
  MapEventsRecord::AddEventTriggeredRecord(data->mapEventsRecords(), file + 1, items[1 % items.size()].position);
  ASSERT_NE(Enter(0, file), nullptr);
  EXPECT_EQ(EventsOf<PickableItem>(), itemsBefore - 1);
}

TEST_F(FloorTest, AMiniMapRecordOfAnotherMapIndexIsNotApplied) {
  ASSERT_NE(Enter(0, 3), nullptr);
  NewMapGenerator* gen = Gen();
  auto* data = GameManager::Instance()->gameDataCenter.get();
  auto other = std::make_shared<MiniMapRecord>(7, gen->columns, gen->rows);
  std::fill(other->recordArray.begin(), other->recordArray.end(), 1);
  data->SetCurrentMapMiniMapRecord(other);
  ASSERT_NE(Enter(0, 3), nullptr);
  auto record = data->currentMapMiniMapRecord();
  EXPECT_EQ(record->mapIndex, 3);
  int visited = 0, hidden = 0;
  for (int v : record->recordArray) visited += v;
  for (auto& mask : gen->allMiniMapMasks) hidden += !mask->activeSelf();
  EXPECT_EQ(visited, 1) << "only the start cell";
  EXPECT_LE(hidden, 49);
}

TEST_F(FloorTest, AMissingLevelFileRefusesTheBuildAndLogsIt) {
  std::remove(DataPath("/MapData/Level_5.json").c_str());
  engine::Log::StartCapture();
  ExploreManager* em = Enter(1, 5);
  ASSERT_NE(em, nullptr);
  EXPECT_FALSE(em->exploreSceneReady);
  EXPECT_TRUE(engine::Log::CapturedContains("map index 5"));
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// From home: the explore button builds floor 0 from the level file the run deals it, with
// its events and the player's figure on its start cell, and the home screen leaves.
TEST_F(FloorTest, TheExploreButtonAtHomeBuildsFloorZero) {
  Player* player = Player::mainPlayer();
  player->mapIndexRecord.clear();
  player->currentLevelIndex = 0;
  ASSERT_TRUE(TapUI("CanvasContainer/HomeCanvas/ExploreButton"));
  ASSERT_TRUE(StepUntil([] {
    ExploreManager* em = ExploreManager::Instance();
    return em && em->exploreSceneReady;
  }, 5));
  EXPECT_EQ(player->mapIndexRecord.size(), 51u) << "the floor order was dealt";
  NewMapGenerator* gen = Gen();
  EXPECT_GT(gen->mapEventsContainer->gameObject()->childCount(), 0);
  EXPECT_GT(gen->allMonstersInMap.size(), 0u);
  BattlePlayerController* bp = ExploreManager::Instance()->battlePlayerCtr.Get();
  ASSERT_TRUE(bp->playerForward || bp->playerBackWard || bp->playerSide);
  int shownBodies = bool(bp->playerForward && bp->playerForward->activeSelf()) +
                    bool(bp->playerBackWard && bp->playerBackWard->activeSelf()) +
                    bool(bp->playerSide && bp->playerSide->activeSelf());
  EXPECT_EQ(shownBodies, 1);
  EXPECT_EQ(bp->transform()->position(), (engine::Vector3{gen->playerStartPos.x, gen->playerStartPos.y, 0}));
  StepSeconds(0.5);
  EXPECT_FALSE(IsShown("HomeCanvas"));
  // The main camera draws the figure, last of what stands on its cell.
  const engine::FrameDrawList& frame = engine::Engine::Current()->render().lastFrame();
  const engine::CameraDrawList* view = nullptr;
  for (const auto& v : frame.cameras)
    if (v.camera.Get() == engine::Camera::main()) view = &v;
  ASSERT_NE(view, nullptr);
  const engine::Vector3 at = bp->transform()->position();
  std::string lastOnCell;
  for (uint32_t i : view->items)
    if (engine::SpriteRenderer::BoundsOf(frame.items[i].corners).Contains({at.x, at.y}))
      lastOnCell = frame.items[i].source.Get() ? frame.items[i].source.Get()->gameObject()->name() : "";
  EXPECT_EQ(lastOnCell, bp->armatureCom() ? bp->armatureCom()->gameObject()->name() : "no figure");
}

}  // namespace
}  // namespace testing_support
