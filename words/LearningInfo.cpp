#include "words/LearningInfo.h"

#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/MySQLiteHelper.h"

namespace Quillmere {

WordType LearningInfo::currentWordType() const {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->gameDataCenter) return GameSettings{}.wordType;
  return gm->gameDataCenter->gameSettings().wordType;
}

std::string LearningInfo::GetCurrentLearningWordsTabelName() const {
  switch (currentWordType()) {
    case WordType::Simple: return CommonData::simpleWordsTable;
    case WordType::Medium: return CommonData::mediumWordsTabel;
    case WordType::Master: return CommonData::masterWordsTabel;
  }
  return "";
}

int LearningInfo::CountRowsWhere(const char* condition) const {
  std::string table = GetCurrentLearningWordsTabelName();
  if (table.empty()) return 0;
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  if (!db->GetConnectionWith(CommonData::dataBaseName)) return 0;
  int count = db->CheckTableExist(table) ? static_cast<int>(db->GetItemCountOfTable(table, {condition}, true)) : 0;
  db->CloseConnection(CommonData::dataBaseName);
  return count;
}

int LearningInfo::GetCurrentLearnedWordsCount() const { return CountRowsWhere("learnedTimes>0"); }

int LearningInfo::GetWrongWordsCount() const { return CountRowsWhere("ungraspTimes>=1"); }

}  // namespace Quillmere
