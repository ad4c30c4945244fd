#include "ui/grid/CDovoInplaceToolTipCtrl.h"

#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNAMIC(CDovoInplaceToolTipCtrl, CWnd)

CDovoInplaceToolTipCtrl::~CDovoInplaceToolTipCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CDovoInplaceToolTipCtrl::Create(CWnd* owner) {
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOInplaceToolTip");
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, L"", WS_POPUP, CRect(0, 0, 0, 0), owner, 0);
}

void CDovoInplaceToolTipCtrl::Hide() {
  m_strText.Empty();
  m_rectLast.SetRectEmpty();
  if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
}
