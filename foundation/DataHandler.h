#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/RecordJson.h"
#include "foundation/StringEncryption.h"

// The list wrapper of the save format when reading: {"Items":[...]}.
class JsonHelper {
 public:
  // The array under "Items"; null when the text is not such an object.
  static std::optional<nlohmann::ordered_json> FromJson(const std::string& json);
  static std::string ToJson(const nlohmann::ordered_json& array, bool prettyPrint = false);
};

namespace Quillmere {

// The one reader and writer of the game's JSON files, with the optional cipher, and
// the small file and folder helpers. Every save goes through a temporary file that is
// flushed to disk and renamed over the old one, so a crash never leaves half a save.
class DataHandler {
 public:
  // Writes one record; a null record writes an empty file. With encrypt (and the cipher
  // switched on) the text is cipher text; when encryption fails nothing is written.
  template <record_json::Record T>
  static bool SaveInstanceDataToFile(const T* instance, const std::string& filePath, bool encrypt = false) {
    return SaveText(instance ? RecordToJson(*instance).dump() : std::string(), filePath, encrypt);
  }
  template <record_json::Record T>
  static bool SaveInstanceListToFile(const std::vector<T>& instances, const std::string& filePath, bool encrypt = false) {
    record_json::ordered_json wrapper{{"Items", record_json::Writer::Encode(instances)}};
    return SaveText(wrapper.dump(), filePath, encrypt);
  }

  // A new record read from the file, or null (missing, empty, undecryptable, unparsable).
  template <record_json::Record T>
  static std::shared_ptr<T> LoadDataToSingleModelWithPath(const std::string& fileName) {
    std::optional<record_json::ordered_json> json = LoadJson(fileName);
    if (!json || !json->is_object()) {
      if (json) engine::Log::Warning(fileName + ": / is not an object");
      return nullptr;
    }
    auto record = std::make_shared<T>();
    if (!RecordFromJsonMostlyRead(*json, *record, fileName)) {
      engine::Log::Warning(fileName + ": most values are of the wrong kind; read as no record");
      return nullptr;
    }
    // A record that can repair its values out of range does so (and logs each repair).
    if constexpr (requires { record->Repair(fileName, std::string()); }) record->Repair(fileName, std::string());
    return record;
  }
  // The records of an {"Items":[...]} file, or null; {"Items":[]} gives an empty list.
  // A file of more than `most` records is no list the game can have written: null.
  template <record_json::Record T>
  static std::optional<std::vector<T>> LoadDataToModelsWithPath(const std::string& fileName,
                                                                size_t most = std::numeric_limits<size_t>::max()) {
    std::optional<record_json::ordered_json> json = LoadJson(fileName);
    if (!json) return std::nullopt;
    auto items = json->is_object() ? json->find("Items") : json->end();
    if (!json->is_object() || items == json->end() || !items->is_array()) {
      engine::Log::Warning(fileName + ": /Items is missing or not an array");
      return std::nullopt;
    }
    if (items->size() > most) {
      engine::Log::Warning(fileName + ": /Items holds " + std::to_string(items->size()) + " records, far more than " +
                           "the game can have written; read as no list");
      return std::nullopt;
    }
    std::vector<T> list;
    record_json::Reader reader(*json, fileName);
    reader.Decode(*items, list, "/Items");
    if constexpr (requires(T& t) { t.Repair(fileName, std::string()); })
      for (size_t i = 0; i < list.size(); ++i) list[i].Repair(fileName, "/Items/" + std::to_string(i));
    return list;
  }

  // The whole text of a file: empty when it does not exist, null after a read error.
  static std::optional<std::string> LoadDataString(const std::string& fileName);
  static bool SaveDataString(const std::string& data, const std::string& fileName);

  static bool FileExist(const std::string& filePath);
  static bool DirectoryExist(const std::string& dirPath);
  static bool CreateDirectory(const std::string& dirPath);
  static void DeleteFile(const std::string& filePath);
  static void CopyFile(const std::string& sourceFileName, const std::string& destFileName);
  // Copies a file that exists but gives no usable record to "<aside>.bad-<unix time>"
  // (aside defaults to the file itself) and logs it, so what might still be recovered by
  // hand survives the save or copy that replaces it. Empty files are not kept. Returns
  // the copy's path, or "" when nothing was kept.
  static std::string KeepAside(const std::string& file, const std::string& aside = "");
  // Deletes every file of the tree; the folders stay.
  static void DeleteDirectory(const std::string& directoryPath);
  // Copies a folder tree, skipping ".meta" files.
  static void CopyDirectory(const std::string& sourcePath, const std::string& destPath, bool deleteOriDirectoryIfExist);

 private:
  static bool SaveText(std::string text, const std::string& filePath, bool encrypt);
  // Reads, decrypts by the text's look and parses; null when there is no usable JSON.
  static std::optional<record_json::ordered_json> LoadJson(const std::string& fileName);
};

}  // namespace Quillmere
