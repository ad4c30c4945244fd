// Both ASN.1 decoders on arbitrary bytes: no fault, and what the raw decoder reads round-trips as DER.

#include "mail/pki/fuzz/AsnDecodeCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = asncheck::checkDecoders(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "ASN.1 check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
