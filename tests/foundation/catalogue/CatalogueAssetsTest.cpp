/*
 * Checks what GameDataCenter loads from asset bundles: skill templates, monsters and map tile
 * sprites. The fixture writes small packages of JSON prefabs and then a manifest naming them, and
 * the catalogue opens the bundles when a test asks for their content. The tests follow both the
 * objects in the scene and the set of open bundles, to see what is cached and what is released.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "foundation/CommonData.h"
#include "foundation/GameDataCenter.h"
#include "battle/ActiveSkill.h"
#include "tests/foundation/screens/ScreenFixture.h"

using namespace Quillmere;

namespace {

std::string SkillPrefab(const std::string& name, int id) {
  // The "type" text has to match a registered component, which is why SetUp registers ActiveSkill.
  return R"({"name": ")" + name + R"(", "components": [{"type": "ActiveSkill", "skillId": )" + std::to_string(id) + "}]}";
}

class CatalogueAssetsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    engine().resources().components().Register<ActiveSkill>();
    // In package order the ids are 3, 1, 2, 1: unsorted, with a duplicate, so the test can check
    // sorting and the order of equal ids.
    WritePackage(CommonData::allSkillsBundleName,
                 {{"Fire", SkillPrefab("Fire", 3)}, {"Ice", SkillPrefab("Ice", 1)}, {"Bolt", SkillPrefab("Bolt", 2)},
                  {"Frost", SkillPrefab("Frost", 1)}});
    WritePackage(CommonData::allMonstersBundleName, {{"01_skeleton", EmptyPrefab("01_skeleton")}});
    std::vector<std::pair<std::string, std::vector<std::string>>> bundles = {
        {CommonData::allSkillsBundleName, {}}, {CommonData::allMonstersBundleName, {}}};
    for (const std::string* tiles : {&CommonData::mapTileset_1_BundleName, &CommonData::mapTileset_2_BundleName}) {
      WritePackage(*tiles, {{"Floor", EmptyPrefab("Floor")}});
      bundles.push_back({*tiles, {}});
    }
    // Written last, when the list holds all four bundles.
    WriteManifest(bundles);
  }
  // googletest builds a new fixture for each test, so every test starts with a new catalogue.
  GameDataCenter catalogue;
  static bool Open(const std::string& name) { return engine::Resources::Current()->FindBundle(name) != nullptr; }
};

TEST_F(CatalogueAssetsTest, SkillTemplatesAreInstantiatedOnceSortedAndReleasedWithTheirHolder) {
  std::vector<Skill*> skills = catalogue.allSkills();
  ASSERT_EQ(skills.size(), 4u);
  std::vector<std::string> names;
  for (Skill* s : skills) names.push_back(s->gameObject()->name());
  // Ice and Frost share id 1 and keep their package order.
  EXPECT_EQ(names, (std::vector<std::string>{"Ice", "Frost", "Bolt", "Fire"}));
  engine::GameObject* holder = engine::Find("AllSkills");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->childCount(), 4);
  EXPECT_EQ(catalogue.allSkills().size(), 4u);  // served from the cache, not copied again
  // A second round of instantiation would have raised the count to 8.
  EXPECT_EQ(holder->childCount(), 4);

  catalogue.ReleaseDataWithName(GameDataCenter::GameDataType::Skills);
  // The holder is looked up again only after a step, when its destruction has taken effect.
  Step();
  EXPECT_EQ(engine::Find("AllSkills"), nullptr);
  EXPECT_FALSE(Open(CommonData::allSkillsBundleName));
  catalogue.ReleaseDataWithName(GameDataCenter::GameDataType::Skills);  // twice is harmless
}

TEST_F(CatalogueAssetsTest, TemplatesOnDemandAndOneTileSetAtATime) {
  engine::GameObject* a = catalogue.LoadMonster("01_skeleton");
  engine::GameObject* b = catalogue.LoadMonster("01_skeleton");
  ASSERT_TRUE(a && b);
  // Each call gives a separate object, so changing one monster leaves the other alone.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "01_skeleton");
  EXPECT_EQ(catalogue.LoadMonster("99_nobody"), nullptr);

  catalogue.GetMapTileSpritesFrom("Dungeon_1");
  EXPECT_TRUE(Open(CommonData::mapTileset_1_BundleName));
  catalogue.GetMapTileSpritesFrom("Dungeon_2");
  // Asking for the second tile set closes the bundle of the first.
  EXPECT_FALSE(Open(CommonData::mapTileset_1_BundleName));
  EXPECT_TRUE(Open(CommonData::mapTileset_2_BundleName));
  // A name without a tile set gives an empty result.
  EXPECT_TRUE(catalogue.GetMapTileSpritesFrom("Dungeon_6").empty());
}

}  // namespace
