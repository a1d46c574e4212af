/*
 * Opens a way between two paired cells and carries the player across. Set-up reads the door's kind
 * and its pair's cell, then applies the floor records. Entering a closed door leads to a riddle, a
 * letter fill or a locked hint; a right answer ends in OpenTheDoor, which records both cells and
 * tells the pair. Entering an open door leads to PassToPair, which moves the player behind the
 * transition mask.
 */
#include "explore/Door.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore/MapEventProperties.h"
#include "explore/NewMapGenerator.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/MyTool.h"
#include "foundation/Rounding.h"
#include "foundation/SqliteReader.h"
#include "words/LearningInfo.h"
#include "words/PronounceManager.h"

namespace Quillmere {

namespace {

constexpr int kMostDoorWordLetters = 7;
constexpr const char* kSwitchDoorTint = "隐约听到齿轮转动的声音\n需要通过机关才能打开";

void CachePronunciation(const VyrWord& word) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->pronounceManager && !word.spell.empty()) gm->pronounceManager->DownloadPronounceCache(word);
}

// Moves one cell along the facing and keeps z. Up increases y, so Up from (3, 4) gives (3, 5).
engine::Vector3 StepFrom(engine::Vector3 cell, MyTowards towards) {
  switch (towards) {
    case MyTowards::Up: return {cell.x, cell.y + 1, cell.z};
    case MyTowards::Down: return {cell.x, cell.y - 1, cell.z};
    case MyTowards::Left: return {cell.x - 1, cell.y, cell.z};
    case MyTowards::Right: return {cell.x + 1, cell.y, cell.z};
  }
  return cell;
}

}  // namespace

void Door::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  hasPuzzle = false;
  isWordTrigger = MapEventProperties::Bool(attachedInfo, "isWordTrigger", false);
  isOpen = MapEventProperties::Bool(attachedInfo, "isOpen", false);
  // Worked out before the records are applied, so a switch door reopened from its record still
  // counts as one and is recorded permanently again.
  isSwitchControledDoor = !isWordTrigger && !isOpen;
  direction = MapEventProperties::Int(attachedInfo, "direction", 0);
  // SetPosTransferSeed has to be called before set-up, since this conversion uses mapHeight.
  pairDoorPos = MapEventProperties::Cell(attachedInfo, "pairDoorPos", mapHeight);
  pairDoorPos.z = transform()->position().z;
  // OpenTheDoor uses pairDoorPos and isSwitchControledDoor, so both must be filled in by now. No
  // sound plays, as the door was opened earlier.
  if (IsRecordedPermanently(mapIndex, OwnCell()) || IsRecordedForThisVisit(mapIndex, OwnCell())) OpenTheDoor(false);
  ShowDoorPicture();
  word = {};
  if (!isWordTrigger) return;
  // Takes the first attached word whose spelling has a size of at most 7: from "elephant" (8) and
  // "river" (5) it picks "river". If none fits, a random word from the table is used.
  for (const auto& w : wordsArray)
    if (static_cast<int>(w->spell.size()) <= kMostDoorWordLetters) {
      word = *w;
      break;
    }
  if (word.spell.empty()) word = GetAValidWord();
  CachePronunciation(word);
}

// Runs on the builder's connection when a floor is being built; the builder closes it.
VyrWord Door::GetAValidWord() {
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  const std::string table = LearningInfo::Instance()->GetCurrentLearningWordsTabelName();
  if (table.empty() || !db->GetConnectionWith(CommonData::dataBaseName) || !db->CheckTableExist(table)) return {};
  // The ordering and the limit travel inside the condition text, so the table yields one random
  // row at most. The letter limit is bound to the placeholder.
  SqliteReader* reader = db->ReadSpecificRowsOfTable(
      table, std::nullopt, {{"wordLength <= ? ORDER BY RANDOM() LIMIT 1", {int64_t{kMostDoorWordLetters}}}}, true);
  VyrWord word = reader && reader->Read() ? MyTool::GetWordFromReader(*reader) : VyrWord{};
  if (reader) reader->Close();
  return word;
}

void Door::ShowDoorPicture() {
  if (!mapItemRenderer) return;
  if (isOpen) {
    mapItemRenderer->sprite = nullptr;
    mapItemRenderer->SetEnabled(false);
    return;
  }
  mapItemRenderer->SetEnabled(true);
  // A direction outside the sprite list leaves the present sprite in place.
  if (direction >= 0 && direction < static_cast<int>(doorCloseSprites.size()))
    mapItemRenderer->sprite = doorCloseSprites[direction];
}

void Door::EnterMapEvent(BattlePlayerController* bp) {
  if (isOpen) {
    MapEventTriggered(true, bp);
    return;
  }
  ExploreManager* em = Driver();
  if (isWordTrigger && word.spell.empty()) {
    // No word to ask: the door opens as if answered.
    MapEventTriggered(true, bp);
    return;
  }
  if (isWordTrigger && em) {
    em->MapWalkableEventsStopAction();
    if (!hasPuzzle) {
      em->ShowCharacterFillPlane(word);
      return;
    }
    // The answer arrives later, when the door or the player may be gone, so the callback holds
    // handles and tests them instead of keeping raw pointers.
    engine::Handle<Door> self(this);
    engine::Handle<BattlePlayerController> player(bp);
    auto after = [self, player](bool right) {
      if (!self) return;
      if (right) self->OpenTheDoor(true);
      // The release must precede the restart below: MapWalkableEventsStartAction returns at once
      // while the player is still in an event.
      ReleasePlayer(player.Get());
      if (ExploreManager* driver = Driver()) {
        driver->EnableExploreInteractivity();
        driver->MapWalkableEventsStartAction();
      }
    };
    // Without a riddle to ask (a gap in the riddle numbers, an empty table) the door asks
    // for its letters instead, so no room stays sealed.
    if (!em->ShowPuzzleView([after] { after(true); }, [after] { after(false); })) em->ShowCharacterFillPlane(word);
    return;
  }
  Toast(kSwitchDoorTint);
  PlayAudio(CommonData::lockedDoorAudioName);
  ReleasePlayer(bp);
}

// A failed outcome leaves the door as it is and only releases the player.
void Door::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  if (!isSuccess) {
    ReleasePlayer(bp);
    return;
  }
  // Success on a closed door just opens it. The player stays on this side and crosses by entering
  // again.
  if (!isOpen) {
    OpenTheDoor(true);
    ReleasePlayer(bp);
    return;
  }
  PassToPair(bp, false);
}

void Door::PassToPair(BattlePlayerController* bp, bool keyDoorPassage) {
  if (!bp) return;
  NewMapGenerator* gen = Builder();
  // The landing cell lies one step beyond the pair in the player's facing: with the pair at (5, 8)
  // and the player facing Up, it is (5, 9).
  const engine::Vector3 target = StepFrom(pairDoorPos, bp->towards);
  const int x = static_cast<int>(target.x), y = static_cast<int>(target.y);
  // The order matters: the builder and the map bounds are tested before the array is indexed.
  // Comparing target with its integer form rejects fractional cells, and a negative pair position
  // means there is nowhere to go.
  if (!gen || pairDoorPos.x < 0 || pairDoorPos.y < 0 || !gen->IsInMap(x, y) || target.x != x || target.y != y ||
      gen->mapWalkableInfoArray[x][y] < 0) {
    ReleasePlayer(bp);
    return;
  }
  if (!keyDoorPassage && bp->boxCollider) bp->boxCollider->SetEnabled(false);
  engine::Handle<BattlePlayerController> player(bp);
  engine::Handle<NewMapGenerator> builder(gen);
  auto arrive = [player, builder, target, keyDoorPassage] {
    if (!player) return;
    player->transform()->SetPosition(target);
    // Both move targets are set along with the position, so no unfinished walk still points at a
    // cell on the near side.
    player->singleMoveEndPos = target;
    player->moveDestination = target;
    if (keyDoorPassage) player->SetSortingOrder(-RoundToInt(target.y));
    else {
      ReleasePlayer(player.Get());
      // While fade steps are left the collider stays off here.
      if (player->fadeStepsLeft() <= 0 && player->boxCollider) player->boxCollider->SetEnabled(true);
    }
    if (builder) {
      if (builder->miniMapPlayer) builder->miniMapPlayer->transform()->SetLocalPosition(target);
      builder->ClearMiniMapMaskAround(target, true);
      builder->MiniMapCameraLatelySleep();
    }
    ExploreManager* em = Driver();
    if (em && em->expUICtr) em->expUICtr->UpdateMiniMapDisplay(target);
    if (keyDoorPassage) ReleasePlayer(player.Get());
  };
  ExploreManager* em = Driver();
  // With a HUD the move is handed to the mask animation; without one it happens at once.
  if (em && em->expUICtr) em->expUICtr->DisplayTransitionMaskAnim(arrive);
  else arrive();
}

void Door::RecordBothCells(bool permanently) {
  const engine::Vector2 pair{pairDoorPos.x, pairDoorPos.y};
  // Both cells are written so that whichever door of the pair is set up first finds itself
  // recorded.
  for (engine::Vector2 cell : {OwnCell(), pair}) {
    if (permanently) RecordPermanently(mapIndex, cell);
    else RecordForThisVisit(mapIndex, cell);
  }
}

void Door::OpenTheDoor(bool playAudio) {
  if (isOpen) return;
  RecordBothCells(isSwitchControledDoor);
  // Set before the pair is told: the pair's own opening reports back to this cell, and the guard
  // at the top then ends the exchange.
  isOpen = true;
  ShowDoorPicture();
  if (NewMapGenerator* gen = Builder()) gen->ChangeMapEventStatusAtPosition(pairDoorPos);
  if (playAudio) PlayAudio(CommonData::doorAudioName);
}

void Door::ChangeStatus() { OpenTheDoor(false); }

void Door::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("direction", direction);
  f("doorCloseSprites", doorCloseSprites);
  f("isOpen", isOpen);
  f("isWordTrigger", isWordTrigger);
  f("mapHeight", mapHeight);
  f("isSwitchControledDoor", isSwitchControledDoor);
  f("mapIndex", mapIndex);
  f("hasPuzzle", hasPuzzle);
}

}  // namespace Quillmere
