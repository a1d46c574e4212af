/*
 * Pages through a floor's monsters, one picture and its figures at a time. InitMonsterDisplayView
 * stores a pointer to the caller's list and has to run before the view can show anything. Opening
 * starts at the first entry, and the page buttons hide the old picture before showing the new one.
 * Closing hands the picture container to the quit callback, whose owner may take the pictures
 * away; therefore each opening places them again.
 */
#include "explore_ui/MonstersDisplayView.h"

#include <cmath>
#include <string>

#include "explore_ui/HudSupport.h"
#include "foundation/CommonData.h"
#include "shell/HelpViewController.h"

namespace Quillmere {

namespace {

void SetNumber(const engine::Handle<engine::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

// The bar's full length is 1000 units, and the value is first bent by TransformToBarFillAmout; the
// number beside the bar shows the plain value.
void SetBar(const engine::Handle<VyrFillBar>& bar, int value) {
  if (bar) bar->InitVyrFillBar(1000, MonstersDisplayView::TransformToBarFillAmout(value, 1000));
}

// Lower levels are faster: 0 gives the first word and 4 the last. Any other level gives null, and
// the caller then leaves the label alone.
const char* AttackSpeedWord(int level) {
  static const char* words[] = {"极快", "快速", "中速", "慢速", "极慢"};
  return level >= 0 && level < 5 ? words[level] : nullptr;
}

const char* EvaluateWord(int evaluate) {
  static const char* words[] = {"普通", "精英", "Boss"};
  return evaluate >= 0 && evaluate < 3 ? words[evaluate] : nullptr;
}

}  // namespace

void MonstersDisplayView::Awake() {
  BindButton(this, nextButton, &MonstersDisplayView::OnNextButtonClick);
  BindButton(this, lastButton, &MonstersDisplayView::OnLastButtonClick);
  BindButton(this, closeButton, &MonstersDisplayView::QuitMonsterDisplayView);
  BindButton(this, propertyHelpButton, &MonstersDisplayView::OnPropertyHelpButtonClick);
}

// Only the address of entries is kept, so the vector must outlive the view's use of it and must
// not be replaced by a temporary.
void MonstersDisplayView::InitMonsterDisplayView(std::vector<MonsterDataWithUIDipslay>& entries) {
  monstersWithUI = &entries;
  PlaceEntries();
}

void MonstersDisplayView::PlaceEntries() {
  if (!monstersWithUI) return;
  for (MonsterDataWithUIDipslay& entry : *monstersWithUI) {
    if (!entry.monsterUI) continue;
    // The false argument keeps the local transform rather than the world one; the stored position
    // and scale, when there are any, are then set relative to the container.
    entry.monsterUI->SetParent(monsterUIContainer.Get(), false);
    if (entry.monsterUIInfo) {
      entry.monsterUI->SetLocalPosition(entry.monsterUIInfo->localPosition);
      entry.monsterUI->SetLocalScale(entry.monsterUIInfo->localScale);
    }
  }
}

void MonstersDisplayView::SetUpmonstersDisplayView(CallBackWithTransform quit) {
  quitCallBack = std::move(quit);
  // Set before the page text and the first entry are drawn, since ShowPageText reads it.
  currentDisplayIndex = 0;
  ShowPageText();
  // Needed on every opening, because the quit handler of the HUD gives the container's children to
  // its pool.
  PlaceEntries();
  gameObject()->SetActive(true);
  SetUpMonsterUIAndInfo(0);
  PlayHudSound(CommonData::paperAudioName);
  OpenZoomHUD();
}

void MonstersDisplayView::ShowPageText() {
  // The index counts from 0 and the page from 1, so index 2 of 5 entries reads "3 / 5".
  if (pageText) pageText->SetText(std::to_string(currentDisplayIndex + 1) + " / " + std::to_string(EntryCount()));
}

void MonstersDisplayView::SetPictureActive(int index, bool active) {
  // Guards the list access below: an index outside the list, as on a floor without monsters, is
  // ignored. An entry without a picture is skipped too.
  if (index < 0 || index >= EntryCount()) return;
  if (auto& ui = (*monstersWithUI)[static_cast<size_t>(index)].monsterUI) ui->gameObject()->SetActive(active);
}

// A floor whose level lists no monster has nothing to show on its one page.
void MonstersDisplayView::SetUpMonsterUIAndInfo(int index) {
  if (index < 0 || index >= EntryCount()) return;
  SetPictureActive(index, true);
  const MonsterData& m = (*monstersWithUI)[static_cast<size_t>(index)].monsterData;
  if (monsterNameText) monsterNameText->SetText(m.monsterName);
  SetNumber(monsterMaxHealthText, m.originalMaxHealth);
  SetNumber(monsterAttackText, m.originalAttack);
  SetNumber(monsterMagicAttackText, m.originalMagicAttack);
  SetNumber(monsterArmorText, m.originalArmor);
  SetNumber(monsterMagicResistText, m.originalMagicResist);
  SetBar(monsterAttackBar, m.originalAttack);
  SetBar(monsterMagicAttackBar, m.originalMagicAttack);
  SetBar(monsterArmorBar, m.originalArmor);
  SetBar(monsterMagicResistBar, m.originalMagicResist);
  SetNumber(monsterGoldText, m.rewardGold);
  SetNumber(monsterExperienceText, m.rewardExperience);
  // The fraction is cut, not rounded, to a whole percentage: 0.125 becomes 12.5 and shows as
  // "12%".
  if (monsterCritText) monsterCritText->SetText(std::to_string(static_cast<int>(m.originalCrit * 100)) + "%");
  if (monsterDodgeText) monsterDodgeText->SetText(std::to_string(static_cast<int>(m.originalDodge * 100)) + "%");
  if (const char* word = AttackSpeedWord(m.attackSpeedLevel); word && monsterAttackSpeedText)
    monsterAttackSpeedText->SetText(word);
  if (const char* word = EvaluateWord(m.mosnterEvaluate); word && monsterEvaluateText) monsterEvaluateText->SetText(word);
  SetNumber(monsterArmorDecreaseText, m.originalArmorDecrease);
  SetNumber(monsterMaigcResistDecreaseText, m.originalMagicResistDecrease);
  if (monsterStoryText) monsterStoryText->SetText(m.monsterStory);
}

// A square root curve, which lifts small values so that they stay visible on the bar. The factor
// 0.03125 is 1/32, so a value of 1024 fills the bar exactly. With maxValue 1000, a value of 256
// gives 1000 * 16 * 0.03125 = 500, half the bar, and 100 gives 312 after the cut. The value must
// not be negative.
int MonstersDisplayView::TransformToBarFillAmout(int value, int maxValue) {
  return static_cast<int>(maxValue * std::sqrt(static_cast<double>(value)) * 0.03125);
}

void MonstersDisplayView::OnNextButtonClick() {
  // Stops at the last entry without wrapping. For an empty list the bound is -1, so index 0 is
  // already past it.
  if (currentDisplayIndex >= EntryCount() - 1) return;
  PlayHudSound(CommonData::paperAudioName);
  // The old picture has to be hidden while currentDisplayIndex still names it; after the increment
  // it would stay visible under the next one.
  SetPictureActive(currentDisplayIndex, false);
  ++currentDisplayIndex;
  ShowPageText();
  SetUpMonsterUIAndInfo(currentDisplayIndex);
}

void MonstersDisplayView::OnLastButtonClick() {
  if (currentDisplayIndex <= 0) return;
  PlayHudSound(CommonData::paperAudioName);
  SetPictureActive(currentDisplayIndex, false);
  --currentDisplayIndex;
  ShowPageText();
  SetUpMonsterUIAndInfo(currentDisplayIndex);
}

void MonstersDisplayView::QuitMonsterDisplayView() {
  // A further click while the panel is already closing is ignored, so the quit callback is not
  // requested twice.
  if (inZoomingOut) return;
  engine::Handle<MonstersDisplayView> self(this);
  CloseZoomHUD([self] {
    // The container goes along so that the owner can collect the pictures from it. The handle
    // covers a view destroyed before the closing ends.
    if (self && self->quitCallBack) self->quitCallBack(self->monsterUIContainer.Get());
  });
  PlayHudSound(CommonData::paperAudioName);
}

void MonstersDisplayView::OnPropertyHelpButtonClick() {
  if (propertyHelpHUD) propertyHelpHUD->SetUpHelpView();
}

// The base class visits its own fields first. The list pointer, the page index and the quit
// callback are left out, as they are supplied at run time.
void MonstersDisplayView::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("monsterUIContainer", monsterUIContainer);
  f("monsterNameText", monsterNameText);
  f("monsterMaxHealthText", monsterMaxHealthText);
  f("monsterAttackBar", monsterAttackBar);
  f("monsterMagicAttackBar", monsterMagicAttackBar);
  f("monsterArmorBar", monsterArmorBar);
  f("monsterMagicResistBar", monsterMagicResistBar);
  f("monsterAttackText", monsterAttackText);
  f("monsterMagicAttackText", monsterMagicAttackText);
  f("monsterArmorText", monsterArmorText);
  f("monsterMagicResistText", monsterMagicResistText);
  f("monsterExperienceText", monsterExperienceText);
  f("monsterGoldText", monsterGoldText);
  f("monsterCritText", monsterCritText);
  f("monsterDodgeText", monsterDodgeText);
  f("monsterAttackSpeedText", monsterAttackSpeedText);
  f("monsterEvaluateText", monsterEvaluateText);
  f("monsterArmorDecreaseText", monsterArmorDecreaseText);
  f("monsterMaigcResistDecreaseText", monsterMaigcResistDecreaseText);
  f("monsterStoryText", monsterStoryText);
  f("pageText", pageText);
  f("propertyHelpHUD", propertyHelpHUD);
  f("nextButton", nextButton);
  f("lastButton", lastButton);
  f("closeButton", closeButton);
  f("propertyHelpButton", propertyHelpButton);
}

}  // namespace Quillmere
