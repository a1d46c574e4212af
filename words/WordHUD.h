#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"
#include "foundation/InstancePool.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

class FillAndCodeCell;

// The map word challenge panel on "ExploreCanvas": the meaning choice and the letter
// filling. The exploration HUD owns it and hands it its handlers once per floor. An
// answer changes the counters of the floor's own object for the word and records it
// with the exploration driver.
class WordHUD : public engine::Component {
  ENGINE_COMPONENT(WordHUD)

 public:
  engine::Handle<engine::GameObject> explainationSelectPlane;
  engine::Handle<engine::GameObject> characterFillPlane;
  engine::Handle<engine::Text> questionForExplainSelect;
  engine::Handle<engine::Text> phoneticSymbolForExplainSelect;
  engine::Handle<engine::Text> exampleSentenceText;
  std::vector<engine::Handle<engine::Text>> choiceTexts;
  std::vector<engine::Handle<engine::Button>> choiceButtons;
  engine::Handle<engine::GameObject> extraInfoBackground;
  engine::Handle<engine::Text> extraInfoText;
  engine::Handle<engine::GameObject> pronounceNotAvalableHintTextInExplain;
  engine::Handle<engine::Text> questionForCharacterFill;
  engine::Handle<engine::Text> phoneticSymbolForCharacterFill;
  engine::Handle<engine::GameObject> pronounceNotAvalableHintTextInFill;
  engine::Handle<engine::GameObject> fillAndCodeModel;
  engine::Handle<InstancePool> characterToFillCellPool;
  engine::Handle<engine::Transform> characterToFillCellContainer;
  engine::Handle<engine::Image> lockStatusIcon;
  std::shared_ptr<engine::Sprite> lockSprite;
  std::shared_ptr<engine::Sprite> unlockSprite;
  engine::Handle<engine::Image> mask;
  std::vector<engine::Handle<engine::Button>> pronounceButtons;
  engine::Handle<engine::Button> backgroundButton;

  bool quitWhenClickBackground = false;
  CallBackWithWord quitCallBack;
  ChooseCallBack explainationChooseCallBack;
  ChooseCallBack characterFillConfirmCallBack;
  // The floor's object of the word asked; null while closed.
  std::shared_ptr<VyrWord> questionWord;
  std::vector<char> realCharacters;
  std::vector<char> answerCharacters;
  std::array<bool, 3> validArray{};
  std::vector<int> recordList;
  int answerIndex = 0;
  bool canQuitWhenClickBackground = false;
  std::vector<engine::Handle<FillAndCodeCell>> fillAndCodeCells;
  bool hasMakeChoice = false;

  void Awake() override;

  void InitWordHUD(bool quitWhenClickBackground, CallBackWithWord quitCallBack, ChooseCallBack explainationChooseCallBack,
                   ChooseCallBack characterFillConfirmCallBack);
  // The meaning choice: asks the first word, offers the explanations of the first three.
  // Without three distinct words nothing opens and the player is released.
  void SetUpWordHUDAndShow(const std::vector<VyrWord>& wordsArray, const std::optional<std::string>& extraInfo);
  // The letter filling of a word door; it ends only when every letter is right.
  void SetUpWordHUDAndShow(const VyrWord& word);

  void OnMakeExplainationChoice(int index);
  void OnPronunceButtonClick();
  void OnBackgroundClicked();
  void QuitWordHUD();
  void EnableClick();
  void DisableClick();
  void CharacterClick(int characterCellIndex);
  void CharacterChange(int characterCellIndex, char changeTo);

  // Blanks of a letter fill for a word of this length.
  static int BlankCount(int wordLength);

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // Changes the counters and the player's tallies for a counted answer and records it.
  void CountAnswer(bool right);
  engine::Routine ShowChooseResult(bool right);
  engine::Routine FillCompleted();
  int DrawFreeSlot();
  void ShowPlane(bool choice);
  // Closes at once and reports a scripted outcome (headless tests of the map events).
  void AnswerScripted(bool choice, bool right);
  static void Release();
};

}  // namespace Quillmere
