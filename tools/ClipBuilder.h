#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/Report.h"
#include "tools/WordList.h"

namespace Quillmere::tools {

// What one clip says: the synthesiser's input (phonemes in "[[...]]" or a plain spelling)
// and the voice that says it.
struct Utterance {
  std::string text;
  std::string voice;
};

// Makes one clip file; returns an empty text on success, else the reason.
// Called from several worker threads at once.
using ClipMaker = std::function<std::string(const Utterance& utterance, const std::string& mp3Path)>;

// Puts the pronunciation clips of every listed word into the data folder: the main clip at
// PronunciationUrl, and for the word tables' words a second one in another voice at
// BackupPronunciationUrl. A word is spoken from its phonetic notation, so the clip's accent
// is the notation's (British) and two spellings share a clip only when their notations are
// equal. Clips are made once per utterance into "<cacheDir>/clips" (named by the utterance
// and the maker key, so a clip is made again only when its notation or the synthesis
// settings change) by a pool of worker threads, then copied into the data folder; clips no
// longer wanted leave the cache and the data folder. The data tool runs it once per build.
class ClipBuilder {
 public:
  // The voices: a Received Pronunciation male voice, and for the backup clips a female
  // British voice.
  static const std::string& MainVoice();
  static const std::string& BackupVoice();
  // What a word's clip says: its notation as phonemes, or its spelling when the notation
  // can not be said (spell items have none).
  static std::string SpokenText(const WordEntry& word);

  // Synthesises with espeak-ng to WAV and encodes a mono MP3 with lame.
  static std::string Synthesize(const Utterance& utterance, const std::string& mp3Path);
  // Tells which settings the default maker uses; part of every cached clip's name.
  static const std::string& SynthesisKey();
  // Whether the programs of the default maker are installed.
  static bool SynthesisAvailable(std::string& missing);

  // `makerKey` names the maker's settings; an empty maker uses Synthesize.
  static void Build(const std::vector<WordList>& lists, const std::string& outDir, const std::string& cacheDir,
                    const ClipMaker& maker, const std::string& makerKey, Report& report);
};

}  // namespace Quillmere::tools
