// The address-list parser and the quoted-section splitter on arbitrary text.

#include "mail/mime/fuzz/AddressListCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string failure = addresscheck::checkAddressParsers(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "address check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
