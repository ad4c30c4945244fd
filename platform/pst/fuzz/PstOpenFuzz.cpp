// Opening a damaged or hostile store file, finding a folder and adding to it must
// fail cleanly, never crash, hang or run out of memory.

#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"

#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/pst-open-fuzz-" + std::to_string(getpid()) + ".pst";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  PstStore store;
  uint32_t folder = 0;
  if (store.open(path) && store.addFolder({"Inbox", "Fuzz"}, "IPF.Note", folder)) {
    PstMessage message;
    message.properties.push_back(PstProperty::text(pst::kTagSubject, "fuzz"));
    store.addMessage(folder, message);
  }
  return 0;
}
