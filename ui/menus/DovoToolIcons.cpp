/*
 * Caches two icon handles in function statics, so that an icon can later be recognized by
 * comparing handles.
 */
#include "ui/menus/DovoToolIcons.h"

#include "ui/foundation/CDovoGlobalData.h"

namespace {

HICON& Slot(UINT resource) {
  static HICON program = nullptr;
  static HICON address = nullptr;
  return resource == DovoToolIcons::kAddressIcon ? address : program;
}

}  // namespace

namespace DovoToolIcons {

HICON Shared(UINT resource) {
  HICON& icon = Slot(resource);
  // A failed load leaves the slot null, and the next call tries again.
  if (icon == nullptr) {
    const CSize size = dovoGlobalData.m_smallIconSize;
    icon = static_cast<HICON>(
        ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resource), IMAGE_ICON, size.cx, size.cy, LR_SHARED));
  }
  return icon;
}

// An unloaded slot is null as well, so a null icon must be ruled out first.
BOOL IsShared(HICON icon) { return icon != nullptr && (icon == Slot(kProgramIcon) || icon == Slot(kAddressIcon)); }

}  // namespace DovoToolIcons
