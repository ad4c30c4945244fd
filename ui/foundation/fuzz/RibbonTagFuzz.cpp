// The tag text of a ribbon description on any bytes: no crash, and every
// item the readers would take out, at every level, is the item a plain
// reading of the whole text finds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/foundation/fuzz/TagTextCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string difference = tagtextcheck::difference(tagtextcheck::fromBytes(data, size));
  if (!difference.empty()) {
    std::fprintf(stderr, "ribbon tag text: %s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
