#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"
#include "foundation/ZoomHUD.h"

namespace Quillmere {

// The word card over the floor's word records on "ExploreCanvas": opened by the
// exploration HUD on the newest record, it steps through the list and pronounces. It
// reads the HUD's own list and changes no learning counter; it holds the player while
// open.
class WordDetailHUD : public ZoomHUD {
  ENGINE_COMPONENT(WordDetailHUD)

 public:
  engine::Handle<engine::Text> spellText;
  engine::Handle<engine::Text> phoneticSymbolText;
  engine::Handle<engine::Text> explainationText;
  engine::Handle<engine::Text> sentenceEN;
  engine::Handle<engine::Text> sentenceCH;
  engine::Handle<engine::Text> indexTint;
  engine::Handle<engine::GameObject> pronounceNotAvalableHintText;
  engine::Handle<engine::Button> nextWordButton;
  engine::Handle<engine::Button> lastWordButton;
  engine::Handle<engine::Button> pronounceButton;
  engine::Handle<engine::Button> quitButton;

  // The HUD's list; it outlives the card.
  const std::vector<VyrWord>* wordRecords = nullptr;
  int wordIndex = 0;
  VyrWord currentWord;
  CallBack quitCallBack;

  void Awake() override;

  // Opens on the last word; an empty list opens nothing. quitCallBack runs as the card
  // starts to close.
  void SetUpWordDetailHUD(const std::vector<VyrWord>& wordRecords, CallBack quitCallBack);
  // Shows the word (and pronounces it when automatic pronunciation is on).
  void SetUpWordDetailHUD(const VyrWord& word);
  void OnNextWordButtonClick();
  void OnLastWordButtonClick();
  void OnPronunceButtonClick();
  void QuitWordDetailHUD();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  int count() const { return wordRecords ? static_cast<int>(wordRecords->size()) : 0; }
  void ShowAt(int index);
};

}  // namespace Quillmere
