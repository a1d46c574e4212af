// quillmere_data: builds the read-only data folder from the content folder, and
// validates a built data folder with the game's own loaders.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/DataTool.h"
#include "tools/tables/DataVersionLock.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: quillmere_data build <content dir> <out dir> [--cache <dir>]\n"
               "       quillmere_data validate <out dir>\n"
               "       quillmere_data lock <content dir>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Quillmere::tools;
  std::vector<std::string> args(argv + 1, argv + argc);
  // The database layer logs every statement; the report says what matters.
  engine::Log::SetEnabled(false);
  Report report;
  bool ok = false;
  if (args.size() >= 3 && args[0] == "build") {
    BuildOptions options;
    options.contentDir = args[1];
    options.outDir = args[2];
    for (size_t i = 3; i < args.size(); ++i) {
      if (args[i] == "--cache" && i + 1 < args.size()) options.cacheDir = args[++i];
      else return Usage();
    }
    ok = RunBuild(options, report);
  } else if (args.size() == 2 && args[0] == "validate") {
    ok = RunValidate(args[1], report);
  } else if (args.size() == 2 && args[0] == "lock") {
    bool written = false;
    ok = RunStep("lock", report, [&] { written = DataVersionLock::Write(args[1], report); }) && written;
  } else {
    return Usage();
  }
  report.Print(ok ? stdout : stderr);
  return ok ? 0 : 1;
}
