/*
 * Judges media by actually reading it: a clip's raw bytes are walked first, then libsndfile
 * decodes it whole, while fonts are opened with SDL_ttf and asked for each character. The byte
 * walks come before the decoder because it may accept a truncated file and just return less sound.
 * Faults come back as text; ClipFault stops at the first one it meets, FontFaults gathers them.
 */
#include "tools/MediaChecks.h"

#include <SDL_ttf.h>
#include <sndfile.h>

#include <cstring>
#include <vector>

#include "tools/FileUtil.h"

namespace Quillmere::tools {

namespace {

constexpr double kShortestSeconds = 0.01;
constexpr double kLongestSeconds = 600;

// The caller must make sure that four bytes exist from `at`. The highest byte goes in first, so 24
// 08 00 00 gives 0x0824 = 2084.
uint32_t LittleEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

// A RIFF file's data chunk must fit in what the file holds.
std::optional<std::string> WavFault(const std::string& bytes) {
  // A file without the RIFF/WAVE header has no fault here, which lets other formats go on to the
  // later checks.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = LittleEndian32(bytes, at + 4);
    // The loop condition guarantees at + 8 <= size, so this unsigned subtraction can not wrap.
    const size_t room = bytes.size() - at - 8;
    if (bytes.compare(at, 4, "data") == 0) {
      if (size > room)
        return "its data chunk claims " + std::to_string(size) + " bytes, the file holds " + std::to_string(room);
      return std::nullopt;
    }
    if (size > room) return "a chunk runs past the end of the file";
    // RIFF pads odd chunks to an even length: a 5-byte chunk at 12 puts the next one at 12 + 8 + 5
    // + 1 = 26.
    at += 8 + size + (size & 1);
  }
  return "no data chunk";
}

// An MP3's frames, walked by their headers from the first one: the last must not run
// past the end of the file (a cut file still decodes, a little shorter). What follows the
// last whole frame that is no frame header (a tag, padding) ends the walk.
std::optional<std::string> Mp3Fault(const std::string& bytes) {
  size_t at = 0;
  if (bytes.size() >= 10 && bytes.compare(0, 3, "ID3") == 0) {
    size_t tag = 0;
    // An ID3v2 size carries seven bits per byte: 00 00 02 01 gives 2 * 128 + 1 = 257. It leaves
    // out the tag's own ten-byte header and the optional ten-byte footer flagged in byte 5, so
    // without a footer the frames start at 267.
    for (int i = 6; i < 10; ++i) tag = (tag << 7) | (static_cast<unsigned char>(bytes[static_cast<size_t>(i)]) & 0x7f);
    at = 10 + tag + ((static_cast<unsigned char>(bytes[5]) & 0x10) ? 10 : 0);
  }
  static const int kBitrates[2][16] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
                                       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
  static const int kRates[3] = {44100, 48000, 32000};
  int frames = 0;
  while (at + 4 <= bytes.size()) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    if (b(0) != 0xff || (b(1) & 0xe0) != 0xe0) break;
    const int version = (b(1) >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (b(1) >> 1) & 3;    // 1: layer III
    const int bitrate = (b(2) >> 4) & 15, rate = (b(2) >> 2) & 3, padding = (b(2) >> 1) & 1;
    // Besides ending the walk at reserved values, this keeps `hz` and `length` above zero, so the
    // division is defined and `at` moves forward.
    if (version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 || rate == 3) break;
    const int kbps = kBitrates[version == 3 ? 0 : 1][bitrate];
    const int hz = kRates[rate] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    // MPEG-1 at 128 kbps and 44100 Hz gives 144000 * 128 / 44100 = 417 bytes, or 418 with padding.
    // The lower versions hold half as many samples per layer III frame, hence 72000.
    const size_t length = static_cast<size_t>((version == 3 ? 144000 : 72000) * kbps / hz + padding);
    if (at + length > bytes.size())
      return "cut short: frame " + std::to_string(frames + 1) + " needs " + std::to_string(length) + " bytes, " +
             std::to_string(bytes.size() - at) + " remain";
    at += length;
    ++frames;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ClipFault(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return "can not be read";
  if (std::optional<std::string> wav = WavFault(*bytes)) return wav;
  if (std::optional<std::string> mp3 = Mp3Fault(*bytes)) return mp3;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return std::string("does not decode: ") + sf_strerror(nullptr);
  std::optional<std::string> fault;
  if (info.channels < 1 || info.samplerate < 1) {
    fault = "no channels or no sample rate";
  } else {
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    if (!(seconds >= kShortestSeconds && seconds <= kLongestSeconds)) {
      fault = "lasts " + std::to_string(seconds) + " s, not a clip";
    } else {
      // sf_readf_short counts frames, not samples, so reading 4096 frames of a stereo file needs
      // room for 8192 shorts.
      std::vector<short> chunk(4096 * static_cast<size_t>(info.channels));
      sf_count_t decoded = 0, n = 0;
      while ((n = sf_readf_short(file, chunk.data(), 4096)) > 0) decoded += n;
      // MP3 headers count the encoder's padding, which gapless decoding trims: up to two
      // frames of 1152 samples short is whole.
      const sf_count_t slack = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG ? 2 * 1152 : 0;
      if (decoded < info.frames - slack || decoded > info.frames || sf_error(file) != SF_ERR_NO_ERROR)
        fault = "decodes " + std::to_string(decoded) + " of its " + std::to_string(info.frames) + " frames";
    }
  }
  sf_close(file);
  return fault;
}

std::vector<std::string> FontFaults(const std::vector<std::string>& fontPaths, const std::u32string& characters) {
  std::vector<std::string> faults;
  // SDL_ttf is shut down at the end only if it was started here; a caller that already uses it
  // keeps it running.
  const bool started = TTF_WasInit() == 0;
  if (started && TTF_Init() != 0) return {std::string("the text loader does not start: ") + TTF_GetError()};
  std::vector<TTF_Font*> fonts;
  for (const std::string& path : fontPaths) {
    if (TTF_Font* font = TTF_OpenFont(path.c_str(), 32))
      fonts.push_back(font);
    else
      faults.push_back(path + ": the text loader can not open it: " + TTF_GetError());
  }
  // Characters are looked up only when every font opened, since otherwise those held by the
  // unopened font would be listed as missing too.
  if (faults.empty()) {
    std::string missing;
    int count = 0;
    for (char32_t c : characters) {
      bool laidOut = false;
      for (TTF_Font* font : fonts) {
        int minx, maxx, miny, maxy, advance;
        laidOut = laidOut || (TTF_GlyphIsProvided32(font, c) && TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0);
      }
      if (laidOut) continue;
      // Every miss is counted, but only the first ten code points are spelled out.
      if (++count <= 10) missing += " U+" + [&] {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
        return std::string(hex);
      }();
    }
    if (count > 0) faults.push_back(std::to_string(count) + " characters the texts use can not be laid out:" + missing);
  }
  // The fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (TTF_Font* font : fonts) TTF_CloseFont(font);
  if (started) TTF_Quit();
  return faults;
}

}  // namespace Quillmere::tools
