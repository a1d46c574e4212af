#pragma once
#include <optional>
#include <string>

namespace Quillmere::tools {

// Turns a word row's British phonetic notation ("/əˈbʌv/") into the phoneme input of the
// speech synthesiser ("[[@'bVv]]"), so that a clip says what the row notes rather than what
// the synthesiser guesses from the spelling. Nothing when the notation is not between
// slashes or holds a sign without a counterpart.
std::optional<std::string> SynthesiserPhonemes(const std::string& notation);

}  // namespace Quillmere::tools
