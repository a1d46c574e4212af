#pragma once
#include <optional>
#include <string>

#include "model/ItemModel.h"

namespace Quillmere {

// What a floor's hidden spell word is and what it yields once spelled: shared by the
// definition in the spell-item table and the floor's spell item.
struct SpellItemFields {
  SpellItemType spellItemType = SpellItemType::Equipment;
  std::string spell;
  std::string phoneticSymbol;
  std::string pronounciationURL;
  // For an equipment reward an EquipmentType and, for weapons, a WeaponType; otherwise
  // the item id of the reward.
  int attachInfo_1 = 0;
  int attachInfo_2 = 0;

  template <class V> void SpellFields(V& v) {
    v("spellItemType", spellItemType);
    v("spell", spell);
    v("phoneticSymbol", phoneticSymbol);
    v("pronounciationURL", pronounciationURL);
    v("attachInfo_1", attachInfo_1);
    v("attachInfo_2", attachInfo_2);
  }
};

// A row of the spell-item table.
struct SpellItemModel : ItemModel, SpellItemFields {
  template <class V> void Fields(V& v) {
    ItemFields(v);
    SpellFields(v);
  }

  // Whether the player has made this spelling already (it is in the spell record).
  static bool CheckHasUsed(const std::string& spell);
  // A floor's spell word: a random row whose spell the player has not made yet; once all
  // are made the player's record starts afresh. None, logged, when the table is empty.
  static std::optional<SpellItemModel> GetAUnusedSpellItemModel();
};

}  // namespace Quillmere
