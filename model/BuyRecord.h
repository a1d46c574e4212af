#pragma once
#include <string>

namespace Quillmere {

// The one unlock record: bag pages and the extra equipment slot unlocked by rewarded
// adverts, and the time of the last gold advert. Read once from "BuyRecord.json" (written
// encrypted) and kept for the run; every change is saved at once.
struct BuyRecord {
  bool bag_2_unlocked = false;
  bool bag_3_unlocked = false;
  bool extraEquipmentSlotUnlocked = false;
  double lastGoldAdTimeStamp = 0;

  template <class V> void Fields(V& v) {
    v("bag_2_unlocked", bag_2_unlocked);
    v("bag_3_unlocked", bag_3_unlocked);
    v("extraEquipmentSlotUnlocked", extraEquipmentSlotUnlocked);
    v("lastGoldAdTimeStamp", lastGoldAdTimeStamp);
  }

  // The cached record, read on first use. A missing or unreadable file gives null, which
  // is not remembered: the next use reads the file again. Readers take null as nothing
  // unlocked and no gold advert watched.
  static BuyRecord* Instance();
  // Sets the unlock named by a rewarded advert's key (ad_reward_equipment_slot,
  // ad_reward_bag_2, ad_reward_bag_3; other keys set nothing) and saves.
  static void PurchaseSuccess(const std::string& productId);
  // Stores the present time in seconds since the Unix epoch, with its fraction, and saves.
  static void RecordLastGoldAdTime();
  // Writes the cached record, encrypted; false when there is none or nothing could be
  // written. A file that could not be read is first kept aside as
  // "<file>.bad-<unix seconds>", so a save never destroys it.
  static bool SaveBuyRecord();

 private:
  // The record a change is made on: the cached or readable one, else a new default record,
  // cached so that the change is saved and kept.
  static BuyRecord& ForChange();
};

}  // namespace Quillmere
