#include "app/shell/CMBoxPropertySheet.h"

IMPLEMENT_DYNAMIC(CMBoxPropertySheet, CDovoPropertySheet)

CMBoxPropertySheet::CMBoxPropertySheet() { AddPage(&m_clientPage); }

BOOL CMBoxPropertySheet::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
  return CDovoPropertySheet::PreTranslateMessage(pMsg);
}
