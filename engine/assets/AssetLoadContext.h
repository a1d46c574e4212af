#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AssetBundle;

// What a loader gets to build one asset: its package, its entry in the package index
// and where that entry sits, with helpers that read the files it names and log errors
// as "AssetBundle/<package>/package.json: /assets/<i>/<field>: message".
struct AssetLoadContext {
  AssetBundle& bundle;
  const nlohmann::json& entry;
  std::string pointer;  // of the entry within the index

  const std::string& name() const;
  // Logs an error at a member of the entry, given as a pointer below it ("rect", "sprites/1").
  void Error(const std::string& field, const std::string& message) const;
  // The path of the package file the string field names, or "" after logging when the
  // field is missing or no safe name of an existing file.
  std::string FilePath(const char* field) const;
  // The file the field names as messages show it ("AssetBundle/<package>/<file>").
  std::string FileName(const char* field) const;
  bool ReadText(const char* field, std::string& out) const;
  // Reads and parses the file; a syntax error is logged.
  bool ReadJson(const char* field, nlohmann::json& out) const;
};

}  // namespace engine
