// The header parser on arbitrary text, and the writer on what it parsed.

#include "mail/mime/fuzz/HeaderParseCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = headercheck::checkHeaderParser(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "header check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
