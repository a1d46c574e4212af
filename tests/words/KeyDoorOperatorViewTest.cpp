/*
 * Plays the key-door panel through its buttons and checks what becomes of the key, the letters and
 * the caller. Open hands the panel its keys and a word, with two callbacks that write to events,
 * so an empty events means that neither ran. From there a test taps the tool, spells, unlocks or
 * quits. Afterwards it compares the number of keys in the bag, the callbacks, and
 * battlePlayerCtr->isInEvent, which Open sets and the panel has to clear when it closes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/GameManager.h"
#include "model/Player.h"
#include "model/SpecialItem.h"
#include "tests/words/WordPanelFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// The key-door panel on a real floor: keys from the shipped item table in the player's
// bag, letters tapped on the panel's buttons.
class KeyDoorOperatorViewTest : public WordPanelTest {
 protected:
  KeyDoorOperatorView* view() { return hud->keyDoorOperatorView.Get(); }
  static Player& player() { return *Player::mainPlayer(); }

  // A key of that kind added to the bag; the bag's own stack of it.
  SpecialItem* GiveKey(SpecialItemType type) {
    // The bag may put the new key on a stack it already has, so the added object is not the one
    // handed back; the bag is searched for its entry of that type. The pointer is borrowed from
    // the bag.
    for (const SpecialItemModel& m : GameManager::Instance()->gameDataCenter->allSpecialItemModels())
      if (m.specialItemType == type) {
        player().AddItem(std::make_shared<SpecialItem>(m, 1), -1);
        for (auto& item : player().allSpecialItemsInBag)
          if (item->specialItemType == type) return item.get();
      }
    ADD_FAILURE() << "no key of type " << static_cast<int>(type);
    return nullptr;
  }
  int KeysOf(SpecialItemType type) {
    int n = 0;
    for (auto& item : player().allSpecialItemsInBag)
      if (item->specialItemType == type) n += item->itemCount;
    return n;
  }
  void Open(const VyrWord& word, std::vector<SpecialItem*> keys) {
    em->battlePlayerCtr->isInEvent = true;
    view()->SetUpKeyDoorOperatorView(
        keys, word, [this](const VyrWord& w) { events.push_back("opened:" + w.spell); },
        [this] { events.push_back("failed"); });
  }
  // Taps the key's tool button (the only one offered).
  void TapKey() {
    Step();  // the list lays its buttons out
    auto buttons = view()->toolButtonContainer->gameObject()->GetComponentsInChildren<ToolButton>();
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(TapObject(buttons[0]->gameObject(), "tool button"));
  }
  // Spells the rest of the word: for each open slot, the first free button of its letter.
  void SpellTheRest(const std::string& spell) {
    for (size_t i = 0; i < spell.size(); ++i) {
      if (view()->keyDoorCharacterFillList[i]->fix()) continue;
      // pushDown skips buttons already used, which doubled letters need: the second t of "letter"
      // must take another button than the first. If no button fits, the slot stays open and the
      // test fails later at the unlock.
      for (auto& b : view()->characterButtons)
        if (b->pressable() && !b->pushDown && b->character == spell[i]) {
          ASSERT_TRUE(TapObject(b->gameObject(), "letter"));
          break;
        }
    }
  }
  static VyrWord Word(const std::string& spell) {
    VyrWord w;
    w.wordId = 9001;
    w.spell = spell;
    w.wordLength = static_cast<int>(spell.size());
    w.learnedTimes = 2, w.ungraspTimes = 1;
    return w;
  }
};

// The keys reveal one, two or three letters. With JinYaoShi the three are all of "cat", so the
// wrong-spelling part is skipped and SpellTheRest taps nothing.
TEST_F(KeyDoorOperatorViewTest, AKeyRevealsItsLettersIsUsedUpAndTheSpelledWordOpensTheDoor) {
  struct Case {
    SpecialItemType key;
    const char* spell;
    int revealed;
  };
  for (const Case& c : {Case{SpecialItemType::TieYaoShi, "cat", 1}, Case{SpecialItemType::TongYaoShi, "letter", 2},
                        Case{SpecialItemType::JinYaoShi, "cat", 3}}) {
    SCOPED_TRACE(c.spell + std::string(" with key ") + std::to_string(static_cast<int>(c.key)));
    events.clear();
    SpecialItem* key = GiveKey(c.key);
    const int keys = KeysOf(c.key);
    const VyrWord word = Word(c.spell);
    Open(word, {key});
    ASSERT_TRUE(view()->toolSelectPlane->activeSelf());
    // Every letter stands on one button, the rest are fillers.
    std::string onButtons;
    int fillers = 0;
    // push_back yields void, so the other branch is cast to void to give both sides of the
    // conditional one type.
    for (auto& b : view()->characterButtons) (b->pressable() ? onButtons.push_back(b->character) : void(++fillers));
    std::string sortedSpell = c.spell;
    std::sort(sortedSpell.begin(), sortedSpell.end()), std::sort(onButtons.begin(), onButtons.end());
    EXPECT_EQ(onButtons, sortedSpell);
    // Eight buttons in all: five fillers for "cat", two for "letter".
    EXPECT_EQ(fillers, 8 - static_cast<int>(sortedSpell.size()));

    TapKey();
    EXPECT_EQ(KeysOf(c.key), keys - 1);
    ASSERT_TRUE(view()->unlockOperationPlane->activeSelf());
    int fixed = 0;
    for (auto& slot : view()->keyDoorCharacterFillList) fixed += slot->fix() ? 1 : 0;
    EXPECT_EQ(fixed, c.revealed);

    // A wrong spelling only sounds wrong; clearing keeps the revealed letters.
    if (fixed < static_cast<int>(word.spell.size())) {
      // The unlock is tried with slots still open. The callback for a right word comes with a
      // delay too, so checking before the 1.1 seconds are over would prove nothing.
      ASSERT_TRUE(TapIn(view(), "UnlockOperationPlane/UnlockButton"));
      StepSeconds(1.1);
      EXPECT_TRUE(events.empty());
      ASSERT_TRUE(TapIn(view(), "UnlockOperationPlane/RefreshButton"));
      int stillFixed = 0;
      // A blank marks an empty slot. Nothing but the revealed letters may be left after the
      // refresh.
      for (auto& slot : view()->keyDoorCharacterFillList) stillFixed += slot->fillCharacter != ' ' ? 1 : 0;
      EXPECT_EQ(stillFixed, c.revealed);
    }
    SpellTheRest(word.spell);
    ASSERT_TRUE(TapIn(view(), "UnlockOperationPlane/UnlockButton"));
    EXPECT_TRUE(events.empty());
    StepSeconds(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened:" + word.spell}));
    EXPECT_FALSE(view()->gameObject()->activeSelf());
    EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
    // A door word counts as neither right nor wrong among the floor's answers, even after the
    // failed try.
    EXPECT_TRUE(em->correctWordList.empty() && em->wrongWordList.empty());
  }
}

TEST_F(KeyDoorOperatorViewTest, AMasterKeyOrALockPickOpensAtOnceWithoutAWord) {
  for (SpecialItemType type : {SpecialItemType::WanNengYaoShi, SpecialItemType::QiaoZhen}) {
    SCOPED_TRACE(static_cast<int>(type));
    events.clear();
    SpecialItem* key = GiveKey(type);
    const int keys = KeysOf(type);
    Open(Word("door"), {key});
    TapKey();
    // The callback gets a word without spelling, not "door": the spelling step is passed over.
    EXPECT_EQ(events, (std::vector<std::string>{"opened:"}));
    EXPECT_EQ(KeysOf(type), keys - 1);
    EXPECT_FALSE(view()->gameObject()->activeSelf());
    EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
  }
}

// The key is used up by the tap, before any letter is spelled, so leaving does not bring it back.
// Cancelling the question returns to the spelling plane; confirming closes the panel without
// calling the failed callback.
TEST_F(KeyDoorOperatorViewTest, LeavingAfterAKeyKeepsTheDoorShutAndTheKeyGone) {
  SpecialItem* key = GiveKey(SpecialItemType::TongYaoShi);
  const int keys = KeysOf(SpecialItemType::TongYaoShi);
  Open(Word("letter"), {key});
  TapKey();
  ASSERT_TRUE(TapIn(view(), "UnlockOperationPlane/QuitButton"));
  ASSERT_TRUE(TapIn(view(), "QueryQuitHUD/Panel/CancelButton"));
  EXPECT_TRUE(view()->unlockOperationPlane->activeSelf());
  ASSERT_TRUE(TapIn(view(), "UnlockOperationPlane/QuitButton"));
  ASSERT_TRUE(TapIn(view(), "QueryQuitHUD/Panel/ConfirmButton"));
  EXPECT_FALSE(view()->gameObject()->activeSelf());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(KeysOf(SpecialItemType::TongYaoShi), keys - 1);
  EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
}

TEST_F(KeyDoorOperatorViewTest, LeavingTheKeyChoiceKeepsTheKey) {
  SpecialItem* key = GiveKey(SpecialItemType::TieYaoShi);
  const int keys = KeysOf(SpecialItemType::TieYaoShi);
  Open(Word("cat"), {key});
  // On this plane the quit button closes the panel at once, without the question, and no key has
  // been used yet.
  ASSERT_TRUE(TapIn(view(), "ToolSelectPlane/QuitButton"));
  EXPECT_FALSE(view()->gameObject()->activeSelf());
  EXPECT_EQ(KeysOf(SpecialItemType::TieYaoShi), keys);
  EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
  EXPECT_TRUE(events.empty());
}

TEST_F(KeyDoorOperatorViewTest, AWordLongerThanTheButtonsOpensNothingAndKeepsTheKey) {
  SpecialItem* key = GiveKey(SpecialItemType::TieYaoShi);
  const int keys = KeysOf(SpecialItemType::TieYaoShi);
  // 13 letters against eight buttons. A panel going by wordLength would take 5 and try to lay the
  // word out.
  VyrWord word = Word("extraordinary");
  word.wordLength = 5;  // the stored length disagrees; the spelling counts
  Open(word, {key});
  EXPECT_FALSE(view()->gameObject()->activeSelf());
  EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
  EXPECT_EQ(KeysOf(SpecialItemType::TieYaoShi), keys);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace testing_support
