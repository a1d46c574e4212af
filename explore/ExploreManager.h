#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/CallBack.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "explore/Exit.h"
#include "explore/NewMapGenerator.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

class BattleMonsterController;
class BattlePlayerController;
class Billboard;
class ExploreUICotroller;
class Item;
class MapEvent;
class MapWalkableEvent;

// The exploration driver on the scene object "ExploreManager" of the package
// "explore/scene": it sets each floor up through its floor builder, holds the player
// controller and the HUD controller, turns taps into walks, switches the input masks,
// stops and starts the floor's walkers, keeps the word answers until they are written
// to the word table, saves, travels between floors and leaves for home. Fights start
// and end here; until the fights are complete a fight's end releases the player.
class ExploreManager : public engine::Component {
  ENGINE_COMPONENT(ExploreManager)

 public:
  engine::Handle<NewMapGenerator> newMapGenerator;
  engine::Handle<BattleMonsterController> battleMonsterCtr;
  engine::Handle<BattlePlayerController> battlePlayerCtr;
  engine::Handle<ExploreUICotroller> expUICtr;
  engine::Handle<MapEvent> currentEnteredMapEvent;
  bool exploreSceneReady = false;
  // Whether the latest exploration save wrote every record.
  bool lastSaveSucceeded = true;
  // The floor's words, one object per wordId: what the word panels change and what the
  // answer lists hold, so an answer never writes another answer's stale counters.
  std::vector<std::shared_ptr<VyrWord>> floorWordList;
  std::vector<std::shared_ptr<VyrWord>> correctWordList;
  std::vector<std::shared_ptr<VyrWord>> wrongWordList;

  // The live driver, else the one on the scene object "ExploreManager"; null when none.
  static ExploreManager* Instance();

  void Awake() override;
  void Update() override;

  void SetUpExploreView(MapSetUpFrom from);

  // A tap at a world position: a walk to its cell when there is a path.
  void UserClickAt(engine::Vector3 clickPos);

  // The floor's object for the word's wordId, added (with the word's counters) when new.
  std::shared_ptr<VyrWord> FloorWord(const VyrWord& word);
  // Records an answer: the word stands once, in the list of its latest answer.
  void RecordWord(const std::shared_ptr<VyrWord>& word, bool isChooseRight);
  // A word handed by value goes through the floor's object, which takes its counters.
  void RecordWord(const VyrWord& word, bool isChooseRight);
  // Writes both answer lists in one transaction and empties them once it committed;
  // after a failure they stay for the next write. Whether it committed.
  bool UpdateWordDataBase();

  void EnableExploreInteractivity();
  void DisableExploreInteractivity();
  void DisableAllInteractivity();

  // Panels opened for map events (ExploreManagerPanels.cpp); their answers come back to
  // the event the player entered.
  // The panel shows copies; its answer changes the floor's object of the asked word.
  void ShowWordsChoosePlane(const std::vector<std::shared_ptr<VyrWord>>& wordsArray,
                            const std::optional<std::string>& extraInfo);
  void ShowCharacterFillPlane(const VyrWord& word);
  // False when no riddle opened; the caller asks its word another way.
  bool ShowPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack);
  void ShowBillboard(Billboard* bb);
  bool NeedShowFullWordDetailWhenChooseWrong();
  void ChooseAnswerInWordHUD(bool isChooseCorrect);
  void ConfirmFillCharactersInWordHUD(bool isFillCorrect);

  void MapWalkableEventsStopAction();
  void MapWalkableEventsStartAction();
  void MapWalkableEventsStopActionImmidiately();

  // Fights: the monster asks for one, then one of the three starts follows its approach.
  void EnterFight(engine::Transform* monsterTrans);
  void PlayerAndMonsterStartFight();
  void PlayerStartFight();
  void MonsterStartFight();
  void BattlePlayerWin(const std::vector<engine::Transform*>& monsterTransArray);
  void FightEndCallBacks();
  void PlayLevelUpAnim();
  void BattlePlayerLose();
  void UpdatePlayerStatusPlane();

  void ObtainReward(const std::shared_ptr<Item>& reward);
  void EnterLastLevel();
  void ResetMapWalkableInfo(engine::Vector3 position, int walkaleInfo);

  // Saving, travel and leaving.
  void SaveDataInExplore(CallBack saveFinishCallBack, bool updateDB);
  void EnterNextLevel();
  void EnterLevel(int level, ExitType exitType);
  engine::Routine LatelyEnterLevel(int level, ExitType exitType);
  void ResetExploreData();
  void QuitExploreScene();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void FindPlayerAndHud();
  void OpenFinalChapter();
  void AdoptPlayerBodies();
  // The player leaves fight and event, its collider on and its enemy cleared.
  void ReleasePlayerFromFight();
  void PayAndPlaceSpoils(MapWalkableEvent* walker, int rewardGold, int rewardExperience);
  bool SaveRecords(bool updateDB);
  void AfterSave(const CallBack& saveFinishCallBack);
  // Home with a toast, for a floor that could not be built.
  void ReturnHomeAfterBrokenFloor();
  void QuitHomeWithToast();

  static inline engine::Handle<ExploreManager> mExploreManager;
};

}  // namespace Quillmere
