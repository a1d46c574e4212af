/*
 * Turns the fields of one package entry into paths, text or parsed JSON. The readers stack:
 * ReadJson calls ReadText, which calls FilePath, and the stage that fails logs the cause, so a
 * caller that gets false or an empty path only has to give up. Faults in the entry are reported
 * against package.json at the entry's pointer, syntax errors against the named file itself.
 */
#include "engine/assets/AssetLoadContext.h"

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/JsonPointer.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

// The reference points into entry or at a static empty string, so it must not outlive the entry.
const std::string& AssetLoadContext::name() const {
  static const std::string none;
  auto it = entry.find("name");
  return (it != entry.end() && it->is_string()) ? it->get_ref<const std::string&>() : none;
}

void AssetLoadContext::Error(const std::string& field, const std::string& message) const {
  // The field is appended as it is, so a key holding "/" or "~" must arrive already escaped.
  std::string at = field.empty() ? pointer : pointer + "/" + field;
  Log::Error(json_pointer::Message(bundle.displayFolder() + "/package.json", at, message));
}

std::string AssetLoadContext::FilePath(const char* field) const {
  auto it = entry.find(field);
  if (it == entry.end() || !it->is_string()) {
    Error(field, "expected a file name");
    return "";
  }
  const std::string& file = it->get_ref<const std::string&>();
  // The name is checked as text before the join, so "../x" never reaches the file system.
  if (!asset_files::IsSafeRelative(file)) {
    Error(field, "\"" + file + "\" is no file name inside the package");
    return "";
  }
  std::string path = bundle.folder() + "/" + file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Error(field, "no file " + bundle.displayFolder() + "/" + file);
    return "";
  }
  return path;
}

// Checks and logs nothing, so it can be used while an error is being reported.
std::string AssetLoadContext::FileName(const char* field) const {
  auto it = entry.find(field);
  std::string file = (it != entry.end() && it->is_string()) ? it->get<std::string>() : "";
  return bundle.displayFolder() + "/" + file;
}

bool AssetLoadContext::ReadText(const char* field, std::string& out) const {
  std::string path = FilePath(field);
  if (path.empty()) return false;
  if (asset_files::ReadWhole(path, out)) return true;
  Error(field, "cannot read " + FileName(field));
  return false;
}

bool AssetLoadContext::ReadJson(const char* field, nlohmann::json& out) const {
  std::string text;
  if (!ReadText(field, text)) return false;
  std::string error;
  // After a syntax error out holds the discarded value.
  out = json_text::Parse<nlohmann::json>(text, &error);
  if (!out.is_discarded()) return true;
  Log::Error(json_pointer::Message(FileName(field), "", error));
  return false;
}

}  // namespace engine
