/*
 * Writes a set of bar records to the application's profile and reads them back. The summary
 * section holds the record count, which tells LoadState how many numbered records to ask for.
 * Loading replaces the current contents, then ScalePositions adapts the coordinates from the saved
 * screen size to the present one.
 */
#include "platform/mfc/CDockState.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CWinApp.h"

IMPLEMENT_DYNAMIC(CDockState, CObject)

namespace {

CString SummarySection(LPCTSTR lpszProfileName) { return CString(lpszProfileName) + _T("-Summary"); }

CSize ScreenSize() { return CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)); }

CControlBarInfo* InfoAt(const CPtrArray& array, INT_PTR nIndex) { return static_cast<CControlBarInfo*>(array[nIndex]); }

}  // namespace

CDockState::~CDockState() { Clear(); }

void CDockState::Clear() {
  // The array holds bare pointers, so each record is deleted before the array is emptied.
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) delete InfoAt(m_arrBarInfo, i);
  m_arrBarInfo.RemoveAll();
}

BOOL CDockState::SaveState(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return FALSE;
  const CString summary = SummarySection(lpszProfileName);
  m_sizeScreen = ScreenSize();
  // Results are combined without stopping, so one failed write makes the result FALSE but the
  // remaining values are still tried.
  BOOL bResult = pApp->WriteProfileInt(summary, _T("Bars"), static_cast<int>(m_arrBarInfo.GetSize()));
  bResult &= pApp->WriteProfileInt(summary, _T("ScreenCX"), m_sizeScreen.cx);
  bResult &= pApp->WriteProfileInt(summary, _T("ScreenCY"), m_sizeScreen.cy);
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i)
    bResult &= InfoAt(m_arrBarInfo, i)->SaveState(lpszProfileName, static_cast<int>(i));
  return bResult;
}

BOOL CDockState::LoadState(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return FALSE;
  Clear();
  const CString summary = SummarySection(lpszProfileName);
  const int nBars = static_cast<int>(pApp->GetProfileInt(summary, _T("Bars"), 0));
  for (int i = 0; i < nBars; ++i) {
    auto* pInfo = new CControlBarInfo;
    // The record joins the array before it loads, so Clear frees it too if loading fails.
    m_arrBarInfo.Add(pInfo);
    if (!pInfo->LoadState(lpszProfileName, i)) {
      Clear();
      return FALSE;
    }
  }
  const CSize sizeSaved(static_cast<int>(pApp->GetProfileInt(summary, _T("ScreenCX"), 0)),
                        static_cast<int>(pApp->GetProfileInt(summary, _T("ScreenCY"), 0)));
  // The current size must be in place before scaling, which uses it as the target.
  m_sizeScreen = ScreenSize();
  ScalePositions(sizeSaved);
  return TRUE;
}

void CDockState::ScalePositions(CSize sizeSaved) {
  // A profile without a saved size yields zeros, which would be a division by zero below;
  // positions then stay unscaled.
  if (sizeSaved.cx <= 0 || sizeSaved.cy <= 0 || sizeSaved == m_sizeScreen) return;
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) {
    CControlBarInfo* pInfo = InfoAt(m_arrBarInfo, i);
    // Only placed bars move; -1 means "wherever the frame puts it".
    if (pInfo->m_pointPos.x >= 0) pInfo->m_pointPos.x = ::MulDiv(pInfo->m_pointPos.x, m_sizeScreen.cx, sizeSaved.cx);
    // Each axis scales on its own: y = 150 saved on a height of 600 becomes 300 on 1200.
    if (pInfo->m_pointPos.y >= 0) pInfo->m_pointPos.y = ::MulDiv(pInfo->m_pointPos.y, m_sizeScreen.cy, sizeSaved.cy);
  }
}
