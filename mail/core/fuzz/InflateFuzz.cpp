// The inflater against zlib's inflate on the same input: same verdict, same output.

#include "mail/core/fuzz/InflateDifferential.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  // The input's own bytes choose where it is cut into pieces.
  std::string difference = inflatecheck::compareWithZlib(input, input);
  if (!difference.empty()) {
    std::fprintf(stderr, "inflater differs from zlib: %s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
