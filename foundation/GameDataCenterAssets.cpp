// The catalogue's package-backed kinds: icon and tile sprites, skill and effect templates,
// and role templates instantiated on demand.
#include "battle/Skill.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "foundation/CommonData.h"
#include "foundation/GameDataCenter.h"
#include "foundation/MyResourceManager.h"
#include "foundation/TransformManager.h"
#include "model/Item.h"

namespace Quillmere {

namespace {

using Sprites = GameDataCenter::Sprites;

// The list doubles as the loaded flag: once it holds a sprite, later calls return at once. A
// bundle that yields nothing, or a missing resource manager, leaves it empty, so the next call
// tries again.
void LoadSpritesOnce(Sprites& list, const std::string& bundle) {
  if (!list.empty()) return;
  MyResourceManager* resources = MyResourceManager::Instance();
  if (!resources) return;
  for (auto& sprite : resources->LoadAssets<engine::Sprite>(bundle))
    if (sprite) list.push_back(std::move(sprite));
}

// Scans from the front, so among sprites of the same name the one loaded first wins. An unknown
// name gives null.
std::shared_ptr<engine::Sprite> Named(const Sprites& list, const std::string& name) {
  for (const auto& s : list)
    if (s && s->name() == name) return s;
  return nullptr;
}

// Every template of a package, in package order.
std::vector<std::shared_ptr<engine::Prefab>> Templates(const std::string& bundle) {
  MyResourceManager* resources = MyResourceManager::Instance();
  std::vector<std::shared_ptr<engine::Prefab>> out;
  if (!resources) return out;
  // Null prefabs and prefabs without a root are dropped here, because the loaders below
  // instantiate the root of each template they get.
  for (auto& p : resources->LoadAssets<engine::Prefab>(bundle))
    if (p && p->root()) out.push_back(std::move(p));
  return out;
}

// Gives the copy the name of its prefab, so it can be found by the template's name. A null prefab,
// or an instantiation that yields nothing, results in null.
engine::GameObject* CopyOf(const std::shared_ptr<engine::Prefab>& prefab, engine::GameObject* parent = nullptr) {
  engine::GameObject* copy = prefab ? engine::Instantiate(prefab->root(), parent) : nullptr;
  if (copy) copy->SetName(prefab->name());
  return copy;
}

// Instantiates the first match and caches nothing, so two calls with one name give two separate
// objects. The result is null when nothing was found or there is no resource manager.
engine::GameObject* LoadOneTemplate(const std::string& bundle, const std::string& name) {
  MyResourceManager* resources = MyResourceManager::Instance();
  if (!resources) return nullptr;
  std::vector<std::shared_ptr<engine::Prefab>> found = resources->LoadAssets<engine::Prefab>(bundle, name);
  return found.empty() ? nullptr : CopyOf(found.front());
}

// Holds addresses rather than copies of the names. The strings are statics defined elsewhere, and
// copying them during static initialisation would depend on which file is initialised first.
const std::string* TilesetBundles[] = {&CommonData::mapTileset_1_BundleName, &CommonData::mapTileset_2_BundleName,
                                       &CommonData::mapTileset_3_BundleName, &CommonData::mapTileset_4_BundleName,
                                       &CommonData::mapTileset_5_BundleName};

}  // namespace

// The sprite getters here run their load before returning the member list by reference, so callers
// need no earlier set-up call. After the first successful load this costs one emptiness test.
const Sprites& GameDataCenter::allEquipmentSprites() { LoadAllEquipmentSprites(); return mAllEquipmentSprites; }
void GameDataCenter::LoadAllEquipmentSprites() { LoadSpritesOnce(mAllEquipmentSprites, CommonData::allEquipmentSpritesBundleName); }
const Sprites& GameDataCenter::allConsumablesSprites() { LoadAllConsumablesSprites(); return mAllConsumablesSprites; }
void GameDataCenter::LoadAllConsumablesSprites() { LoadSpritesOnce(mAllConsumablesSprites, CommonData::allConsumablesSpritesBundleName); }
const Sprites& GameDataCenter::allPropertyGemstoneSprites() { LoadAllPropertyGemstoneSprites(); return mAllPropertyGemstoneSprites; }
void GameDataCenter::LoadAllPropertyGemstoneSprites() {
  LoadSpritesOnce(mAllPropertyGemstoneSprites, CommonData::allPropertyGemstoneSpritesBundleName);
}
const Sprites& GameDataCenter::allSkillScrollSprites() { LoadAllSkillScrollSprites(); return mAllSkillScrollSprites; }
void GameDataCenter::LoadAllSkillScrollSprites() { LoadSpritesOnce(mAllSkillScrollSprites, CommonData::allSkillScrollSpritesBundleName); }
const Sprites& GameDataCenter::allSpecialItemSprites() { LoadAllSpecialItemSprites(); return mAllSpecialItemSprites; }
void GameDataCenter::LoadAllSpecialItemSprites() { LoadSpritesOnce(mAllSpecialItemSprites, CommonData::allSpecialItemSpritesBundleName); }
const Sprites& GameDataCenter::allMapSprites() { LoadSpritesOnce(mAllMapSprites, CommonData::allMapSpritesBundleName); return mAllMapSprites; }
const Sprites& GameDataCenter::allMiniMapSprites() {
  LoadSpritesOnce(mAllMinimapSprites, CommonData::allMinimapSpritesBundleName);
  return mAllMinimapSprites;
}
const Sprites& GameDataCenter::allCharacterSprites() {
  LoadSpritesOnce(mAllCharacterSprites, CommonData::allCharacterSpritesBundleName);
  return mAllCharacterSprites;
}
const Sprites& GameDataCenter::allSkillSprites() { LoadSpritesOnce(mAllSkillSprites, CommonData::allSkillSpritesBundleName); return mAllSkillSprites; }

// Loads and searches only the list of the item's own kind, so an equal sprite name in another kind
// cannot be picked by mistake. Other item types give null.
std::shared_ptr<engine::Sprite> GameDataCenter::GetGameItemSprite(const Item& item) {
  switch (item.itemType) {
    case ItemType::Equipment: return Named(allEquipmentSprites(), item.spriteName);
    case ItemType::Consumables: return Named(allConsumablesSprites(), item.spriteName);
    case ItemType::PropertyGemstone: return Named(allPropertyGemstoneSprites(), item.spriteName);
    case ItemType::SkillScroll: return Named(allSkillScrollSprites(), item.spriteName);
    case ItemType::SpecialItem: return Named(allSpecialItemSprites(), item.spriteName);
    default: return nullptr;
  }
}

// With no item type to go by, the lists are tried in a fixed order: equipment, consumables,
// gemstones. A name present in two of them resolves to the earlier one, and a later list is loaded
// only when the earlier ones miss. Skill scrolls and special items are not searched.
std::shared_ptr<engine::Sprite> GameDataCenter::GetGameItemSprite(const std::string& spriteName) {
  if (auto s = Named(allEquipmentSprites(), spriteName)) return s;
  if (auto s = Named(allConsumablesSprites(), spriteName)) return s;
  return Named(allPropertyGemstoneSprites(), spriteName);
}

// Unlike the sprite lists above, tiles are not kept in a member: each call loads them again and
// hands the caller its own list.
Sprites GameDataCenter::GetMapTileSpritesFrom(const std::string& mapTileName) {
  std::string bundle = GetMapTilesetSpriteBundleName(mapTileName);
  MyResourceManager* resources = MyResourceManager::Instance();
  Sprites out;
  if (!resources) return out;
  // The other tilesets are unloaded before the wanted one is loaded, so they do not pile up as
  // maps change. This also happens when no bundle belongs to the tile name, in which case the
  // result is empty.
  for (const std::string* other : TilesetBundles)
    if (*other != bundle) resources->UnloadAssetBundle(*other, true);
  if (bundle.empty()) return out;
  for (auto& sprite : resources->LoadAssets<engine::Sprite>(bundle))
    if (sprite) out.push_back(std::move(sprite));
  return out;
}

// Builds a new vector of plain pointers on each call. Entries whose handle no longer holds an
// object are left out, so the result can be shorter than mAllSkills.
std::vector<Skill*> GameDataCenter::allSkills() {
  LoadAllSkills();
  std::vector<Skill*> out;
  for (auto& s : mAllSkills)
    if (s) out.push_back(s.Get());
  return out;
}

void GameDataCenter::LoadAllSkills() {
  if (!mAllSkills.empty()) return;
  engine::Transform* holder = TransformManager::FindOrCreateTransform("AllSkills");
  std::vector<std::shared_ptr<engine::Prefab>> templates = Templates(CommonData::allSkillsBundleName);
  // Returning before anything is stored leaves mAllSkills empty, so a later call starts the load
  // afresh.
  if (templates.empty() || !holder) return;
  std::vector<Skill*> skills;
  for (const auto& t : templates) {
    engine::GameObject* copy = CopyOf(t);
    if (!copy) continue;
    copy->SetParent(holder->gameObject(), true);
    // A copy without a Skill component stays under the holder but is not listed.
    if (Skill* skill = copy->GetComponent<Skill>()) skills.push_back(skill);
  }
  // Sorting is done on plain pointers before the handles are stored, so allSkills() hands the
  // skills out in id order without sorting again.
  SortSkillsById(skills);
  for (Skill* s : skills) mAllSkills.emplace_back(s);
}

std::vector<EffectAnim*> GameDataCenter::allEffects() {
  LoadAllEffects();
  std::vector<EffectAnim*> out;
  for (auto& e : mAllEffects)
    if (e) out.push_back(e.Get());
  return out;
}

void GameDataCenter::LoadAllEffects() {
  if (!mAllEffects.empty()) return;
  engine::Transform* holder = TransformManager::FindOrCreateTransform("AllEffects");
  if (!holder) return;
  // The holder is placed at x = 1000 before the copies are attached to it.
  holder->SetPosition({1000, 0, 0});
  for (const auto& t : Templates(CommonData::allEffectsBundleName)) {
    engine::GameObject* copy = CopyOf(t);
    if (!copy) continue;
    copy->SetParent(holder->gameObject(), false);
    // Effects keep package order; unlike the skills they are not sorted.
    if (EffectAnim* effect = copy->GetComponent<EffectAnim>()) mAllEffects.emplace_back(effect);
  }
}

// Each call creates a new object named after its template, with no parent given; the caller has to
// place it.
engine::GameObject* GameDataCenter::LoadMonster(const std::string& monsterName) {
  return LoadOneTemplate(CommonData::allMonstersBundleName, monsterName);
}

engine::GameObject* GameDataCenter::LoadMonsterUI(const std::string& monsterUIName) {
  return LoadOneTemplate(CommonData::allMonstersUIBundleName, monsterUIName);
}

engine::GameObject* GameDataCenter::LoadMapNpc(const std::string& npcName) {
  return LoadOneTemplate(CommonData::allMapNpcBundleName, npcName);
}

// Runs these loads ahead of use. The sprite, skill and effect loads return early once their lists
// are filled, so calling this again does not duplicate those entries.
void GameDataCenter::InitExplorePrepareGameData() {
  LoadEquipmentModels();
  LoadAllEquipmentSprites();
  LoadAllSkills();
  LoadAllEffects();
}

}  // namespace Quillmere
