// The base64, base32, quoted-printable, Q and encoded-word decoders on any
// text: no crash and output within bounds.

#include "mail/core/fuzz/CodingCheck.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem = codingcheck::check(std::string(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "content decoder: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
