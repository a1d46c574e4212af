#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "explore/NewMapGenerator.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"
#include "foundation/ui/ScreenController.h"
#include "model/MonsterDataWithUIDipslay.h"

struct DiaryModel;

namespace Quillmere {

class AchievementView;
class BattleMonsterUIController;
class BattlePlayerUIController;
class Billboard;
class BillboardHUD;
class CommentRecommendHUD;
class CreationView;
class DiaryView;
class EnterExitHUD;
class InstancePool;
class Item;
class KeyDoorOperatorView;
class MonstersDisplayView;
class PauseHUD;
class PurchasePendingHUD;
class PuzzleView;
class SaveDataHintView;
class SimpleItemDetail;
class Skill;
class SpecialItem;
class SpellItemView;
class TintHUD;
class TransitionView;
class WordDetailHUD;
class WordHUD;
class WordRecordQuizView;
struct VyrNPC;
enum class ExitType;

// The exploration HUD on the screen "ExploreCanvas": the floor's top and bottom bars,
// masks and black fades, mini-map and big map, the status and fight displays it hands
// on to, toasts, the panels it opens over the map, the word challenge handlers and the
// floor's word records. The exploration driver reaches it as its expUICtr; the screen
// manager owns the canvas.
class ExploreUICotroller : public ScreenController {
  ENGINE_COMPONENT(ExploreUICotroller)

 public:
  engine::Handle<TintHUD> hintHUD;
  engine::Handle<PauseHUD> pauseHUD;
  engine::Handle<WordHUD> wordHUD;
  engine::Handle<WordDetailHUD> wordDetailHUD;
  engine::Handle<BillboardHUD> billboardHUD;
  engine::Handle<engine::GameObject> wordRecordContainer;
  engine::Handle<engine::Text> wordRecordText;
  engine::Handle<engine::GameObject> exploreMask;
  engine::Handle<engine::GameObject> topBarMask;
  engine::Handle<engine::GameObject> battlePlane;
  engine::Handle<engine::Text> gameLevelLocationText;
  engine::Handle<engine::Image> transitionMask;
  engine::Handle<BattlePlayerUIController> bpUICtr;
  engine::Handle<BattleMonsterUIController> bmUICtr;
  engine::Handle<engine::GameObject> topBarContainer;
  engine::Handle<engine::GameObject> bottomBarContainer;
  engine::Handle<engine::GameObject> miniMapContainer;
  engine::Handle<engine::RawImage> miniMap;
  int miniMapWidth = 0;
  int miniMapHeight = 0;
  float miniCameraSize = 0;
  engine::Handle<engine::GameObject> bigMapView;
  engine::Handle<engine::RawImage> bigMap;
  engine::Handle<TransitionView> transitionView;
  engine::Handle<SimpleItemDetail> simpleItemDetail;
  engine::Handle<EnterExitHUD> enterExitHUD;
  engine::Handle<CreationView> creationView;
  engine::Handle<SpellItemView> spellItemView;
  engine::Handle<engine::GameObject> fullMask;
  engine::Handle<KeyDoorOperatorView> keyDoorOperatorView;
  engine::Handle<AchievementView> achievementView;
  engine::Handle<DiaryView> diaryView;
  engine::Handle<PurchasePendingHUD> purchaseHUD;
  engine::Handle<CommentRecommendHUD> commentRecommendHUD;
  engine::Handle<SaveDataHintView> saveDataHintView;
  // The catalogue's current-floor list itself; null before the first floor set-up.
  std::vector<VyrWord>* wordRecords = nullptr;
  engine::RoutineHandle enterLevelMaskRoutine;
  engine::RoutineHandle transitionMaskHideRoutine;
  engine::Handle<MonstersDisplayView> monstersDisplayView;
  engine::Handle<InstancePool> monsterUIPool;
  std::vector<MonsterDataWithUIDipslay> monstersInfoWithDisplayUI;
  engine::Handle<WordRecordQuizView> wordRecordQuizView;
  engine::Handle<PuzzleView> puzzleView;
  engine::Handle<engine::GameObject> finishGameQueryHUD;
  bool rejectNewUI = false;

  // The template of a bestiary picture: an image named and drawn after its monster.
  engine::Handle<engine::GameObject> monsterUIModel;
  // Buttons of the bars and the big map, bound when the canvas wakes.
  engine::Handle<engine::Button> pauseButton;
  engine::Handle<engine::Button> monsterDisplayButton;
  engine::Handle<engine::Button> wordRecordButton;
  engine::Handle<engine::Button> bigMapButton;
  engine::Handle<engine::Button> quitBigMapButton;
  // The two answers of the query at the final exit.
  engine::Handle<engine::Button> finishGameConfirmButton;
  engine::Handle<engine::Button> finishGameCancelButton;

  void Awake() override;

  // Masks.
  void ShowExploreMask();
  void HideExploreMask();
  void ShowFullMask();
  void HideFullMask();
  void ShowTopBarMask();
  void HideTopBarMask();

  // Floor and canvas.
  void SetUpExploreCanvas();
  void HideUpAndBottomUIs();
  // Removes "ExploreCanvas", "BagCanvas" and "NPCCanvas" from the screen manager.
  void QuitExplore();
  // Covers the screen with the transition mask and destroys the canvas object 0.3 s later;
  // the package "explore/scene" stays loaded.
  void DestroyInstances() override;

  // Fades of the black mask, 3 alpha units per second of game time.
  void EnterLevelMaskShowAndHide(CallBack callBack, MapSetUpFrom from, float delay);
  // Stops the walkers; cb runs at full black; the walkers go again at the end.
  void DisplayTransitionMaskAnim(CallBack cb);
  void ShowExploreSceneSlowly();
  // A floor-change fade is running.
  bool IsEnteringLevel() const { return enterLevelMaskRoutine.IsRunning(); }

  // Maps.
  void LoadMiniMapTexture();
  void UpdateMiniMapDisplay(engine::Vector3 playerPos);
  void ShowBigMap();
  void QuitBigMap();

  // Status and fight displays, handed on to the status planes.
  void UpdatePlayerStatusBar();
  void UpdatePlayerGold();
  void UpdateBottomBar();
  void ShowLevelUpPlane();
  void ShowFightPlane();
  void QuitFight();
  void UpdateActiveSkillButtons();
  void RemoveActiveSkillButton(Skill* skill);
  void ShowEscapeBar(float escapeTime, CallBack escapeCallBack);
  void UpdateMonsterStatusPlane(class Monster* monster);
  void ShowBuyLifeQueryHUD();

  // Toasts.
  void SetUpSingleTextTintHUD(const std::string& tint);
  void SetUpGoldGainTintHUD(int goldGain);

  // Openers (ExploreUICotrollerPanels.cpp).
  void SetUpWordHUD(const std::vector<VyrWord>& words, const std::optional<std::string>& extraInfo);
  void SetUpWordHUD(const VyrWord& word);
  // False when no riddle opened (no panel, or no riddle to ask).
  bool SetUpPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack);
  void SetUpUnlockDoorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                           CallBack unlockSuccessCallBack, CallBack unlockFailCallBack);
  void SetUpSpellItemView();
  void QueryEnterWordRecordQuizView(CallBack enterQuizCallBack);
  void EnterNPC(const VyrNPC& npc);
  void SetUpBillboard(Billboard* bb);
  void QuitBillboard();
  // Without an entry nothing opens.
  void SetUpDiaryView(const DiaryModel* diaryModel);
  void QuitDiaryViewCallBack();
  void OnMonsterDisplayButtonClick();
  void CallBackOnQuitMonsterDisplay(engine::Transform* trans);
  void OnPauseButtonClick() { ShowPauseHUD(); }
  void ShowPauseHUD();
  void QuitPauseHUD();
  void ShowEnterExitQueryHUD(ExitType exitType);
  // The query at the final exit; the player stays held until it is answered.
  void ShowFinalQuitQueryHUD();
  // Ends the game: the screen goes black, the music stops, the ending plays (it writes the
  // play record), the next run starts from the new-game record and home opens.
  void OnConfirmFinishGame();
  // Closes the query and releases the player.
  void OnCancelFinishGame();
  void OnWordRecordDetailButtonClick();
  void SetUpWordDetailHUD(bool controlMoveWhenQuit, CallBack quitCallBack);
  void SetUpSimpleItemDetail(const Item& item);
  void SetUpSaveDataHintViewAndSave(CallBack saveCallBack, CallBack saveFinishCallBack);
  // Back to home from the pause panel, through the screen manager.
  void ConfirmQuitToHomeView();
  // What every opener of a screen over the map does when that screen can not be shown:
  // a warning, the time runs again and the modal guard is cleared.
  void GiveBackAfterFailedScreen(const std::string& canvasName);

  // Letter strip.
  void ClearCharacterFragments();
  void UpdateCharacterFragmentsHUD();

  // Word records and word handlers.
  void UpdateWordRecords(const std::vector<std::optional<VyrWord>>& words);
  void QuitWordHUDCallBack(const VyrWord* word);
  void ChooseAnswerInWordHUDCallBack(bool isChooseCorrect);
  void ConfirmCharacterFillInWordHUDCallBack(bool isFillCorrect);
  bool CheckPushCommentRecommend() const;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  static void SetMaskActive(const engine::Handle<engine::GameObject>& mask, bool active);
  void SetMaskAlpha(float alpha);
  void BindButtons();
  void AddWidgetsWhenMissing();
  void BindPanels();
  void PreloadHiddenCanvases();
  void PlayNewPlayerStory();
  // A meeting with a character that shows no screen: the player and the floor go on.
  void EndNPCMeeting();
  void SetUpBestiary();
  void GetMonstersDataAndUI();
  // Moves the word to the end of the records, dropping an earlier record of its wordId.
  void PutWordRecord(const VyrWord& word);
  void OpenLearnTitle(int titleIndex);
  // The saving toast: "数据已存档" after a save that wrote everything, else a warning.
  void ShowSaveResultHint();

  engine::Routine MyEnterLevelMaskShowAndHide(CallBack callBack, MapSetUpFrom from, float delay);
  engine::Routine TransitionMaskShowAndHide(CallBack cb);
  engine::Routine MyTransitionMaskSlowlyHide(bool showSaveHint);
};

}  // namespace Quillmere
