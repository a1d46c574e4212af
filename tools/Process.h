#pragma once
#include <string>
#include <vector>

namespace Quillmere::tools {

// Runs a program found on PATH with the given arguments, never through a shell, its
// standard streams on /dev/null. Returns an empty text on exit status 0, else what went
// wrong.
std::string RunProgram(const std::vector<std::string>& argv);
// True when the program name resolves to an executable file on PATH.
bool ProgramOnPath(const std::string& name);

}  // namespace Quillmere::tools
