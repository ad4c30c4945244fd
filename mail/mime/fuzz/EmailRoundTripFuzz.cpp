// MIME bytes into an e-mail tree, out as MIME text and in again.

#include "mail/mime/fuzz/EmailRoundTripCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = emailcheck::checkRoundTrip(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "e-mail round trip failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
