/*
 * Ties the content of the source folders to the data version in the build settings. Check and
 * Write follow the same path: read the lock, read the version, hash the sources, and let
 * VersionAllows decide on the three together. Check only reports, while Write goes on to store the
 * new pair, and does so only when no step reported an error.
 */
#include "tools/tables/DataVersionLock.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "foundation/BuildSettings.h"
#include "foundation/DataHandler.h"
#include "foundation/Rounding.h"
#include "tools/FileUtil.h"

namespace fs = std::filesystem;

namespace Quillmere::tools {

namespace {

const char* const kLockFile = "data-version.lock";
// BuildSettings.json and the lock lie outside these folders, so raising the version or writing the
// lock does not change the hash.
const char* const kSourceFolders[] = {"data", "words", "levels", "art", "AssetBundle"};

// Versions are compared as whole thousandths, because a float holds a value like 1.002 only
// approximately.
int Thousandths(float version) { return RoundToInt(static_cast<double>(version) * 1000.0); }

std::optional<float> SettingsVersion(const std::string& contentDir, Report& report) {
  std::shared_ptr<BuildSettings> settings =
      DataHandler::LoadDataToSingleModelWithPath<BuildSettings>(contentDir + "/BuildSettings.json");
  if (!settings) {
    report.Error(contentDir + "/BuildSettings.json", "/dataVersion", "no build settings to read the data version from");
    return std::nullopt;
  }
  return settings->dataVersion;
}

// Whether the version may ship these sources; reports why not.
bool VersionAllows(const std::string& contentDir, const DataVersionLock& lock, const std::string& hash, float version,
                   Report& report) {
  // Unchanged sources pass with any version, even one below the lock. Changed sources need the
  // step: a lock at 1.25 is 1250, so 1252 is the least that passes and the message asks for 1.252.
  if (hash == lock.hash || Thousandths(version) >= Thousandths(lock.dataVersion) + DataVersionLock::kStepInThousandths)
    return true;
  char needed[32];
  std::snprintf(needed, sizeof needed, "%.3f", (Thousandths(lock.dataVersion) + DataVersionLock::kStepInThousandths) / 1000.0);
  report.Error(contentDir + "/BuildSettings.json", "/dataVersion",
               "the data set changed since the locked release; raise dataVersion to at least " + std::string(needed) +
                   ", then update the lock with: quillmere_data lock " + contentDir);
  return false;
}

}  // namespace

std::string DataVersionLock::LockPath(const std::string& contentDir) { return contentDir + "/" + kLockFile; }

std::string DataVersionLock::HashSources(const std::string& contentDir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const char* folder : kSourceFolders) {
    const fs::path root = fs::path(contentDir) / folder;
    if (!fs::is_directory(root, ec)) continue;
    // Paths are stored relative to the content folder and with forward slashes, so the hash does
    // not depend on where the folder lies or on the platform.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), contentDir, ec).generic_string());
  }
  // Directory iteration has no fixed order, so without the sort equal folders could give different
  // hashes.
  std::sort(files.begin(), files.end());
  ContentHash h;
  for (const std::string& file : files) {
    std::optional<std::string> bytes = ReadFileBytes(contentDir + "/" + file);
    // The path is hashed along with the bytes, so a rename counts as a change. A file that can not
    // be read still adds its path and a marker.
    h.AddField(file).AddField(bytes ? *bytes : std::string("\x01unreadable"));
  }
  return h.Hex();
}

std::optional<DataVersionLock> DataVersionLock::Read(const std::string& contentDir, Report& report) {
  const std::string path = LockPath(contentDir);
  std::optional<std::string> text = ReadFileBytes(path);
  if (!text) return std::nullopt;
  auto json = engine::json_text::Parse<nlohmann::json>(*text);
  // Anything but an object gets end iterators, and the test below checks presence before type, so
  // neither iterator is dereferenced when its field is absent.
  auto hash = json.is_object() ? json.find("hash") : json.end();
  auto version = json.is_object() ? json.find("dataVersion") : json.end();
  if (!json.is_object() || hash == json.end() || !hash->is_string() || version == json.end() || !version->is_number()) {
    report.Error(path, "/", "not a lock: expected {\"hash\": text, \"dataVersion\": number}");
    return std::nullopt;
  }
  return DataVersionLock{hash->get<std::string>(), version->get<float>()};
}

void DataVersionLock::Check(const std::string& contentDir, Report& report) {
  std::error_code ec;
  if (!fs::exists(contentDir + "/data/GameLevelDatas.json", ec)) return;
  if (!fs::exists(LockPath(contentDir), ec)) {
    report.Error(LockPath(contentDir), "/", "missing; create it with: quillmere_data lock " + contentDir);
    return;
  }
  std::optional<DataVersionLock> lock = Read(contentDir, report);
  // Read even when the lock was bad, so that one run reports the problems of both files.
  std::optional<float> version = SettingsVersion(contentDir, report);
  if (lock && version) VersionAllows(contentDir, *lock, HashSources(contentDir), *version, report);
}

bool DataVersionLock::Write(const std::string& contentDir, Report& report) {
  // Read returns null both for an absent lock and for a malformed one. Only the error count tells
  // them apart: an absent lock lets the first one be written, a malformed one stops here and is
  // not overwritten.
  int before = report.ErrorCount();
  std::optional<DataVersionLock> old = Read(contentDir, report);
  std::optional<float> version = SettingsVersion(contentDir, report);
  if (report.ErrorCount() != before || !version) return false;
  std::string hash = HashSources(contentDir);
  if (old && !VersionAllows(contentDir, *old, hash, *version, report)) return false;
  nlohmann::ordered_json lock{{"hash", hash}, {"dataVersion", record_json::FloatForJson(*version)}};
  if (!WriteFileIfChanged(LockPath(contentDir), lock.dump(2) + "\n")) {
    report.Error(LockPath(contentDir), "/", "can not write");
    return false;
  }
  return true;
}

}  // namespace Quillmere::tools
