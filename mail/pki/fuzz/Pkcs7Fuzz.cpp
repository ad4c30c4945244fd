// The PKCS #7 reader on arbitrary bytes: no fault, no content left by a failed load, no verification
// without valid signers.

#include "mail/pki/fuzz/Pkcs7Check.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = pkcs7check::checkMessage(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "PKCS #7 check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
