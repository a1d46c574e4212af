/*
 * Follows a pronunciation from request to playback: PronounceWord starts a download, later engine
 * steps finish it, and the clip goes into a cache from which it plays at once. A clip that arrives
 * but does not decode leaves an error record that sends the next call to the backup address; a
 * failed or overlong transfer leaves none, so the same address can be tried again. Downloads
 * finish while the engine steps, hence the StepSeconds between a call and its expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/net/FakeWeb.h"
#include "engine/net/WebRequestSystem.h"
#include "foundation/GameManager.h"
#include "model/Player.h"
#include "tests/words/WordPanelFixture.h"
#include "words/PronounceManager.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Pronunciations of the shipped data set, fetched from the read-only folder through the
// engine's web requests, on a real floor.
class PronounceManagerTest : public WordPanelTest {
 protected:
  PronounceManager* pm() { return GameManager::Instance()->pronounceManager.Get(); }
  // Counts by spelling, so two words spelled alike would be added together.
  int Plays(const std::string& spell) {
    auto p = Pronounced();
    return static_cast<int>(std::count(p.begin(), p.end(), spell));
  }
  // A word of the floor under an id no floor uses, so nothing else caches it.
  VyrWord Fixture() {
    VyrWord w = FloorWords(1).at(0);
    w.wordId = 990001;
    return w;
  }
};

TEST_F(PronounceManagerTest, AShippedClipPlaysFromTheDataFolderAndThenFromTheCache) {
  const VyrWord word = Fixture();
  ASSERT_EQ(word.pronounciationURL.rfind("Pronunciations/", 0), 0u) << word.pronounciationURL;
  pm()->PronounceWord(word);
  pm()->PronounceWord(word);  // a second tap while it downloads starts nothing new
  // Two calls have been made, but nothing sounds before the download ends; then exactly one play
  // follows.
  EXPECT_EQ(Plays(word.spell), 0);
  StepSeconds(0.2);
  EXPECT_EQ(Plays(word.spell), 1);
  ASSERT_NE(pm()->GetPronunciationFromCache(word), nullptr);
  EXPECT_GT(pm()->GetPronunciationFromCache(word)->pronunciation->length(), 0.0);
  EXPECT_TRUE(pm()->currentConnectingUrl.empty());

  pm()->PronounceWord(word);
  EXPECT_EQ(Plays(word.spell), 2) << "a cached clip plays at once";
}

TEST_F(PronounceManagerTest, AMainClipThatDoesNotDecodeMovesTheWordToItsBackup) {
  VyrWord word = Fixture();
  const std::string good = word.pronounciationURL;
  // A file that can be fetched but is no sound clip: the transfer works and the decoding fails,
  // which is the case that writes a record.
  word.pronounciationURL = "BuildSettings.json";
  word.backupProuounciationURL = good;
  pm()->PronounceWord(word);
  StepSeconds(0.2);
  EXPECT_EQ(Plays(word.spell), 0);
  ASSERT_EQ(pm()->errorRecords.size(), 1u);
  EXPECT_EQ(pm()->CheckPronounceErrorExist(word).errorCode, PronounceManager::PronounceErrorCode::ErrorWithURL_1);
  // The record makes this second call use the backup; the first call did not fall back by itself.
  pm()->PronounceWord(word);
  StepSeconds(0.2);
  EXPECT_EQ(Plays(word.spell), 1);
  EXPECT_NE(pm()->GetPronunciationFromCache(word), nullptr);
}

TEST_F(PronounceManagerTest, AFloorChangeEmptiesTheCacheAndKeepsTheErrorRecords) {
  VyrWord word = Fixture();
  pm()->DownloadPronounceCache(word);
  VyrWord broken = word;
  // Its own id keeps the broken word apart from the one whose clip is cached.
  broken.wordId = 990002;
  broken.pronounciationURL = "BuildSettings.json";
  pm()->DownloadPronounceCache(broken);
  StepSeconds(0.2);
  ASSERT_NE(pm()->GetPronunciationFromCache(word), nullptr);
  EXPECT_EQ(Plays(word.spell), 0) << "pre-caching plays nothing";
  const int floor = Player::mainPlayer()->currentLevelIndex;
  em->EnterNextLevel();
  EXPECT_FALSE(em->exploreSceneReady);
  ASSERT_TRUE(StepUntil([&] { return em->exploreSceneReady; }, 10));
  EXPECT_EQ(Player::mainPlayer()->currentLevelIndex, floor + 1);
  // Looked up twice: as soon as the floor is ready, and again once new words have downloaded. The
  // id belongs to no floor, so the floor's own caching can not bring the clip back.
  EXPECT_EQ(pm()->GetPronunciationFromCache(word), nullptr);
  StepSeconds(0.2);
  EXPECT_FALSE(pm()->pronunciationCache.empty()) << "the new floor's words are cached";
  EXPECT_EQ(pm()->GetPronunciationFromCache(word), nullptr);
  EXPECT_EQ(pm()->CheckPronounceErrorExist(broken).errorCode, PronounceManager::PronounceErrorCode::ErrorWithURL_1);
}

TEST_F(PronounceManagerTest, ADownloadThatOutlastsTheTimeOutIsGivenUpAndAFailedOneTriedAgain) {
  VyrWord word = Fixture();
  word.pronounciationURL = "https://example.org/slow.mp3";
  engine::FakeWeb* web = engine::Engine::Current()->web().fake();
  // The answer would come after 30 seconds; the manager must have let go of the request by 10.5,
  // which InFlight confirms.
  web->RespondText(word.pronounciationURL, "late", 200, 30);
  pm()->PronounceWord(word);
  StepSeconds(10.5);
  EXPECT_TRUE(pm()->currentConnectingUrl.empty());
  EXPECT_EQ(web->InFlight(), 0u);

  web->RespondError(word.pronounciationURL, "Cannot resolve destination host");
  pm()->PronounceWord(word);
  StepSeconds(0.2);
  pm()->PronounceWord(word);
  StepSeconds(0.2);
  // One request timed out and two failed, so each of the three calls went out to the web.
  EXPECT_EQ(std::count(web->Requested().begin(), web->Requested().end(), word.pronounciationURL), 3);
  EXPECT_TRUE(pm()->errorRecords.empty()) << "a transfer error is no decode error";
}

TEST_F(PronounceManagerTest, AnOnlineWordPanelPronouncesItsWordAndTheCardItsRecords) {
  SetOnline(true);
  const std::vector<VyrWord> words = FloorWords(3);
  ASSERT_EQ(words.size(), 3u);
  hud->SetUpWordHUD(words, std::nullopt);
  StepSeconds(0.2);
  EXPECT_EQ(Plays(words[0].spell), 1);
  EXPECT_FALSE(hud->wordHUD->pronounceNotAvalableHintTextInExplain->activeSelf());

  std::vector<VyrWord> records = {words[1], words[2]};
  // The card opens on the last record, 2/2, and LastButton steps back towards the first.
  wordDetailHUD->SetUpWordDetailHUD(records, [this] { events.push_back("card closed"); });
  EXPECT_TRUE(em->battlePlayerCtr->isInEvent);
  EXPECT_EQ(wordDetailHUD->indexTint->text(), "2/2");
  StepSeconds(0.5);
  EXPECT_GE(Plays(words[2].spell), 1);
  ASSERT_TRUE(TapIn(wordDetailHUD, "Content/LastButton"));
  EXPECT_EQ(wordDetailHUD->spellText->text(), words[1].spell);
  EXPECT_EQ(wordDetailHUD->indexTint->text(), "1/2");
  ASSERT_TRUE(TapIn(wordDetailHUD, "Content/LastButton"));
  EXPECT_EQ(wordDetailHUD->indexTint->text(), "1/2") << "the first word is the end";
  StepSeconds(0.2);
  EXPECT_GE(Plays(words[1].spell), 1);
  ASSERT_TRUE(TapIn(wordDetailHUD, "Content/QuitButton"));
  EXPECT_EQ(events, (std::vector<std::string>{"card closed"}));
  EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
  // The callback has run and isInEvent is cleared right after the tap; the card itself may take a
  // little longer to hide.
  StepSeconds(0.3);
  EXPECT_FALSE(wordDetailHUD->gameObject()->activeSelf());
}

}  // namespace
}  // namespace testing_support
