#include "tools/ClipBuilder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "tools/FileUtil.h"
#include "tools/Process.h"

namespace Quillmere::tools {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string>& EspeakArgs() {
  static const std::vector<std::string> args = {"espeak-ng", "-v", "en-us"};
  return args;
}
const std::vector<std::string>& LameArgs() {
  static const std::vector<std::string> args = {"lame", "--quiet", "-m", "m", "-b", "32"};
  return args;
}

// Copies the cached clip into the data folder unless the copy there is identical.
bool PlaceClip(const std::string& cached, const std::string& target) {
  std::optional<std::string> bytes = ReadFileBytes(cached);
  return bytes && WriteFileIfChanged(target, *bytes);
}

void RemoveStaleClips(const std::string& outDir, const std::vector<WordList>& lists) {
  for (const auto& list : lists) {
    std::set<std::string> keep;
    for (const auto& w : list.entries) keep.insert(fs::path(PronunciationUrl(list.table, w.spell)).filename().string());
    std::error_code ec;
    fs::path folder = fs::path(outDir) / "Pronunciations" / list.table;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (!keep.count(entry.path().filename().string())) stale.push_back(entry.path());
    for (const auto& p : stale) fs::remove(p, ec);
  }
}

}  // namespace

const std::string& ClipBuilder::SynthesisKey() {
  static const std::string key = [] {
    ContentHash h;
    for (const auto& a : EspeakArgs()) h.AddField(a);
    for (const auto& a : LameArgs()) h.AddField(a);
    return h.Hex();
  }();
  return key;
}

bool ClipBuilder::SynthesisAvailable(std::string& missing) {
  for (const std::string& program : {EspeakArgs()[0], LameArgs()[0]}) {
    if (!ProgramOnPath(program)) {
      missing = program;
      return false;
    }
  }
  return true;
}

std::string ClipBuilder::Synthesize(const std::string& spell, const std::string& mp3Path) {
  if (!IsPlainSpelling(spell)) return "spelling is not a-z only";
  const std::string wav = mp3Path + ".wav";
  std::vector<std::string> speak = EspeakArgs();
  speak.insert(speak.end(), {"-w", wav, spell});
  std::string error = RunProgram(speak);
  if (error.empty()) {
    std::vector<std::string> encode = LameArgs();
    encode.insert(encode.end(), {wav, mp3Path});
    error = RunProgram(encode);
  }
  std::error_code ec;
  fs::remove(wav, ec);
  return error;
}

void ClipBuilder::Build(const std::vector<WordList>& lists, const std::string& outDir, const std::string& cacheDir,
                        const ClipMaker& maker, const std::string& makerKey, Report& report) {
  const std::string clipDir = cacheDir + "/clips";
  std::error_code ec;
  fs::create_directories(clipDir, ec);
  if (ec) {
    report.Error(clipDir, "/", "can not create the clip cache: " + ec.message());
    return;
  }
  auto cachedPath = [&](const std::string& spell) { return clipDir + "/" + spell + "-" + makerKey + ".mp3"; };

  std::vector<std::string> missing;
  {
    std::set<std::string> spellings;
    for (const auto& list : lists)
      for (const auto& w : list.entries) spellings.insert(w.spell);
    for (const auto& s : spellings)
      if (!fs::is_regular_file(cachedPath(s), ec)) missing.push_back(s);
  }

  std::map<std::string, std::string> failures;
  std::mutex failuresMutex;
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < missing.size(); i = next++) {
      const std::string& spell = missing[i];
      const std::string target = cachedPath(spell);
      const std::string part = target + ".part";
      std::string error;
      // A worker's exception would end the tool unreported; it is this word's failure.
      try {
        error = maker ? maker(spell, part) : Synthesize(spell, part);
      } catch (const std::exception& e) {
        error = std::string("the clip maker stopped: ") + e.what();
      } catch (...) {
        error = "the clip maker stopped on an unknown failure";
      }
      std::error_code renameError;
      if (error.empty()) fs::rename(part, target, renameError);
      if (renameError) error = renameError.message();
      if (!error.empty()) {
        fs::remove(part, renameError);
        std::lock_guard lock(failuresMutex);
        failures[spell] = error;
      }
    }
  };
  size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), missing.size());
  std::vector<std::thread> pool;
  for (size_t t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  for (const auto& list : lists) {
    for (const auto& w : list.entries) {
      const std::string url = PronunciationUrl(list.table, w.spell);
      auto failed = failures.find(w.spell);
      if (failed != failures.end()) {
        report.Error(url, "/", "clip for \"" + w.spell + "\" was not made: " + failed->second);
      } else if (!PlaceClip(cachedPath(w.spell), outDir + "/" + url)) {
        report.Error(url, "/", "can not write the clip");
      }
    }
  }
  RemoveStaleClips(outDir, lists);
}

}  // namespace Quillmere::tools
