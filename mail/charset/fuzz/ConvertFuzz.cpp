// The conversion engine on any bytes between any two pages: no crash and
// output within bounds.

#include "mail/charset/fuzz/ConvertCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem = convertcheck::check(std::string(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "conversion engine: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
