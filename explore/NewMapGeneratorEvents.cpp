// The floor builder's event placement: the floor words by the learning order and one map
// event per event tile of the level file, with walk codes, records, puzzle doors and
// exit seals.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/Billboard.h"
#include "explore/Crystal.h"
#include "explore/Door.h"
#include "explore/Exit.h"
#include "explore/ExploreManager.h"
#include "explore/FinalExit.h"
#include "explore/GoldPack.h"
#include "explore/KeyDoor.h"
#include "explore/MapEventProperties.h"
#include "explore/MapMonster.h"
#include "explore/MapNPC.h"
#include "explore/NewMapGenerator.h"
#include "explore/PickableItem.h"
#include "explore/PressSwitch.h"
#include "explore/RebuildStone.h"
#include "explore/RewardInMap.h"
#include "explore/SavePoint.h"
#include "explore/Trap.h"
#include "explore/Treasure.h"
#include "explore/TreasureBox.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/MyTool.h"
#include "foundation/Rounding.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/MapEventsRecord.h"
#include "model/Player.h"
#include "model/VyrGameLevelData.h"
#include "words/LearningInfo.h"
#include "words/PronounceManager.h"
#include "words/ReviewPool.h"

namespace Quillmere {

namespace {

// Gives null while there is no game manager, so callers test the result first. PlaceEvent does not
// repeat that test, because InitializeMapEventsOfLayer has already returned when the data is null.
GameDataCenter* Catalogue() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameDataCenter.get() : nullptr;
}

// Each value is a case number of PlaceEvent's switch, and InitializeMapEventsOfLayer also compares
// against 13 (doorGear). The first sixteen numbers come from the position in the list of names, so
// a name inserted in the middle would shift the cases after it.
const std::unordered_map<std::string, int>& EventTypeTable() {
  static const std::unordered_map<std::string, int> table = [] {
    std::unordered_map<std::string, int> t(24);
    const char* names[] = {"playerStart", "playerReturn", "exit",        "return",       "billboard",  "item",
                           "monster",     "boss",         "goldPack",    "bucket",       "pot",        "treasure",
                           "crystal",     "doorGear",     "keyDoorGear", "pressSwitch"};
    for (int i = 0; i < 16; ++i) t[names[i]] = i;
    // The three trap types share one case, as PlaceEvent takes the same model for them. What tells
    // them apart is the type text in the tile, which the event receives in
    // InitializeWithAttachedInfo.
    t["thornTrap"] = t["fireTrap"] = t["poisonTrap"] = 16;
    t["npc"] = 17;
    t["wordReview"] = 18;
    t["finalExit"] = 19;
    t["rebuildStone"] = 20;
    t["savePoint"] = 21;
    return t;
  }();
  return table;
}

// Rounds both sides before comparing, so positions stored as floats match by cell: (2.9, 4.1) and
// (3, 4) are the same.
bool SameCell(engine::Vector3 a, engine::Vector2 b) {
  return RoundToInt(a.x) == RoundToInt(b.x) && RoundToInt(a.y) == RoundToInt(b.y);
}

// A walker's object under its container, unscaled and unturned, active; false without one.
bool UnderContainer(engine::GameObject* go, engine::Transform* container) {
  // The object is activated last, when its parent, scale and rotation are already set.
  if (!go || !container) return false;
  go->transform()->SetParent(container, false);
  go->transform()->SetLocalScale({1, 1, 1});
  go->transform()->SetLocalRotation(0);
  go->SetActive(true);
  return true;
}

// A slot holds a word when the learning order found one for it.
bool RealWord(const VyrWord& w) { return !w.spell.empty(); }

// Id and spelling must both agree for two words to count as one.
bool Contains(const std::vector<VyrWord>& taken, const VyrWord& w) {
  return std::any_of(taken.begin(), taken.end(), [&](const VyrWord& t) { return t.wordId == w.wordId && t.spell == w.spell; });
}

}  // namespace

// Notes gathered while one layer's tiles are placed. Puzzle doors and exit seals are settled from
// them after the last tile, since a door's partner or the boss may come later in the layer than
// the door or the exit.
struct NewMapGenerator::LayerPlacement {
  std::vector<engine::Handle<Door>> puzzleCandidates;
  engine::Handle<Exit> exit;
  engine::Handle<Exit> returnExit;
  bool noBossPlaced = true;
};

// One word list and one list of free slots serve all the layers, so a slot that led an event in
// the first layer is not led again from the free list in the second. Waiting rewards come last
// because their search for a free cell reads the walk codes and walker flags that the events have
// set.
void NewMapGenerator::InitializeMapEvents() {
  if (!mapData) return;
  const int n = mapData->GetMapEventCount();
  Player* player = Player::mainPlayer();
  const int mapIndex = player ? player->GetMapIndex() : 0;
  std::vector<VyrWord> words = InitLearnWordsInMap(n);
  CacheWordsPronounciation(words);
  // Holds slot numbers, not words. It is sized by the event count rather than by words.size(),
  // which is why GetDifferentWords checks the range of a drawn slot.
  std::vector<int> unusedWordIndexList;
  for (int i = 0; i < n; ++i) unusedWordIndexList.push_back(i);
  for (const MapAttachedInfoLayer& layer : mapData->attachedInfoLayers)
    InitializeMapEventsOfLayer(mapIndex, layer, words, unusedWordIndexList);
  SetUpWaitingRewards(mapIndex);
}

// A cell of plain floor with no walker on it, the given one or the nearest around it
// (ring by ring, up to 3 away); none when all are taken.
std::optional<engine::Vector2> NewMapGenerator::FreeFloorCellNear(engine::Vector2 cell) const {
  const int cx = RoundToInt(cell.x), cy = RoundToInt(cell.y);
  for (int d = 0; d <= 3; ++d)
    for (int dx = -d; dx <= d; ++dx)
      for (int dy = -d; dy <= d; ++dy) {
        // Leaves out the inside of the square, which the smaller rings have already covered. With
        // d = 2, the offset (1, -1) is skipped and (2, 0) is tested. Diagonal neighbours count as
        // distance 1, and within a ring the lowest x, then the lowest y, wins: around (5, 5) the
        // first cell tried is (4, 4).
        if (std::max(std::abs(dx), std::abs(dy)) != d) continue;
        const int x = cx + dx, y = cy + dy;
        // IsInMap must come first, as it guards both grid lookups. Asking for exactly 1 shuts out
        // event cells with codes 0, 2 and 5 as well as blocked or missing tiles.
        if (IsInMap(x, y) && mapWalkableInfoArray[x][y] == 1 && mapWalkableEventInfoArray[x][y] == 0)
          return engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
      }
  return std::nullopt;
}

// A visit builds the floor's per-visit events again, and a monster may stand where an
// item was left: such an item moves to the nearest free floor cell, in the record too.
void NewMapGenerator::SetUpWaitingRewards(int mapIndex) {
  GameDataCenter* data = Catalogue();
  if (!data || !rewardPool || !rewardModel || !rewardContainer) return;
  std::vector<MapEventsRecord>& records = data->mapEventsRecords();
  for (const WaitingReward& waiting : MapEventsRecord::WaitingRewardsOf(records, mapIndex)) {
    std::shared_ptr<Item> item = waiting.MakeItem("MapEventsRecord.json");
    // An entry that yields no item is deleted from the record, so it does not come up again on the
    // next visit.
    if (!item) {
      MapEventsRecord::RemoveWaitingEntry(records, mapIndex, waiting);
      continue;
    }
    std::optional<engine::Vector2> cell = FreeFloorCellNear(waiting.position);
    if (!cell) continue;  // kept in the record for a later visit
    // The old entry is replaced so that the record names the cell where the reward is shown. If it
    // waited at (5, 5) under a monster and (4, 4) is free, it is recorded at (4, 4) from now on.
    // The item was made beforehand and does not depend on the removed entry.
    if (*cell != waiting.position) {
      MapEventsRecord::RemoveWaitingEntry(records, mapIndex, waiting);
      MapEventsRecord::AddWaitingReward(records, mapIndex, *cell, *item);
    }
    if (auto* r = rewardPool->GetInstance<RewardInMap>(rewardModel.Get(), rewardContainer.Get()))
      r->SetUpWaitingReward(item, {cell->x, cell->y, 0}, rewardPool.Get());
  }
}

// Asks for one slot per map event and prefers the builder's own database helper over the shared
// instance. Slots may come back without a word, so users of the list filter with RealWord.
std::vector<VyrWord> NewMapGenerator::InitLearnWordsInMap(int mapEventCount) {
  MySQLiteHelper* db = mySql ? mySql : MySQLiteHelper::Instance();
  return LearningInfo::GetWordsInLearningOrder(*db, LearningInfo::Instance()->GetCurrentLearningWordsTabelName(),
                                               mapEventCount);
}

// Does nothing without a pronounce manager; the floor is built all the same.
void NewMapGenerator::CacheWordsPronounciation(const std::vector<VyrWord>& words) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->pronounceManager) return;
  for (const VyrWord& w : words)
    if (RealWord(w)) gm->pronounceManager->DownloadPronounceCache(w);
}

namespace {

// Adds words of real slots drawn at random without replacement until out holds count or
// the slots run out, leaving out words out already holds; so the draw always ends.
void DrawDifferent(const std::vector<VyrWord>& words, std::vector<VyrWord>& out, int count) {
  // Draws from slot numbers, so the caller's words stay untouched and empty slots never enter the
  // draw. With "cat" in slots 0 and 3, "dog" in slot 1 and nothing in slot 2, slots is {0, 1, 3},
  // and a count of 3 yields just two words.
  std::vector<int> slots;
  for (int i = 0; i < static_cast<int>(words.size()); ++i)
    if (RealWord(words[i])) slots.push_back(i);
  while (static_cast<int>(out.size()) < count && !slots.empty()) {
    int i = engine::Random::Range(0, static_cast<int>(slots.size()));
    const VyrWord& w = words[slots[i]];
    // The slot goes before the duplicate test, so a rejected word shrinks the list too and the
    // loop moves on. The reference w points into words, not slots, and stays valid.
    slots.erase(slots.begin() + i);
    if (!Contains(out, w)) out.push_back(w);
  }
}

}  // namespace

// Leaves the list of free slots alone. Ordinary monsters and items use it, so they take no lead
// word away from the events that call GetDifferentWords.
std::vector<VyrWord> NewMapGenerator::GetDifferentMonsterWords(const std::vector<VyrWord>& words, int count) {
  std::vector<VyrWord> out;
  DrawDifferent(words, out, count);
  return out;
}

std::vector<VyrWord> NewMapGenerator::GetDifferentWords(const std::vector<VyrWord>& words,
                                                        std::vector<int>& unusedWordRecordList, int count) {
  std::vector<VyrWord> out;
  // A call that can give no words returns before it uses up a free slot.
  if (count <= 0 || words.empty()) return out;
  if (!unusedWordRecordList.empty()) {
    int i = engine::Random::Range(0, static_cast<int>(unusedWordRecordList.size()));
    int slot = unusedWordRecordList[i];
    // The slot counts as used even if it proves empty or out of range below. With {0, 2, 3} left
    // and i = 1, slot 2 is taken, {0, 3} remains and words[2] leads the result.
    unusedWordRecordList.erase(unusedWordRecordList.begin() + i);
    if (slot >= 0 && slot < static_cast<int>(words.size()) && RealWord(words[slot])) out.push_back(words[slot]);
  }
  // Fills up from the whole list, including slots that already led another event. The lead word is
  // in out by now, so it cannot be drawn twice. Once the free list is empty, all the words come
  // from here.
  DrawDifferent(words, out, count);
  return out;
}

// Without a driver (a floor built on its own) nobody answers, and copies do.
std::vector<std::shared_ptr<VyrWord>> NewMapGenerator::FloorsOwnWords(const std::vector<VyrWord>& picked) {
  // The order of the picked words is kept, so the word from the free slot remains first in an
  // event's wordsArray.
  ExploreManager* em = ExploreManager::Instance();
  std::vector<std::shared_ptr<VyrWord>> out;
  for (const VyrWord& w : picked) out.push_back(em ? em->FloorWord(w) : std::make_shared<VyrWord>(w));
  return out;
}

// Pool instances are looked up by the model's name. Null means that the model, the pool or the
// container is not set; callers pass the result through dynamic_cast, which lets null through, and
// then test it.
MapEvent* NewMapGenerator::TakeMapEvent(const engine::Handle<engine::GameObject>& model) {
  if (!model || !mapEventsPool || !mapEventsContainer) return nullptr;
  return mapEventsPool->GetInstanceWithName<MapEvent>(model->name(), model.Get(), mapEventsContainer.Get());
}

// Compares the tile with the player's stored save position by rounded cell. On a match the
// position, facing, valid flag and save point are set together; otherwise none of them changes.
void NewMapGenerator::SaveTest(const MapAttachedInfoTile& tile, SavePoint* savePoint) {
  Player* player = Player::mainPlayer();
  if (!player) return;
  if (RoundToInt(player->savePosition.x) != RoundToInt(tile.position.x) ||
      RoundToInt(player->savePosition.y) != RoundToInt(tile.position.y))
    return;
  playerSavePos = {static_cast<float>(RoundToInt(tile.position.x)), static_cast<float>(RoundToInt(tile.position.y))};
  playerSaveTowards = player->saveTowards;
  savePosValid = true;
  startSavePoint = savePoint;
}

// Works in two passes: first every tile is placed and set up, then puzzle doors and seals are
// decided from what the layer turned out to hold.
void NewMapGenerator::InitializeMapEventsOfLayer(int mapIndex, const MapAttachedInfoLayer& layer,
                                                 const std::vector<VyrWord>& words,
                                                 std::vector<int>& unusedWordIndexList) {
  GameDataCenter* data = Catalogue();
  if (!data) return;
  std::shared_ptr<CurrentMapEventsRecord> record = data->currentMapEventsRecord();
  // An invalid record is replaced and stored before any tile is placed, because PlaceEvent and
  // GetMapNPC fetch the record from the data again. The local pointer also keeps it alive while
  // puzzle refers into it.
  if (!CurrentMapEventsRecord::CheckRecordValid(record.get())) {
    record = std::make_shared<CurrentMapEventsRecord>(mapIndex, std::vector<engine::Vector2>{});
    data->SetCurrentMapEventsRecord(record);
  }
  LayerPlacement placement;
  const auto& table = EventTypeTable();
  for (const MapAttachedInfoTile& tile : layer.tileDatas) {
    auto it = table.find(tile.type);
    // Tile types outside the table are passed over without a message.
    if (it == table.end()) continue;
    MapEvent* event = PlaceEvent(it->second, tile, mapIndex, words, unusedWordIndexList, placement);
    // A tile that placed nothing, such as an item already picked up, leaves its cell available for
    // letter fragments.
    if (!event) continue;
    // Runs after PlaceEvent, so the event already has its words, type or transfer seed when it
    // reads the tile. The door test below depends on this step in turn, as it looks at the door's
    // state after setup.
    event->InitializeWithAttachedInfo(mapIndex, tile);
    TakeFragmentCell(RoundToInt(tile.position.x), RoundToInt(tile.position.y));
    // Key doors are Door objects too, so the cast alone would let them in; the test for 13 keeps
    // the puzzle to plain doors that are word-triggered and still shut.
    if (auto* door = dynamic_cast<Door*>(event); door && it->second == 13 && door->isWordTrigger && !door->isOpen)
      placement.puzzleCandidates.emplace_back(door);
  }
  DropTakenFragmentCells();

  // The two cells of the floor's puzzle doors, with (-1, -1) standing for unset. Once drawn, they
  // stay in the record, so another layer or a rebuild with the same record marks the same doors
  // instead of drawing new ones.
  std::vector<engine::Vector2>& puzzle = record->puzzleDoorPosArray;
  if (!placement.puzzleCandidates.empty() && puzzle.size() >= 2) {
    auto unset = [](engine::Vector2 p) { return p.x == -1 && p.y == -1; };
    if (!unset(puzzle[0]) && !unset(puzzle[1])) {
      for (auto& door : placement.puzzleCandidates)
        if (door && (SameCell(door->transform()->position(), puzzle[0]) || SameCell(door->transform()->position(), puzzle[1])))
          door->hasPuzzle = true;
    } else {
      // No pair is stored yet, so one candidate is drawn at random and the door at its pairDoorPos
      // is marked with it. The partner has to be a candidate of this layer to be found.
      Door* drawn = placement.puzzleCandidates[engine::Random::Range(0, static_cast<int>(placement.puzzleCandidates.size()))].Get();
      drawn->hasPuzzle = true;
      engine::Vector2 pair{drawn->pairDoorPos.x, drawn->pairDoorPos.y};
      for (auto& door : placement.puzzleCandidates)
        if (door && SameCell(door->transform()->position(), pair)) {
          door->hasPuzzle = true;
          break;
        }
      engine::Vector3 own = drawn->transform()->position();
      // The own cell is rounded and the pair is kept as the door gives it; both forms work later
      // because SameCell rounds them again.
      puzzle[0] = {static_cast<float>(RoundToInt(own.x)), static_cast<float>(RoundToInt(own.y))};
      puzzle[1] = pair;
    }
  }
  Player* player = Player::mainPlayer();
  if (placement.exit) {
    // The boss seal needs a boss level and a boss placed from this same layer. When the boss is
    // already recorded as triggered, PlaceEvent returns early, noBossPlaced stays true and the
    // exit opens.
    if (player && VyrGameLevelData::IsBossLevel(player->currentLevelIndex) && !placement.noBossPlaced)
      placement.exit->SealExit(SealType::Boss);
    else
      placement.exit->OpenSeal();
  }
  if (placement.returnExit) placement.returnExit->SealExit(SealType::ReturnExit);
}

// Takes the object for a tile, gives it its words and walk code and files it in the floor's lists.
// Null means that nothing was placed, in which case the caller skips setup.
MapEvent* NewMapGenerator::PlaceEvent(int typeIndex, const MapAttachedInfoTile& tile, int mapIndex,
                                      const std::vector<VyrWord>& words, std::vector<int>& unusedWordIndexList,
                                      LayerPlacement& layer) {
  GameDataCenter* data = Catalogue();
  const engine::Vector3 cell{static_cast<float>(RoundToInt(tile.position.x)), static_cast<float>(RoundToInt(tile.position.y)), 0};
  // Two records answer whether an event is already done. This one is the permanent list, asked for
  // items, bosses and characters; visit below asks the current floor's record, for gold packs,
  // buckets, pots and treasure boxes.
  auto permanent = [&] { return MapEventsRecord::IsMapEventTriggered(data->mapEventsRecords(), mapIndex, tile.position); };
  auto visit = [&] {
    auto record = data->currentMapEventsRecord();
    return record && record->IsMapEventTriggered(mapIndex, tile.position);
  };
  auto code = [&](int c) { SetWalkCode(cell, c); };
  // Each call uses up a free slot, so the cases test the records first and an event already done
  // costs no word.
  auto firstFree = [&] { return GetDifferentWords(words, unusedWordIndexList, 3); };
  // The event keeps its icon only if one was drawn. The icon is also returned so that the exit can
  // turn it.
  auto miniIcon = [&](const engine::Handle<engine::GameObject>& model, MapEvent* e) {
    engine::GameObject* icon = DrawMiniMapInstance(model.Get(), cell, miniMapInstanceContainer.Get());
    if (icon) e->miniMapInstance = icon;
    return icon;
  };
  // Shared by the start tile and the plain save point: the start cell is a save point as well, and
  // a saved position on it is recognized by SaveTest.
  auto savePoint = [&]() -> MapEvent* {
    auto* sp = dynamic_cast<SavePoint*>(TakeMapEvent(savePointModel));
    if (!sp) return nullptr;
    code(2);
    SaveTest(tile, sp);
    miniIcon(miniMapSavePointModel, sp);
    allSavePoints.emplace_back(sp);
    return sp;
  };
  // The walk code is set only once an object was obtained, so a failed take leaves the cell as the
  // tile layer made it. The words, however, are drawn before the call.
  auto withWords = [&](const engine::Handle<engine::GameObject>& model, int walkCode, const std::vector<VyrWord>& w) -> MapEvent* {
    MapEvent* e = TakeMapEvent(model);
    if (!e) return nullptr;
    e->wordsArray = FloorsOwnWords(w);
    code(walkCode);
    return e;
  };
  switch (typeIndex) {
    case 0: {
      // Stored before the save point is taken, so the start position is known even if no object
      // can be had.
      playerStartPos = {cell.x, cell.y};
      return savePoint();
    }
    // Only a position is noted; no object stands here and the walk code is unchanged.
    case 1: playerReturnPos = {cell.x, cell.y}; return nullptr;
    case 2:
    case 3: {
      auto* exit = dynamic_cast<Exit*>(TakeMapEvent(exitModel));
      if (!exit) return nullptr;
      exit->SetUpExitType(typeIndex == 2 ? ExitType::ToNextLevel : ExitType::ToLastLevel);
      code(5);
      allTriggeredMapEvents.emplace_back(exit);
      if (typeIndex == 2) {
        exitPos = {cell.x, cell.y};
        layer.exit = exit;
        if (engine::GameObject* icon = miniIcon(miniMapExitModel, exit)) {
          // Turns the exit's icon by the tile's direction: 0 gives 0, 1 gives 180, 2 gives 90 and
          // 3 gives 270 degrees. Without a direction the icon keeps the rotation it was drawn
          // with.
          switch (MapEventProperties::Int(tile, "direction", -1)) {
            case 0: icon->transform()->SetLocalRotation(0); break;
            case 1: icon->transform()->SetLocalRotation(180); break;
            case 2: icon->transform()->SetLocalRotation(90); break;
            case 3: icon->transform()->SetLocalRotation(270); break;
            default: break;
          }
        }
      } else {
        returnExitPos = {cell.x, cell.y};
        layer.returnExit = exit;
        miniIcon(miniMapReturnExitModel, exit);
      }
      return exit;
    }
    case 4: return withWords(billboardModel, 0, {});
    case 5:
      if (permanent()) return nullptr;
      return withWords(pickableItemModel, 5, GetDifferentMonsterWords(words, 3));
    case 6:
    case 7: {
      // Only a boss stays away for good; ordinary monsters are placed without asking either
      // record.
      if (typeIndex == 7 && permanent()) return nullptr;
      MapEvent* e = typeIndex == 6 ? GetMonster(tile) : GetBoss(tile);
      auto* monster = dynamic_cast<MapMonster*>(e);
      if (!monster) return nullptr;
      // A boss takes a lead word from the free slots, an ordinary monster draws without touching
      // them.
      monster->wordsArray = FloorsOwnWords(typeIndex == 6 ? GetDifferentMonsterWords(words, 3) : firstFree());
      monster->SetPosTransferSeed(rows);
      allMonstersInMap.emplace_back(monster);
      if (typeIndex == 7) layer.noBossPlaced = false;
      return monster;  // its cell and walker flag are taken when it is set up
    }
    case 8:
      if (visit()) return nullptr;
      return withWords(goldPackModel, 0, firstFree());
    case 9:
    case 10: {
      if (visit()) return nullptr;
      auto* t = dynamic_cast<Treasure*>(withWords(typeIndex == 9 ? bucketModel : potModel, 0, firstFree()));
      if (t) t->treasureType = typeIndex == 9 ? TreasureType::Bucket : TreasureType::Pot;
      return t;
    }
    case 11:
      if (visit()) return nullptr;
      return withWords(treasureBoxModel, 0, firstFree());
    case 12: return withWords(crystalModel, 0, firstFree());
    case 13:
    case 14: {
      auto* door = dynamic_cast<Door*>(withWords(typeIndex == 13 ? doorModel : keyDoorModel, 5, firstFree()));
      if (!door) return nullptr;
      door->SetPosTransferSeed(rows);
      allTriggeredMapEvents.emplace_back(door);
      DrawExtraWallsAroundDoor(tile);
      return door;
    }
    case 15: {
      auto* sw = dynamic_cast<PressSwitch*>(withWords(pressSwitchModel, 0, firstFree()));
      if (!sw) return nullptr;
      sw->SetPosTransferSeed(rows);
      allTriggeredMapEvents.emplace_back(sw);
      return sw;
    }
    case 16: {
      // Code 1 is that of plain floor, so the path finder may lead the player across a trap at
      // normal cost.
      auto* trap = dynamic_cast<Trap*>(withWords(trapModel, 1, {}));
      if (!trap) return nullptr;
      allTriggeredMapEvents.emplace_back(trap);
      allTrapsInMap.emplace_back(trap);
      return trap;
    }
    case 17: {
      if (permanent()) return nullptr;
      auto* npc = dynamic_cast<MapNPC*>(GetMapNPC(tile));
      if (!npc) return nullptr;
      allNPCsInMap.emplace_back(npc);
      miniIcon(miniMapNpcModel, npc);
      return npc;  // its cell (code 0) and walker flag are taken when it is set up
    }
    case 18: return withWords(wishPoolModel, 0, {});
    case 19: return withWords(finalExitModel, 0, {});
    case 20: return withWords(rebuildStoneModel, 0, {});
    case 21: return savePoint();
    default: return nullptr;
  }
}

MapEvent* NewMapGenerator::GetMonster(const MapAttachedInfoTile& info) {
  (void)info;
  GameDataCenter* data = Catalogue();
  // A floor with more monster tiles than monster ids places the rest nothing.
  if (!data || monsterIdsLeft_.empty()) return nullptr;
  int i = engine::Random::Range(0, static_cast<int>(monsterIdsLeft_.size()));
  int id = monsterIdsLeft_[i];
  // The id leaves the list before its name is looked up, so no id is placed twice on a floor, and
  // an id without a name is spent with nothing placed.
  monsterIdsLeft_.erase(monsterIdsLeft_.begin() + i);
  std::string name = MyTool::GetMonsterName(id);
  if (name.empty()) return nullptr;
  engine::GameObject* go = nullptr;
  // Prefers a pooled monster of the same name and loads a new one only if there is none.
  if (monstersPool)
    if (auto* t = monstersPool->GetInstanceWithName<engine::Transform>(name)) go = t->gameObject();
  if (!go) go = data->LoadMonster(name);
  return UnderContainer(go, monstersContainer.Get()) ? go->GetComponent<MapMonster>() : nullptr;
}

// Takes the level's bossId and loads the object directly, without asking the pool. Off a boss
// level it gives null, so a stray boss tile neither places a monster nor seals the exit.
MapEvent* NewMapGenerator::GetBoss(const MapAttachedInfoTile& info) {
  (void)info;
  Player* player = Player::mainPlayer();
  GameDataCenter* data = Catalogue();
  const VyrGameLevelData* level = LevelData();
  if (!player || !data || !level || !VyrGameLevelData::IsBossLevel(player->currentLevelIndex)) return nullptr;
  std::string name = MyTool::GetMonsterName(level->bossId);
  if (name.empty()) return nullptr;
  engine::GameObject* go = data->LoadMonster(name);
  return UnderContainer(go, monstersContainer.Get()) ? go->GetComponent<MapMonster>() : nullptr;
}

// The id comes from the floor's record if it names this cell, else from the tile's npcID, else
// from a random draw. The record goes first so that a character already noted for a cell is the
// one placed there again.
MapEvent* NewMapGenerator::GetMapNPC(const MapAttachedInfoTile& info) {
  GameDataCenter* data = Catalogue();
  Player* player = Player::mainPlayer();
  if (!data || !player) return nullptr;
  int id = MapEventProperties::Int(info, "npcID", -1);
  if (auto record = data->currentMapEventsRecord())
    for (size_t s = 0; s < record->npcPosArray.size() && s < record->npcArray.size(); ++s)
      if (SameCell({info.position.x, info.position.y, 0}, record->npcPosArray[s]) &&
          !(record->npcPosArray[s].x == -1 && record->npcPosArray[s].y == -1))
        id = record->npcArray[s].npcId;
  if (id == -1) {
    // More random characters than free ids place nothing.
    if (valableNpcIds.empty()) return nullptr;
    int i = engine::Random::Range(0, static_cast<int>(valableNpcIds.size()));
    id = valableNpcIds[i];
    // Taken out so that another random tile cannot draw the same character: {3, 5, 8} with i = 1
    // gives 5 and leaves {3, 8}.
    valableNpcIds.erase(valableNpcIds.begin() + i);
  }
  // Id 0 appears only on levels for which HasWiseMan holds, whether it came from the tile, the
  // record or the draw.
  if (id == 0 && !VyrGameLevelData::HasWiseMan(player->currentLevelIndex)) return nullptr;
  std::string name = MyTool::GetNpcName(id);
  if (name.empty()) {
    engine::Log::Warning("level file: \"npc\" at (" + std::to_string(info.position.x) + ", " +
                         std::to_string(info.position.y) + "): no character of id " + std::to_string(id));
    return nullptr;
  }
  engine::GameObject* go = nullptr;
  if (npcsPool)
    if (auto* t = npcsPool->GetInstanceWithName<engine::Transform>(name)) go = t->gameObject();
  if (!go) go = data->LoadMapNpc(name);
  if (!UnderContainer(go, npcsContainer.Get())) return nullptr;
  auto* npc = go->GetComponent<MapNPC>();
  // Set here because the caller initializes the event only after this returns.
  if (npc) npc->npcId = id;
  return npc;
}

// Draws wall icons on the mini-map only; the walk grid is not changed. Direction 0 gives two
// columns above the door: at (10, 4) they stand at x = 9 and 11, y = 5 to 7. Direction 2 gives two
// rows to its left, x = 7 to 9 at y = 5 and 3. Other directions draw nothing.
void NewMapGenerator::DrawExtraWallsAroundDoor(const MapAttachedInfoTile& eventTile) {
  const int d = MapEventProperties::Int(eventTile, "direction", -1);
  const float x = eventTile.position.x, y = eventTile.position.y;
  std::vector<engine::Vector3> cells;
  if (d == 0)
    cells = {{x - 1, y + 1, 0}, {x - 1, y + 2, 0}, {x - 1, y + 3, 0}, {x + 1, y + 1, 0}, {x + 1, y + 2, 0}, {x + 1, y + 3, 0}};
  else if (d == 2)
    cells = {{x - 1, y + 1, 0}, {x - 2, y + 1, 0}, {x - 3, y + 1, 0}, {x - 1, y - 1, 0}, {x - 2, y - 1, 0}, {x - 3, y - 1, 0}};
  for (engine::Vector3 c : cells) DrawMiniMapInstance(miniMapWallModel.Get(), c, miniMapInstanceContainer.Get());
}

}  // namespace Quillmere
