/*
 * Decodes sound data into interleaved 16-bit PCM with libsndfile and wraps it in a clip. A file is
 * first read whole into memory, so files and fetched bytes share one decoding path through a
 * virtual reader over the buffer. The header's claims are checked before sample memory is sized
 * from them. The samples then go through the PCM factory, which checks the layout again because
 * callers can also use it directly. Failures are logged and give null.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;
// About twelve minutes of 48 kHz stereo; longer data is refused rather than held.
constexpr int64_t kMaxSamples = int64_t{48000} * 2 * 60 * 12;
constexpr uintmax_t kMaxFileBytes = uintmax_t{256} << 20;

// Read-only view of a byte buffer for the decoder's virtual I/O.
struct MemoryReader {
  // Borrowed: the buffer must outlive the reader and the decoder handle that uses it.
  const std::vector<uint8_t>* bytes;
  sf_count_t pos = 0;

  static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Self(user).bytes->size()); }
  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    MemoryReader& m = Self(user);
    sf_count_t size = static_cast<sf_count_t>(m.bytes->size());
    // Any whence other than SEEK_SET and SEEK_CUR counts from the end: with 100 bytes, an offset
    // of -10 gives 90. A target equal to the size is allowed, and a refused seek leaves pos as it
    // was.
    sf_count_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m.pos + offset : size + offset;
    if (target < 0 || target > size) return -1;
    m.pos = target;
    return m.pos;
  }
  static sf_count_t Read(void* out, sf_count_t count, void* user) {
    MemoryReader& m = Self(user);
    sf_count_t left = static_cast<sf_count_t>(m.bytes->size()) - m.pos;
    // Near the end a request is cut to what is left: 32 bytes asked at position 90 of 100 gives
    // 10, and the next read gives 0.
    if (count > left) count = left;
    if (count <= 0) return 0;
    std::memcpy(out, m.bytes->data() + m.pos, static_cast<size_t>(count));
    m.pos += count;
    return count;
  }
  // Fills the write slot of the callback table; the handle is opened for reading, so it accepts
  // nothing.
  static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t Tell(void* user) { return Self(user).pos; }
  static MemoryReader& Self(void* user) { return *static_cast<MemoryReader*>(user); }
};

// Reads the whole file into out. An empty file is no error here; Decode refuses it as having no
// data.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no such file";
    return false;
  }
  uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) {
    error = ec ? ec.message() : "file too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  out.resize(static_cast<size_t>(size));
  // A stream that failed to open also fails this read, so the open needs no test of its own.
  if (!in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
    error = "read failed";
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFile(path, bytes, error)) {
    Log::Error("AudioClip " + path + ": " + error);
    return nullptr;
  }
  // The clip is named after the stem, so sfx/hit.wav becomes hit, while log lines keep the full
  // path.
  return FromBytes(bytes, std::filesystem::path(path).stem().string(), path);
}

std::shared_ptr<AudioClip> AudioClip::FromMp3Bytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  return Decode(bytes, name, "MP3 data of " + name, true);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::vector<uint8_t>& bytes, const std::string& name,
                                                const std::string& source) {
  return Decode(bytes, name, source, false);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                             const std::string& source, bool mp3Only) {
  if (bytes.empty()) {
    Log::Error("AudioClip " + source + ": no data");
    return nullptr;
  }
  // The decoder keeps pointers to this local, so the handle is closed before each return below.
  MemoryReader reader{&bytes};
  SF_VIRTUAL_IO io{&MemoryReader::Length, &MemoryReader::Seek, &MemoryReader::Read, &MemoryReader::Write,
                   &MemoryReader::Tell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
  if (!file) {
    // There is no handle to ask after a failed open; a null one gives the library's last open
    // error.
    Log::Error("AudioClip " + source + ": cannot decode: " + sf_strerror(nullptr));
    return nullptr;
  }
  std::string bad;
  // The first failed check names the problem. Channels are tested before the length, so the
  // division there cannot be by zero, and dividing the limit avoids overflow in frames times
  // channels. For stereo the limit is 34,560,000 frames, 720 seconds at 48 kHz.
  if (mp3Only && (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG) bad = "format: not MP3";
  else if (info.channels < 1 || info.channels > kMaxChannels) bad = "channels " + std::to_string(info.channels);
  else if (info.samplerate < 1 || info.samplerate > kMaxFrequency) bad = "sample rate " + std::to_string(info.samplerate);
  else if (info.frames < 0 || info.frames > kMaxSamples / info.channels) bad = "length " + std::to_string(info.frames);
  if (!bad.empty()) {
    sf_close(file);
    Log::Error("AudioClip " + source + ": unsupported " + bad);
    return nullptr;
  }
  std::vector<int16_t> pcm(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  sf_count_t read = pcm.empty() ? 0 : sf_readf_short(file, pcm.data(), info.frames);
  // Taken before closing, since the handle holds the error.
  std::string readError = sf_error(file) != SF_ERR_NO_ERROR ? sf_strerror(file) : "";
  sf_close(file);
  if (read <= 0 && info.frames > 0) {
    Log::Error("AudioClip " + source + ": cannot decode samples" + (readError.empty() ? "" : ": " + readError));
    return nullptr;
  }
  // The decoder may deliver fewer frames than the header claimed; the buffer is cut to those read,
  // so the clip's length matches its data. A file with zero frames becomes an empty clip.
  pcm.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
  return FromPcm(std::move(pcm), info.channels, info.samplerate, name);
}

// Samples must form whole frames: 7 samples in 2 channels are refused, 8 make 4 frames.
std::shared_ptr<AudioClip> AudioClip::FromPcm(std::vector<int16_t> samples, int channels, int frequency,
                                              const std::string& name) {
  if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency ||
      samples.size() % static_cast<size_t>(channels) != 0) {
    Log::Error("AudioClip " + name + ": bad PCM layout");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(name);
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->frames_ = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
  clip->data_ = std::move(samples);
  return clip;
}

}  // namespace engine
