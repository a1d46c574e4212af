// The CJK font: copied from the Debian package into the data folder, so the game draws
// with the font it shipped with.
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/art/ArtBuilder.h"

namespace Quillmere::tools {

namespace {
const char* const kShippedFont = "Fonts/wqy-microhei.ttc";
}  // namespace

void BuildFont(BuildContext& context) {
  std::optional<std::string> bytes = ReadFileBytes(art::kSystemFont);
  if (!bytes) {
    context.report.Error(art::kSystemFont, "/", "missing: install fonts-wqy-microhei");
    return;
  }
  if (!WriteFileIfChanged(context.options.outDir + "/" + kShippedFont, *bytes))
    context.report.Error(kShippedFont, "/", "can not write into the data folder");
}

void CheckFont(CheckContext& context) {
  std::optional<std::string> bytes = ReadFileBytes(context.outDir + "/" + kShippedFont);
  // A TrueType collection starts with the tag "ttcf".
  if (!bytes || bytes->compare(0, 4, "ttcf") != 0) context.report.Error(kShippedFont, "/", "missing or not a font collection");
}

}  // namespace Quillmere::tools
