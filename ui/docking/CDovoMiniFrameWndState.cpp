#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

void WriteRect(CArchive& ar, const CRect& rect) { ar << rect.left << rect.top << rect.right << rect.bottom; }

CRect ReadRect(CArchive& ar) {
  CRect rect;
  ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
  return rect;
}

}  // namespace

void CDovoMiniFrameWnd::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CRect rect;
    if (IsMaximized()) {
      rect = m_rectBeforeMaximize;
    } else {
      GetWindowRect(rect);
    }
    // A rolled-up frame comes back at its full height.
    if (m_bRolledUp) rect.bottom = rect.top + m_nExpandedHeight;
    const CWnd* bar = GetFirstControlBar();
    ar << static_cast<DWORD>(GetStyle());
    WriteRect(ar, rect);
    ar << static_cast<BOOL>(IsWindowVisible()) << (bar != nullptr ? bar->GetDlgCtrlID() : 0) << m_dwButtonFlags
       << m_bPinned;
    return;
  }
  DWORD style = 0;
  ar >> style;
  const CRect rect = ReadRect(ar);
  BOOL visible = FALSE;
  int barId = 0;
  ar >> visible >> barId >> m_dwButtonFlags >> m_bPinned;
  m_nLoadedBarID = static_cast<UINT>(barId);
  if (!Create(L"", style, rect, m_pSerializeParent)) AfxThrowArchiveException(CArchiveException::genericException);
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  CRect common;
  if (!common.IntersectRect(rect, work)) {
    // Written back, a placement lands on a screen.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    GetWindowPlacement(&placement);
    SetWindowPlacement(&placement);
    if (!visible) ShowWindow(SW_HIDE);
  }
  m_hDockSite = m_pSerializeParent->GetSafeHwnd();
}
