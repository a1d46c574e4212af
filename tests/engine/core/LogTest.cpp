/*
 * Sends messages through the engine log into a real file and reads the file back, to see which
 * levels get through and when a full file is moved aside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/Log.h"

namespace {

using engine::Log;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogTest, TheDebugSwitchSilencesOnlyDebugMessagesAndTheFileRotatesWhenFull) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  fs::path dir = fs::temp_directory_path() / ("quillmere-log-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "quillmere.log";
  Log::SetEnabled(false);
  Log::SetFile(file.string(), 200);
  Log::Info("a debug line");
  Log::Warning("GameSettings.json: /wordType 7 names no word list; Simple used");
  Log::Error("MyGameDB.db: replaced");
  std::string text = Read(file);
  EXPECT_EQ(text.find("a debug line"), std::string::npos);
  EXPECT_NE(text.find("[warning] GameSettings.json: /wordType 7"), std::string::npos);
  EXPECT_NE(text.find("[error] MyGameDB.db: replaced"), std::string::npos);

  for (int i = 0; i < 10; ++i) Log::Warning("line " + std::to_string(i) + " of a long run of warnings");
  // The bound leaves 64 bytes above the limit of 200 for a line that crosses it.
  EXPECT_LE(fs::file_size(file), 200u + 64u);
  EXPECT_NE(Read(file.string() + ".1").find("of a long run"), std::string::npos) << "the full file moved aside";
  // These settings belong to the whole process, so they are put back for later tests.
  Log::SetFile("");
  Log::SetEnabled(true);
  fs::remove_all(dir);
}

}  // namespace
