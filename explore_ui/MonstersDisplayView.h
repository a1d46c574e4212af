/*
 * Holds the state of a paged monster screen: a current index, a pointer to a borrowed list of
 * entries, handles to the texts, bars and buttons of one page, and a callback supplied at set-up.
 * The list arrives by reference through InitMonsterDisplayView and only its address is kept, so
 * the owner's vector must outlive every use here. EntryCount gives the bound for the index and
 * also works before a list exists.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/VyrFillBar.h"
#include "foundation/ZoomHUD.h"
#include "model/MonsterDataWithUIDipslay.h"

namespace Quillmere {

// The handle below needs only this declaration, which keeps the help screen's header out of every
// file that includes this one.
class HelpViewController;

using CallBackWithTransform = std::function<void(engine::Transform*)>;

// The bestiary of the current floor on "ExploreCanvas": one monster per page with its
// picture, values, bars and story. Its entries are the HUD's list, rebuilt per floor.
class MonstersDisplayView : public ZoomHUD {
  ENGINE_COMPONENT(MonstersDisplayView)

 public:
  // Zero-based position in monstersWithUI, a valid subscript only while below EntryCount(); after
  // a change to a shorter list an old value may lie past the end.
  int currentDisplayIndex = 0;
  engine::Handle<engine::Transform> monsterUIContainer;
  engine::Handle<engine::Text> monsterNameText;
  engine::Handle<engine::Text> monsterMaxHealthText;
  engine::Handle<VyrFillBar> monsterAttackBar;
  engine::Handle<VyrFillBar> monsterMagicAttackBar;
  engine::Handle<VyrFillBar> monsterArmorBar;
  engine::Handle<VyrFillBar> monsterMagicResistBar;
  engine::Handle<engine::Text> monsterAttackText;
  engine::Handle<engine::Text> monsterMagicAttackText;
  engine::Handle<engine::Text> monsterArmorText;
  engine::Handle<engine::Text> monsterMagicResistText;
  engine::Handle<engine::Text> monsterExperienceText;
  engine::Handle<engine::Text> monsterGoldText;
  engine::Handle<engine::Text> monsterCritText;
  engine::Handle<engine::Text> monsterDodgeText;
  engine::Handle<engine::Text> monsterAttackSpeedText;
  engine::Handle<engine::Text> monsterEvaluateText;
  engine::Handle<engine::Text> monsterArmorDecreaseText;
  engine::Handle<engine::Text> monsterMaigcResistDecreaseText;
  engine::Handle<engine::Text> monsterStoryText;
  engine::Handle<engine::Text> pageText;
  CallBackWithTransform quitCallBack;
  // The HUD's own list, not a copy; null until the first floor set-up.
  std::vector<MonsterDataWithUIDipslay>* monstersWithUI = nullptr;
  engine::Handle<HelpViewController> propertyHelpHUD;

  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::Button> lastButton;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Button> propertyHelpButton;

  void Awake() override;

  // The non-const reference refuses a temporary, which matters because the view keeps a pointer to
  // the vector. Refilling that same vector leaves the pointer valid, but not pointers to its
  // former elements.
  void InitMonsterDisplayView(std::vector<MonsterDataWithUIDipslay>& monstersWithUI);
  void SetUpmonstersDisplayView(CallBackWithTransform quitCallBack);
  void SetUpMonsterUIAndInfo(int index);
  static int TransformToBarFillAmout(int value, int maxValue);
  void OnNextButtonClick();
  void OnLastButtonClick();
  void QuitMonsterDisplayView();
  void OnPropertyHelpButtonClick();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // Signed on purpose of use with int indexes: an empty or null list gives 0, so EntryCount() - 1
  // is -1 and not a huge unsigned number. With 5 entries the valid indexes are 0 to 4.
  int EntryCount() const { return monstersWithUI ? static_cast<int>(monstersWithUI->size()) : 0; }
  void PlaceEntries();
  void ShowPageText();
  void SetPictureActive(int index, bool active);
};

}  // namespace Quillmere
