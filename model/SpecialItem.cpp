/*
 * Applies the effect of a special item used from the bag and tells the caller whether it took
 * hold. UseSpecialItem branches on the item's kind: some rework a piece of equipment and recompute
 * the player, others change the player's own fields, stealth or the map. The small helpers look up
 * the HUD, map builder and sound manager on each call, since any of them may be absent. Cases that
 * can be refused check first and return before changing anything, so the piece and the bag stay as
 * they were.
 */
#include "model/SpecialItem.h"

#include <algorithm>
#include <set>

#include "battle/BattlePlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/Rounding.h"
#include "foundation/SoundManager.h"
#include "model/Equipment.h"
#include "model/ModelDataSource.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

ExploreUICotroller* Hud() {
  ExploreManager* em = ExploreManager::Instance();
  return em ? em->expUICtr.Get() : nullptr;
}

NewMapGenerator* Builder() {
  ExploreManager* em = ExploreManager::Instance();
  return em ? em->newMapGenerator.Get() : nullptr;
}

void Toast(const std::string& text) {
  if (ExploreUICotroller* hud = Hud()) hud->SetUpSingleTextTintHUD(text);
}

// Plays nothing when the game manager or its sound manager is missing; the item's effect does not
// depend on it.
void Sound(const std::string& audioName) {
  GameManager* gm = GameManager::Instance();
  if (SoundManager* sound = gm ? gm->soundManager.Get() : nullptr) sound->PlayAudioClip(audioName);
}

// Whether the bag takes all these gemstones: each either joins a stack of its id already
// there (or among the new ones) or needs a free entry of its own.
bool BagTakesAll(const Player& player, const std::vector<std::shared_ptr<Item>>& items) {
  // A set, so several new gemstones of one id count once: two of id 7 and one of id 9, none of
  // them in the bag, need two free entries.
  std::set<int> newStacks;
  for (const auto& item : items)
    if (!item || std::none_of(player.allItemsInBag.begin(), player.allItemsInBag.end(),
                              [&](const auto& e) { return e && e->itemId == item->itemId; }))
      newStacks.insert(item ? item->itemId : -1);
  return player.allItemsInBag.size() + newStacks.size() <=
         static_cast<size_t>(player.maxBagCount() * CommonData::singleBagItemVolume);
}

// Stealth for at least steps steps; the stealth effect starts when there was none.
void Stealth(Player& player, int steps) {
  auto* bp = dynamic_cast<BattlePlayerController*>(player.battleAgentCtr());
  if (!bp) return;
  // The old step count must be read before it is overwritten below, or the effect would not start
  // on a first use.
  if (bp->fadeStepsLeft() == 0) bp->SetEffectAnim(CommonData::yinShenEffectName, nullptr, 0, 0, false);
  // Uses do not add up: with 25 steps left, an item worth 20 leaves 25, while one worth 30 raises
  // it to 30.
  bp->SetFadeStepsLeft(std::max(bp->fadeStepsLeft(), steps));
}

// 1 to 3 new gemstones of random High-grade definitions; none when the table has none.
std::vector<std::shared_ptr<Item>> DrawHighGemstones() {
  std::vector<const PropertyGemstoneModel*> high;
  for (const PropertyGemstoneModel& m : ModelDataSource::Current().allPropertyGemstoneModels())
    if (m.grade == GemstoneGrade::High) high.push_back(&m);
  std::vector<std::shared_ptr<Item>> gems;
  if (high.empty()) {
    engine::Log::Error("宝石匣: no gemstone definition of grade High");
    return gems;
  }
  // The upper bound is left out, here as in the index draw below, where including it would run
  // past the end of the list.
  const int count = engine::Random::Range(1, 4);
  // Each draw is independent, so one definition can come up more than once.
  for (int i = 0; i < count; ++i)
    gems.push_back(std::make_shared<PropertyGemstone>(*high[engine::Random::Range(0, static_cast<int>(high.size()))], 1));
  return gems;
}

}  // namespace

// These kinds have no case of their own in UseSpecialItem and fall to its default, so the two
// switches must be changed together.
bool SpecialItem::HasNoUseFromBag() const {
  switch (specialItemType) {
    case SpecialItemType::TieYaoShi:
    case SpecialItemType::TongYaoShi:
    case SpecialItemType::JinYaoShi:
    case SpecialItemType::WanNengYaoShi:
    case SpecialItemType::QiaoZhen: return true;
    default: return false;
  }
}

PropertyChange SpecialItem::UseSpecialItem(const std::shared_ptr<Item>& itemForSpecialOperation,
                                           const CallBackWithItem& refreshItemDetailCallBack, bool* tookEffect) {
  if (tookEffect) *tookEffect = false;
  Player* player = Player::mainPlayer();
  if (!player) return {};
  // Null when no item was passed or it is not a piece of equipment. The three tools then stop
  // without effect; the other kinds ignore the target.
  auto target = std::dynamic_pointer_cast<Equipment>(itemForSpecialOperation);
  bool done = true;
  // Stays all zeros except after one of the three tools; gold, levels, health and the rest are not
  // reported through it.
  PropertyChange change;
  // The three tools change the target piece, then the player is recomputed.
  auto afterTool = [&](const std::string& audioName) {
    // Runs after the piece has changed but before the player is recomputed, so the callback sees
    // the new piece beside the player's old properties.
    if (refreshItemDetailCallBack) refreshItemDetailCallBack(target.get());
    change = player->ResetBattleAgentProperties(false);
    Sound(audioName);
  };

  switch (specialItemType) {
    case SpecialItemType::TuiMoJuanZhou: {
      if (!target) return {};
      if (target->attachedPropertyGemstones.empty()) {
        Toast(kNoGemstoneTint);
        return {};
      }
      std::vector<std::shared_ptr<Item>> gems;
      // Copies made only for the room check; the piece keeps its gemstones until that check has
      // passed.
      for (const PropertyGemstone& g : target->attachedPropertyGemstones) gems.push_back(std::make_shared<PropertyGemstone>(g));
      if (!BagTakesAll(*player, gems)) {
        Toast(kBagFullTint);
        return {};
      }
      // The whole gemstone is copied, so a value rolled when it was inlaid goes back to the bag
      // with it.
      for (PropertyGemstone& g : target->RemovePropertyGemstons()) player->AddItem(std::make_shared<PropertyGemstone>(g), -1);
      afterTool(CommonData::xiaoMoAudioName);
      break;
    }
    case SpecialItemType::ChongZhuShi:
      if (!target) return {};
      target->RebuildEquipment();
      afterTool(CommonData::chongzhuAudioName);
      break;
    case SpecialItemType::DianJinFuShi:
      if (!target) return {};
      target->SetToGoldQuality();
      afterTool(CommonData::dianjinAudioName);
      break;
    case SpecialItemType::YinShenYuPai:
      Stealth(*player, 20);
      Sound(CommonData::yinShenAudioName);
      break;
    case SpecialItemType::ShenMiMianJu:
      Stealth(*player, 30);
      Sound(CommonData::yinShenAudioName);
      break;
    case SpecialItemType::QianDai:
      player->totalGold += 500;
      Sound(CommonData::goldAudioName);
      break;
    case SpecialItemType::ShenMiYaoJi:
      player->skillNumLeft += 2;
      Sound(CommonData::drinkAudioName);
      break;
    case SpecialItemType::JingYanZhiShu:
      player->agentLevel += 1;
      if (ExploreUICotroller* hud = Hud()) hud->ShowLevelUpPlane();
      Sound(CommonData::levelUpAudioName);
      break;
    case SpecialItemType::BaoXiang: {
      std::vector<std::shared_ptr<Item>> gems = DrawHighGemstones();
      // With no High-grade definition the use ends here, and the caller is told that nothing
      // happened.
      if (gems.empty()) return {};
      if (!BagTakesAll(*player, gems)) {
        Toast(kBagFullTint);
        return {};
      }
      // All drawn gemstones go in together, because the room check above covered the whole draw
      // and not each one.
      for (const auto& g : gems) player->AddItem(g, -1);
      Sound(CommonData::gemstoneAudioName);
      break;
    }
    case SpecialItemType::CaoYao:
      // With 50 health of 200 the sum is 50 + 80 = 130. No cap is applied on this line, so near
      // full health the number passed on exceeds the maximum.
      player->SetHealth(RoundToInt(static_cast<float>(player->health()) + static_cast<float>(player->maxHealth()) * 0.4f));
      Sound(CommonData::eatAudoiName);
      break;
    case SpecialItemType::QuSanChangDi:
    case SpecialItemType::QuSanLingDang:
      // Without a map builder there is nothing to act on, so the use is reported as having no
      // effect; the other map items do the same.
      if (NewMapGenerator* builder = Builder()) builder->SomeMonstersToPool(0.3f);
      else done = false;
      break;
    case SpecialItemType::HuoBa:
    case SpecialItemType::YouDeng:
      if (NewMapGenerator* builder = Builder()) builder->SetUpExploreMask(1);
      else done = false;
      break;
    case SpecialItemType::KaiGuan:
      if (NewMapGenerator* builder = Builder()) builder->AllTrapsOff();
      else done = false;
      break;
    case SpecialItemType::SiYeCao:
      // Set rather than added, so a second use while it is already 1 changes nothing more.
      player->luckInOpenTreasure = 1;
      Sound(CommonData::siYeCaoAudioName);
      break;
    case SpecialItemType::XingYunYuMao:
      player->luckInMonsterTreasure = 1;
      Sound(CommonData::xingYunYuMaoAudioName);
      break;
    default: done = false; break;  // the keys and the lock pick work only at key doors
  }
  // Reached only by kinds that did not return early; those that did leave the false written at the
  // top.
  if (tookEffect) *tookEffect = done;
  return change;
}

}  // namespace Quillmere
