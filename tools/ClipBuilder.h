#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/Report.h"
#include "tools/WordList.h"

namespace Quillmere::tools {

// Makes one clip file for a spelling; returns an empty text on success, else the reason.
// Called from several worker threads at once.
using ClipMaker = std::function<std::string(const std::string& spell, const std::string& mp3Path)>;

// Puts the pronunciation clip of every listed word at "<outDir>/<PronunciationUrl>". Clips
// are made once per spelling into "<cacheDir>/clips" (named by spelling and maker key, so
// a clip is made again only when its word or the synthesis settings change), by a pool
// of worker threads, then copied into the data folder; clips of words no longer listed
// are removed. The data tool runs it once per build.
class ClipBuilder {
 public:
  // Synthesises with espeak-ng (voice en-us) to WAV and encodes a mono MP3 with lame.
  static std::string Synthesize(const std::string& spell, const std::string& mp3Path);
  // Tells which settings the default maker uses; part of every cached clip's name.
  static const std::string& SynthesisKey();
  // Whether the programs of the default maker are installed.
  static bool SynthesisAvailable(std::string& missing);

  // `makerKey` names the maker's settings; an empty maker uses Synthesize.
  static void Build(const std::vector<WordList>& lists, const std::string& outDir, const std::string& cacheDir,
                    const ClipMaker& maker, const std::string& makerKey, Report& report);
};

}  // namespace Quillmere::tools
