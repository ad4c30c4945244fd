/*
 * Sets up the Customize sheet with an empty title and deletes it in PostNcDestroy, so the object
 * must never live on the stack.
 */
#include "ui/menus/CDovoCustomizeDialog.h"

IMPLEMENT_DYNAMIC(CDovoToolbarCustomize, CPropertySheet)

namespace {

constexpr UINT kUnusedFlag = 0x040;

}  // namespace

CDovoToolbarCustomize::CDovoToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT uiFlags)
    : CPropertySheet(L"", pWndParentFrame), m_pParentFrame(pWndParentFrame), m_uiFlags(uiFlags & ~kUnusedFlag) {
  (void)bAutoSetFromMenus;
}

void CDovoToolbarCustomize::PostNcDestroy() {
  CPropertySheet::PostNcDestroy();
  delete this;
}
