#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// One loader family under fuzzing: its name, the shipped files it starts from (relative
// to the read-only data folder) and the run of one input through the game's own readers.
// A run may log anything; it must not crash, leak or trip a sanitizer.
struct Target {
  const char* name;
  std::vector<std::string> (*seeds)(const std::string& dataDir);
  void (*run)(const uint8_t* data, size_t size);
};

// saves, levels, tables, prefabs.
const std::vector<Target>& Targets();
const Target* FindTarget(const std::string& name);

// Prepares the private folders the targets read and write (once per process), with the
// shipped data folder beside them.
void SetUp(const std::string& dataDir);

}  // namespace fuzz
