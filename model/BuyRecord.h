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

  // The cached record, read on first use. A missing or unreadable file gives a default
  // record; an unreadable one is kept aside as "<file>.bad-<unix seconds>" before the
  // next save writes over it.
  static BuyRecord* Instance();
  // Sets the unlock named by a rewarded advert's key (ad_reward_equipment_slot,
  // ad_reward_bag_2, ad_reward_bag_3; other keys set nothing) and saves.
  static void PurchaseSuccess(const std::string& productId);
  // Stores the present time in seconds since the Unix epoch and saves.
  static void RecordLastGoldAdTime();
  // Writes the cached record, encrypted; false when nothing could be written.
  static bool SaveBuyRecord();
};

}  // namespace Quillmere
