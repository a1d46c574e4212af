/*
 * Turns a word or an address into an audio clip that is played, cached or both. For a word, the
 * cache is asked first, then ChooseUrl picks an address from the error records, and a routine
 * requests, waits, decodes and stores the clip. There is one playing download at a time, described
 * by currentConnectingUrl, pronunciationRequest and waitDownloadFinishRoutine, and starting
 * another cancels it. Cache-only downloads run beside it and leave those fields alone.
 */
#include "words/PronounceManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"

namespace Quillmere {

namespace {

bool IsWebUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Aborts a request still in flight when its routine ends or is stopped.
struct RequestGuard {
  std::shared_ptr<engine::WebRequest> request;
  ~RequestGuard() {
    if (request && !request->isDone()) request->Abort();
  }
};

}  // namespace

void PronounceManager::Reflect(engine::FieldVisitor& f) { f("requestTimeOutInterval", requestTimeOutInterval); }

void PronounceManager::Awake() {
  pronunciationCache.clear();
  currentConnectingUrl.clear();
}

// With root "/data", "Pronunciations/SIMPLE/able.mp3" becomes
// "/data/Pronunciations/SIMPLE/able.mp3". relative_path drops a leading slash; without that,
// joining an absolute path would discard the root.
std::string PronounceManager::ResolveUrl(const std::string& url) {
  if (url.empty() || IsWebUrl(url)) return url;
  engine::Engine* e = engine::Engine::Current();
  std::string root = e ? e->config().readOnlyDataPath : std::string();
  if (root.empty()) return url;
  // The web request system canonicalises the path and keeps it inside the data folder.
  return (std::filesystem::path(root) / std::filesystem::path(url).relative_path()).string();
}

// Matches by wordId alone. The pointer leads into the vector, so use it before anything is added
// to the cache or the cache is cleared.
const PronounceManager::Pronunciation* PronounceManager::GetPronunciationFromCache(const VyrWord& word) const {
  for (const Pronunciation& p : pronunciationCache)
    if (p.word.wordId == word.wordId && p.pronunciation) return &p;
  return nullptr;
}

PronounceManager::PronounceErrorRecord PronounceManager::CheckPronounceErrorExist(const VyrWord& word) const {
  for (const PronounceErrorRecord& r : errorRecords)
    if (r.wordId == word.wordId) return r;
  return {-1, PronounceErrorCode::Unknown};
}

// Two downloads of the same word can overlap, so the cache is checked again on arrival and the
// later clip is dropped.
void PronounceManager::AddPronounceCache(Pronunciation pronunciation) {
  if (!pronunciation.pronunciation || GetPronunciationFromCache(pronunciation.word)) return;
  pronunciationCache.push_back(std::move(pronunciation));
}

void PronounceManager::ClearPronunciationCache() {
  for (Pronunciation& p : pronunciationCache) p.Clear();
  pronunciationCache.clear();
}

// No record gives the main address, and a first record of ErrorWithURL_1 gives the backup.
// Time-outs and request errors leave no record, so after those the main address is tried again.
std::string PronounceManager::ChooseUrl(const VyrWord& word) const {
  PronounceErrorRecord record = CheckPronounceErrorExist(word);
  if (record.wordId == -1) return word.pronounciationURL;
  if (record.errorCode == PronounceErrorCode::ErrorWithURL_1) return word.backupProuounciationURL;
  return {};
}

void PronounceManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->PlayPronuncitaion(clip);
}

void PronounceManager::PronounceWord(const VyrWord& word) {
  if (const Pronunciation* cached = GetPronunciationFromCache(word)) {
    Play(cached->pronunciation);
    return;
  }
  std::string url = ChooseUrl(word);
  // A repeated request for the address already being fetched lets that download go on instead of
  // restarting it.
  if (url.empty() || url == currentConnectingUrl) return;
  // Must come before the start: it stops and clears whatever the shared fields hold, which
  // afterwards could be the new download.
  CancelInProgressPronounce();
  waitDownloadFinishRoutine = engine::StartRoutine(this, PlayPronunciationWhenFinishDownloading(url, word));
}

void PronounceManager::PronunceWordFromURL(const std::string& url) {
  if (url == currentConnectingUrl) return;
  CancelInProgressPronounce();
  // Passing no word makes the routine skip the cache and keeps DecodeClip from recording a
  // failure.
  waitDownloadFinishRoutine = engine::StartRoutine(this, PlayPronunciationWhenFinishDownloading(url, std::nullopt));
}

void PronounceManager::DownloadPronounceCache(const VyrWord& word) {
  if (GetPronunciationFromCache(word)) return;
  std::string url = ChooseUrl(word);
  if (url.empty() || url == currentConnectingUrl) return;
  // The handle is not kept, so CancelInProgressPronounce does not reach this download.
  engine::StartRoutine(this, CachePronouciationFinishDownloading(url, word));
}

// A stopped routine never gets to its own clean-up lines, so the fields are reset here. Otherwise
// currentConnectingUrl would keep blocking later requests for the same address.
void PronounceManager::CancelInProgressPronounce() {
  if (waitDownloadFinishRoutine) engine::StopRoutine(waitDownloadFinishRoutine);
  waitDownloadFinishRoutine = {};
  if (pronunciationRequest && !pronunciationRequest->isDone()) pronunciationRequest->Abort();
  pronunciationRequest.reset();
  currentConnectingUrl.clear();
}

// Start and limit are captured by value, so changing requestTimeOutInterval affects only later
// downloads. With a limit of 10, a wait begun at 42 s ends at the first check from 52 s on, if the
// request is not done sooner.
engine::WaitUntil PronounceManager::DoneOrTimedOut(const std::shared_ptr<engine::WebRequest>& request) const {
  const double start = engine::Time::realtimeSinceStartup();
  const double limit = requestTimeOutInterval;
  return engine::WaitUntil([request, start, limit] {
    return request->isDone() || engine::Time::realtimeSinceStartup() - start >= limit;
  });
}

bool PronounceManager::Arrived(engine::WebRequest& request) {
  // The wait ends only on completion or time-out, so a request not done here has timed out.
  if (!request.isDone()) {
    engine::Log::Info("PronounceManager: " + request.url() + ": no answer in time, given up");
    request.Abort();
    return false;
  }
  if (!request.error().empty()) {
    engine::Log::Info("PronounceManager: " + request.url() + ": " + request.error());
    return false;
  }
  return true;
}

std::shared_ptr<engine::AudioClip> PronounceManager::DecodeClip(const engine::WebRequest& request,
                                                                const std::optional<VyrWord>& word) {
  // Without a word the clip is named after the file: ".../able.mp3" gives "able".
  const std::string name = word ? word->spell : std::filesystem::path(request.url()).stem().string();
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::FromMp3Bytes(request.bytes(), name);
  if (clip || !word) return clip;
  // The request's address is the resolved one; compare with the word's resolved addresses.
  if (request.url() == ResolveUrl(word->pronounciationURL))
    errorRecords.emplace_back(word->wordId, PronounceErrorCode::ErrorWithURL_1);
  else if (request.url() == ResolveUrl(word->backupProuounciationURL))
    errorRecords.emplace_back(word->wordId, PronounceErrorCode::ErrorWithURL_2);
  return nullptr;
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine PronounceManager::PlayPronunciationWhenFinishDownloading(std::string url, std::optional<VyrWord> word) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(ResolveUrl(url));
  RequestGuard guard{request};
  pronunciationRequest = request;
  currentConnectingUrl = url;
  co_await DoneOrTimedOut(request);
  if (Arrived(*request)) {
    if (std::shared_ptr<engine::AudioClip> clip = DecodeClip(*request, word)) {
      if (word) AddPronounceCache(Pronunciation(*word, clip));
      Play(clip);
    }
  }
  // Each field is cleared only if it still describes this download, so the state of a newer one is
  // not wiped.
  if (pronunciationRequest == request) pronunciationRequest.reset();
  if (currentConnectingUrl == url) currentConnectingUrl.clear();
}

engine::Routine PronounceManager::CachePronouciationFinishDownloading(std::string url, VyrWord word) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(ResolveUrl(url));
  RequestGuard guard{request};
  co_await DoneOrTimedOut(request);
  if (!Arrived(*request)) co_return;
  if (std::shared_ptr<engine::AudioClip> clip = DecodeClip(*request, word)) AddPronounceCache(Pronunciation(word, clip));
}

}  // namespace Quillmere
