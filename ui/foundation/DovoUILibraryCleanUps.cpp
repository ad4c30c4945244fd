#include "ui/foundation/DovoUILibraryCleanUps.h"

#include <algorithm>
#include <vector>

namespace {

// Filled by static initialisers of other libraries: built on first use.
std::vector<void (*)()>& CleanUps() {
  static std::vector<void (*)()> cleanUps;
  return cleanUps;
}

}  // namespace

void DovoAddUILibraryCleanUp(void (*cleanUp)()) {
  std::vector<void (*)()>& cleanUps = CleanUps();
  if (std::find(cleanUps.begin(), cleanUps.end(), cleanUp) == cleanUps.end()) cleanUps.push_back(cleanUp);
}

void DovoRunUILibraryCleanUps() {
  for (void (*cleanUp)() : CleanUps()) cleanUp();
}
