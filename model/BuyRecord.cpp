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
const bool kResetRegistered = (RegisterStaticReset([] { Cached() = Cache{}; }), true);

}  // namespace

BuyRecord* BuyRecord::Instance() {
  Cache& cache = Cached();
  if (cache.record) return cache.record.get();
  std::string file = CommonData::buyRecordFilePath();
  std::shared_ptr<BuyRecord> read = DataHandler::LoadDataToSingleModelWithPath<BuyRecord>(file);
  cache.record = std::make_unique<BuyRecord>(read ? *read : BuyRecord{});
  if (!read) {
    std::optional<std::string> text = DataHandler::LoadDataString(file);
    cache.fileUnreadable = !text || !text->empty();
    engine::Log::Warning(file + (cache.fileUnreadable ? ": unreadable" : ": missing") + ", using a default unlock record");
  }
  return cache.record.get();
}

void BuyRecord::PurchaseSuccess(const std::string& productId) {
  BuyRecord* record = Instance();
  if (productId == "ad_reward_equipment_slot") record->extraEquipmentSlotUnlocked = true;
  else if (productId == "ad_reward_bag_2") record->bag_2_unlocked = true;
  else if (productId == "ad_reward_bag_3") record->bag_3_unlocked = true;
  SaveBuyRecord();
}

void BuyRecord::RecordLastGoldAdTime() {
  Instance()->lastGoldAdTimeStamp = static_cast<double>(ShortDate::Now().unixSeconds);
  SaveBuyRecord();
}

bool BuyRecord::SaveBuyRecord() {
  BuyRecord* record = Instance();
  Cache& cache = Cached();
  std::string file = CommonData::buyRecordFilePath();
  if (cache.fileUnreadable) {
    std::string aside = file + ".bad-" + std::to_string(ShortDate::Now().unixSeconds);
    DataHandler::CopyFile(file, aside);
    if (!DataHandler::FileExist(aside)) {
      engine::Log::Error(file + ": can not keep the unreadable file aside as " + aside + "; not saved");
      return false;
    }
    engine::Log::Warning(file + ": unreadable file kept as " + aside);
    cache.fileUnreadable = false;
  }
  return DataHandler::SaveInstanceDataToFile(record, file, true);
}

}  // namespace Quillmere
