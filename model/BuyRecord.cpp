/*
 * Keeps the unlock record in one process-wide cache. Instance fills the cache from the file,
 * ForChange guarantees a record to write to, and the two change methods end in SaveBuyRecord,
 * which writes what the cache holds. A flag beside the record carries one fact from a failed read
 * to the next save: the file holds something that must be copied aside before it is overwritten.
 */
#include "model/BuyRecord.h"

#include <memory>

#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/StaticReset.h"
#include "model/ShortDate.h"

namespace Quillmere {

namespace {

struct Cache {
  std::unique_ptr<BuyRecord> record;
  bool fileUnreadable = false;
};

Cache& Cached() {
  static Cache cache;
  return cache;
}
// Registered during static initialisation. The reset drops record and flag together, so pointers
// from Instance end there and the next use reads the file again.
const bool kResetRegistered = (RegisterStaticReset([] { Cached() = Cache{}; }), true);

}  // namespace

BuyRecord* BuyRecord::Instance() {
  Cache& cache = Cached();
  if (cache.record) return cache.record.get();
  std::string file = CommonData::buyRecordFilePath();
  if (std::shared_ptr<BuyRecord> read = DataHandler::LoadDataToSingleModelWithPath<BuyRecord>(file)) {
    cache.record = std::make_unique<BuyRecord>(*read);
    cache.fileUnreadable = false;
    return cache.record.get();
  }
  std::optional<std::string> text = DataHandler::LoadDataString(file);
  // An empty string counts as a missing file, with nothing to keep; no text, or text that gave no
  // record, counts as unreadable.
  cache.fileUnreadable = !text || !text->empty();
  engine::Log::Warning(file + (cache.fileUnreadable ? ": unreadable" : ": missing") + ", no unlock record");
  return nullptr;
}

BuyRecord& BuyRecord::ForChange() {
  if (BuyRecord* record = Instance()) return *record;
  Cache& cache = Cached();
  // The flag stays as Instance set it, so the save that follows still keeps the old file aside.
  cache.record = std::make_unique<BuyRecord>();
  return *cache.record;
}

void BuyRecord::PurchaseSuccess(const std::string& productId) {
  BuyRecord& record = ForChange();
  if (productId == "ad_reward_equipment_slot") record.extraEquipmentSlotUnlocked = true;
  else if (productId == "ad_reward_bag_2") record.bag_2_unlocked = true;
  else if (productId == "ad_reward_bag_3") record.bag_3_unlocked = true;
  SaveBuyRecord();
}

void BuyRecord::RecordLastGoldAdTime() {
  engine::DateTime now = ShortDate::Now();
  ForChange().lastGoldAdTimeStamp = static_cast<double>(now.unixSeconds) + now.secondFraction;
  SaveBuyRecord();
}

bool BuyRecord::SaveBuyRecord() {
  BuyRecord* record = Instance();
  std::string file = CommonData::buyRecordFilePath();
  if (!record) {
    engine::Log::Warning(file + ": no unlock record to save; nothing written");
    return false;
  }
  Cache& cache = Cached();
  if (cache.fileUnreadable) {
    std::string aside = file + ".bad-" + std::to_string(ShortDate::Now().unixSeconds);
    DataHandler::CopyFile(file, aside);
    if (!DataHandler::FileExist(aside)) {
      engine::Log::Error(file + ": can not keep the unreadable file aside as " + aside + "; not saved");
      return false;
    }
    engine::Log::Warning(file + ": unreadable file kept as " + aside);
    // Cleared once the copy is known to exist; after a failed copy it stays set and the next save
    // tries again.
    cache.fileUnreadable = false;
  }
  return DataHandler::SaveInstanceDataToFile(record, file, true);
}

}  // namespace Quillmere
