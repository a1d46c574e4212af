#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "foundation/VyrWord.h"
#include "model/MapAttachedInfoLayer.h"
#include "model/MyTowards.h"
#include "model/SpellItem.h"
#include "model/VyrMapData.h"

namespace Quillmere {

struct CurrentMapEventsRecord;
struct VyrGameLevelData;
class Door;
class EffectAnim;
class Exit;
class InstancePool;
class Item;
class MapEvent;
class MapMonster;
class MapNPC;
class MySQLiteHelper;
class SavePoint;
class Trap;
class TriggeredGear;
struct MiniMapRecord;

enum class MapSetUpFrom { LastLevel = 0, NextLevel = 1, Home = 2 };

// The floor builder, on the exploration scene object: builds each floor from the level
// file of the player's map index (tiles, the two walk grids, the mini-map fog, the map
// events with their words, the start cell and camera, letter fragments and the diary
// page), owns the grids and the floor's lists between builds, and serves the events, the
// driver and the walkers (pools, effects, rewards, mini-map, masks, destination marker).
// Templates, containers and pools are objects of its scene package.
class NewMapGenerator : public engine::Component {
  ENGINE_COMPONENT(NewMapGenerator)

 public:
  using Grid = std::vector<std::vector<int>>;
  static constexpr int kMiniMapLayer = 8;

  std::shared_ptr<VyrMapData> mapData;
  int rows = 0;
  int columns = 0;
  // Walk codes indexed [x][y]: -2 no tile, -1 blocked, 0 goal only, 1 floor, 2 light
  // event, 5 heavy event; the code is also the step cost of the path finder.
  Grid mapWalkableInfoArray;
  // 1 where a walker stands, else 0.
  Grid mapWalkableEventInfoArray;

  engine::Handle<engine::GameObject> floorModel, wallModel, decorationModel;
  engine::Handle<engine::GameObject> pickableItemModel, trapModel, treasureBoxModel, bucketModel, potModel, exitModel,
      doorModel, keyDoorModel, billboardModel, pressSwitchModel, goldPackModel, crystalModel, wishPoolModel,
      finalExitModel, rebuildStoneModel, savePointModel;
  engine::Handle<engine::GameObject> rewardModel, characterFragmentModel, diaryPaperModel;

  engine::Handle<engine::Transform> floorsContainer, wallsContainer, decorationsContainer, mapEventsContainer,
      monstersContainer, npcsContainer, rewardContainer, characterFragmentContainer;

  engine::Handle<InstancePool> floorsPool, wallsPool, decorationsPool, mapEventsPool, monstersPool, npcsPool,
      rewardPool, effectAnimPool, characterFragmentPool;

  engine::Vector2 playerStartPos, playerReturnPos, playerSavePos;
  bool savePosValid = false;
  MyTowards playerSaveTowards = MyTowards::Up;
  engine::Vector2 exitPos, returnExitPos;
  engine::Handle<SavePoint> startSavePoint;

  std::vector<engine::Handle<TriggeredGear>> allTriggeredMapEvents;
  std::vector<engine::Handle<Trap>> allTrapsInMap;
  std::vector<engine::Handle<MapMonster>> allMonstersInMap;
  std::vector<engine::Handle<MapNPC>> allNPCsInMap;
  std::vector<engine::Handle<SavePoint>> allSavePoints;
  std::vector<int> valableNpcIds;
  std::vector<engine::Vector2> allValidCharacterFragmentPositions;
  std::shared_ptr<SpellItem> spellItemOfCurrentLevel;

  engine::Handle<engine::GameObject> miniMapWallModel, miniMapExitModel, miniMapReturnExitModel, miniMapSavePointModel,
      miniMapNpcModel, miniMapMaskModel, miniMapPlayerModel;
  engine::Handle<InstancePool> miniMapInstancePool, miniMapMaskPool;
  engine::Handle<engine::Transform> miniMapInstanceContainer, miniMapMaskContainer;
  engine::Handle<engine::GameObject> miniMapPlayer;
  std::vector<engine::Handle<engine::GameObject>> allMiniMapMasks;
  engine::Handle<engine::Camera> miniMapCamera;

  engine::Handle<engine::Armature> walkTint;

  NewMapGenerator();

  // Builds the floor of the player's map index; false (logged, nothing built) when its
  // level file is missing or unreadable.
  bool SetUpMap(MapSetUpFrom from);

  // Services.
  void ChangeMapEventStatusAtPosition(engine::Vector3 position);
  void SetUpRewardInMap(std::shared_ptr<Item> reward, engine::Vector3 rewardPosition);
  EffectAnim* GetEffectAnim(const std::string& effectName, engine::Transform* effectContainer);
  void AddEffectAnimToPool(EffectAnim* ea);
  void SomeMonstersToPool(float percentage);
  void AllTrapsOff();
  void SetUpExploreMask(int maskStatus);
  void ManuallyPlaySavePointAnim();
  void PlayDestinationAnim(engine::Vector3 targetPos, bool arrivable);
  void ClearMiniMapMaskAround(engine::Vector3 position, bool needRecord);
  void MiniMapCameraLatelySleep();
  void PlayerObtainCharacterFragment(char character);
  engine::GameObject* DrawMiniMapInstance(engine::GameObject* instanceModel, engine::Vector3 localPosition,
                                          engine::Transform* container);

  // The build's steps.
  void Reset();
  void ClearMapInfos();
  void AllMapInstancesToPool();
  void AllMapEventsToPool();
  void AllMonstersToPool();
  void AllNpcsToPool();
  void AllMiniMapInstancesToPool();
  void DestroyUnusedMapInstances();
  void DrawMapLayer(const MapLayer& layer);
  void DrawMiniMapMasks();
  void ClearMiniMapMasksByRecord(int mapIndex);
  void InitializePlayerAndSetCamera(MapSetUpFrom from);
  void GenerateCharacterFragments();
  void GenerateDiaryPaper();

  // Event placement and floor words.
  void InitializeMapEvents();
  // The won items that wait on the floor's cells for room in the bag (its permanent record).
  void SetUpWaitingRewards(int mapIndex);
  std::optional<engine::Vector2> FreeFloorCellNear(engine::Vector2 cell) const;
  std::vector<VyrWord> InitLearnWordsInMap(int mapEventCount);
  void CacheWordsPronounciation(const std::vector<VyrWord>& words);
  void InitializeMapEventsOfLayer(int mapIndex, const MapAttachedInfoLayer& layer, const std::vector<VyrWord>& words,
                                  std::vector<int>& unusedWordIndexList);
  // The floor's own objects of the picked words (the driver's, one per wordId).
  std::vector<std::shared_ptr<VyrWord>> FloorsOwnWords(const std::vector<VyrWord>& picked);
  // count different words of real slots drawn at random; fewer when the list holds fewer.
  static std::vector<VyrWord> GetDifferentMonsterWords(const std::vector<VyrWord>& words, int count);
  // The first word from a free slot (which leaves the free list), the others from any slot,
  // never one word twice; fewer when the list holds fewer distinct words.
  static std::vector<VyrWord> GetDifferentWords(const std::vector<VyrWord>& words, std::vector<int>& unusedWordRecordList,
                                                int count);
  MapEvent* GetMonster(const MapAttachedInfoTile& info);
  MapEvent* GetBoss(const MapAttachedInfoTile& info);
  MapEvent* GetMapNPC(const MapAttachedInfoTile& info);
  void DrawExtraWallsAroundDoor(const MapAttachedInfoTile& eventTile);

  // Grid helpers for events and walkers; cells outside the map are ignored.
  bool IsInMap(int x, int y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
  void SetWalkCode(engine::Vector3 position, int code);
  void SetWalkerCell(engine::Vector3 position, int code, int walkerFlag);

  void Reflect(engine::FieldVisitor& f) override;

 private:
  struct LayerPlacement;
  MapEvent* PlaceEvent(int typeIndex, const MapAttachedInfoTile& tile, int mapIndex, const std::vector<VyrWord>& words,
                       std::vector<int>& unusedWordIndexList, LayerPlacement& layer);
  MapEvent* TakeMapEvent(const engine::Handle<engine::GameObject>& model);
  void SaveTest(const MapAttachedInfoTile& tile, SavePoint* savePoint);
  void RemoveFragmentCell(int x, int y);
  // Marks the cell as no longer free for letters; the list drops it at the next
  // DropTakenFragmentCells, so a layer's many cells cost one pass over the list.
  void TakeFragmentCell(int x, int y);
  // Drops the taken cells from allValidCharacterFragmentPositions, the rest kept in order.
  void DropTakenFragmentCells();
  engine::Routine MiniMapCameraSleepRoutine();
  // The floor's level content definition by floor number; null when none.
  const VyrGameLevelData* LevelData() const;

  MySQLiteHelper* mySql = nullptr;
  engine::RoutineHandle miniMapSleep_;
  std::vector<int> monsterIdsLeft_;
  std::vector<std::vector<char>> fragmentCell_;  // [x][y]: in allValidCharacterFragmentPositions
  bool fragmentCellsTaken_ = false;             // some listed cells are marked taken
  std::string tileSetName_;
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> tileSprites_;
};

}  // namespace Quillmere
