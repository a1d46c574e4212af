/*
 * Picks a floor's spell word at random from the table rows whose spell is not in the player's
 * record, emptying that record when no row is left.
 */
#include "model/SpellItemModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/ModelDataSource.h"
#include "model/Player.h"

namespace Quillmere {

bool SpellItemModel::CheckHasUsed(const std::string& spell) {
  Player* player = Player::mainPlayer();
  return player && std::find(player->spellRecord.begin(), player->spellRecord.end(), spell) != player->spellRecord.end();
}

std::optional<SpellItemModel> SpellItemModel::GetAUnusedSpellItemModel() {
  const std::vector<SpellItemModel>& all = ModelDataSource::Current().allSpellItemModels();
  if (all.empty()) {
    engine::Log::Error("spell-item table is empty: the floor has no spell word");
    return std::nullopt;
  }
  Player* player = Player::mainPlayer();
  // Two rounds are enough: if the first finds every spell used it clears the record, so the second
  // finds every row unused. Without a player nothing counts as used and the first round returns.
  for (int round = 0; round < 2; ++round) {
    std::vector<const SpellItemModel*> unused;
    for (const SpellItemModel& m : all)
      if (!CheckHasUsed(m.spell)) unused.push_back(&m);
    if (!unused.empty()) return *unused[engine::Random::Range(0, static_cast<int>(unused.size()))];
    if (player) player->spellRecord.clear();
  }
  return std::nullopt;
}

}  // namespace Quillmere
