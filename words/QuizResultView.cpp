/*
 * Shows the outcome of a review quiz and credits its gains to the player. SetUpQuizResultView does
 * both in one go: it fills the texts, sums the property sets by type, raises the player's values
 * and then opens the pop-up. Each call applies the gains again, so it must run once per result.
 * Confirming closes the pop-up and hands the stored callback to the closing zoom.
 */
#include "words/QuizResultView.h"

#include <cstdio>
#include <limits>

#include "explore/ExploreManager.h"
#include "explore_ui/HudSupport.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "model/FormatText.h"
#include "model/Player.h"
#include "words/WordPanelCommon.h"
#include "words/WordRecordQuizView.h"

namespace Quillmere {

namespace {
// Replaces the first occurrence only; a text without the key comes back unchanged.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
  if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}
}  // namespace

void QuizResultView::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("generalInfoText", generalInfoText);
  f("correctPercentageText", correctPercentageText);
  f("healthGainText", healthGainText);
  f("manaGainText", manaGainText);
  f("maxContinousHitText", maxContinousHitText);
  f("attackGainText", attackGainText);
  f("magicAttackGainText", magicAttackGainText);
  f("armorGainText", armorGainText);
  f("magicResistGainText", magicResistGainText);
  f("dodgeGainText", dodgeGainText);
  f("critGainText", critGainText);
  f("confirmButton", confirmButton);
}

void QuizResultView::Awake() { BindButton(this, confirmButton, &QuizResultView::OnConfirmQuizResultButtonClick); }

int QuizResultView::CorrectPercentage(int right, int wrong) {
  const int total = right + wrong;
  // Multiplies before dividing, since right / total would truncate to 0 in integers. 7 right and 2
  // wrong give 700 / 9 = 77.
  return total > 0 ? right * 100 / total : 0;
}

std::string QuizResultView::PercentText(float fraction) {
  char buf[32];
  // 0.015 becomes "1.5". The added denorm_min is far below the precision of an ordinary fraction
  // and leaves it unchanged.
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>((fraction + std::numeric_limits<float>::denorm_min()) * 100));
  return buf;
}

void QuizResultView::SetUpQuizResultView(const WordRecordQuizResult& result, CallBack confirmCallBack) {
  confirmResultCallBack = std::move(confirmCallBack);
  const int right = result.correctWordsCount, wrong = result.wrongWordsCount;
  // The placeholders are filled one after another; the inserted numbers contain no braces, so they
  // cannot be mistaken for a later key. 7 right and 2 wrong fill in 9, 7 and 2.
  std::string info = Replace(kGeneralInfoText, "{0}", std::to_string(right + wrong));
  info = Replace(info, "{1}", std::to_string(right));
  WordPanel::SetText(generalInfoText.Get(), Replace(info, "{2}", std::to_string(wrong)));
  WordPanel::SetText(correctPercentageText.Get(), FormatText(kCorrectPercentageText, CorrectPercentage(right, wrong)));
  WordPanel::SetText(healthGainText.Get(), FormatText("+{0}", result.healthGainTotal));
  WordPanel::SetText(manaGainText.Get(), FormatText("+{0}", result.manaGainTotal));
  WordPanel::SetText(maxContinousHitText.Get(), FormatText("最高连击数: {0}", result.maxContinousHitCount));

  int attack = 0, magicAttack = 0, armor = 0, magicResist = 0;
  float dodge = 0, crit = 0;
  for (const PropertySet& p : result.extraPropertySets) {
    switch (p.type) {
      // Whole-number properties are rounded per set, before summing: two Attack sets of 1.4 add 1
      // + 1 = 2, not the 3 that rounding 2.8 would give. Dodge and Crit stay fractions and are
      // summed unrounded.
      case PropertyType::Attack: attack += RoundToInt(p.value); break;
      case PropertyType::MagicAttack: magicAttack += RoundToInt(p.value); break;
      case PropertyType::Armor: armor += RoundToInt(p.value); break;
      case PropertyType::MagicResist: magicResist += RoundToInt(p.value); break;
      case PropertyType::Dodge: dodge += p.value; break;
      case PropertyType::Crit: crit += p.value; break;
      default: break;
    }
  }

  Player* player = Player::mainPlayer();
  if (player) {
    // Health and mana change only the current value; unlike the properties below, no saved base is
    // raised.
    player->SetHealth(player->health() + result.healthGainTotal);
    player->SetMana(player->mana() + result.manaGainTotal);
    if (ExploreManager* em = ExploreManager::Instance()) em->UpdatePlayerStatusPlane();
  }
  // A raise goes to the current value and to the saved base, so it outlives the next recompute.
  auto whole = [player](engine::Handle<engine::Text>& text, int sum, int (Agent::*get)() const, void (Agent::*set)(int),
                        int Agent::*original) {
    // A sum of zero or less shows "--" and leaves the player untouched.
    if (sum <= 0) {
      WordPanel::SetText(text.Get(), "--");
      return;
    }
    WordPanel::SetText(text.Get(), FormatText("+{0}", sum));
    // Without a player the gain is still shown, just not applied.
    if (!player) return;
    (player->*set)((player->*get)() + sum);
    // With attack 10, base 8 and sum 3, the setter receives 13 and the base becomes 11.
    player->*original += sum;
  };
  // The member pointers choose the property, so getter, setter and base field must belong to the
  // same one; the compiler cannot catch a mix-up between equal types.
  whole(attackGainText, attack, &Agent::attack, &Agent::SetAttack, &Agent::originalAttack);
  whole(magicAttackGainText, magicAttack, &Agent::magicAttack, &Agent::SetMagicAttack, &Agent::originalMagicAttack);
  whole(armorGainText, armor, &Agent::armor, &Agent::SetArmor, &Agent::originalArmor);
  whole(magicResistGainText, magicResist, &Agent::magicResist, &Agent::SetMagicResist, &Agent::originalMagicResist);
  auto fraction = [player](engine::Handle<engine::Text>& text, float sum, float (Agent::*get)() const,
                           void (Agent::*set)(float), float Agent::*original) {
    // Written as a negated comparison so that a NaN sum also ends up as "--" instead of reaching
    // the player's values.
    if (!(sum > std::numeric_limits<float>::denorm_min())) {
      WordPanel::SetText(text.Get(), "--");
      return;
    }
    // Only the text is rounded; the player receives the full fraction, so 0.015 shows "+1.5%" and
    // adds 0.015.
    WordPanel::SetText(text.Get(), FormatText("+{0}%", PercentText(sum)));
    if (!player) return;
    (player->*set)((player->*get)() + sum);
    player->*original += sum;
  };
  fraction(dodgeGainText, dodge, &Agent::dodge, &Agent::SetDodge, &Agent::originalDodge);
  fraction(critGainText, crit, &Agent::crit, &Agent::SetCrit, &Agent::originalCrit);

  // Shown only after all texts are set, so numbers from an earlier quiz do not appear.
  gameObject()->SetActive(true);
  WordPanel::PlaySound(CommonData::paperAudioName);
  OpenZoomHUD();
}

void QuizResultView::OnConfirmQuizResultButtonClick() {
  WordPanel::PlaySound(CommonData::paperAudioName);
  // A second press while the pop-up is closing still makes the sound but must not start another
  // close, which could run the callback twice.
  if (inZoomingOut) return;
  // The closure holds its own copy, so it needs neither this object nor the member, which a later
  // set-up may replace.
  CallBack callBack = confirmResultCallBack;
  CloseZoomHUD([callBack] {
    if (callBack) callBack();
  });
}

}  // namespace Quillmere
