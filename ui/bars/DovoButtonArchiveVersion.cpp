/*
 * Answers which optional fields a button archive holds by comparing the data version in force with
 * the version that added them. The extremes INT_MAX and -1 let the same comparisons cover the menu
 * hash and a missing workspace.
 */
#include "ui/bars/DovoButtonArchiveVersion.h"

#include "ui/foundation/CDovoMenuHash.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

// -1 for none; the menu hash's files hold every field.
int ArchiveVersion() {
  if (dovoMenuHash.IsActive()) return INT_MAX;
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  return workspace != nullptr ? workspace->GetDataVersion() : -1;
}

}  // namespace

BOOL DovoButtonArchiveHasFields(int added) { return ArchiveVersion() >= added; }

BOOL DovoButtonArchiveHasPalette() {
  const int version = ArchiveVersion();
  // 0x60520 and 0x70001 have the fields; 0x70000 lies between them and does not.
  return version >= kDovoMenuButtonPaletteVersion && version != kDovoMenuButtonNoPaletteVersion;
}

BOOL DovoButtonArchiveHasEditBoxFields(int added) {
  const int version = ArchiveVersion();
  return version >= added && version != kDovoEditBoxNoExtrasVersion;
}

BOOL DovoButtonArchiveHasPrompt() {
  const int version = ArchiveVersion();
  return version != -1 && (version >> 16) >= kDovoEmbeddedPromptMajorVersion;
}
