// The UU decoders on arbitrary text: no fault, the two begin-line rules agree, and any bytes round-trip.

#include "mail/mime/fuzz/UuDecodeCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = uucheck::check(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "UU check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
