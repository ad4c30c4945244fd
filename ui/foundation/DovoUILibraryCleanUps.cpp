/*
 * Keeps step and function pairs in one list in the order added; a run walks it and calls those of
 * its step. Nothing is removed, so running a step again calls its functions again.
 */
#include "ui/foundation/DovoUILibraryCleanUps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using CleanUp = std::pair<DovoUILibraryCleanUpStep, void (*)()>;

// Filled by static initialisers of other libraries: built on first use.
std::vector<CleanUp>& CleanUps() {
  static std::vector<CleanUp> cleanUps;
  return cleanUps;
}

}  // namespace

void DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep step, void (*cleanUp)()) {
  std::vector<CleanUp>& cleanUps = CleanUps();
  const CleanUp added(step, cleanUp);
  // The pair is compared, so one function may serve two steps.
  if (std::find(cleanUps.begin(), cleanUps.end(), added) == cleanUps.end()) cleanUps.push_back(added);
}

void DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep step) {
  // This walks the live list, so a clean-up must not add another: growth could move the elements.
  for (const CleanUp& cleanUp : CleanUps()) {
    if (cleanUp.first == step) cleanUp.second();
  }
}
