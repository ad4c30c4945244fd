// The MIME parser on arbitrary text.

#include "mail/mime/fuzz/MimeParseCheck.h"

#include <cstdio>
#include <cstdlib>

// Hands the fuzzer's bytes to mimecheck::checkParser and aborts with the reason when that returns
// one, so libFuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = mimecheck::checkParser(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "MIME check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
