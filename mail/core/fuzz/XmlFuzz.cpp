// The XML reader on any bytes: no crash, and a document read, written and
// read again gives the same tree.

#include "mail/core/fuzz/XmlRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string difference = xmlcheck::roundTripDifference(std::string(reinterpret_cast<const char*>(data), size));
  if (!difference.empty()) {
    std::fprintf(stderr, "XML round trip: %s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
