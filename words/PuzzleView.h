#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The riddle panel of a puzzle door on "ExploreCanvas", opened by the exploration HUD:
// a riddle of the catalogue and three answers; after an answer and a second of showing
// it, it closes and reports right or wrong through one of two callbacks.
class PuzzleView : public engine::Component {
  ENGINE_COMPONENT(PuzzleView)

 public:
  engine::Handle<engine::Image> lockIcon;
  std::shared_ptr<engine::Sprite> lockSprite;
  std::shared_ptr<engine::Sprite> unlockSprite;
  engine::Handle<engine::Text> puzzleText;
  std::vector<engine::Handle<engine::Text>> choicesText;
  std::vector<engine::Handle<engine::Button>> choiceButtons;
  engine::Handle<engine::Image> puzzleMask;

  int answerIndex = 0;
  CallBack answerRightCallBack;
  CallBack answerWrongCallBack;

  void Awake() override;

  // Opens a riddle. False, with nothing opened and no callback run, when the catalogue
  // has no riddle of the drawn number: the caller then asks its word another way.
  bool SetUpMonsterPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack);
  void OnChoiceMake(int index);
  void QuitPuzzleView();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Routine ShowRightOrWrongForAWhileAndQuit(bool answerRight);
  engine::Text* ChoiceText(int index) const;
  bool answered_ = false;
};

}  // namespace Quillmere
