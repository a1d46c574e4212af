// The fuzz targets under libFuzzer (clang, -fsanitize=fuzzer): one binary per target,
// named by QUILLMERE_FUZZ_TARGET; seed it with the shipped files, for example
//   quillmere_libfuzz_saves build/plain/data/Data
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

namespace {
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* data = std::getenv("QUILLMERE_DATA_DIR");
  fuzz::SetUp(data ? data : QUILLMERE_DATA_DIR);
  target = fuzz::FindTarget(QUILLMERE_FUZZ_TARGET);
  return target ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (target) target->run(data, size);
  return 0;
}
