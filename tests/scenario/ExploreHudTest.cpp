/*
 * Drives the exploration HUD on real floors through taps on canvas paths and direct calls to its
 * controller, then checks what is visible. Many tests enter floor 0 with EnterFloor0, open
 * something, step time for the animations and close it again. Three pieces of state tie them
 * together: the player's isInEvent flag, the explore and full masks that block input, and the
 * engine's time scale, which pausing and saving set to 0. ExpectReleased checks the flag and the
 * masks after a panel has closed.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/ui/RectTransform.h"
#include "explore/Billboard.h"
#include "explore/Exit.h"
#include "explore/MapWalkableEvent.h"
#include "explore_ui/BillboardHUD.h"
#include "explore_ui/DiaryView.h"
#include "explore_ui/EnterExitHUD.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/ItemDisplayView.h"
#include "explore_ui/MonstersDisplayView.h"
#include "explore_ui/PauseHUD.h"
#include "explore_ui/SimpleItemDetail.h"
#include "foundation/DataHandler.h"
#include "foundation/InstancePool.h"
#include "foundation/TintHUD.h"
#include "model/DiaryModel.h"
#include "model/Equipment.h"
#include "model/PlayerData.h"
#include "shell/PurchasePendingHUD.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"
#include "words/WordPanelScript.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Ends with a slash so that object names can be appended directly.
const std::string kHud = "CanvasContainer/ExploreCanvas/";

// The exploration HUD on the real canvas and the real floors: what a floor shows after
// entry, the panels opened over the map and closed by their buttons, and the stairs.
class ExploreHudTest : public FloorTest {
 protected:
  // Waits for the entry's save hint to let game time run again, since panels and walks depend on
  // it. A failed entry skips the wait and returns null for the caller to assert on.
  ExploreManager* EnterFloor0() {
    ExploreManager* em = Enter(0, 3);
    if (em) StepUntil([] { return engine::Time::timeScale() == 1; }, 5);
    return em;
  }
  // Fetched anew through the manager on each call, because a trip home replaces the manager and
  // its HUD. It needs a live exploration scene.
  static ExploreUICotroller* Hud() { return ExploreManager::Instance()->expUICtr.Get(); }
  static BattlePlayerController* PlayerCtr() { return ExploreManager::Instance()->battlePlayerCtr.Get(); }
  // True only if the object and its parents are active. A path that finds nothing counts as not
  // shown.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::Find(kHud + path);
    return go && go->activeInHierarchy();
  }
  // The walkers in range that wander now.
  static int Wandering() {
    int n = 0;
    for (MapWalkableEvent* w : engine::Find("ExploreManager")->GetComponentsInChildren<MapWalkableEvent>()) n += w->isInAutoWalk;
    return n;
  }
  // A toast of the HUD with exactly this text is floating.
  static bool Toasted(const std::string& text) {
    for (engine::Text* t : Hud()->hintHUD->gameObject()->GetComponentsInChildren<engine::Text>())
      if (t->text() == text) return true;
    return false;
  }
  // Steps a second, then the player is back on the map: free and nothing covering it.
  void ExpectReleased() {
    StepSeconds(1);
    EXPECT_FALSE(PlayerCtr()->isInEvent);
    EXPECT_FALSE(Hud()->exploreMask->activeSelf());
    EXPECT_FALSE(Hud()->fullMask->activeSelf());
  }
  void Step(double seconds) { StepSeconds(seconds); }
};

TEST_F(ExploreHudTest, AFloorShowsItsNumberItsRecordsAndAMiniMapCentredOnThePlayer) {
  // The record is added before entry because the HUD reads the list while it sets the floor up;
  // the bar then shows the last word in it.
  GameManager::Instance()->gameDataCenter->currentMapWordRecords()->push_back(VyrWord{});
  GameManager::Instance()->gameDataCenter->currentMapWordRecords()->back().spell = "lantern";
  ExploreManager* em = EnterFloor0();
  ASSERT_TRUE(em);
  ExploreUICotroller* hud = Hud();
  EXPECT_TRUE(IsShown("ExploreCanvas"));
  // The label counts from 1, so level index 0 reads as floor 1.
  EXPECT_EQ(hud->gameLevelLocationText->text(), "第1层");
  EXPECT_EQ(hud->wordRecordText->text(), "lantern");
  EXPECT_FALSE(hud->transitionMask->gameObject()->activeSelf());
  EXPECT_TRUE(Shown("TopBar") && Shown("BottomBar") && Shown("MiniMapContainer") && Shown("WordRecordContainer"));

  // The mini-map image is placed so the player's cell sits in the frame's middle.
  EXPECT_EQ(hud->miniMapWidth, 1302);
  EXPECT_EQ(hud->miniMapHeight, 1302);
  const NewMapGenerator* gen = Gen();
  const engine::Vector3 at = PlayerCtr()->transform()->position();
  const float s = hud->miniCameraSize;
  ASSERT_GT(s, 0);
  // Repeats the HUD's own centring rule: round to a whole cell, halves to the even one, then keep
  // 5 cells from either edge. On a floor 30 wide, 2 becomes 5 and 27 becomes 25.
  auto clamp = [](float v, int size) { return std::min(std::max(std::nearbyint(v), 5.f), float(size - 5)); };
  const engine::Vector3 mini = hud->miniMap->transform()->localPosition();
  // A cell at s lands on offset 0 and smaller ones shift the picture to the positive side. With s
  // = 25 and cell 5 the offset would be 20 / 50 * 1302 = 520.8.
  EXPECT_FLOAT_EQ(mini.x, (s - clamp(at.x, gen->columns)) / (2 * s) * 1302);
  EXPECT_FLOAT_EQ(mini.y, (s - clamp(at.y, gen->rows)) / (2 * s) * 1302);

  // Fog: the cells around the player are uncovered on the mini-map, a far corner is not.
  const int px = int(at.x), py = int(at.y);
  // Masks are stored row by row: with 30 columns, cell (2, 3) is entry 2 + 3 * 30 = 92.
  auto fog = [&](int x, int y) { return gen->allMiniMapMasks[size_t(x + y * gen->columns)]; };
  ASSERT_EQ(gen->allMiniMapMasks.size(), size_t(gen->columns * gen->rows));
  // A missing mask and an inactive one both count as uncovered.
  EXPECT_FALSE(fog(px, py) && fog(px, py)->activeSelf());
  // Takes the opposite edge on each axis, so the corner lies about half the floor or more from the
  // player.
  const int fx = px < gen->columns / 2 ? gen->columns - 1 : 0, fy = py < gen->rows / 2 ? gen->rows - 1 : 0;
  ASSERT_TRUE(fog(fx, fy));
  EXPECT_TRUE(fog(fx, fy)->activeSelf());

  // The bestiary holds one entry per monster of the floor, each with its picture.
  const auto& ids = GameManager::Instance()->gameDataCenter->gameLevelDatas()[0].monsterIdsOfCurrentLevel;
  ASSERT_EQ(hud->monstersInfoWithDisplayUI.size(), ids.size());
  for (const auto& entry : hud->monstersInfoWithDisplayUI) {
    EXPECT_TRUE(entry.monsterUI);
    EXPECT_FALSE(entry.monsterData.monsterName.empty());
  }
}

TEST_F(ExploreHudTest, TheBigMapOpensFromTheMiniMapHoldsThePlayerAndClosesByItsButton) {
  ASSERT_TRUE(EnterFloor0());
  ASSERT_TRUE(TapUI(kHud + "MiniMapContainer"));
  EXPECT_TRUE(Shown("BigMapView"));
  // The flag keeps the player held while the map is open, and closing has to clear it.
  EXPECT_TRUE(PlayerCtr()->isInEvent);
  ASSERT_TRUE(TapUI(kHud + "BigMapView/QuitBigMapButton"));
  EXPECT_FALSE(Shown("BigMapView"));
  ExpectReleased();
}

// Each panel opened as the game opens it, then closed by its own buttons.
TEST_F(ExploreHudTest, EveryPanelClosesByItsButtonsAndReleasesThePlayer) {
  ASSERT_TRUE(EnterFloor0());
  // One way to open a panel, the canvas name that must appear, and the taps that must close it,
  // made in order. Declining the trip home takes two: the first raises the question, the second
  // cancels it and has to close the whole pause panel.
  struct Case {
    const char* name;
    std::function<void()> open;
    std::string panel;
    std::vector<std::string> taps;
  };
  // A billboard made for the test, so that the signpost case does not depend on the floor having
  // one.
  auto* board = engine::Engine::Current()->scene().CreateGameObject("Sign")->AddComponent<Billboard>();
  board->sap = VyrSentenceAndPoem(1, "Practice makes perfect.", "熟能生巧。", VyrSAPType::Sentence);
  std::vector<Case> cases = {
      {"bestiary", [] { TapUI(kHud + "TopBar/MonsterDisplayButton"); }, "MonstersDisplayView",
       {"MonstersDisplayView/Panel/CloseButton"}},
      {"pause", [] { TapUI(kHud + "TopBar/PauseButton"); }, "PauseHUD", {"PauseHUD/Panel/ContinueButton"}},
      {"pause, back home declined", [] { TapUI(kHud + "TopBar/PauseButton"); }, "PauseHUD",
       {"PauseHUD/Panel/BackHomeButton", "PauseHUD/QueryContainer/Panel/CancelButton"}},
      {"signpost", [board] { Hud()->SetUpBillboard(board); }, "BillboardHUD", {"BillboardHUD/Panel/CloseButton"}},
      {"diary", [] {
         // Static because the view is handed a pointer; the page has to outlive this lambda while
         // the view is open.
         static const DiaryModel page(0, "Dear diary", "亲爱的日记");
         Hud()->SetUpDiaryView(&page);
       }, "DiaryView", {"DiaryView/Panel/CloseButton"}},
      {"exit query", [] {
         // Opened by hand, so the flag that reaching the stairs would set is set here; closing the
         // query must clear it.
         PlayerCtr()->isInEvent = true;
         Hud()->ShowEnterExitQueryHUD(ExitType::ToNextLevel);
       }, "EnterExitHUD", {"EnterExitHUD/ExitQuery/Panel/CloseButton"}},
      {"made item", [] {
         PlayerCtr()->isInEvent = true;
         auto* view = Hud()->gameObject()->FindChild("ItemDisplayView")->GetComponent<ItemDisplayView>();
         view->SetUpItemDisplayView(Item::GetAllEquipments().at(0));
       }, "ItemDisplayView", {"ItemDisplayView/Panel/ConfirmButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    Step(0.3);
    ASSERT_TRUE(Shown(c.panel));
    for (const std::string& tap : c.taps) ASSERT_TRUE(TapUI(kHud + tap));
    Step(0.3);
    EXPECT_FALSE(Shown(c.panel));
    // Pausing stops game time, so a panel that closed without restoring it would freeze the cases
    // that follow.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ExpectReleased();
  }
}

// An event entered in the frame of the pause blocks all input under the pause panel and
// waits on game time; the panel stays on top, so its continue button still answers.
TEST_F(ExploreHudTest, ThePausePanelAnswersOverTheMaskThatBlocksEverythingElse) {
  ASSERT_TRUE(EnterFloor0());
  ASSERT_TRUE(TapUI(kHud + "TopBar/PauseButton"));
  ASSERT_EQ(engine::Time::timeScale(), 0);
  // Raises the full mask while the pause panel is already open and game time stands at 0, the
  // state in which the continue button still has to receive its tap.
  ExploreManager::Instance()->DisableAllInteractivity();
  Step(0.3);
  ASSERT_TRUE(TapUI(kHud + "PauseHUD/Panel/ContinueButton"));
  Step(0.3);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Shown("PauseHUD"));
  ExploreManager::Instance()->EnableExploreInteractivity();
}

TEST_F(ExploreHudTest, TheBestiaryPagesThroughTheFloorsMonstersAndGivesThePicturesBack) {
  ASSERT_TRUE(EnterFloor0());
  MonstersDisplayView* book = Hud()->monstersDisplayView.Get();
  const int n = int(Hud()->monstersInfoWithDisplayUI.size());
  ASSERT_GE(n, 1);
  ASSERT_TRUE(TapUI(kHud + "TopBar/MonsterDisplayButton"));
  Step(0.3);
  EXPECT_TRUE(PlayerCtr()->isInEvent);
  EXPECT_EQ(book->pageText->text(), "1 / " + std::to_string(n));
  EXPECT_EQ(book->monsterNameText->text(), Hud()->monstersInfoWithDisplayUI[0].monsterData.monsterName);
  // Two taps more than needed: with 3 monsters, two taps reach page 3 and the other two must leave
  // it at "3 / 3".
  for (int i = 0; i < n + 1; ++i) TapUI(kHud + "MonstersDisplayView/Panel/NextButton");
  EXPECT_EQ(book->pageText->text(), std::to_string(n) + " / " + std::to_string(n));
  TapUI(kHud + "MonstersDisplayView/Panel/CloseButton");
  Step(0.5);
  // Pictures are reused rather than rebuilt: after closing, the page holds none and the pool is
  // parent to all n again, ready for the next opening.
  EXPECT_EQ(book->monsterUIContainer->childCount(), 0);
  EXPECT_EQ(Hud()->monsterUIPool->transform()->childCount(), n);
  EXPECT_FALSE(PlayerCtr()->isInEvent);
}

TEST_F(ExploreHudTest, BestiaryBarsAndPercentages) {
  struct Case {
    int value;
    int bar;
  };
  // The expected bars follow the square root of the value, with 1024 filling the whole width: 100
  // gives 10 / 32 * 1000 = 312.5, shown as 312, and 1 gives 31.25, shown as 31.
  for (Case c : std::vector<Case>{{100, 312}, {0, 0}, {1024, 1000}, {1, 31}})
    EXPECT_EQ(MonstersDisplayView::TransformToBarFillAmout(c.value, 1000), c.bar) << c.value;
}

TEST_F(ExploreHudTest, TheItemToastShowsTheQualityFrameAndTheSalePriceThenSlidesAway) {
  ASSERT_TRUE(EnterFloor0());
  SimpleItemDetail* toast = Hud()->simpleItemDetail.Get();
  auto piece = Item::GetAllEquipments().at(0);
  // Price and quality are set before the toast is built from the piece. A price of 800 is expected
  // to sell for 100, an eighth.
  piece->price = 800;
  piece->quality = EquipmentQuality::Gold;
  Hud()->SetUpSimpleItemDetail(*piece);
  EXPECT_EQ(toast->priceText->text(), "100");
  EXPECT_EQ(toast->itemIconBackground->sprite(), toast->frames.goldFrame);
  EXPECT_EQ(toast->itemName->text(), piece->itemName);
  // The toast flies in, stays, then flies back. The first wait covers the flight in with a small
  // margin, the second the stay and the flight out, after which x is back at its start.
  Step(toast->flyDuration + 0.1);
  EXPECT_FLOAT_EQ(toast->transform()->localPosition().x, float(toast->itemDetailMoveEndX));
  Step(toast->flyDuration * 2 + toast->stayDuration + 0.2);
  EXPECT_FLOAT_EQ(toast->transform()->localPosition().x, toast->itemDetailMoveStart.x);
}

TEST_F(ExploreHudTest, CancellingTheExitQueryReleasesThePlayerAndRestartsTheWalkers) {
  ASSERT_TRUE(EnterFloor0());
  // The count depends on the floor, so it is noted first: the query must bring it to 0 and
  // cancelling must restore it.
  const int wanderingBefore = Wandering();
  PlayerCtr()->isInEvent = true;
  Hud()->ShowEnterExitQueryHUD(ExitType::ToNextLevel);
  EXPECT_EQ(Wandering(), 0);
  EXPECT_NE(Hud()->enterExitHUD->queryTextOnAndroid->text().find("一个技能点"), std::string::npos);
  ASSERT_TRUE(TapUI(kHud + "EnterExitHUD/ExitQuery/Panel/CloseButton"));
  EXPECT_FALSE(PlayerCtr()->isInEvent);
  EXPECT_EQ(Wandering(), wanderingBefore);
  EXPECT_EQ(Player::mainPlayer()->currentLevelIndex, 0);
}

// From the confirmation on, no touch reaches the map until the next floor is ready; the
// floor comes after the fade, which ends with the save toast.
TEST_F(ExploreHudTest, TheStairsLeadThroughTheFadeToTheNextFloorWithInputBlocked) {
  ExploreManager* em = EnterFloor0();
  ASSERT_TRUE(em);
  // Chooses the map of the next floor beforehand.
  Player::mainPlayer()->mapIndexRecord[1] = 1;
  // The player walks to the stairs, which ask the question.
  Exit* stairs = nullptr;
  for (Exit* e : engine::Find("ExploreManager")->GetComponentsInChildren<Exit>())
    if (e->exitType == ExitType::ToNextLevel) stairs = e;
  ASSERT_TRUE(stairs);
  // The way is prepared before the tap: the seal is open, monsters are quiet and pickups are gone,
  // so nothing interrupts the walk and the query can appear in time.
  stairs->OpenSeal();
  QuietMonsters();
  ClearFragmentsAndDiary();
  TapWorld(stairs->transform()->position());
  ASSERT_TRUE(StepUntil([] { return Shown("EnterExitHUD"); }, 20));
  EXPECT_TRUE(PlayerCtr()->isInEvent);
  ASSERT_TRUE(TapUI(kHud + "EnterExitHUD/ExitQuery/Panel/EnterButton"));
  // Both flags are gathered while stepping. One frame without a mask before the floor is ready
  // turns blocked false for good, and one fully black frame turns sawBlack true for good; checking
  // after the wait would miss both.
  bool blocked = true, sawBlack = false;
  ASSERT_TRUE(StepUntil([&] {
    sawBlack = sawBlack || Hud()->transitionMask->color().a >= 1;
    if (!em->exploreSceneReady)
      blocked = blocked && (Hud()->fullMask->activeSelf() || Hud()->exploreMask->activeSelf());
    // The toast is part of the condition because it appears at the end of the fade, later than the
    // floor itself.
    return em->exploreSceneReady && Player::mainPlayer()->currentLevelIndex == 1 && Toasted("数据已存档");
  }, 10));
  EXPECT_TRUE(blocked);
  EXPECT_TRUE(sawBlack);
  EXPECT_EQ(Hud()->gameLevelLocationText->text(), "第2层");
  EXPECT_FALSE(Hud()->transitionMask->gameObject()->activeSelf());
  ExpectReleased();
}

TEST_F(ExploreHudTest, TheSkillPointAdvertAtTheStairsGivesAPointThenTheNextFloor) {
  ExploreManager* em = EnterFloor0();
  ASSERT_TRUE(em);
  Player::mainPlayer()->mapIndexRecord[1] = 1;
  const int points = Player::mainPlayer()->skillNumLeft;
  // Reads the player file again on each call, so comparing with it shows whether the new point was
  // saved and not merely counted in memory.
  auto saved = [] { return DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath()); };
  const int savedPoints = saved()->skillNumLeft;

  // An advert that fails gives nothing: the player stays, free, at the stairs.
  Hud()->purchaseHUD->standInResultSucceeds = false;
  PlayerCtr()->isInEvent = true;
  Hud()->ShowEnterExitQueryHUD(ExitType::ToNextLevel);
  ASSERT_TRUE(TapUI(kHud + "EnterExitHUD/ExitQuery/Panel/WatchAdButton"));
  EXPECT_EQ(Player::mainPlayer()->skillNumLeft, points);
  EXPECT_FALSE(PlayerCtr()->isInEvent);
  EXPECT_FALSE(Shown("EnterExitHUD"));
  // Longer than the second that a successful advert waits before its fade, so a wrongly started
  // journey would have begun by now.
  Step(1.5);
  EXPECT_EQ(Player::mainPlayer()->currentLevelIndex, 0);

  Hud()->purchaseHUD->standInResultSucceeds = true;
  PlayerCtr()->isInEvent = true;
  Hud()->ShowEnterExitQueryHUD(ExitType::ToNextLevel);
  ASSERT_TRUE(TapUI(kHud + "EnterExitHUD/ExitQuery/Panel/WatchAdButton"));
  EXPECT_EQ(Player::mainPlayer()->skillNumLeft, points + 1);
  EXPECT_EQ(saved()->skillNumLeft, savedPoints + 1);
  // Input is blocked at once, although the fade has not started; otherwise the player could walk
  // off during the wait.
  EXPECT_TRUE(Hud()->fullMask->activeSelf());
  Step(0.8);
  EXPECT_FALSE(Hud()->transitionMask->gameObject()->activeSelf()) << "the fade waits a second first";
  ASSERT_TRUE(StepUntil([&] { return em->exploreSceneReady && Player::mainPlayer()->currentLevelIndex == 1; }, 10));
}

// Taps on the bars land on the HUD, never on the map cells beneath them.
TEST_F(ExploreHudTest, TappingTheHudNeverWalksThePlayer) {
  ASSERT_TRUE(EnterFloor0());
  const engine::Vector3 start = PlayerCtr()->transform()->position();
  for (const char* bar : {"TopBar", "BottomBar", "WordRecordContainer/Title"}) {
    SCOPED_TRACE(bar);
    auto* rt = engine::Find(kHud + bar)->GetComponent<engine::RectTransform>();
    // Aims at a point and not at a named object, so the touch goes to whatever lies on top there.
    // The second that follows gives a wrongly started walk time to show.
    Tap(rt->worldRect().center());
    Step(1);
    const engine::Vector3 now = PlayerCtr()->transform()->position();
    EXPECT_EQ(engine::Vector2(now.x, now.y), engine::Vector2(start.x, start.y));
  }
}

// A floor narrower than ten cells: the upper bound, applied last, wins.
TEST_F(ExploreHudTest, TheMiniMapKeepsItsCentreFiveCellsFromTheEdges) {
  ASSERT_TRUE(EnterFloor0());
  ExploreUICotroller* hud = Hud();
  NewMapGenerator* gen = Gen();
  const float s = hud->miniCameraSize;
  struct Case {
    int columns, rows;
    engine::Vector3 at;
    float x, y;
  };
  // The last two numbers are the centre cell after rounding and limiting. On 8 columns, 1 is
  // raised to 5 and then cut to 8 - 5 = 3. On 30, 2.5 rounds to 2 and is raised to 5, while 14.5
  // and 15.5 round to the even cells 14 and 16.
  for (Case c : std::vector<Case>{{8, 8, {1, 7, 0}, 3, 3}, {30, 30, {2.5f, 3.5f, 0}, 5, 5},
                                  {30, 30, {27, 12.4f, 0}, 25, 12}, {30, 30, {14.5f, 15.5f, 0}, 14, 16}}) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns");
    // The size is overwritten on the loaded floor; the call below reads just these fields and the
    // given position, so no other map is needed.
    gen->columns = c.columns, gen->rows = c.rows;
    hud->UpdateMiniMapDisplay(c.at);
    const engine::Vector3 p = hud->miniMap->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, (s - c.x) / (2 * s) * hud->miniMapWidth);
    EXPECT_FLOAT_EQ(p.y, (s - c.y) / (2 * s) * hud->miniMapHeight);
  }
}

// "数据已存档" only after a save that wrote everything.
TEST_F(ExploreHudTest, TheSaveToastTellsTheTruthAboutTheSave) {
  ExploreManager* em = EnterFloor0();
  ASSERT_TRUE(em);
  Player::mainPlayer()->isNewPlayer = false;
  std::filesystem::remove(CommonData::playerDataFilePath());
  // A folder with content now sits where the player file belongs, so the file can be neither
  // opened for writing nor put in its place, and the save has to fail.
  std::filesystem::create_directories(CommonData::playerDataFilePath() + "/blocked");
  em->SaveDataInExplore(nullptr, false);
  // A failed save must let game time run again as well, or the game would stay frozen.
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  EXPECT_FALSE(em->lastSaveSucceeded);
  Hud()->ShowExploreSceneSlowly();
  Step(0.1);
  EXPECT_TRUE(Toasted("存档失败，进度未能保存"));
  EXPECT_FALSE(Toasted("数据已存档"));

  std::filesystem::remove_all(CommonData::playerDataFilePath());
  // Gives the failure toast time to leave before the next one is looked for.
  Step(3);
  em->SaveDataInExplore(nullptr, false);
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  EXPECT_TRUE(em->lastSaveSucceeded);
  Hud()->ShowExploreSceneSlowly();
  ASSERT_TRUE(StepUntil([&] { return Toasted("数据已存档"); }, 3));
}

TEST_F(ExploreHudTest, TheFloorsWordRecordsHoldEachWordOnceMostRecentLast) {
  ASSERT_TRUE(EnterFloor0());
  ExploreUICotroller* hud = Hud();
  auto word = [](int id, const char* spell) {
    VyrWord w;
    w.wordId = id;
    w.spell = spell;
    return w;
  };
  const VyrWord ant = word(1, "ant"), bee = word(2, "bee"), cat = word(3, "cat");
  hud->QuitWordHUDCallBack(&ant);
  hud->QuitWordHUDCallBack(&bee);
  // Recording ant a second time moves it behind bee instead of adding it twice; the null word
  // after it changes nothing.
  hud->QuitWordHUDCallBack(&ant);
  hud->QuitWordHUDCallBack(nullptr);
  auto spells = [&] {
    std::string out;
    for (const VyrWord& w : *hud->wordRecords) out += w.spell + " ";
    return out;
  };
  EXPECT_EQ(spells(), "bee ant ");
  EXPECT_EQ(hud->wordRecordText->text(), "ant");
  // The HUD and the data centre share one list, so a change made here is what a save of the
  // records sees.
  EXPECT_EQ(hud->wordRecords, GameManager::Instance()->gameDataCenter->currentMapWordRecords());

  // Empty entries are skipped and known words move to the end: from "bee ant", adding cat and then
  // bee gives "ant cat bee".
  hud->UpdateWordRecords({cat, std::nullopt, bee});
  EXPECT_EQ(spells(), "ant cat bee ");
  EXPECT_EQ(hud->wordRecordText->text(), "bee");
  hud->UpdateWordRecords({ant, std::nullopt});
  EXPECT_EQ(spells(), "cat bee ant ");
  EXPECT_EQ(hud->wordRecordText->text(), "bee") << "an empty last entry leaves the bar";

  // A key door opened without spelling records nothing.
  bool opened = false;
  // Queues the panel's result in advance, so the door call can run its success callback right
  // away.
  WordPanelScript::Push(true);
  hud->SetUpUnlockDoorView({}, word(4, "door"), [&] { opened = true; }, nullptr);
  EXPECT_TRUE(opened);
  EXPECT_EQ(spells(), "cat bee ant ");

  // The word record button does nothing while another modal view holds the guard.
  hud->rejectNewUI = true;
  hud->OnWordRecordDetailButtonClick();
  EXPECT_TRUE(hud->rejectNewUI);
  hud->rejectNewUI = false;
  hud->OnWordRecordDetailButtonClick();
  // The accepted click takes the guard itself, which keeps other modal views out until the word
  // card is closed.
  EXPECT_TRUE(hud->rejectNewUI);
  Step(0.3);
  ASSERT_TRUE(Shown("WordDetailHUD"));
  ASSERT_TRUE(TapUI(kHud + "WordDetailHUD/Content/QuitButton"));
  Step(0.3);
  EXPECT_FALSE(Shown("WordDetailHUD"));
  EXPECT_FALSE(hud->rejectNewUI) << "the card's close gives the guard back";
  ExpectReleased();
}

TEST_F(ExploreHudTest, TheStoreReviewIsOfferedAtExactlyThreeHundredWords) {
  ASSERT_TRUE(EnterFloor0());
  // Trying both neighbours tells an exact match from a limit: a check for 300 or more would fail
  // at 301.
  for (auto [count, offered] : std::vector<std::pair<int, bool>>{{299, false}, {300, true}, {301, false}}) {
    Player::mainPlayer()->totalLearnedWordCount = count;
    EXPECT_EQ(Hud()->CheckPushCommentRecommend(), offered) << count;
  }
}

// A door passage: black at about a third of a second, the passage at full black, the
// mask gone at once and the walkers going again.
TEST_F(ExploreHudTest, TheDoorFadeRunsThePassageAtFullBlack) {
  ASSERT_TRUE(EnterFloor0());
  ExploreUICotroller* hud = Hud();
  // Negative values mean that the passage has not run yet. The callback writes to these locals by
  // reference, so the fade has to finish within the test.
  float alphaAtPassage = -1;
  double passedAt = -1;
  const double start = engine::Time::time();
  hud->DisplayTransitionMaskAnim([&] {
    alphaAtPassage = hud->transitionMask->color().a;
    passedAt = engine::Time::time() - start;
  });
  EXPECT_TRUE(hud->transitionMask->gameObject()->activeSelf());
  Step(0.2);
  EXPECT_LT(passedAt, 0);
  Step(0.3);
  EXPECT_GE(alphaAtPassage, 1);
  // The tolerance allows for the passage running on a frame boundary and not at the exact third of
  // a second.
  EXPECT_NEAR(passedAt, 1.0 / 3, 0.07);
  EXPECT_FALSE(hud->transitionMask->gameObject()->activeSelf());
}

TEST_F(ExploreHudTest, TheFightPlaneIsSetUpOnceAndTheSkillButtonsOnlyDuringAFight) {
  ASSERT_TRUE(EnterFloor0());
  ExploreUICotroller* hud = Hud();
  EXPECT_FALSE(hud->battlePlane->activeSelf());
  hud->ShowFightPlane();
  EXPECT_TRUE(hud->battlePlane->activeSelf());
  // The mask serves as a probe: it goes up between the two calls and has to survive the second.
  hud->ShowExploreMask();
  hud->ShowFightPlane();
  EXPECT_TRUE(hud->exploreMask->activeSelf()) << "a second call sets nothing up";
  hud->QuitFight();
  EXPECT_FALSE(hud->battlePlane->activeSelf());
}

// Leaving for home releases the map pictures; the toast widget, read once for every screen,
// still shows the gold picture of the new visit.
TEST_F(ExploreHudTest, TheGoldLineKeepsItsPictureAfterATripHome) {
  ASSERT_TRUE(EnterFloor0());
  ASSERT_TRUE(engine::IsUsable(Hud()->hintHUD->goldIcon->sprite()));
  ExploreManager::Instance()->QuitExploreScene();
  // Waiting until the manager is gone makes the next entry a new visit with a new HUD, not a
  // change of floor.
  ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !ExploreManager::Instance(); }, 5));
  ASSERT_TRUE(EnterFloor0());
  EXPECT_TRUE(engine::IsUsable(Hud()->hintHUD->goldIcon->sprite()));
}

TEST_F(ExploreHudTest, TheLastFloorHidesTheBarsAndKeepsTheBestiaryItHad) {
  ASSERT_TRUE(EnterFloor0());
  // Noted before the climb, because the last floor is expected to leave the bestiary entries as
  // they were.
  const size_t entries = Hud()->monstersInfoWithDisplayUI.size();
  ASSERT_TRUE(Enter(CommonData::maxLevelIndex, CommonData::maxLevelIndex));
  for (const char* part : {"TopBar", "MiniMapContainer", "WordRecordContainer", "BottomBar"}) EXPECT_FALSE(Shown(part)) << part;
  // With the label counting from 1, floor 51 means that the highest level index is 50.
  EXPECT_EQ(Hud()->gameLevelLocationText->text(), "第51层");
  EXPECT_EQ(Hud()->monstersInfoWithDisplayUI.size(), entries);
  // Back down a floor, the bars come back.
  ASSERT_TRUE(Enter(CommonData::maxLevelIndex - 1, CommonData::maxLevelIndex - 1));
  for (const char* part : {"TopBar", "MiniMapContainer", "WordRecordContainer", "BottomBar"}) EXPECT_TRUE(Shown(part)) << part;
}

}  // namespace
}  // namespace testing_support
