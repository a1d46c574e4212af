/*
 * Computes the folder paths and screen scalers from the running engine, with fallbacks when there
 * is none, and holds the larger constant tables. Each table is a function-local static, built on
 * first use and returned by reference, so callers share one copy that stays valid.
 */
#include "foundation/CommonData.h"

#include "engine/core/Engine.h"

namespace Quillmere {

namespace {
const engine::EngineConfig& Config() {
  // Static because a reference to it is returned; a local object would be gone by then.
  static const engine::EngineConfig none;
  engine::Engine* e = engine::Engine::Current();
  return e ? e->config() : none;
}
float ScreenW() { return static_cast<float>(engine::Engine::Current() ? engine::Engine::Current()->screenWidth() : 1080); }
float ScreenH() { return static_cast<float>(engine::Engine::Current() ? engine::Engine::Current()->screenHeight() : 1920); }
}  // namespace

std::string CommonData::originDataPath() { return Config().readOnlyDataPath + "/Data"; }
std::string CommonData::persistDataPath() { return Config().writablePath + "/Data"; }

const std::vector<KVPair>& CommonData::originDataArr() {
  // The paths already begin with "/Data", so join them to a root folder, not to originDataPath()
  // or persistDataPath(), which would double that part. Keys are names of their own: "Monster"
  // stands for MonstersData.json.
  static const std::vector<KVPair> entries = {
      {"BuyRecord", "/Data/BuyRecord.json"},
      {"GameLevelDatas", "/Data/GameLevelDatas.json"},
      {"GameSettings", "/Data/GameSettings.json"},
      {"MyGameDB", "/Data/MyGameDB.db"},
      {"EquipmentDatas", "/Data/GameItems/EquipmentDatas.json"},
      {"ConsumablesDatas", "/Data/GameItems/ConsumablesDatas.json"},
      {"PropertyGemstoneDatas", "/Data/GameItems/PropertyGemstoneDatas.json"},
      {"SkillScrollDatas", "/Data/GameItems/SkillScrollDatas.json"},
      {"SpecialItemDatas", "/Data/GameItems/SpecialItemDatas.json"},
      {"SpellItemDatas", "/Data/GameItems/SpellItemDatas.json"},
      {"PlayerData", "/Data/PlayerData.json"},
      {"OriginalPlayerData", "/Data/OriginalPlayerData.json"},
      {"Level", "/Data/MapData/Level"},
      {"NPC", "/Data/NPCs"},
      {"Monster", "/Data/MonstersData.json"},
      {"ProverbData", "/Data/VyrSentenceAndPoemData.json"},
      {"MapEventsRecord", "/Data/MapEventsRecord.json"},
      {"DiaryData", "/Data/DiaryData.json"},
      {"PuzzleData", "/Data/PuzzleDatas.json"},
      {"PlayRecordData", "/Data/PlayRecords.json"},
      {"MiniMapRecordData", "/Data/CurrentMapMiniMapRecord.json"},
      {"CurrentMapEventsRecordData", "/Data/CurrentMapEventsRecord.json"},
      {"CurrentMapWordsRecordData", "/Data/CurrentMapWordsRecord.json"},
      {"ApplicationInfo", "/Data/ApplicationInfo.json"},
  };
  return entries;
}

float CommonData::HWScalerOfCurrentScreen() { return ScreenH() / ScreenW(); }
// Shrinks as the screen grows: a height of 2400 gives 1920 / 2400 = 0.8, the inverse of
// scalerToPresetH, which gives 1.25.
float CommonData::scalerToPresetResulotion() { return 1920.f / ScreenH(); }
// Compares proportions, not size: 1080 x 2400 gives 1.25, while 1440 x 2560 gives 1 because it has
// the design's shape. It equals scalerToPresetH divided by scalerToPresetW.
float CommonData::scalerToPresetHW() { return ScreenH() * 1080.f / ScreenW() / 1920.f; }
float CommonData::scalerToPresetW() { return ScreenW() / 1080.f; }
float CommonData::scalerToPresetH() { return ScreenH() / 1920.f; }

const std::vector<std::string>& CommonData::gameTints() {
  static const std::vector<std::string> tips = {
      "每个NPC都有不同的技能，试试不同的搭配吧",
      "并不是每个怪物都需要消灭，合理分配资源才能走到最后",
      "城堡里有很多上了锁的门，需要用对应的钥匙才能打开",
      "切换难度将会重置游戏进度，一定要慎重选择哦",
      "尽可能去探索每一个房间，这会使你获得意想不到的收获",
      "不要错过每个可以获取金币的机会，在城堡里金币才是硬通货",
      "较低等级的关卡是提升实力和储备资源的好地方",
  };
  return tips;
}

const std::vector<LearnTitleQualification>& CommonData::learnTitleQualifications() {
  // The first three numbers repeat the limits written in the text, so change both together: 1500
  // words, a rate of 0.85 and a run of 50 in the fourth row. A 0 means the text names no such
  // limit.
  static const std::vector<LearnTitleQualification> titles = {
      {30, 0.f, 0, "单词菜鸟", "· 背诵单词30个", 50},
      {100, 0.7f, 0, "单词学徒", "背诵单词100个\n· 正确率70%以上", 100},
      {500, 0.8f, 0, "单词达人", "背诵单词500个\n· 正确率80%以上", 200},
      {1500, 0.85f, 50, "单词学霸", "背诵单词1500个\n· 连续正确背诵单词50个\n· 正确率85%以上", 400},
      {2500, 0.9f, 150, "单词学者", "背诵单词2500个\n· 连续正确背诵单词150个\n· 正确率90%以上", 1000},
      {3000, 0.95f, 300, "单词大师", "背诵单词3000个\n· 连续正确背诵单词300个\n· 正确率95%以上", 2000},
  };
  return titles;
}

}  // namespace Quillmere
