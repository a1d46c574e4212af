// quillmere_art <content> <out> [--contact-sheet file.png]: builds the art packages and
// the sounds of the read-only data folder by hand.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/art/ArtBuilder.h"
#include "tools/sound/SoundBuilder.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--contact-sheet")) {
    std::fprintf(stderr, "usage: quillmere_art <content> <out> [--contact-sheet file.png]\n");
    return 2;
  }
  std::vector<std::string> errors;
  bool ok = art::BuildArt(argv[1], argv[2], errors, argc == 5 ? argv[4] : "");
  ok = sound::BuildSounds(argv[2], errors) && ok;
  for (auto& e : errors) std::fprintf(stderr, "error: %s\n", e.c_str());
  return ok ? 0 : 1;
}
