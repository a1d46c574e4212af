#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"
#include "foundation/ZoomHUD.h"

namespace Quillmere {

struct WordRecordQuizResult;

// The result pop-up of the floor review quiz, part of the quiz panel: shows the answers,
// the correct share and the gains, and applies the gains to the player when it opens.
class QuizResultView : public ZoomHUD {
  ENGINE_COMPONENT(QuizResultView)

 public:
  static constexpr const char* kGeneralInfoText =
      "<color=orange>复习单词数: {0}个</color>\n正确单词数: {1}个\n错误单词数: {2}个";
  static constexpr const char* kCorrectPercentageText = "  正确率:\n<color=white><size=70>{0}%</size></color>";

  engine::Handle<engine::Text> generalInfoText;
  engine::Handle<engine::Text> correctPercentageText;
  engine::Handle<engine::Text> healthGainText;
  engine::Handle<engine::Text> manaGainText;
  engine::Handle<engine::Text> maxContinousHitText;
  engine::Handle<engine::Text> attackGainText;
  engine::Handle<engine::Text> magicAttackGainText;
  engine::Handle<engine::Text> armorGainText;
  engine::Handle<engine::Text> magicResistGainText;
  engine::Handle<engine::Text> dodgeGainText;
  engine::Handle<engine::Text> critGainText;
  engine::Handle<engine::Button> confirmButton;
  CallBack confirmResultCallBack;

  void Awake() override;

  void SetUpQuizResultView(const WordRecordQuizResult& result, CallBack confirmResultCallBack);
  void OnConfirmQuizResultButtonClick();

  // Right answers as a whole percentage of all answers (truncated); 0 without answers.
  static int CorrectPercentage(int right, int wrong);
  // A dodge or crit fraction as the percentage the panels show, with one decimal ("1.5").
  static std::string PercentText(float fraction);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
