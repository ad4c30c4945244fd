/*
 * Builds the windows that docking tests work in, a frame around a dock bar around a control bar,
 * and sends the bar mouse messages at a cursor position that the test sets. SetUp makes the frame
 * and the dock bar, CreateBar then makes and docks the bar, and TearDown destroys them from the
 * inside out. PressAt stores the screen point that MoveCursorBy moves on from, so a press comes
 * before a move.
 */
#include <gtest/gtest.h>

#include "ui/bars/tests/ControlBarTestSupport.h"

namespace bartest {

void DockedBarTest::SetUp() {
  m_dockBar = std::make_unique<CDovoDockBar>();
  m_bar = std::make_unique<SizedBar>();
  ASSERT_TRUE(m_seam.installed());
  m_frame = new CDovoFrameWnd;
  ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 400)));
  CRect client;
  m_frame->GetClientRect(client);
  ASSERT_TRUE(m_dockBar->Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, client.Width(), 0),
                                m_frame, 300));
  m_dockBar->SetBarAlignment(CBRS_ALIGN_TOP);
  m_dockBar->AddRow(nullptr, kRowHeight);
}

void DockedBarTest::TearDown() {
  if (::GetCapture() != nullptr) ::ReleaseCapture();
  // A frame the bar floats in goes with its window, and the bar with it.
  if (CDovoMiniFrameWnd* miniFrame = BarMiniFrame()) {
    // Back under the dock bar, the bar's window survives the destruction of the mini frame and can
    // be destroyed in its turn below.
    m_bar->SetParent(m_dockBar.get());
    miniFrame->DestroyWindow();
  }
  m_bar->DestroyWindow();
  m_dockBar->DestroyWindow();
  if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
  m_bar.reset();
  m_dockBar.reset();
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
  AfxDeleteTempMaps();
}

void DockedBarTest::CreateBar(DWORD behaviour, const CRect& rect) {
  ASSERT_TRUE(m_bar->Create(nullptr, WS_CHILD | WS_VISIBLE, rect, m_dockBar.get(), 201, behaviour));
  m_bar->SetWindowText(L"Bar");
  m_bar->EnableDocking(CBRS_ALIGN_ANY);
  CRect place = kBarPlace;
  m_dockBar->ClientToScreen(place);
  ASSERT_TRUE(m_bar->DockToBar(m_dockBar.get(), place, DM_RECT));
}

void DockedBarTest::PressAt(CWnd& window, CPoint client, UINT message) {
  m_cursor = client;
  window.ClientToScreen(&m_cursor);
  m_seam.setCursorPos(m_cursor);
  window.SendMessage(message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

void DockedBarTest::MoveCursorBy(CWnd& window, CSize offset) {
  m_cursor += offset;
  m_seam.setCursorPos(m_cursor);
  // The client point is worked out anew from the screen point each time, because the window itself
  // may have moved since the last message.
  CPoint client = m_cursor;
  window.ScreenToClient(&client);
  window.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

CRect DockedBarTest::ScreenRect(const CWnd& window) const {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

}  // namespace bartest
