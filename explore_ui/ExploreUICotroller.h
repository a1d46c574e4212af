#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"
#include "foundation/ui/ScreenController.h"
#include "model/DiaryModel.h"

namespace Quillmere {

class BattlePlayerUIController;
class Billboard;
class KeyDoorOperatorView;
class PuzzleView;
class SaveDataHintView;
class Skill;
class SpecialItem;
class TintHUD;
class WordHUD;
struct VyrNPC;
enum class ExitType;

// The exploration HUD on the screen "ExploreCanvas": masks, toasts, status and fight
// displays, and the openers of the word and event panels. The exploration driver reaches
// it as its expUICtr; the screen manager owns the canvas.
class ExploreUICotroller : public ScreenController {
  ENGINE_COMPONENT(ExploreUICotroller)

 public:
  engine::Handle<engine::GameObject> exploreMask;
  engine::Handle<engine::GameObject> fullMask;
  engine::Handle<engine::GameObject> transitionMask;
  bool rejectNewUI = false;
  bool fightPlaneShown = false;
  engine::Handle<TintHUD> hintHUD;
  engine::Handle<SaveDataHintView> saveDataHintView;
  engine::Handle<WordHUD> wordHUD;
  engine::Handle<PuzzleView> puzzleView;
  engine::Handle<KeyDoorOperatorView> keyDoorOperatorView;
  engine::Handle<BattlePlayerUIController> bpUICtr;

  void ShowExploreMask();
  void HideExploreMask();
  void ShowFullMask();
  void HideFullMask();

  void SetUpSingleTextTintHUD(const std::string& tint);
  void SetUpExploreCanvas();
  void HideUpAndBottomUIs();

  void SetUpWordHUD(const std::vector<VyrWord>& words, const std::optional<std::string>& extraInfo);
  void SetUpWordHUD(const VyrWord& word);
  void ChooseAnswerInWordHUDCallBack(bool isChooseCorrect);
  void ConfirmCharacterFillInWordHUDCallBack(bool isFillCorrect);
  void SetUpPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack);
  void SetUpUnlockDoorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                           CallBack unlockSuccessCallBack, CallBack unlockFailCallBack);
  void EnterNPC(const VyrNPC& npc);
  void SetUpBillboard(Billboard* bb);
  // Without an entry nothing opens.
  void SetUpDiaryView(const DiaryModel* diaryModel);
  void SetUpSpellItemView();
  void ShowEnterExitQueryHUD(ExitType exitType);
  void ShowFinalQuitQueryHUD();
  // cb runs at full black.
  void DisplayTransitionMaskAnim(CallBack cb);

  void UpdateMiniMapDisplay(engine::Vector3 playerPos);
  void UpdatePlayerStatusBar();
  void UpdateBottomBar();
  void UpdateCharacterFragmentsHUD();

  void ShowFightPlane();
  void QuitFight();
  // The escape bar of the player's fight plane, for the escape skill.
  void ShowEscapeBar(float escapeTime, CallBack escapeCallBack);
  void UpdateActiveSkillButtons();
  void RemoveActiveSkillButton(Skill* skill);
  void ShowLevelUpPlane();
  void ShowBuyLifeQueryHUD();

  // Removes "ExploreCanvas", "BagCanvas" and "NPCCanvas" from the screen manager.
  void QuitExplore();
  // Covers the screen with the transition mask and destroys the canvas object 0.3 s later;
  // the package "explore/scene" stays loaded.
  void DestroyInstances() override;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  static void SetMaskActive(const engine::Handle<engine::GameObject>& mask, bool active);
};

}  // namespace Quillmere
