// The colour dialog's pick from the screen: a window over the desktop
// catches the mouse while a loop of the dialog's own runs the messages.
#include <memory>

#include "ui/pickers/CDovoColorDialog.h"
#include "ui/pickers/CDovoScreenWnd.h"

// The call returns only when the pick is over. m_bPickerMode is the switch that RunPickLoop and
// the mouse handlers share, and clearing it anywhere ends the loop.
void CDovoColorDialog::OnPickFromScreen() {
  // A command dispatched by the loop could ask for a second pick, so a running one turns it away.
  // The thread is tested here because RunPickLoop uses it without a check.
  if (m_bPickerMode || AfxGetThread() == nullptr) return;
  m_bPickerMode = TRUE;
  ::SetCursor(m_hcurPicker);
  auto screen = std::make_unique<CDovoScreenWnd>();
  if (!screen->Create(this, m_hcurPicker)) {
    // Without the window nothing would end the pick.
    m_bPickerMode = FALSE;
    return;
  }
  SetForegroundWindow();
  BringWindowToTop();
  SetCapture();
  RunPickLoop();
  ReleaseCapture();
  screen->DestroyWindow();
  m_bPickerMode = FALSE;
  if (CWnd* mainWnd = AfxGetMainWnd()) mainWnd->SetForegroundWindow();
}

void CDovoColorDialog::RunPickLoop() {
  // Escape gives this colour back; Enter and the right or middle button keep the one last sampled.
  const COLORREF before = m_NewColor;
  CWinThread* thread = AfxGetThread();
  while (m_bPickerMode) {
    MSG msg;
    while (m_bPickerMode && ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // The quit belongs to the loop outside: it gets it again.
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        m_bPickerMode = FALSE;
        break;
      }
      if (msg.message == WM_KEYDOWN) {
        if (msg.wParam == VK_ESCAPE) SetNewColor(before);
        if (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) m_bPickerMode = FALSE;
        // No key press is passed on, so Enter or Escape ends the pick without also closing the
        // dialog.
        continue;
      }
      if (msg.message == WM_RBUTTONDOWN || msg.message == WM_MBUTTONDOWN) {
        m_bPickerMode = FALSE;
        continue;
      }
      if (!thread->PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
      }
      thread->OnIdle(0);
    }
    // A dispatched click may have cleared the flag; waiting then would hold up the ended pick
    // until another message came.
    if (m_bPickerMode) ::WaitMessage();
  }
}

BOOL CDovoColorDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_bPickerMode) {
    ::SetCursor(m_hcurPicker);
    return TRUE;
  }
  return CDovoDialog::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoColorDialog::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bPickerMode) {
    ClientToScreen(&point);
    // A client DC made for no window covers the whole screen, which is why the point is turned
    // into screen coordinates first.
    CClientDC screen(nullptr);
    SetNewColor(screen.GetPixel(point));
  }
  CDovoDialog::OnMouseMove(nFlags, point);
}

void CDovoColorDialog::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bPickerMode) {
    m_bPickerMode = FALSE;
    UpdateStandardPage(GetRValue(m_NewColor), GetGValue(m_NewColor), GetBValue(m_NewColor));
    UpdateCustomPage(GetRValue(m_NewColor), GetGValue(m_NewColor), GetBValue(m_NewColor));
  }
  CDovoDialog::OnLButtonDown(nFlags, point);
}

void CDovoColorDialog::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  CDovoDialog::OnActivateApp(bActive, dwThreadID);
  m_bPickerMode = FALSE;
}
