/*
 * Compares the area a grid repaints on losing the focus with the area its visible selected rows
 * cover. The test selects a range longer than the window, scrolls into it and adds up the clipped
 * row rectangles, then lets PaintRecorder collect the update regions that WM_KILLFOCUS brings
 * about. The two regions must be equal, so repainting too much fails as well as repainting too
 * little.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// The region every paint of the window was asked for, from its start.
class PaintRecorder {
 public:
  // The property has to be in place before the procedure is swapped, because Procedure finds its
  // recorder through it. The destructor undoes both in the opposite order.
  explicit PaintRecorder(HWND window) : m_window(window), m_painted(::CreateRectRgn(0, 0, 0, 0)) {
    ::SetPropW(window, L"PaintRecorder", this);
    m_previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintRecorder::Procedure)));
  }
  ~PaintRecorder() {
    ::SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
    ::RemovePropW(m_window, L"PaintRecorder");
    ::DeleteObject(m_painted);
  }
  // A copy would restore the procedure and delete the region a second time.
  PaintRecorder(const PaintRecorder&) = delete;
  PaintRecorder& operator=(const PaintRecorder&) = delete;
  HRGN Painted() const { return m_painted; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<PaintRecorder*>(::GetPropW(window, L"PaintRecorder"));
    if (message == WM_PAINT) {
      // GetUpdateRgn needs an existing region to fill. It is called before the previous procedure
      // runs, because painting validates the window and empties its update region.
      HRGN update = ::CreateRectRgn(0, 0, 0, 0);
      if (::GetUpdateRgn(window, update, FALSE) != ERROR)
        ::CombineRgn(self->m_painted, self->m_painted, update, RGN_OR);
      ::DeleteObject(update);
    }
    return ::CallWindowProcW(self->m_previous, window, message, wParam, lParam);
  }

  HWND m_window;
  HRGN m_painted;
  WNDPROC m_previous = nullptr;
};

// A selected row's look follows the focus: losing it repaints every
// selected row in the window, the rows under the header and the one cut by
// the bottom edge among them, in a plain and in a sorted list.
TEST(GridFocusRepaintTest, LosingTheFocusRepaintsTheSelectedRowsInTheWindow) {
  for (const bool sorted : {false, true}) {
    SCOPED_TRACE(sorted ? "sorted" : "plain");
    wintest::TestWindow host(SIZE{300, 200});
    ASSERT_NE(host.handle(), nullptr);
    CDovoGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 190), CWnd::FromHandle(host.handle()), 1));
    grid.InsertColumn(0, L"column", 200);
    const int kRows = 60;
    for (int i = 0; i < kRows; ++i) {
      CDovoGridRow* row = grid.CreateRow(1);
      CString text;
      // The sorted list is filled backwards, from "row 59" to "row 00", so Sort has to move the
      // rows.
      text.Format(L"row %02d", sorted ? kRows - 1 - i : i);
      row->GetItem(0)->SetValue(COleVariant(text), FALSE);
      grid.AddRow(row);
    }
    if (sorted) grid.Sort(0);
    Pump();
    grid.SetCurSel(CDovoGridItemID(3, 0), SelectionClear | SelectionItem);
    grid.SetCurSel(CDovoGridItemID(40, 0), SelectionExtendLast | SelectionItem);
    CWnd* bar = grid.GetScrollBarCtrl(SB_VERT);
    for (int i = 0; i < 10; ++i) {
      grid.SendMessage(WM_VSCROLL, SB_LINEDOWN,
                       reinterpret_cast<LPARAM>(bar != nullptr ? bar->GetSafeHwnd() : nullptr));
    }
    // Finishes the paints still due from selecting and scrolling, or the recorder would count
    // them.
    Pump();
    grid.UpdateWindow();

    CRect client;
    grid.GetClientRect(&client);
    HRGN expected = ::CreateRectRgn(0, 0, 0, 0);
    int shown = 0;
    for (int i = 0; i < grid.GetDisplayedRowCount(); ++i) {
      CDovoGridRow* row = grid.GetRow(i);
      CRect rect = row->GetRect();
      // IntersectRect also cuts rect down to the client area, so a row at the bottom edge adds
      // just its visible part.
      if (!row->IsSelected() || !rect.IntersectRect(rect, client)) continue;
      HRGN band = ::CreateRectRgnIndirect(&rect);
      ::CombineRgn(expected, expected, band, RGN_OR);
      ::DeleteObject(band);
      ++shown;
    }
    ASSERT_GT(shown, 5);
    // The first selected rows lie above the window, the last below it.
    ASSERT_LT(grid.GetRow(3)->GetRect().bottom, client.top);
    ASSERT_GT(grid.GetRow(40)->GetRect().top, client.bottom);
    {
      // The block ends the recorder while the window still exists, as its destructor has to put
      // the window procedure back.
      PaintRecorder recorder(grid.GetSafeHwnd());
      grid.SendMessage(WM_KILLFOCUS, 0, 0);
      grid.UpdateWindow();
      EXPECT_TRUE(::EqualRgn(recorder.Painted(), expected));
    }
    ::DeleteObject(expected);
    grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
}

}  // namespace
