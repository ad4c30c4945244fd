// The certificate reader on arbitrary bytes: no fault, and the XML form holds one element per node.

#include "mail/pki/fuzz/X509Check.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = x509check::checkCertificate(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "X.509 check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
