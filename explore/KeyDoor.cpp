/*
 * Sets up a locked door from its tile, draws a word to spell for it and runs the exchange of key
 * and word when the player enters. Entering an open door passes straight to the pair door; a
 * closed one needs a key, then either opens at once when it has no word or waits for one of the
 * two callbacks from the unlock panel. The player stays held while the panel is up, so both
 * callbacks release the player.
 */
#include "explore/KeyDoor.h"

#include <algorithm>
#include <string>

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore/MapEventProperties.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/MyTool.h"
#include "foundation/SqliteReader.h"
#include "model/Player.h"
#include "model/SpecialItem.h"
#include "words/LearningInfo.h"
#include "words/PronounceManager.h"

namespace Quillmere {

namespace {
constexpr const char* kNoKeyTint = "没有可用的钥匙";
}  // namespace

void KeyDoor::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  isOpen = false;
  isWordTrigger = false;
  isSwitchControledDoor = false;
  hasPuzzle = false;
  word = {};
  direction = MapEventProperties::Int(attachedInfo, "direction", 0);
  // Clamping keeps the word between 3 and 8 letters: a "type" of 9 becomes 5 and asks for 8
  // letters, -2 becomes 0 and asks for 3.
  unlockDifficulty = std::clamp(MapEventProperties::Int(attachedInfo, "type", 0), 0, kMaxUnlockDifficulty);
  pairDoorPos = MapEventProperties::Cell(attachedInfo, "pairDoorPos", mapHeight);
  pairDoorPos.z = transform()->position().z;
  // OwnCell reads the transform, so this lookup must come after PlaceOnTile.
  if (IsRecordedPermanently(mapIndex, OwnCell())) isOpen = true;
  ShowDoorPicture();
  keyDoorWord = GetWordOfLength(unlockDifficulty + 3);
  GameManager* gm = GameManager::Instance();
  if (gm && gm->pronounceManager && !keyDoorWord.spell.empty()) gm->pronounceManager->DownloadPronounceCache(keyDoorWord);
}

// Runs on the builder's connection when a floor is being built; the builder closes it.
VyrWord KeyDoor::GetWordOfLength(int length) {
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  const std::string table = LearningInfo::Instance()->GetCurrentLearningWordsTabelName();
  if (table.empty() || !db->GetConnectionWith(CommonData::dataBaseName) || !db->CheckTableExist(table)) return {};
  SqliteReader* reader =
      db->ExecuteQuery("SELECT * FROM " + table + " WHERE wordLength=? ORDER BY RANDOM() LIMIT 1", {int64_t{length}});
  VyrWord word = reader && reader->Read() ? MyTool::GetWordFromReader(*reader) : VyrWord{};
  if (reader) reader->Close();
  return word;
}

std::vector<SpecialItem*> KeyDoor::FindAllKeyOnPlayer() {
  std::vector<SpecialItem*> keys;
  Player* player = Player::mainPlayer();
  if (!player) return keys;
  // One pass over the bag per kind, stopping at the first match, gives at most one entry per kind.
  // The pointers are borrowed from the bag and hold only while the items stay in it.
  for (SpecialItemType kind : {SpecialItemType::TieYaoShi, SpecialItemType::TongYaoShi, SpecialItemType::JinYaoShi,
                               SpecialItemType::WanNengYaoShi, SpecialItemType::QiaoZhen})
    for (const auto& item : player->allSpecialItemsInBag)
      if (item && item->specialItemType == kind) {
        keys.push_back(item.get());
        break;
      }
  return keys;
}

void KeyDoor::EnterMapEvent(BattlePlayerController* bp) {
  if (isOpen) {
    MapEventTriggered(true, bp);
    return;
  }
  std::vector<SpecialItem*> keys = FindAllKeyOnPlayer();
  if (keys.empty()) {
    Toast(kNoKeyTint);
    ReleasePlayer(bp);
    return;
  }
  PlayAudio(CommonData::keyAudioName);
  if (keyDoorWord.spell.empty()) {
    // Nothing to spell: the first key opens the door alone and is used up.
    Player* player = Player::mainPlayer();
    // The player is not null here, as keys were found in the bag. The loop looks up the owning
    // pointer that RemoveItem takes, and must break right after the removal because the list may
    // have changed under it.
    for (const auto& item : player->allSpecialItemsInBag)
      if (item.get() == keys.front()) {
        player->RemoveItem(item, 1);
        break;
      }
    UnlockDoorSuccessCallBack();
    return;
  }
  ExploreManager* em = Driver();
  if (!em || !em->expUICtr) {
    ReleasePlayer(bp);
    return;
  }
  // The panel answers later, when the door may already be gone; the handle turns such a late
  // answer into a no-op.
  engine::Handle<KeyDoor> self(this);
  em->expUICtr->SetUpUnlockDoorView(
      keys, keyDoorWord,
      [self] {
        if (self) self->UnlockDoorSuccessCallBack();
      },
      [self] {
        if (self) self->UnlockDoorFailCallBack();
      });
}

void KeyDoor::UnlockDoorSuccessCallBack() {
  OpenTheDoor(true);
  if (ExploreManager* em = Driver()) ReleasePlayer(em->battlePlayerCtr.Get());
}

void KeyDoor::UnlockDoorFailCallBack() {
  if (ExploreManager* em = Driver()) ReleasePlayer(em->battlePlayerCtr.Get());
}

// The outcome flag is not consulted: a closed key door waits for its panel.
void KeyDoor::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  if (isOpen) PassToPair(bp, true);
}

void KeyDoor::OpenTheDoor(bool playAudio) {
  Door::OpenTheDoor(playAudio);
  RecordBothCells(true);
}

void KeyDoor::Reflect(engine::FieldVisitor& f) {
  Door::Reflect(f);
  // The word is not listed: InitializeWithAttachedInfo draws a new one each time.
  f("unlockDifficulty", unlockDifficulty);
}

}  // namespace Quillmere
