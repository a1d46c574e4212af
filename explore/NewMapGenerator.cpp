/*
 * Builds a floor from its level data and applies changes to it while it is played. SetUpMap leads:
 * Reset gives the old floor's objects back to the pools and sizes the grids, DrawMapLayer places
 * tiles and fills the walk codes, then the mini-map, events, player, letters and diary follow.
 * They share mapWalkableInfoArray, indexed [x][y], and a list of free floor cells that is kept in
 * step with the flags in fragmentCell_.
 */
#include "explore/NewMapGenerator.h"

#include <algorithm>

#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/CharacterFragment.h"
#include "explore/DiaryPaper.h"
#include "explore/EffectAnim.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore/MapNPC.h"
#include "explore/RewardInMap.h"
#include "explore/SavePoint.h"
#include "explore/Trap.h"
#include "explore/TriggeredGear.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/Rounding.h"
#include "foundation/TransformManager.h"
#include "model/MapEventsRecord.h"
#include "model/MiniMapRecord.h"
#include "model/Monster.h"
#include "model/Player.h"
#include "model/VyrGameLevelData.h"

namespace Quillmere {

namespace {

GameDataCenter* Catalogue() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameDataCenter.get() : nullptr;
}

// Ids 2 to 12, both included, so eleven in all; Reset gives every floor it sets up this full list
// again.
std::vector<int> FreeNpcIds() {
  std::vector<int> ids;
  for (int id = 2; id <= 12; ++id) ids.push_back(id);
  return ids;
}

engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

NewMapGenerator::NewMapGenerator() : valableNpcIds(FreeNpcIds()) {}

// The first level entry whose index equals the player's currentLevelIndex, or null when the
// catalogue, the player or such an entry is missing. SetUpMap takes null as an empty monster list
// and still goes on.
const VyrGameLevelData* NewMapGenerator::LevelData() const {
  GameDataCenter* data = Catalogue();
  Player* player = Player::mainPlayer();
  if (!data || !player) return nullptr;
  for (const VyrGameLevelData& level : data->gameLevelDatas())
    if (level.gameLevelIndex == player->currentLevelIndex) return &level;
  return nullptr;
}

// False means no floor was built, in one of two ways: without a catalogue or player the old floor
// stays, while missing level data shows only inside Reset, after the old objects went back to the
// pools.
bool NewMapGenerator::SetUpMap(MapSetUpFrom from) {
  if (!miniMapCamera)
    if (engine::GameObject* go = engine::Find("MiniMapCamera")) miniMapCamera = go->GetComponent<engine::Camera>();
  GameDataCenter* data = Catalogue();
  Player* player = Player::mainPlayer();
  if (!data || !player) {
    engine::Log::Error("NewMapGenerator: no catalogue or player; the floor is not built");
    return false;
  }
  // The monster ids are drawn from a copy, so the cached level content stays whole and is
  // not read again for every floor.
  const VyrGameLevelData* level = LevelData();
  monsterIdsLeft_ = level ? level->monsterIds : std::vector<int>{};
  Reset();
  if (!mapData) return false;
  for (const MapLayer& layer : mapData->mapLayers) DrawMapLayer(layer);
  mySql = MySQLiteHelper::Instance();
  // The failing returns all lie above this line, so none of them leaves the connection open. It
  // spans the steps from the mini-map record to the diary.
  mySql->GetConnectionWith(CommonData::dataBaseName);
  const int mapIndex = player->GetMapIndex();
  ClearMiniMapMasksByRecord(mapIndex);
  InitializeMapEvents();
  InitializePlayerAndSetCamera(from);
  // Letters come before the diary: each letter takes its cell off the free list, so the diary
  // cannot land on one.
  if (!MapEventsRecord::IsSpellFinish(data->mapEventsRecords(), mapIndex) &&
      player->currentLevelIndex < CommonData::maxLevelIndex)
    GenerateCharacterFragments();
  if (VyrGameLevelData::HasDiaryPaper(player->currentLevelIndex) &&
      !MapEventsRecord::IsDiaryFinish(data->mapEventsRecords(), mapIndex))
    GenerateDiaryPaper();
  mySql->CloseConnection(CommonData::dataBaseName);
  mySql = nullptr;
  // Comes last because objects of the old floor are reused from the pools while the new one is
  // drawn; only what is still left over is dropped.
  DestroyUnusedMapInstances();
  return true;
}

// Empties the old floor and sizes the state for the new one. When the level data cannot be loaded,
// the sizes become 0 and both walk grids empty, with the scene already cleared by then. On success
// rows and columns have to be set before DrawMiniMapMasks, which lays one mask per cell.
void NewMapGenerator::Reset() {
  ClearMapInfos();
  allMiniMapMasks.clear();
  Player* player = Player::mainPlayer();
  GameDataCenter* data = Catalogue();
  const int mapIndex = player ? player->GetMapIndex() : 0;
  mapData = data ? data->LoadMapDataOfLevel(mapIndex) : nullptr;
  AllMapInstancesToPool();
  AllMiniMapInstancesToPool();
  if (!mapData) {
    engine::Log::Error("NewMapGenerator: the level file of map index " + std::to_string(mapIndex) +
                       " is missing or unreadable; the floor is not built");
    rows = columns = 0;
    mapWalkableInfoArray.clear();
    mapWalkableEventInfoArray.clear();
    return;
  }
  rows = mapData->rowCount;
  columns = mapData->columnCount;
  DrawMiniMapMasks();
  // -2 stands for a cell that no tile has claimed yet. DrawMapLayer replaces it, and a path search
  // refuses it as a goal like any negative code.
  mapWalkableInfoArray.assign(columns, std::vector<int>(rows, -2));
  mapWalkableEventInfoArray.assign(columns, std::vector<int>(rows, 0));
  fragmentCell_.assign(columns, std::vector<char>(rows, 0));
  valableNpcIds = FreeNpcIds();
  // Cleared so that a save position of the former floor cannot place the player on this one.
  savePosValid = false;
}

// Only the lists are emptied here. The objects go back separately through AllMapInstancesToPool,
// which finds them by their containers and does not need these lists.
void NewMapGenerator::ClearMapInfos() {
  allTriggeredMapEvents.clear();
  allMonstersInMap.clear();
  allNPCsInMap.clear();
  allTrapsInMap.clear();
  allValidCharacterFragmentPositions.clear();
  fragmentCellsTaken_ = false;
  allSavePoints.clear();
  startSavePoint = nullptr;
}

void NewMapGenerator::AllMapInstancesToPool() {
  if (floorsPool && floorsContainer) floorsPool->AddChildInstancesToPool(floorsContainer.Get());
  if (wallsPool && wallsContainer) wallsPool->AddChildInstancesToPool(wallsContainer.Get());
  if (decorationsPool && decorationsContainer) decorationsPool->AddChildInstancesToPool(decorationsContainer.Get());
  AllMapEventsToPool();
  AllMonstersToPool();
  AllNpcsToPool();
  if (rewardPool && rewardContainer) rewardPool->AddChildInstancesToPool(rewardContainer.Get());
  // The fragments are gathered first, since giving one back may change the children being walked,
  // and each handle is tested again before use. The parent test leaves out fragments nested deeper
  // than the container's direct children.
  if (characterFragmentContainer) {
    std::vector<engine::Handle<CharacterFragment>> left;
    for (CharacterFragment* f : characterFragmentContainer->gameObject()->GetComponentsInChildren<CharacterFragment>(true))
      if (f->transform()->parent() == characterFragmentContainer.Get()) left.emplace_back(f);
    for (auto& f : left)
      if (f) f->AddToPool(characterFragmentPool.Get());
  }
}

namespace {

// Each child event of the container gives itself back through its own AddToPool; a child
// without an event goes to the pool directly, so the loop always ends.
void EventsToPool(engine::Transform* container, InstancePool* pool) {
  if (!container || !pool) return;
  while (container->gameObject()->childCount() > 0) {
    engine::GameObject* child = container->gameObject()->GetChild(0);
    if (MapEvent* e = child->GetComponent<MapEvent>())
      e->AddToPool(pool);
    // Also catches an event whose own AddToPool left it in the container; otherwise child 0 would
    // stay the same and the loop would not end.
    if (child->transform()->parent() == container) pool->AddInstanceToPool(child);
  }
}

}  // namespace

void NewMapGenerator::AllMapEventsToPool() { EventsToPool(mapEventsContainer.Get(), mapEventsPool.Get()); }

void NewMapGenerator::AllMonstersToPool() { EventsToPool(monstersContainer.Get(), monstersPool.Get()); }

void NewMapGenerator::AllNpcsToPool() { EventsToPool(npcsContainer.Get(), npcsPool.Get()); }

void NewMapGenerator::AllMiniMapInstancesToPool() {
  if (miniMapInstancePool && miniMapInstanceContainer)
    miniMapInstancePool->AddChildInstancesToPool(miniMapInstanceContainer.Get());
  if (miniMapMaskPool && miniMapMaskContainer) miniMapMaskPool->AddChildInstancesToPool(miniMapMaskContainer.Get());
}

void NewMapGenerator::DestroyUnusedMapInstances() {
  for (auto* pool : {&floorsPool, &wallsPool, &decorationsPool, &miniMapInstancePool, &miniMapMaskPool, &rewardPool,
                     &effectAnimPool, &characterFragmentPool, &monstersPool, &npcsPool, &mapEventsPool})
    if (*pool) (*pool)->ClearInstancePool();
}

// Places one layer's tiles and folds them into the floor's walk codes. The sprite table is
// reloaded only when the tile set's name changes or the table is empty. A layer named otherwise
// than the three below, or one whose model, container or pool is unset, adds neither tiles nor
// walk codes.
void NewMapGenerator::DrawMapLayer(const MapLayer& layer) {
  if (mapData->mapTilesImageName != tileSetName_ || tileSprites_.empty()) {
    tileSetName_ = mapData->mapTilesImageName;
    tileSprites_.clear();
    if (GameDataCenter* data = Catalogue())
      for (auto& sprite : data->GetMapTileSpritesFrom(tileSetName_)) tileSprites_[sprite->name()] = sprite;
  }
  engine::GameObject* model = nullptr;
  engine::Transform* container = nullptr;
  InstancePool* pool = nullptr;
  enum { Floor, Wall, Decoration } kind;
  if (layer.layerName == "FloorLayer") {
    kind = Floor, model = floorModel.Get(), container = floorsContainer.Get(), pool = floorsPool.Get();
  } else if (layer.layerName == "WallLayer") {
    kind = Wall, model = wallModel.Get(), container = wallsContainer.Get(), pool = wallsPool.Get();
  } else if (layer.layerName == "DecorationLayer") {
    kind = Decoration, model = decorationModel.Get(), container = decorationsContainer.Get(),
    pool = decorationsPool.Get();
  } else {
    return;
  }
  if (!model || !container || !pool) return;
  const std::string prefix = tileSetName_ + "_";
  for (const MapTile& tile : layer.tileDatas) {
    auto* renderer = pool->GetInstance<engine::SpriteRenderer>(model, container);
    int x = RoundToInt(tile.position.x), y = RoundToInt(tile.position.y);
    if (renderer) {
      // Sprites are found by tile set name, underscore and index: index 12 of a set named Cave
      // gives Cave_12. Without a match the sprite is null, but the cell still gets its walk code.
      auto it = tileSprites_.find(prefix + std::to_string(tile.tileIndex));
      renderer->sprite = it == tileSprites_.end() ? nullptr : it->second;
      renderer->transform()->SetPosition({tile.position.x, tile.position.y, 0});
      // Lower rows get the higher order: y 3 gives -3 and y 5 gives -5. The player's order follows
      // the same rule, so the two can be compared.
      if (kind == Decoration) renderer->sortingOrder = -y;
    }
    // A tile outside the map keeps its renderer, but has no cell to write to and gets no mini-map
    // icon.
    if (!IsInMap(x, y)) continue;
    if (kind == Floor && tile.canWalk) {
      // The flag keeps a cell from being listed twice when several floor tiles share it. Walls and
      // decorations can only take away a cell that is already listed, so their effect depends on
      // the floor layer being drawn earlier.
      if (!fragmentCell_[x][y]) allValidCharacterFragmentPositions.push_back({static_cast<float>(x), static_cast<float>(y)});
      fragmentCell_[x][y] = 1;
    } else if (kind != Floor) {
      TakeFragmentCell(x, y);
    }
    int& code = mapWalkableInfoArray[x][y];
    // An unclaimed or walkable cell takes this tile's code, so a blocking tile over a floor turns
    // 1 into -1. Once -1 it stays so, whatever walkable tile comes later, and codes such as 2 are
    // kept too.
    if (code == -2 || code == 1) code = tile.canWalk ? 1 : -1;
    if (tile.miniMapInfo == 0) DrawMiniMapInstance(miniMapWallModel.Get(), At(tile.position), miniMapInstanceContainer.Get());
  }
  DropTakenFragmentCells();
}

void NewMapGenerator::RemoveFragmentCell(int x, int y) {
  TakeFragmentCell(x, y);
  DropTakenFragmentCells();
}

// Only lowers the flag and notes that the list is out of date. A layer can take many cells this
// way and pay for a single pass in DropTakenFragmentCells; until that has run, the list still
// holds the taken cells.
void NewMapGenerator::TakeFragmentCell(int x, int y) {
  if (!IsInMap(x, y) || !fragmentCell_[x][y]) return;
  fragmentCell_[x][y] = 0;
  fragmentCellsTaken_ = true;
}

// Brings the list in line with the flags, and returns at once if no cell was taken since the last
// pass.
void NewMapGenerator::DropTakenFragmentCells() {
  if (!fragmentCellsTaken_) return;
  fragmentCellsTaken_ = false;
  std::erase_if(allValidCharacterFragmentPositions, [&](engine::Vector2 p) {
    const int x = RoundToInt(p.x), y = RoundToInt(p.y);
    return !IsInMap(x, y) || !fragmentCell_[x][y];
  });
}

void NewMapGenerator::DrawMiniMapMasks() {
  if (engine::GameObject* plane = engine::Find("MiniMapCamera/MiniMapBackplane"); plane && !plane->activeSelf())
    plane->SetActive(true);
  if (!miniMapMaskPool || !miniMapMaskModel || !miniMapMaskContainer) return;
  allMiniMapMasks.reserve(static_cast<size_t>(rows) * columns);
  // Masks are laid row by row, so the mask of (x, y) has index x + y * columns, as
  // ClearMiniMapMaskAround expects: with 20 columns, cell (3, 2) is number 43. Swapping the loops
  // would uncover the wrong cells.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      auto* mask = miniMapMaskPool->GetInstance<engine::Transform>(miniMapMaskModel.Get(), miniMapMaskContainer.Get());
      if (!mask) continue;
      // A pooled mask may still carry the transform of its last use, so position, rotation and
      // scale are all set.
      mask->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
      mask->SetLocalRotation(0);
      mask->SetLocalScale({1, 1, 1});
      allMiniMapMasks.emplace_back(mask->gameObject());
    }
}

// Uncovers again what the record holds for this floor. A record of the wrong size is blanked
// rather than read, since its indexes would name other cells. It is stored back even when new, so
// that later calls of ClearMiniMapMaskAround write into it.
void NewMapGenerator::ClearMiniMapMasksByRecord(int mapIndex) {
  GameDataCenter* data = Catalogue();
  if (!data) return;
  std::shared_ptr<MiniMapRecord> record = data->currentMapMiniMapRecord();
  // A record made for another floor is never applied here: this floor starts afresh.
  if (!record || record->mapIndex != mapIndex) record = std::make_shared<MiniMapRecord>(mapIndex, columns, rows);
  if (record->mapWidth != columns || record->mapHeight != rows ||
      record->recordArray.size() != static_cast<size_t>(columns) * rows) {
    record->recordArray.assign(static_cast<size_t>(columns) * rows, 0);
    record->mapWidth = columns;
    record->mapHeight = rows;
  }
  data->SetCurrentMapMiniMapRecord(record);
  // An entry of 1 marks the centre of an uncovered area, not each uncovered cell, so the area is
  // opened anew around it. Nothing has to be recorded, as the entry is already there.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      if (record->recordArray[x + y * columns] == 1)
        ClearMiniMapMaskAround({static_cast<float>(x), static_cast<float>(y), 0}, false);
}

// Hides the masks in a square of 7 by 7 cells, 3 to each side of the centre: from (5, 5) that is 2
// to 8 on both axes. With needRecord the centre alone is written down, provided the record's size
// fits the floor.
void NewMapGenerator::ClearMiniMapMaskAround(engine::Vector3 position, bool needRecord) {
  int x = RoundToInt(position.x), y = RoundToInt(position.y);
  if (needRecord && IsInMap(x, y))
    if (GameDataCenter* data = Catalogue())
      if (auto record = data->currentMapMiniMapRecord();
          record && record->recordArray.size() == static_cast<size_t>(columns) * rows)
        record->recordArray[x + y * columns] = 1;
  for (int i = x - 3; i <= x + 3; ++i)
    for (int j = y - 3; j <= y + 3; ++j) {
      // Checked cell by cell, because an x past the edge would wrap into the next row: with 20
      // columns, (20, 1) gives 40, which is the index of (0, 2).
      if (!IsInMap(i, j)) continue;
      size_t index = static_cast<size_t>(i + j * columns);
      if (index < allMiniMapMasks.size() && allMiniMapMasks[index]) allMiniMapMasks[index]->SetActive(false);
    }
}

// Wakes the camera until the next frame, so the texture can be redrawn after a change. A sleep
// still pending is stopped first, as it could turn the camera off too early for the new change.
void NewMapGenerator::MiniMapCameraLatelySleep() {
  // The mini-map camera renders only into its texture; without one it stays off.
  if (!miniMapCamera || !miniMapCamera->targetTexture) return;
  miniMapCamera->SetEnabled(true);
  engine::StopRoutine(miniMapSleep_);
  miniMapSleep_ = engine::StartRoutine(this, MiniMapCameraSleepRoutine());
}

engine::Routine NewMapGenerator::MiniMapCameraSleepRoutine() {
  co_await engine::NextFrame();
  // Tested again after the wait, since the camera may be gone by then.
  if (miniMapCamera) miniMapCamera->SetEnabled(false);
}

engine::GameObject* NewMapGenerator::DrawMiniMapInstance(engine::GameObject* instanceModel,
                                                         engine::Vector3 localPosition, engine::Transform* container) {
  if (!instanceModel || !container || !miniMapInstancePool) return nullptr;
  // Asked for by the model's name, because icons of different models share this one pool and a
  // request without a name could return another kind.
  auto* icon = miniMapInstancePool->GetInstanceWithName<engine::Transform>(instanceModel->name(), instanceModel, container);
  if (!icon) return nullptr;
  icon->SetLocalPosition(localPosition);
  icon->SetLocalRotation(0);
  icon->SetLocalScale({1, 1, 1});
  return icon->gameObject();
}

namespace {

// Facing away from the exit the player arrives beside.
MyTowards AwayFrom(engine::Vector2 start, engine::Vector2 exit) {
  // In one column the rows decide: start (5, 3) with exit (5, 2) gives Up. Otherwise only x
  // counts, so start (4, 3) with exit (5, 3) gives Left, even if the rows differ too.
  if (RoundToInt(start.x) == RoundToInt(exit.x)) return start.y < exit.y ? MyTowards::Down : MyTowards::Up;
  return start.x < exit.x ? MyTowards::Left : MyTowards::Right;
}

}  // namespace

// Puts the player at the start that matches the way in: beside the return exit by default, beside
// the exit when coming from the next level, or at the save position when coming from Home. Without
// a valid save position, Home falls back to the default.
void NewMapGenerator::InitializePlayerAndSetCamera(MapSetUpFrom from) {
  engine::Vector2 start = playerStartPos;
  MyTowards towards = AwayFrom(playerStartPos, returnExitPos);
  if (from == MapSetUpFrom::NextLevel) {
    start = playerReturnPos;
    towards = AwayFrom(playerReturnPos, exitPos);
  } else if (from == MapSetUpFrom::Home && savePosValid) {
    start = playerSavePos;
    towards = playerSaveTowards;
  }
  engine::GameObject* walker = engine::Find("Player/BattlePlayer");
  if (!walker) {
    engine::Log::Error("NewMapGenerator: no player walker \"Player/BattlePlayer\"");
    return;
  }
  walker->transform()->SetPosition(At(start));
  // If no save point is set yet, the one on the start cell is taken, compared by rounded
  // coordinates. It is the one ManuallyPlaySavePointAnim plays.
  if (!startSavePoint)
    for (auto& sp : allSavePoints)
      if (sp && RoundToInt(sp->transform()->position().x) == RoundToInt(start.x) &&
          RoundToInt(sp->transform()->position().y) == RoundToInt(start.y)) {
        startSavePoint = sp;
        break;
      }
  if (auto* bp = walker->GetComponent<BattlePlayerController>()) {
    // Both move targets and the remaining path are reset along with the position, or the player
    // could walk on towards a place on the former floor.
    bp->singleMoveEndPos = At(start);
    bp->moveDestination = At(start);
    bp->pathPosList.clear();
    bp->ActiveBattlePlayer(towards == MyTowards::Down, towards == MyTowards::Up,
                           towards == MyTowards::Left || towards == MyTowards::Right);
    bp->SetSortingOrder(-RoundToInt(start.y));
    bp->isIdle = false;
    // Stays set through the turn and the start of the idle animation and drops only afterwards, so
    // those calls belong between the two assignments.
    bp->isInEvent = true;
    switch (towards) {
      case MyTowards::Up: bp->TowardsUp(true); break;
      case MyTowards::Down: bp->TowardsDown(true); break;
      case MyTowards::Left: bp->TowardsLeft(true); break;
      case MyTowards::Right: bp->TowardsRight(true); break;
    }
    bp->isDead = false;
    bp->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
    bp->isInEvent = false;
    bp->isInEscaping = false;
    bp->isInFight = false;
    bp->isInPosFixAfterFight = false;
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    // As a child of the walker the camera follows it without further code; the -10 keeps it off
    // the z 0 plane on which the tiles lie.
    camera->transform()->SetParent(walker->transform(), false);
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->transform()->SetLocalScale({1, 1, 1});
    camera->transform()->SetLocalRotation(0);
    // Takes only the mini-map layer's bit out of the mask, so the main camera leaves out objects
    // on that layer. For a layer numbered 8, the bit cleared would be 256.
    camera->cullingMask &= ~(1 << kMiniMapLayer);
  }
  if (miniMapPlayerModel && miniMapInstanceContainer) {
    // Hidden before the new icon is drawn: the pool may hand out the same object again, and hiding
    // it afterwards would remove the new icon.
    if (miniMapPlayer) miniMapPlayer->SetActive(false);
    miniMapPlayer = DrawMiniMapInstance(miniMapPlayerModel.Get(), At(start), miniMapInstanceContainer.Get());
  }
  SetUpExploreMask(0);
  // The start cell is recorded as well, so ClearMiniMapMasksByRecord can open it again from the
  // same record.
  ClearMiniMapMaskAround(At(start), true);
  MiniMapCameraLatelySleep();
}

// Spreads the letters of one spell over random free cells, one letter to a cell.
// spellItemOfCurrentLevel is set even if the letters cannot be shown for want of a pool, model or
// container; it is reset only when no spell is returned.
void NewMapGenerator::GenerateCharacterFragments() {
  std::optional<SpellItemModel> model = SpellItemModel::GetAUnusedSpellItemModel();
  if (!model) {
    spellItemOfCurrentLevel.reset();
    return;
  }
  spellItemOfCurrentLevel = std::make_shared<SpellItem>(*model, 1);
  if (!characterFragmentPool || !characterFragmentModel || !characterFragmentContainer) return;
  engine::Handle<NewMapGenerator> self(this);
  for (char letter : model->spell) {
    // A floor with no free cell left places no further letters.
    if (allValidCharacterFragmentPositions.empty()) break;
    auto* fragment = characterFragmentPool->GetInstance<CharacterFragment>(characterFragmentModel.Get(),
                                                                           characterFragmentContainer.Get());
    if (!fragment) break;
    fragment->SetPool(characterFragmentPool.Get());
    // The upper bound has to be exclusive, as i is used as an index; the empty check above keeps
    // the range valid.
    int i = engine::Random::Range(0, static_cast<int>(allValidCharacterFragmentPositions.size()));
    engine::Vector2 cell = allValidCharacterFragmentPositions[i];
    // The callback holds a handle instead of a bare pointer, so a letter picked up after the
    // generator is gone does nothing.
    fragment->GenerateCharacterFragment(letter, At(cell), [self](char c) {
      if (self) self->PlayerObtainCharacterFragment(c);
    });
    // Code 2 leaves the cell walkable but dearer than plain floor at 1, which makes a path search
    // lean towards a way of equal length without the letter. Taking the cell off the list then
    // keeps the next letter away from it.
    SetWalkCode(At(cell), 2);
    RemoveFragmentCell(RoundToInt(cell.x), RoundToInt(cell.y));
  }
}

// Puts the diary on a random free cell. The copy is instantiated rather than drawn from a pool,
// but it sits in the events container, so AllMapEventsToPool gathers it with the events at the
// next Reset.
void NewMapGenerator::GenerateDiaryPaper() {
  if (allValidCharacterFragmentPositions.empty() || !diaryPaperModel || !mapEventsContainer) return;
  engine::Vector2 cell =
      allValidCharacterFragmentPositions[engine::Random::Range(0, static_cast<int>(allValidCharacterFragmentPositions.size()))];
  engine::GameObject* copy = engine::Instantiate(diaryPaperModel.Get(), mapEventsContainer->gameObject());
  DiaryPaper* diary = copy ? copy->GetComponent<DiaryPaper>() : nullptr;
  if (!diary) return;
  copy->SetActive(true);
  Player* player = Player::mainPlayer();
  diary->InitializeWithAttachedInfo(player ? player->GetMapIndex() : 0, MapAttachedInfoTile("diaryPaper", cell, {}));
  SetWalkCode(At(cell), 2);
}

// Switches every listed gear within 0.1 of the position on both axes: for a gear at (4, 7), (4.05,
// 7) hits and (4.2, 7) does not. The loop runs over a copy, as a gear's change may alter the list
// itself.
void NewMapGenerator::ChangeMapEventStatusAtPosition(engine::Vector3 position) {
  std::vector<engine::Handle<TriggeredGear>> gears = allTriggeredMapEvents;
  for (auto& gear : gears) {
    if (!gear) continue;
    engine::Vector3 p = gear->transform()->position();
    if (std::fabs(p.x - position.x) <= 0.1f && std::fabs(p.y - position.y) <= 0.1f) gear->ChangeStatus();
  }
}

void NewMapGenerator::SetUpRewardInMap(std::shared_ptr<Item> reward, engine::Vector3 rewardPosition) {
  if (!rewardPool || !rewardModel || !rewardContainer) return;
  if (auto* r = rewardPool->GetInstance<RewardInMap>(rewardModel.Get(), rewardContainer.Get()))
    r->SetUpRewardInMap(std::move(reward), rewardPosition, rewardPool.Get());
}

// Looks in three places in turn: the container, the pool, and the catalogue's effects, from which
// a copy is made. Null without a container or when no effect has that name.
EffectAnim* NewMapGenerator::GetEffectAnim(const std::string& effectName, engine::Transform* effectContainer) {
  if (!effectContainer) return nullptr;
  for (int i = 0; i < effectContainer->gameObject()->childCount(); ++i)
    if (auto* ea = effectContainer->gameObject()->GetChild(i)->GetComponent<EffectAnim>(); ea && ea->effectName == effectName) {
      // Only the first child of that name is tested. If it is active with playTime 0 it is
      // returned as it stands; otherwise the search stops and another effect is added to the
      // container.
      if (ea->playTime == 0 && ea->gameObject()->activeSelf()) return ea;
      break;
    }
  EffectAnim* effect = effectAnimPool ? effectAnimPool->GetInstanceWithName<EffectAnim>(effectName) : nullptr;
  if (!effect) {
    GameDataCenter* data = Catalogue();
    EffectAnim* model = nullptr;
    if (data)
      for (EffectAnim* e : data->allEffects())
        if (e->effectName == effectName) {
          model = e;
          break;
        }
    if (!model) return nullptr;
    engine::GameObject* copy = engine::Instantiate(model->gameObject(), effectContainer->gameObject());
    if (!copy) return nullptr;
    // The copy takes the plain effect name because the pool is asked by name; under another name
    // it could not be found there later.
    copy->SetName(effectName);
    effect = copy->GetComponent<EffectAnim>();
    if (!effect) return nullptr;
  }
  effect->transform()->SetParent(effectContainer, false);
  effect->transform()->SetLocalPosition({effect->localPos.x, effect->localPos.y, 0});
  effect->transform()->SetLocalRotation(0);
  effect->gameObject()->SetActive(true);
  return effect;
}

void NewMapGenerator::AddEffectAnimToPool(EffectAnim* ea) {
  if (!ea) return;
  ea->gameObject()->SetActive(false);
  if (effectAnimPool) effectAnimPool->AddInstanceToPool(ea->gameObject());
}

// Sends a share of the monsters back, cut to a whole number but at least one: 10 at 0.25 gives 2,
// and 3 at 0.2 gives 1. A share above the full count does nothing. A boss that is picked stays and
// uses up its turn, so fewer may leave.
void NewMapGenerator::SomeMonstersToPool(float percentage) {
  // Dead handles go first, so they do not count towards the share and Get below yields an object.
  std::erase_if(allMonstersInMap, [](const engine::Handle<MapMonster>& m) { return !m; });
  const int count = static_cast<int>(allMonstersInMap.size());
  if (count == 0) return;
  int n = static_cast<int>(static_cast<float>(count) * percentage);
  if (n == 0) n = 1;
  if (n > count) return;
  for (int i = 0; i < n && !allMonstersInMap.empty(); ++i) {
    int pick = engine::Random::Range(0, static_cast<int>(allMonstersInMap.size()));
    MapMonster* monster = allMonstersInMap[pick].Get();
    Monster* agent = monster->GetComponent<Monster>();
    if (agent && agent->isBoss) continue;
    // Taken off the list before AddToPool runs, while the index still fits; that call could change
    // the list.
    allMonstersInMap.erase(allMonstersInMap.begin() + pick);
    monster->AddToPool(monstersPool.Get());  // frees its cell and walker flag
  }
}

void NewMapGenerator::AllTrapsOff() {
  for (auto& trap : allTrapsInMap)
    if (trap) trap->SetTrapOff();
}

// Status 0 plays the dark animation and 1 the light one; another value only activates the mask.
// Nothing happens without a main camera that has a child of that name.
void NewMapGenerator::SetUpExploreMask(int maskStatus) {
  engine::Camera* camera = engine::Camera::main();
  engine::GameObject* mask = camera ? camera->gameObject()->FindChild("ExploreMask") : nullptr;
  if (!mask) return;
  mask->SetActive(true);
  auto* armature = mask->GetComponent<engine::Armature>();
  if (!armature) return;
  if (maskStatus == 0) armature->Play(CommonData::exploreDarktMaskAnimName, 0);
  if (maskStatus == 1) armature->Play(CommonData::exploreLightMaskAnimName, 0);
}

void NewMapGenerator::ManuallyPlaySavePointAnim() {
  if (startSavePoint) startSavePoint->PlayTriggerAnim();
}

void NewMapGenerator::PlayDestinationAnim(engine::Vector3 targetPos, bool arrivable) {
  if (!walkTint) return;
  walkTint->transform()->SetPosition(targetPos);
  walkTint->gameObject()->SetActive(true);
  walkTint->Play(arrivable ? "move_able" : "move_disable", 1);
}

// The letter is stored before the HUD is refreshed, so the refresh can already see it. Repeated
// letters are kept, since a spell may hold the same one twice.
void NewMapGenerator::PlayerObtainCharacterFragment(char character) {
  if (Player* player = Player::mainPlayer()) player->allCollectedCharacters.push_back(character);
  if (ExploreManager* em = ExploreManager::Instance(); em && em->expUICtr) em->expUICtr->UpdateCharacterFragmentsHUD();
}

// Changes the walk code alone and leaves the walker flag as it is. The position is rounded to its
// cell, and one outside the map is ignored.
void NewMapGenerator::SetWalkCode(engine::Vector3 position, int code) {
  int x = RoundToInt(position.x), y = RoundToInt(position.y);
  if (IsInMap(x, y) && x < static_cast<int>(mapWalkableInfoArray.size())) mapWalkableInfoArray[x][y] = code;
}

// Writes both grids under one check, so code and flag go to the same cell and neither is set
// without the other.
void NewMapGenerator::SetWalkerCell(engine::Vector3 position, int code, int walkerFlag) {
  int x = RoundToInt(position.x), y = RoundToInt(position.y);
  if (!IsInMap(x, y) || x >= static_cast<int>(mapWalkableInfoArray.size())) return;
  mapWalkableInfoArray[x][y] = code;
  mapWalkableEventInfoArray[x][y] = walkerFlag;
}

}  // namespace Quillmere

namespace Quillmere {

// Hands the visitor references to models, containers, pools and the like, each with its name as a
// string. A new one needs an entry here to be seen by it. State filled in while a floor is built,
// such as mapData or the walk grids, is not listed.
void NewMapGenerator::Reflect(engine::FieldVisitor& f) {
  f("floorModel", floorModel);
  f("wallModel", wallModel);
  f("decorationModel", decorationModel);
  f("pickableItemModel", pickableItemModel);
  f("trapModel", trapModel);
  f("treasureBoxModel", treasureBoxModel);
  f("bucketModel", bucketModel);
  f("potModel", potModel);
  f("exitModel", exitModel);
  f("doorModel", doorModel);
  f("keyDoorModel", keyDoorModel);
  f("billboardModel", billboardModel);
  f("pressSwitchModel", pressSwitchModel);
  f("goldPackModel", goldPackModel);
  f("crystalModel", crystalModel);
  f("wishPoolModel", wishPoolModel);
  f("finalExitModel", finalExitModel);
  f("rebuildStoneModel", rebuildStoneModel);
  f("savePointModel", savePointModel);
  f("rewardModel", rewardModel);
  f("characterFragmentModel", characterFragmentModel);
  f("diaryPaperModel", diaryPaperModel);
  f("floorsContainer", floorsContainer);
  f("wallsContainer", wallsContainer);
  f("decorationsContainer", decorationsContainer);
  f("mapEventsContainer", mapEventsContainer);
  f("monstersContainer", monstersContainer);
  f("npcsContainer", npcsContainer);
  f("rewardContainer", rewardContainer);
  f("characterFragmentContainer", characterFragmentContainer);
  f("floorsPool", floorsPool);
  f("wallsPool", wallsPool);
  f("decorationsPool", decorationsPool);
  f("mapEventsPool", mapEventsPool);
  f("monstersPool", monstersPool);
  f("npcsPool", npcsPool);
  f("rewardPool", rewardPool);
  f("effectAnimPool", effectAnimPool);
  f("characterFragmentPool", characterFragmentPool);
  f("miniMapWallModel", miniMapWallModel);
  f("miniMapExitModel", miniMapExitModel);
  f("miniMapReturnExitModel", miniMapReturnExitModel);
  f("miniMapSavePointModel", miniMapSavePointModel);
  f("miniMapNpcModel", miniMapNpcModel);
  f("miniMapMaskModel", miniMapMaskModel);
  f("miniMapPlayerModel", miniMapPlayerModel);
  f("miniMapInstancePool", miniMapInstancePool);
  f("miniMapMaskPool", miniMapMaskPool);
  f("miniMapInstanceContainer", miniMapInstanceContainer);
  f("miniMapMaskContainer", miniMapMaskContainer);
  f("miniMapCamera", miniMapCamera);
  f("walkTint", walkTint);
}

}  // namespace Quillmere
