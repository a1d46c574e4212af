#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

// Fetches, caches and plays word pronunciations. On the "GameManager" object, reached
// through GameManager::pronounceManager. A word's addresses are web addresses or paths
// relative to the read-only data folder ("Pronunciations/SIMPLE/able.mp3"); both go
// through the engine's web requests. Clips and error records live only in memory.
class PronounceManager : public engine::Component {
  ENGINE_COMPONENT(PronounceManager)

 public:
  // One decoded clip and the word it belongs to.
  class Pronunciation {
   public:
    Pronunciation(VyrWord word_, std::shared_ptr<engine::AudioClip> clip) : word(std::move(word_)), pronunciation(std::move(clip)) {}
    void Clear() {
      word = VyrWord{};
      pronunciation.reset();
    }
    VyrWord word;
    std::shared_ptr<engine::AudioClip> pronunciation;
  };

  enum class PronounceErrorCode { ErrorWithURL_1 = 0, ErrorWithURL_2 = 1, Unknown = 2 };

  // A clip of the word that did not decode, by which of its two addresses.
  struct PronounceErrorRecord {
    PronounceErrorRecord(int id, PronounceErrorCode code) : wordId(id), errorCode(code) {}
    int wordId = -1;
    PronounceErrorCode errorCode = PronounceErrorCode::Unknown;
  };

  std::shared_ptr<engine::WebRequest> pronunciationRequest;
  std::string currentConnectingUrl;
  // Seconds of real time a download may take before it is given up.
  float requestTimeOutInterval = 10;
  std::vector<Pronunciation> pronunciationCache;
  engine::RoutineHandle waitDownloadFinishRoutine;
  std::vector<PronounceErrorRecord> errorRecords;

  void Awake() override;

  // Plays the word's clip now when cached, else downloads it and plays it on arrival.
  void PronounceWord(const VyrWord& word);
  // Downloads and plays a clip that belongs to no word; never cached.
  void PronunceWordFromURL(const std::string& url);
  // Starts caching the word's clip without playing it and returns at once.
  void DownloadPronounceCache(const VyrWord& word);
  // Running downloads go on; a clip arriving later is cached.
  void ClearPronunciationCache();
  void CancelInProgressPronounce();
  const Pronunciation* GetPronunciationFromCache(const VyrWord& word) const;
  // The word's first error record, else one with wordId -1 and Unknown.
  PronounceErrorRecord CheckPronounceErrorExist(const VyrWord& word) const;
  void AddPronounceCache(Pronunciation pronunciation);

  engine::Routine PlayPronunciationWhenFinishDownloading(std::string url, std::optional<VyrWord> word);
  engine::Routine CachePronouciationFinishDownloading(std::string url, VyrWord word);

  // The address a request goes to: http(s) as it stands, anything else as a path inside
  // the read-only data folder.
  static std::string ResolveUrl(const std::string& url);

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // The address to fetch for a word by its error record; empty when none.
  std::string ChooseUrl(const VyrWord& word) const;
  // Until the request is done or the time-out has passed.
  engine::WaitUntil DoneOrTimedOut(const std::shared_ptr<engine::WebRequest>& request) const;
  // Whether a request that was waited for is usable; a timed-out one is aborted, an
  // error is logged.
  static bool Arrived(engine::WebRequest& request);
  // Decodes a finished request; records a decode failure against the word.
  std::shared_ptr<engine::AudioClip> DecodeClip(const engine::WebRequest& request, const std::optional<VyrWord>& word);
  static void Play(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace Quillmere
