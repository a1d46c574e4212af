/*
 * Pages through a list of word records that it points to but does not copy. Opening stores the
 * pointer, shows the last entry and holds the player; the buttons then move the index by one and
 * stop at either end. The word on show is copied into currentWord, which the pronounce button
 * reads. Closing releases the player and runs the quit callback while the zoom-out is still under
 * way.
 */
#include "words/WordDetailHUD.h"

#include "foundation/CommonData.h"
#include "words/WordPanelCommon.h"

namespace Quillmere {

void WordDetailHUD::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("spellText", spellText);
  f("phoneticSymbolText", phoneticSymbolText);
  f("explainationText", explainationText);
  f("sentenceEN", sentenceEN);
  f("sentenceCH", sentenceCH);
  f("indexTint", indexTint);
  f("pronounceNotAvalableHintText", pronounceNotAvalableHintText);
  f("nextWordButton", nextWordButton);
  f("lastWordButton", lastWordButton);
  f("pronounceButton", pronounceButton);
  f("quitButton", quitButton);
}

void WordDetailHUD::Awake() {
  engine::Handle<WordDetailHUD> self(this);
  // One helper wires all four buttons through a member pointer; the handle check drops clicks that
  // arrive after the card is gone.
  auto bind = [self](engine::Button* b, void (WordDetailHUD::*op)()) {
    WordPanel::Bind(b, [self, op] {
      if (self) (self.Get()->*op)();
    });
  };
  bind(nextWordButton.Get(), &WordDetailHUD::OnNextWordButtonClick);
  bind(lastWordButton.Get(), &WordDetailHUD::OnLastWordButtonClick);
  bind(pronounceButton.Get(), &WordDetailHUD::OnPronunceButtonClick);
  bind(quitButton.Get(), &WordDetailHUD::QuitWordDetailHUD);
}

void WordDetailHUD::SetUpWordDetailHUD(const std::vector<VyrWord>& records, CallBack quit) {
  if (records.empty()) {
    // The caller still gets its quit callback, and the player is never held.
    if (quit) quit();
    return;
  }
  wordRecords = &records;
  quitCallBack = std::move(quit);
  // Needs wordRecords set first, because count() reads it. With five records this shows index 4,
  // labelled "5/5".
  ShowAt(count() - 1);
  WordPanel::SetPlayerInEvent(true);
  engine::Handle<WordDetailHUD> self(this);
  CallBack afterZoomIn;
  if (WordPanel::AutoPronounce())
    afterZoomIn = [self] {
      if (!self) return;
      const bool online = WordPanel::DeviceOnline();
      if (self->pronounceNotAvalableHintText) self->pronounceNotAvalableHintText->SetActive(!online);
      if (online) WordPanel::Pronounce(self->currentWord);
    };
  OpenZoomHUD(std::move(afterZoomIn));
  WordPanel::PlaySound(CommonData::paperAudioName);
}

void WordDetailHUD::ShowAt(int index) {
  // Indexes outside the list leave the current word in place; with no list count() is 0, so the
  // dereference below is never reached.
  if (index < 0 || index >= count()) return;
  wordIndex = index;
  WordPanel::SetText(indexTint.Get(), std::to_string(wordIndex + 1) + "/" + std::to_string(count()));
  SetUpWordDetailHUD((*wordRecords)[wordIndex]);
}

void WordDetailHUD::SetUpWordDetailHUD(const VyrWord& word) {
  currentWord = word;
  WordPanel::SetText(spellText.Get(), word.spell);
  WordPanel::SetText(phoneticSymbolText.Get(), word.phoneticSymbol);
  WordPanel::SetText(explainationText.Get(), word.explaination);
  WordPanel::SetText(sentenceEN.Get(), word.sentenceEN);
  WordPanel::SetText(sentenceCH.Get(), word.sentenceCH);
  if (WordPanel::AutoPronounce()) WordPanel::PronounceWhenOnline(word);
}

void WordDetailHUD::OnNextWordButtonClick() {
  if (wordIndex < count() - 1) ShowAt(wordIndex + 1);
}

void WordDetailHUD::OnLastWordButtonClick() {
  if (wordIndex > 0) ShowAt(wordIndex - 1);
}

void WordDetailHUD::OnPronunceButtonClick() { WordPanel::PronounceWhenOnline(currentWord); }

void WordDetailHUD::QuitWordDetailHUD() {
  // Keeps a second tap during the zoom-out from running quitCallBack twice.
  if (inZoomingOut) return;
  CloseZoomHUD();
  if (pronounceNotAvalableHintText) pronounceNotAvalableHintText->SetActive(false);
  WordPanel::PlaySound(CommonData::paperAudioName);
  WordPanel::SetPlayerInEvent(false);
  if (quitCallBack) quitCallBack();
}

}  // namespace Quillmere
