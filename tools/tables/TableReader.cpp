/*
 * Reads one file below the data folder and parses it to JSON, turning each failure into an error
 * under the file's label and an empty result.
 */
#include "tools/tables/TableReader.h"

#include "engine/assets/JsonText.h"
#include "tools/FileUtil.h"

namespace Quillmere::tools {

std::optional<record_json::ordered_json> TableReader::Json(const std::string& file, bool required) {
  const std::string label = Label(file);
  std::optional<std::string> text = ReadFileBytes(dataDir_ + "/" + file);
  if (!text) {
    report_.Error(label, "/", "can not be read");
    return std::nullopt;
  }
  // Empty text is handled before parsing, so a file that is not required can be empty without an
  // error.
  if (text->empty()) {
    if (required) report_.Error(label, "/", "is empty");
    return std::nullopt;
  }
  std::string error;
  auto json = engine::json_text::Parse<record_json::ordered_json>(*text, &error);
  if (json.is_discarded()) {
    report_.Error(label, "/", error);
    return std::nullopt;
  }
  return json;
}

}  // namespace Quillmere::tools
