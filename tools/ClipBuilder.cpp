/*
 * Turns word lists into spoken MP3 clips in the data folder, going through a cache so that speech
 * is made only for utterances the cache lacks. The lists are expanded into target paths with their
 * utterances, and each utterance is hashed into a cache file name. A pool of threads makes the
 * missing files; copying them out and deleting unwanted ones starts only after the workers are
 * joined. A clip that fails goes into the report and the others carry on.
 */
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
#include "tools/SpokenForm.h"

namespace Quillmere::tools {

namespace fs = std::filesystem;

namespace {

// A little slower than the synthesiser's default, which clips single words short.
const std::vector<std::string>& EspeakArgs() {
  static const std::vector<std::string> args = {"espeak-ng", "-s", "150"};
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

// Removes the files of a folder that are not in `keep` (file names).
void RemoveOthers(const fs::path& folder, const std::set<std::string>& keep) {
  std::error_code ec;
  // Collected first and deleted afterwards, because it is unspecified what a directory iterator
  // sees when entries vanish under it. A folder that does not exist yields no entries.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && !keep.count(entry.path().filename().string())) stale.push_back(entry.path());
  for (const auto& p : stale) fs::remove(p, ec);
}

bool HasBackup(const WordList& list) {
  const auto& tables = WordTableNames();
  return std::find(tables.begin(), tables.end(), list.table) != tables.end();
}

// One clip the data folder needs: where it goes and what it says.
struct PlacedClip {
  std::string url;
  std::string spell;
  Utterance utterance;
};

std::vector<PlacedClip> WantedClips(const std::vector<WordList>& lists, Report& report) {
  std::vector<PlacedClip> clips;
  for (const auto& list : lists) {
    for (const auto& w : list.entries) {
      const std::string text = ClipBuilder::SpokenText(w);
      // SpokenText falls back to the spelling, so a text equal to the spelling beside a notation
      // is taken to mean that the notation could not be converted. Words without a notation get no
      // warning.
      if (text == w.spell && !w.phoneticSymbol.empty())
        report.Warning(PronunciationUrl(list.table, w.spell), "/",
                       "the phonetic " + w.phoneticSymbol + " can not be spoken; the clip says the spelling");
      clips.push_back({PronunciationUrl(list.table, w.spell), w.spell, {text, ClipBuilder::MainVoice()}});
      if (HasBackup(list))
        clips.push_back({BackupPronunciationUrl(list.table, w.spell), w.spell, {text, ClipBuilder::BackupVoice()}});
    }
  }
  return clips;
}

}  // namespace

const std::string& ClipBuilder::MainVoice() {
  static const std::string voice = "en-gb-x-rp";
  return voice;
}

const std::string& ClipBuilder::BackupVoice() {
  static const std::string voice = "en-gb+f3";
  return voice;
}

std::string ClipBuilder::SpokenText(const WordEntry& word) {
  return SynthesiserPhonemes(word.phoneticSymbol).value_or(word.spell);
}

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
  // Stops at the first program not found, so `missing` names just one and stays untouched when
  // both are there.
  for (const std::string& program : {EspeakArgs()[0], LameArgs()[0]}) {
    if (!ProgramOnPath(program)) {
      missing = program;
      return false;
    }
  }
  return true;
}

std::string ClipBuilder::Synthesize(const Utterance& utterance, const std::string& mp3Path) {
  // The text is one argument of a program started without a shell; a leading dash would
  // still read as an option.
  if (utterance.text.empty() || utterance.text[0] == '-') return "nothing to say";
  // The WAV takes its name from the MP3 path, so workers with different targets do not share one.
  // It is removed below whether or not speaking and encoding worked.
  const std::string wav = mp3Path + ".wav";
  std::vector<std::string> speak = EspeakArgs();
  speak.insert(speak.end(), {"-v", utterance.voice, "-w", wav, utterance.text});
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
  // The length-prefixed fields keep maker key, voice and text apart in the hash. A change to one
  // of the three gives another name and so a fresh clip.
  auto cachedName = [&](const Utterance& u) {
    return ContentHash().AddField(makerKey).AddField(u.voice).AddField(u.text).Hex() + ".mp3";
  };

  const std::vector<PlacedClip> wanted = WantedClips(lists, report);
  std::map<std::string, Utterance> toMake;  // by cached name
  std::set<std::string> cachedNames;
  for (const auto& clip : wanted) {
    const std::string name = cachedName(clip.utterance);
    cachedNames.insert(name);
    // Words with the same text and voice get the same name and emplace keeps the first, so they
    // make one job and no two workers write the same file.
    if (!fs::is_regular_file(clipDir + "/" + name, ec)) toMake.emplace(name, clip.utterance);
  }

  std::vector<std::pair<std::string, Utterance>> missing(toMake.begin(), toMake.end());
  std::map<std::string, std::string> failures;  // by cached name
  std::mutex failuresMutex;
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The counter hands each index to one worker: with three clips missing the workers draw 0, 1
    // and 2, and a draw of 3 or more ends the loop.
    for (size_t i = next++; i < missing.size(); i = next++) {
      const auto& [name, utterance] = missing[i];
      const std::string target = clipDir + "/" + name;
      const std::string part = target + ".part";
      std::string error;
      // A worker's exception would end the tool unreported; it is this clip's failure.
      try {
        error = maker ? maker(utterance, part) : Synthesize(utterance, part);
      } catch (const std::exception& e) {
        error = std::string("the clip maker stopped: ") + e.what();
      } catch (...) {
        error = "the clip maker stopped on an unknown failure";
      }
      std::error_code renameError;
      // Only a finished clip gets the final name. A run that breaks off leaves a .part file, which
      // the cache test above does not take for a clip and RemoveOthers clears at the end of a
      // later run.
      if (error.empty()) fs::rename(part, target, renameError);
      if (renameError) error = renameError.message();
      if (!error.empty()) {
        fs::remove(part, renameError);
        std::lock_guard lock(failuresMutex);
        failures[name] = error;
      }
    }
  };
  // hardware_concurrency may return 0, hence the floor of 1. Eight cores and three missing clips
  // give three threads; with nothing missing no thread starts.
  size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), missing.size());
  std::vector<std::thread> pool;
  for (size_t t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  std::map<fs::path, std::set<std::string>> keep;  // data-folder clip folders and their files
  for (const auto& clip : wanted) {
    const std::string name = cachedName(clip.utterance);
    fs::path url(clip.url);
    // Entered before the failure test, so a word whose clip failed keeps the copy from an earlier
    // run, if there is one.
    keep[url.parent_path()].insert(url.filename().string());
    auto failed = failures.find(name);
    if (failed != failures.end()) {
      report.Error(clip.url, "/", "clip for \"" + clip.spell + "\" was not made: " + failed->second);
    } else if (!PlaceClip(clipDir + "/" + name, outDir + "/" + clip.url)) {
      report.Error(clip.url, "/", "can not write the clip");
    }
  }
  for (const auto& list : lists) {
    // A list without entries still gets its folder here with an empty set, so clips of words since
    // removed are deleted. The "x" only serves to get at the folder.
    keep.try_emplace(fs::path(PronunciationUrl(list.table, "x")).parent_path());
    if (HasBackup(list)) keep.try_emplace(fs::path(BackupPronunciationUrl(list.table, "x")).parent_path());
  }
  for (const auto& [folder, files] : keep) RemoveOthers(fs::path(outDir) / folder, files);
  RemoveOthers(clipDir, cachedNames);
}

}  // namespace Quillmere::tools
