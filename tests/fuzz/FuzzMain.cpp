// A seeded mutation loop over one fuzz target, for the suite and for long runs under the
// sanitizers: quillmere_fuzz <saves|levels|tables|prefabs> [--seconds S] [--seed N]
// [--data DIR]. The same targets run under libFuzzer from LibFuzzerMain.cpp.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace {

// What damaged or hostile saves tend to hold.
const char* const kTokens[] = {"[", "]", "{", "}", "\"", ",", ":", "null", "true", "-1", "0", "1e9", "-1e300",
                               "4294967296", "9223372036854775808", "1.5", "\"\"", "[]", "{}", "\"Items\"", "\\u0000",
                               "\n", "=", "NaN", "[[[[[[[[[[[[[[[[", "{\"a\":{\"a\":{\"a\":"};

// A file that cannot be opened gives an empty string, which still counts as a seed.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Applies one to eight random edits, each to the result of the one before. The seeds must not be
// empty, since the splice reads one of them; main checks this first.
std::string Mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937_64& rng) {
  // Gives 0 to n - 1, and 0 for n == 0, so an empty range never divides by zero.
  auto below = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
  const int steps = 1 + static_cast<int>(below(8));
  for (int i = 0; i < steps; ++i) {
    // May equal s.size(), the end position, which insert, erase and substr all accept.
    const size_t at = below(s.size() + 1);
    switch (below(7)) {
      case 0:
        if (!s.empty()) s[below(s.size())] ^= static_cast<char>(1u << below(8));
        break;
      case 1:
        if (!s.empty()) s[below(s.size())] = static_cast<char>(below(256));
        break;
      case 2: s.insert(at, kTokens[below(std::size(kTokens))]); break;
      case 3:
        if (!s.empty()) s.erase(at, 1 + below(std::min<size_t>(64, s.size())));
        break;
      case 4:
        if (!s.empty()) {
          size_t from = below(s.size());
          // substr makes its own copy first, so the string can be inserted into itself.
          s.insert(at, s.substr(from, 1 + below(std::min<size_t>(256, s.size() - from))));
        }
        break;
      case 5: {
        // A number replaced by an extreme one.
        size_t digit = s.find_first_of("0123456789", at);
        if (digit != std::string::npos) {
          size_t end = s.find_first_not_of("0123456789.eE+-", digit);
          // Entries 9 to 15 of kTokens are the numbers, from "-1" to "1.5", so a change to that
          // list must keep these indexes in step. For example, 35 may become 9223372036854775808,
          // one more than a signed 64-bit integer holds.
          s.replace(digit, (end == std::string::npos ? s.size() : end) - digit, kTokens[9 + below(7)]);
        }
        break;
      }
      default: {
        const std::string& other = seeds[below(seeds.size())];
        // Joins the head of this input to the tail of a seed, which gives files that change
        // structure midway.
        if (!other.empty()) s = s.substr(0, at) + other.substr(below(other.size()));
        break;
      }
    }
    // Caps the input at 1 MiB, because inserts and splices can keep making it longer.
    if (s.size() > (1u << 20)) s.resize(1u << 20);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <saves|levels|tables|prefabs> [--seconds S] [--seed N] [--data DIR]\n", argv[0]);
    return 2;
  }
  const fuzz::Target* target = fuzz::FindTarget(argv[1]);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
    return 2;
  }
  double seconds = 2;
  uint64_t seed = 1;
  std::string dataDir = QUILLMERE_DATA_DIR;
  // Options are read as pairs: a last flag without a value is ignored, and an unknown flag is
  // skipped with its value.
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (flag == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (flag == "--data") dataDir = argv[i + 1];
  }
  fuzz::SetUp(dataDir);
  std::vector<std::string> seeds;
  for (const std::string& file : target->seeds(dataDir)) seeds.push_back(ReadWhole(dataDir + "/" + file));
  if (seeds.empty()) {
    std::fprintf(stderr, "%s: no seed files under %s\n", target->name, dataDir.c_str());
    return 1;
  }
  // The same seed number and the same list of files replay the same inputs; the clock only decides
  // how far the sequence gets.
  std::mt19937_64 rng(seed);
  const auto start = std::chrono::steady_clock::now();
  long runs = 0;
  // Every seed once as shipped, then mutations until the time is up.
  for (;; ++runs) {
    std::string input = runs < static_cast<long>(seeds.size()) ? seeds[static_cast<size_t>(runs)]
                                                               : Mutate(seeds[rng() % seeds.size()], seeds, rng);
    // The targets use up the first byte to choose a reader, so a random one goes in front and the
    // file's own text stays whole.
    input.insert(input.begin(), static_cast<char>(rng() % 256));
    target->run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    // The clock counts only once all seeds have run, so even --seconds 0 tries each of them and
    // one mutation.
    if (runs >= static_cast<long>(seeds.size()) &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
      break;
  }
  // The break skips the last increment, hence the + 1.
  std::printf("%s: %ld runs in %.1f s (seed %llu), no crash\n", target->name, runs + 1, seconds,
              static_cast<unsigned long long>(seed));
  return 0;
}
