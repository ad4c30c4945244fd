/*
 * Answers with what Windows reports for a root, through one shared object that Replace can swap
 * for another.
 */
#include "app/shell/DriveTypes.h"

UINT DriveTypes::TypeOf(const CString& root) { return ::GetDriveTypeW(root); }

namespace {

DriveTypes& SystemTypes() {
  static DriveTypes types;
  return types;
}

// Held by address and not owned, so the object must outlive later calls of System.
DriveTypes* replacement = nullptr;

}  // namespace

DriveTypes& DriveTypes::System() { return replacement != nullptr ? *replacement : SystemTypes(); }

void DriveTypes::Replace(DriveTypes& types) { replacement = &types; }
