/*
 * Collects the names and numbers that the rest of the program shares, so a file, package or sound
 * is spelled in one place. Paths are built on each call from the engine's current folders, while
 * names, limits and colours are fixed static members. The strings act as lookup keys for data and
 * assets, so a changed value must be matched by the thing it names.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/KVPair.h"
#include "model/LearnTitleQualification.h"

namespace Quillmere {

// The game's constants: folders and files, the shipped data set, the word database,
// package, animation, effect and sound names, colours, screen scalers, limits, tips
// and learning titles. Writers of files, assets and screens take names only from here.
// Folder-based paths and screen scalers follow the running engine's folders and fixed
// logical screen; everything else is a compile-time constant.
class CommonData {
 public:
  using S = const std::string;

  // Folders.
  static std::string originDataPath();   // read-only data folder + "/Data"
  // Root of all the file path functions below. Nothing is cached, so a path follows the engine's
  // folder at the time of the call and should not be stored across a change of engine.
  static std::string persistDataPath();  // writable folder + "/Data"
  // Inline gives the whole program one object for each string, although many files include this
  // header.
  static inline S assetBundleRootName = "AssetBundle";

  // The shipped data set, in the order start-up checks and copies it.
  static const std::vector<KVPair>& originDataArr();

  // Files of the writable data folder.
  static std::string playerDataFilePath() { return persistDataPath() + "/PlayerData.json"; }
  // A separate file beside PlayerData.json; both are entries of originDataArr, so the two names
  // must not be swapped when reading or writing.
  static std::string oriPlayerDataFilePath() { return persistDataPath() + "/OriginalPlayerData.json"; }
  static std::string gameSettingsDataFilePath() { return persistDataPath() + "/GameSettings.json"; }
  static std::string gameLevelDataFilePath() { return persistDataPath() + "/GameLevelDatas.json"; }
  // This and the next five paths lie one level deeper, in "GameItems", so that subfolder must
  // exist before any of them can be written.
  static std::string equipmentDataFilePath() { return persistDataPath() + "/GameItems/EquipmentDatas.json"; }
  static std::string consumablesDataFilePath() { return persistDataPath() + "/GameItems/ConsumablesDatas.json"; }
  static std::string propertyGemstoneDataFilePath() { return persistDataPath() + "/GameItems/PropertyGemstoneDatas.json"; }
  static std::string skillScrollDataFilePath() { return persistDataPath() + "/GameItems/SkillScrollDatas.json"; }
  static std::string specialItemDataFilePath() { return persistDataPath() + "/GameItems/SpecialItemDatas.json"; }
  static std::string spellItemDataFilePath() { return persistDataPath() + "/GameItems/SpellItemDatas.json"; }
  // The constant and the file use different words; originDataArr lists the same file under the key
  // "ProverbData", and its path there is a second literal that must change along with this one.
  static std::string proverbsDataFilePath() { return persistDataPath() + "/VyrSentenceAndPoemData.json"; }
  static std::string puzzlesDataFilePath() { return persistDataPath() + "/PuzzleDatas.json"; }
  static std::string diaryDataFilePath() { return persistDataPath() + "/DiaryData.json"; }
  // A folder, unlike its neighbours: it has no extension and no trailing slash, so add "/" before
  // a file name.
  static std::string npcsDataDirPath() { return persistDataPath() + "/NPCs"; }
  static std::string monstersDataFilePath() { return persistDataPath() + "/MonstersData.json"; }
  static std::string buyRecordFilePath() { return persistDataPath() + "/BuyRecord.json"; }
  static std::string applicationInfoFilePath() { return persistDataPath() + "/ApplicationInfo.json"; }
  // originDataArr has no entry for this file, so copying the shipped set does not create it; a
  // reader must be ready for it to be absent.
  static std::string chatRecordsFilePath() { return persistDataPath() + "/ChatRecords.json"; }
  // Easily confused with currentMapEventsRecordFilePath below: the two names differ only by
  // "Current", but they are separate files.
  static std::string mapEventsRecordFilePath() { return persistDataPath() + "/MapEventsRecord.json"; }
  static std::string currentMapWordsRecordsFilePath() { return persistDataPath() + "/CurrentMapWordsRecord.json"; }
  static std::string playRecordsFilePath() { return persistDataPath() + "/PlayRecords.json"; }
  static std::string miniMapRecordFilePath() { return persistDataPath() + "/CurrentMapMiniMapRecord.json"; }
  // Goes with the "CurrentMapEventsRecordData" entry of originDataArr, not with "MapEventsRecord".
  static std::string currentMapEventsRecordFilePath() { return persistDataPath() + "/CurrentMapEventsRecord.json"; }
  // The full path; dataBaseName below is the bare file name. The name is spelled out in both and
  // again in originDataArr, so a rename touches three places.
  static std::string dataBaseFilePath() { return persistDataPath() + "/MyGameDB.db"; }

  // Word database.
  static inline S dataBaseName = "MyGameDB.db";
  // These three strings must equal the table names inside the database file; the code has no other
  // link between a word level and its table.
  static inline S simpleWordsTable = "SIMPLE";
  static inline S mediumWordsTabel = "MEDIUM";
  static inline S masterWordsTabel = "MASTER";

  // Asset packages.
  static inline S homeCanvasBundleName = "home/canvas";
  static inline S recordCanvasBundleName = "record/canvas";
  static inline S bagCanvasBundleName = "bag/canvas";
  // PauseHUD passes this name together with the canvas name "SettingCanvas": one says which
  // package to load, the other which object to look for afterwards.
  static inline S settingCanvasBundleName = "setting/canvas";
  static inline S exploreSceneBundleName = "explore/scene";
  static inline S loadingCanvasBundleName = "loading/canvas";
  static inline S guideCanvasBundleName = "guide/canvas";
  // NPCViewController::DestroyInstances spells the same package as a literal, so a rename here
  // must be made there too.
  static inline S npcCanvasBundleName = "npc/canvas";
  static inline S shareCanvasBundleName = "share/canvas";
  static inline S finalChapterCanvasBundleName = "finalchapter/canvas";
  static inline S playRecordCanvasBundleName = "playrecord/canvas";
  static inline S updateDataCanvasBundleName = "updatedata/canvas";
  static inline S allMonstersBundleName = "explore/monsters";
  // The monsters package name is a prefix of this one, so compare whole names; a test on the
  // beginning alone would match both.
  static inline S allMonstersUIBundleName = "explore/monsters_ui";
  static inline S allMapNpcBundleName = "explore/npcs";
  static inline S allEffectsBundleName = "skills/effects";
  static inline S allSkillsBundleName = "skills/skills";
  static inline S allEquipmentSpritesBundleName = "item/equipment_icons";
  static inline S allConsumablesSpritesBundleName = "item/consumables_icons";
  static inline S allPropertyGemstoneSpritesBundleName = "item/propertygemstone_icons";
  static inline S allSkillScrollSpritesBundleName = "item/skillscroll_icons";
  static inline S allSpecialItemSpritesBundleName = "item/specialitem_icons";
  static inline S allMapSpritesBundleName = "explore/mapicons";
  // A package of its own with its own folder, not to be mixed up with "explore/mapicons" above.
  static inline S allMinimapSpritesBundleName = "minimap/icons";
  static inline S allCharacterSpritesBundleName = "item/character_icons";
  static inline S allSkillSpritesBundleName = "skills/icons";
  static inline S allUISpritesBundleName = "ui/common";
  // The five tileset names differ only in their last digit, 1 to 5; there is no 0 and no 6, so a
  // name built from a number must keep to that range.
  static inline S mapTileset_1_BundleName = "explore/maptileset_1";
  static inline S mapTileset_2_BundleName = "explore/maptileset_2";
  static inline S mapTileset_3_BundleName = "explore/maptileset_3";
  static inline S mapTileset_4_BundleName = "explore/maptileset_4";
  static inline S mapTileset_5_BundleName = "explore/maptileset_5";

  // Mask, effect and role animations.
  static inline S exploreDarktMaskAnimName = "dark";
  // Forms a pair with "dark" above, for the two states of the exploration mask.
  static inline S exploreLightMaskAnimName = "light";
  static inline S regularEffectAnimName = "default";
  // The string is what finds the animation, and it need not resemble the constant: idle is "wait"
  // here, and dying is "death" below.
  static inline S roleIdleAnimName = "wait";
  static inline S roleWalkAnimName = "walk";
  static inline S roleRunAnimName = "run";
  static inline S roleDieAnimName = "death";
  static inline S roleAttackAnimName = "attack";
  // The general role names spell the skill kind out, while the player's sets below use "skill1"
  // for physical and "skill2" for magical.
  static inline S rolePhysicalSkillAnimName = "physical_skill";
  static inline S roleMagicalSkillAnimName = "magical_skill";
  static inline S roleAttackIntervalAnimName = "interval";
  // The player's names follow a pattern of action, underscore and what is held: four actions
  // (attack, skill1, skill2, interval) for each of five cases. A physical skill with an axe is
  // "skill1_axe"; empty hands use "default". A new weapon needs all four.
  static inline S playerAttackBareHandName = "attack_default";
  static inline S playerPhysicalSkillBareHandName = "skill1_default";
  static inline S playerMagicalSkillBareHandName = "skill2_default";
  static inline S playerIntervalBareHandName = "interval_default";
  static inline S playerAttackWithSwordName = "attack_sword";
  static inline S playerPhysicalSkillWithSwordName = "skill1_sword";
  static inline S playerMagicalSkillWithSwordName = "skill2_sword";
  static inline S playerIntervalWithSwordName = "interval_sword";
  static inline S playerAttackWithStaffName = "attack_staff";
  static inline S playerPhysicalSkillWithStaffName = "skill1_staff";
  static inline S playerMagicalSkillWithStaffName = "skill2_staff";
  static inline S playerIntervalWithStaffName = "interval_staff";
  static inline S playerAttackWithAxeName = "attack_axe";
  static inline S playerPhysicalSkillWithAxeName = "skill1_axe";
  static inline S playerMagicalSkillWithAxeName = "skill2_axe";
  static inline S playerIntervalWithAxeName = "interval_axe";
  // The spelling "dragger" is part of the key in all four names of this group; correcting it here
  // alone would break the match with the animations.
  static inline S playerAttackWithDraggerName = "attack_dragger";
  static inline S playerPhysicalSkillWithDraggerName = "skill1_dragger";
  static inline S playerMagicalSkillWithDraggerName = "skill2_dragger";
  static inline S playerIntervalWithDraggerName = "interval_dragger";

  // Effect templates of the effects package.
  static inline S healthHealEffecttName = "state_health_heal";
  // Healing and raising a value have separate effects: compare "state_health_heal" above with
  // "state_health_add_up" below.
  static inline S magicHealEffectName = "state_magic_heal";
  static inline S levelUpEffectName = "state_level_up";
  static inline S yinShenEffectName = "state_stealth";
  static inline S poisonedEffectName = "state_poisoned";
  static inline S burnedEffectName = "state_burned";
  static inline S frozenEffectName = "state_frozen";
  static inline S paralyzedEffectName = "state_paralyzed";
  static inline S healthAddUpEffectName = "state_health_add_up";
  static inline S armorUpEffectName = "state_armor_up";
  static inline S skillPointUpEffectName = "state_skill_point_up";
  static inline S attackUpEffectName = "state_attack_up";
  static inline S magicAttackUpEffectName = "state_magic_attack_up";
  // The string says only "resist", without "magic", and its "down" partner does the same, so it
  // cannot be derived from the constant's name.
  static inline S magicResistUpEffectName = "state_resist_up";
  static inline S dodgeUpEffectName = "state_dodge_up";
  static inline S critUpEffectName = "state_crit_up";
  // Six values have a "down" effect: attack, armor, magic attack, magic resist, dodge and crit.
  // Health and skill points have only an "up" effect, so do not assume a partner for every name.
  static inline S attackDownEffectName = "state_attack_down";
  static inline S armorDownEffectName = "state_armor_down";
  static inline S magicAttackDownEffectName = "state_magic_attack_down";
  static inline S magicResistDownEffectName = "state_resist_down";
  static inline S dodgeDownEffectName = "state_dodge_down";
  static inline S critDownEffectName = "state_crit_down";

  // Sounds, below "Audio/".
  static inline S gemstoneAudioName = "Item/sfx_gemstone";
  // Same sound as chongzhuAudioName. The two are separate literals, so one can get its own sound
  // without changing the other, but a replaced sound file is heard in both places.
  static inline S dianjinAudioName = "Item/sfx_chongZhu";
  static inline S chongzhuAudioName = "Item/sfx_chongZhu";
  // Shares the gemstone sound, so code that receives only the string cannot tell which of the two
  // events it came from.
  static inline S xiaoMoAudioName = "Item/sfx_gemstone";
  static inline S yinShenAudioName = "Item/sfx_yinShen";
  static inline S equipmentAudioName = "Item/sfx_equipment";
  // This and the next constant share one sound in "Other/".
  static inline S siYeCaoAudioName = "Other/state_attribute_up";
  static inline S xingYunYuMaoAudioName = "Other/state_attribute_up";
  static inline S levelUpAudioName = "Other/state_level_up";
  static inline S skillUpgradeAudioName = "Other/sfx_skillUpgrade";
  // Ends like the two "Other/state_attribute_up" names above but lies in "Skill/"; the folder is
  // part of the key, so they are different sounds.
  static inline S propertyPromotionAudioName = "Skill/state_attribute_up";
  static inline S propertyDecreaseAudioName = "Skill/state_attribute_down";
  static inline S footstepAudioName = "Other/sfx_footstep";
  static inline S goldAudioName = "Other/sfx_gold";
  static inline S playerDieAudioName = "Other/sfx_playerDie";
  static inline S drinkAudioName = "Item/sfx_drink";
  static inline S eatAudoiName = "Item/sfx_eat";
  static inline S doorAudioName = "MapEvents/sfx_door";
  static inline S bagAudioName = "UI/sfx_UI_Bag";
  static inline S dropItemAudioName = "UI/sfx_UI_dropItem";
  static inline S potAudioName = "MapEvents/sfx_pot";
  static inline S bucketAudioName = "MapEvents/sfx_bucket";
  static inline S treasureBoxAudioName = "MapEvents/sfx_treasurebox";
  static inline S crystalAudioName = "MapEvents/sfx_crystal";
  static inline S merchantAudioName = "MapEvents/sfx_merchant";
  static inline S billboardAudioName = "MapEvents/sfx_billboard";
  static inline S thornTrapAudioName = "MapEvents/sfx_thornTrap";
  static inline S fireTrapAudioName = "MapEvents/sfx_fire";
  static inline S poisonTrapAudioName = "MapEvents/sfx_poison";
  static inline S switchAudioName = "MapEvents/sfx_switch";
  static inline S keyAudioName = "MapEvents/sfx_key";
  static inline S lockOffAudioName = "MapEvents/sfx_lockOff";
  static inline S exitAudioName = "MapEvents/sfx_exit";
  static inline S lockedDoorAudioName = "MapEvents/sfx_lockedDoor";
  static inline S correctTintAudioName = "UI/sfx_UI_correctTint";
  static inline S wrongTintAudioName = "UI/sfx_UI_wrongTint";
  static inline S buttonClickAudioName = "UI/sfx_UI_click";
  static inline S paperAudioName = "UI/sfx_UI_paper";
  static inline S addSkillAudioName = "UI/sfx_UI_xiangqianjineng";
  // Background music, below "Audio/BGM/".
  static inline S homeBgmName = "Castle";
  // Music names carry no folder: unlike the sounds above, they are relative to "Audio/BGM/", so
  // they must not be passed where a name below "Audio/" is expected.
  static inline S exploreBgmName = "Explore";

  // Numbers and characters.
  static constexpr int aInASCII = 97;
  static constexpr int singleBagItemVolume = 21;
  static constexpr int singleWordsRecordsPageVolume = 7;
  static constexpr int maxLevelIndex = 50;
  // The character with code 6, not the digit '6'. That code is a control character in Unicode, so
  // it has no ordinary printed form of its own.
  static constexpr char16_t diamond = 6;
  static constexpr int totalFadeStep = 20;
  // The layer of the monsters' alert areas: sensors that no walk cast of the player stops at.
  static constexpr int sensorLayer = 2;
  // In alphabetical order, so an index plus aInASCII gives the letter's code: wholeAlphabet[2] is
  // 'c', and 97 + 2 = 99. The reverse, letter minus aInASCII, fits this array only for lower-case
  // a to z.
  static constexpr std::array<char, 26> wholeAlphabet = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                                                         'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};
  // Width first, then height. Its ratio is 2436 / 1125, about 2.17, against 1920 / 1080, about
  // 1.78, for the design; scalerToPresetHW would give about 1.22 for such a screen.
  static constexpr engine::Vector2 iphoneXResolution{1125, 2436};

  // Screen scalers of the fixed logical screen (design resolution 1080 x 1920).
  static float HWScalerOfCurrentScreen();
  // The only one of these that divides the design size by the screen size, so it goes below 1 on a
  // taller screen where scalerToPresetH goes above 1.
  static float scalerToPresetResulotion();
  // Above 1 the screen is narrower in shape than the design, below 1 it is wider; the pixel count
  // alone does not change it.
  static float scalerToPresetHW();
  static float scalerToPresetW();
  static float scalerToPresetH();

  // Colours.
  static constexpr engine::Color selectedColor{0.9529412f, 0.5960785f, 0};
  // Components run from 0 to 1, so an 8-bit value is divided by 255: 166 / 255 gives the 0.6509804
  // used here for red.
  static constexpr engine::Color deselectedColor{0.6509804f, 0.5764706f, 0.5511111f};
  static constexpr engine::Color grayEquipmentColor{0.8705882f, 0.7921569f, 0.6666667f};
  static constexpr engine::Color blueEquipmentColor{0, 0.8588235f, 0.8509804f};
  // The same numbers appear in selectedColor, tabBarTitleSelectedColor and orangeTextColor. They
  // are copies, so changing one leaves the other three as they were.
  static constexpr engine::Color goldEquipmentColor{0.9529412f, 0.5960785f, 0};
  static constexpr engine::Color purpleEquipmentColor{0.7647059f, 0.0980392f, 0.7294118f};
  // Differs from deselectedColor in the blue part alone, 0.4862745 against 0.5511111, so the two
  // are not interchangeable.
  static constexpr engine::Color tabBarTitleNormalColor{0.6509804f, 0.5764706f, 0.4862745f};
  static constexpr engine::Color tabBarTitleSelectedColor{0.9529412f, 0.5960785f, 0};
  // Equal to grayEquipmentColor in value, so text in this colour cannot be told from that item
  // colour by sight or by comparison.
  static constexpr engine::Color darkYellowTextColor{0.8705882f, 0.7921569f, 0.6666667f};
  static constexpr engine::Color orangeTextColor{0.9529412f, 0.5960785f, 0};

  // Loading tips and the six learning titles, lowest first.
  static const std::vector<std::string>& gameTints();
  // The order matters to a search: limits rise or stay level from one title to the next, so
  // scanning from the end finds the highest one reached first.
  static const std::vector<LearnTitleQualification>& learnTitleQualifications();
};

}  // namespace Quillmere
