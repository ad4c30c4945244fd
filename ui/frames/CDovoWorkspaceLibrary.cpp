#include "ui/foundation/DovoUILibraryCleanUps.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

// Linked in with the only code that makes the library's workspace.
const bool cleanUpAdded =
    (DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLibraryObjects, &CDovoWorkspace::DeleteLibraryWorkspace), true);

}  // namespace

CDovoWorkspace* CDovoWorkspace::GetCurrentOrCreate() {
  if (s_current == nullptr) s_libraryWorkspace = new CDovoWorkspace;
  return s_current;
}

void CDovoWorkspace::DeleteLibraryWorkspace() {
  // The destructor clears the current pointer when this one is current; an
  // application's workspace made since stays current.
  delete s_libraryWorkspace;
  s_libraryWorkspace = nullptr;
}
