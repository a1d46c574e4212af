#pragma once
#include <fstream>
#include <string>

#include "battle/ActiveSkill.h"
#include "engine/ui/Text.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/TintHUD.h"
#include "model/Player.h"
#include "tests/explore/FloorFileBuilder.h"

namespace testing_support {

// The floor the HUD journeys play on floor 0, headless and in the window: a corridor with
// the start at (1, 2), a monster standing still at (4, 2), a save point at (7, 2) and the
// stairs at (10, 2); floor 1 is shipped level file 1.
struct HudJourneyFloor {
  static constexpr int kFixHurtId = 113;
  static inline const std::string kHud = "CanvasContainer/ExploreCanvas/";

  // Writes the level file to the path and readies the player: 5000 health, attack 1, 50
  // mana, one learned skill costing 10 mana with a 4 s cool-down, which it returns.
  static Quillmere::ActiveSkill* Prepare(const std::string& levelFile) {
    FloorFileBuilder level(12, 5);
    level.Event("playerStart", 1, 2)
        .Event("monster", 4, 2, {{"canMove", "false"}})
        .Event("savePoint", 7, 2)
        .Event("exit", 10, 2);
    std::ofstream(levelFile, std::ios::binary) << level.Text();
    Quillmere::Player* player = Quillmere::Player::mainPlayer();
    player->isNewPlayer = false;
    player->canSave = false;  // home's way into the floor must allow saving
    player->currentLevelIndex = 0;
    player->InitializeMapIndex();
    player->mapIndexRecord.at(0) = 2;
    player->mapIndexRecord.at(1) = 1;
    player->originalMaxMana = 50;
    player->originalMaxHealth = 5000;
    player->originalAttack = 1;
    player->originalArmor = player->originalMagicResist = player->originalDodge = 0;
    player->ResetBattleAgentProperties(true);
    player->SetMana(50);
    player->LearnSkill(kFixHurtId);
    if (player->attachedActiveSkills.size() != 1) return nullptr;
    Quillmere::ActiveSkill* skill = player->attachedActiveSkills[0].Get();
    skill->manaConsume = 10;
    skill->skillCoolenTime = 4;
    return skill;
  }
  // A toast of the HUD with exactly this text is floating.
  static bool Toasted(Quillmere::ExploreUICotroller* hud, const std::string& text) {
    for (engine::Text* t : hud->hintHUD->gameObject()->GetComponentsInChildren<engine::Text>())
      if (t->text() == text) return true;
    return false;
  }
};

}  // namespace testing_support
