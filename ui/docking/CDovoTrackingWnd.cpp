#include "ui/docking/CDovoTrackingWnd.h"

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// The tracking window's style: a popup with the low style bit of the frames
// that keep their owner's activation.
constexpr DWORD kTrackingStyle = WS_POPUP | 0x100;

}  // namespace

BOOL CDovoTrackingWnd::Create(const CRect& rect, CWnd* slider) {
  CWnd* owner = slider != nullptr ? slider : AfxGetMainWnd();
  const CString className = dovoGlobalData.RegisterWindowClass(L"DOVOTrackingWnd");
  if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, className, L"", kTrackingStyle, rect, owner, 0)) return FALSE;
  ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

LRESULT CDovoTrackingWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return TRUE;
  if (message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  CRect client;
  GetClientRect(client);
  ::FillRect(dc, client, dovoGlobalData.m_hbrSysBtnShadow);
  ::EndPaint(m_hWnd, &paint);
  return 0;
}
