/*
 * Builds the frame and its top dock bar, makes and docks bars, and turns cursor steps into mouse
 * messages. SetUp has to run before anything else, and TearDown takes the windows down from the
 * inside out. In a drag, PressOn sets the shared screen position m_cursor, DragBy moves it on, and
 * Release ends the drag.
 */
#include "ui/docking/tests/DockBarTestSupport.h"

#include "ui/docking/CDovoDockManager.h"

namespace docktest {

namespace {

// Where the mouse takes hold of a bar, in its client area.
const CPoint kHold(5, 5);

}  // namespace

void DockBarTest::SetUp() {
  ASSERT_TRUE(m_seam.installed());
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
  m_frame = new CDovoFrameWnd;
  ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 400)));
  CRect client;
  m_frame->GetClientRect(client);
  // Borders differ between systems, so the outer width is corrected by the error: a client width
  // of 484 in the 500-pixel frame gives 496 and thus 480 inside.
  m_frame->SetWindowPos(nullptr, 0, 0, 500 + kFrameClientWidth - client.Width(), 300, SWP_NOMOVE | SWP_NOZORDER);
  m_dockBar = new CDovoDockBar;
  ASSERT_TRUE(m_dockBar->Create(WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(), m_frame, 0));
}

void DockBarTest::TearDown() {
  // A test that stopped in the middle of a drag may still hold the mouse capture.
  if (::GetCapture() != nullptr) ::ReleaseCapture();
  for (auto& bar : m_bars) {
    if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
  }
  m_bars.clear();
  m_dockBar->DestroyWindow();
  delete m_dockBar;
  m_frame->DestroyWindow();
  AfxDeleteTempMaps();
}

FixedSizeTestBar& DockBarTest::MakeBar(int length, int thickness, int minimumLength) {
  // The vector holds pointers, so references to earlier bars stay valid when it grows.
  m_bars.push_back(std::make_unique<FixedSizeTestBar>(length, thickness, minimumLength));
  FixedSizeTestBar& bar = *m_bars.back();
  EXPECT_TRUE(bar.CreateIn(m_dockBar, 200 + static_cast<UINT>(m_bars.size())));
  return bar;
}

FixedSizeTestBar& DockBarTest::Dock(int length, int thickness, CPoint at, int minimumLength, BOOL exclusive) {
  FixedSizeTestBar& bar = MakeBar(length, thickness, minimumLength);
  // Set before docking, because the choice of the row depends on it.
  bar.SetExclusiveRow(exclusive);
  CRect place(at, CSize(length, thickness));
  m_dockBar->ClientToScreen(place);
  EXPECT_TRUE(bar.DockToBar(m_dockBar, place, DM_RECT));
  return bar;
}

CRect DockBarTest::InDockBar(const CWnd& bar) const {
  CRect rect;
  bar.GetWindowRect(rect);
  m_dockBar->ScreenToClient(rect);
  return rect;
}

int DockBarTest::RowOf(const CDovoBaseControlBar& bar) const {
  const CDovoDockBarRow* row = m_dockBar->FindRowByBar(&bar);
  // A bar that stands in no row gives -1.
  return row == nullptr ? -1 : m_dockBar->GetRowIndex(row);
}

CDovoDockBarRow* DockBarTest::Row(int index) const {
  POSITION position = m_dockBar->m_lstRows.FindIndex(index);
  return position == nullptr ? nullptr : m_dockBar->m_lstRows.GetAt(position);
}

int DockBarTest::DockBarHeight() const {
  CRect window;
  m_dockBar->GetWindowRect(window);
  return window.Height();
}

void DockBarTest::ResizeDockBarTo(int width) {
  CRect rect;
  m_dockBar->GetWindowRect(rect);
  m_frame->ScreenToClient(rect);
  const CRect target(rect.left, rect.top, rect.left + width, rect.bottom);
  m_dockBar->RepositionBars(CRect(0, 0, width, rect.Height()));
  m_dockBar->MoveWindow(target);
}

void DockBarTest::PressOn(CDovoControlBar& bar) {
  m_cursor = kHold;
  bar.ClientToScreen(&m_cursor);
  m_seam.setCursorPos(m_cursor);
  bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kHold.x, kHold.y));
}

void DockBarTest::DragBy(CDovoControlBar& bar, CSize step) {
  m_cursor += step;
  m_seam.setCursorPos(m_cursor);
  CPoint client = m_cursor;
  // Converted anew at each step, because the bar may have moved under the cursor during the last
  // one.
  bar.ScreenToClient(&client);
  bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

void DockBarTest::Release(CDovoControlBar& bar) { bar.SendMessage(WM_LBUTTONUP); }

}  // namespace docktest
