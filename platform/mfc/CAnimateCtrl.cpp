/*
 * Creates the control as a window of the common controls' ANIMATE_CLASS, without a caption.
 */
#include "platform/mfc/CAnimateCtrl.h"

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(ANIMATE_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}
