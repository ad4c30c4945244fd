/*
 * Fills a slot in the global data when its icon is first asked for and returns that same handle
 * afterwards.
 */
#include "ui/ribbon/RibbonSharedIcons.h"

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// A failed load leaves the slot null, so the next call tries again.
HICON LoadOnce(HICON& slot, UINT resource) {
  if (slot == nullptr) {
    slot = static_cast<HICON>(
        ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resource), IMAGE_ICON, 16, 16, LR_SHARED));
  }
  return slot;
}

}  // namespace

namespace RibbonSharedIcons {

HICON Link() { return LoadOnce(dovoGlobalData.m_iconLink, kLinkIcon); }

HICON OtherColors() { return LoadOnce(dovoGlobalData.m_iconColorMenu, kOtherColorsIcon); }

}  // namespace RibbonSharedIcons
