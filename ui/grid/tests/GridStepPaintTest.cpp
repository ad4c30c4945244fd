/*
 * Checks that the grid's partial painting leaves the same picture as a full repaint. Each case
 * picks a look and either the plain grid or the report control, fills it with rows and brings it
 * to a painted, focused state. Steps then performs an action, captures the window, forces a
 * complete repaint, captures again and compares the two pictures pixel by pixel. One test scrolls
 * and moves the selection; the other damages chosen parts of the window and has only those
 * repainted.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

const int kRows = 2000;
const int kColumns = 4;

// Runs until the queue is empty. WM_PAINT is delivered only when nothing else waits, so pending
// painting is finished when this returns.
void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// The first pixel where two pictures differ, as "x,y"; empty when they are
// the same.
std::string FirstDifference(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  // A failed capture gives a text too, since an empty result would count as equal pictures.
  if (!a.valid() || !b.valid()) return "no picture";
  if (a.size().cx != b.size().cx || a.size().cy != b.size().cy) return "sizes differ";
  const std::uint32_t* left = a.bits();
  const std::uint32_t* right = b.bits();
  for (int y = 0; y < a.size().cy; ++y) {
    for (int x = 0; x < a.size().cx; ++x) {
      const int at = y * a.size().cx + x;
      if (left[at] != right[at]) return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return std::string();
}

struct StepPaintCase {
  const char* name;
  CRuntimeClass* look;
  bool report;
};

// Texts wider than some cells, columns wider together than the window, a
// row header and the group-by box: every strip that a step
// leaves alone, and cells past the window's edge.
class GridStepPaintTest : public ::testing::TestWithParam<StepPaintCase> {
 protected:
  // The look is set before the grid exists, so the grid is created and first painted under it.
  void SetUp() override {
    CDovoVisualManager::SetDefaultManager(GetParam().look);
    ASSERT_NE(m_host.handle(), nullptr);
    m_grid = GetParam().report ? new CDovoReportCtrl : new CDovoGridCtrl;
    ASSERT_TRUE(m_grid->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 260), CWnd::FromHandle(m_host.handle()), 7));
    // The widths add up to 440 in a grid 400 wide, which leaves something to scroll sideways.
    const int widths[kColumns] = {60, 150, 90, 140};
    for (int column = 0; column < kColumns; ++column) m_grid->InsertColumn(column, L"column", widths[column]);
    m_grid->EnableRowHeader(TRUE);
    m_grid->EnableGroupByBox(TRUE);
    for (int i = 0; i < kRows; ++i) {
      CDovoGridRow* row = m_grid->CreateRow(kColumns);
      row->GetItem(0)->SetValue(COleVariant(static_cast<long>(i), VT_I4), FALSE);
      CString text;
      text.Format(L"Sender %d <sender%d@example.com>", i % 97, i % 97);
      row->GetItem(1)->SetValue(COleVariant(text), FALSE);
      text.Format(L"message %d", i);
      row->GetItem(2)->SetValue(COleVariant(text), FALSE);
      row->GetItem(3)->SetValue(COleVariant(L"2014-12-30 08:00"), FALSE);
      m_grid->AddRow(row, FALSE);
    }
    m_grid->AdjustLayout();
    Pump();
    m_grid->SetFocus();
    // Selection starts at row 0, column 0 with the focus on the grid, so the key steps begin from
    // a known cell. The Pump after it finishes painting before the first step is measured.
    m_grid->SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
    Pump();
  }
  // Runs even when an assertion in SetUp failed, hence the null check. The grid goes before the
  // visual manager it paints with is reset and destroyed.
  void TearDown() override {
    if (m_grid != nullptr) {
      m_grid->DestroyWindow();
      delete m_grid;
    }
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager::DestroyInstance();
    // CWnd::FromHandle made a temporary object for the host window; MFC normally frees those when
    // its message loop is idle, and no such loop runs here.
    AfxDeleteTempMaps();
  }

  void Key(UINT key) { m_grid->SendMessage(WM_KEYDOWN, key, 0); }
  void Scroll(UINT message, UINT code) {
    CScrollBar* bar = m_grid->GetScrollBarCtrl(message == WM_VSCROLL ? SB_VERT : SB_HORZ);
    // As with messages from a scroll bar control, LPARAM carries the bar's handle; for a window's
    // own built-in bar it would be 0.
    m_grid->SendMessage(message, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(bar->GetSafeHwnd()));
  }
  void Wheel(short delta) {
    CPoint at(150, 120);
    // WM_MOUSEWHEEL carries screen coordinates, unlike most mouse messages. The signed delta
    // travels in the high word, -120 as 0xFF88.
    m_grid->ClientToScreen(&at);
    m_grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(at.x, at.y));
  }
  // What the window shows after each step is what it paints afresh.
  void Steps(const std::string& name, int times, const std::function<void()>& step) {
    for (int i = 0; i < times; ++i) {
      SCOPED_TRACE(name + " #" + std::to_string(i + 1));
      step();
      Pump();
      // This capture must come before the forced repaint, which would cover whatever the step left
      // stale. That repaint also gives the next step a correct picture to start from, so one
      // mismatch does not carry over.
      const wintest::MemoryCanvas shown = wintest::captureClient(m_grid->GetSafeHwnd());
      m_grid->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      const wintest::MemoryCanvas fresh = wintest::captureClient(m_grid->GetSafeHwnd());
      const std::string difference = FirstDifference(shown, fresh);
      EXPECT_TRUE(difference.empty()) << "first stale pixel at " << difference;
    }
  }

  wintest::TestWindow m_host{SIZE{420, 280}};
  CDovoGridCtrl* m_grid = nullptr;
};

// The steps build on each other's scroll position and selection, so their order matters. Up is
// pressed 22 times after 20 presses of Down, which also asks for rows above the first.
TEST_P(GridStepPaintTest, AfterEachStepTheWindowShowsWhatAFullRepaintDraws) {
  Steps("line down", 6, [this] { Scroll(WM_VSCROLL, SB_LINEDOWN); });
  Steps("line up", 3, [this] { Scroll(WM_VSCROLL, SB_LINEUP); });
  Steps("page down", 3, [this] { Scroll(WM_VSCROLL, SB_PAGEDOWN); });
  Steps("wheel notch down", 3, [this] { Wheel(-120); });
  Steps("wheel notch up", 2, [this] { Wheel(120); });
  Steps("Down", 20, [this] { Key(VK_DOWN); });
  Steps("Up", 22, [this] { Key(VK_UP); });
  Steps("Page Down", 3, [this] { Key(VK_NEXT); });
  Steps("Page Up", 2, [this] { Key(VK_PRIOR); });
  // SB_LINEDOWN has the same value as SB_LINERIGHT, and SB_LINEUP the same as SB_LINELEFT, so
  // these codes serve the horizontal bar too.
  Steps("line right", 4, [this] { Scroll(WM_HSCROLL, SB_LINEDOWN); });
  Steps("Down, scrolled right", 12, [this] { Key(VK_DOWN); });
  Steps("line left", 2, [this] { Scroll(WM_HSCROLL, SB_LINEUP); });
  int row = kRows;
  Steps("a row near the end selected", 3, [this, &row] {
    // Subtracting first keeps the ids valid, as 2000 itself is past the end: the rows are 1993,
    // 1986 and 1979.
    row -= 7;
    m_grid->SetCurSel(CDovoGridItemID(row, 0), SelectionClear | SelectionItem);
    m_grid->EnsureVisible(m_grid->GetRow(row));
  });
  Steps("End", 1, [this] { Key(VK_END); });
  Steps("Home", 1, [this] { Key(VK_HOME); });
}

// Another window dragged off the grid leaves a part of it to paint alone:
// scribbled over on screen and then invalidated, each part comes back as a
// full repaint draws it, whichever strips it touches.
TEST_P(GridStepPaintTest, APartUncoveredAloneIsDrawnAsAFullRepaintDrawsIt) {
  Steps("a few rows down", 1, [this] { Scroll(WM_VSCROLL, SB_PAGEDOWN); });
  const CRect header = m_grid->GetHeaderRect();
  const CRect list = m_grid->GetListRect();
  const CRect rowHeader = m_grid->GetRowHeaderRect();
  const CRect corner = m_grid->GetSelectAllRect();
  const int box = m_grid->GetGroupByBoxHeight();
  // An empty strip would make its parts empty as well, and their comparisons would pass without
  // testing anything.
  ASSERT_FALSE(header.IsRectEmpty());
  ASSERT_FALSE(rowHeader.IsRectEmpty());
  ASSERT_GT(box, 0);
  // The parts include strips one pixel high and one that crosses from the header into the list,
  // where a paint routine that skips untouched strips has to get its edges right.
  const struct {
    const char* name;
    CRect part;
  } parts[] = {
      {"the header's first item", CRect(header.left, header.top, header.left + 20, header.bottom)},
      {"the header past its last column", CRect(header.right - 30, header.top, header.right, header.bottom)},
      {"the header's bottom line", CRect(header.left, header.bottom - 1, header.right, header.bottom)},
      {"the first row's top line", CRect(list.left, list.top, list.right, list.top + 1)},
      {"across the header and the first row",
       CRect(header.left + 40, header.bottom - 3, header.left + 90, list.top + 3)},
      {"the group-by box", CRect(20, 2, 120, box - 2)},
      {"the group-by box's bottom line", CRect(0, box - 1, 200, box)},
      {"the select-all corner", corner},
      {"the row header", CRect(rowHeader.left, rowHeader.top + 30, rowHeader.right, rowHeader.top + 60)},
      {"cells at the list's right edge", CRect(list.right - 25, list.top + 40, list.right, list.top + 80)},
  };
  for (const auto& p : parts) {
    Steps(p.name, 1, [this, &p] {
      CClientDC screen(m_grid);
      // Magenta is drawn straight to the screen, outside WM_PAINT, so it stays wherever the
      // repaint misses a pixel. Invalidating with FALSE asks for no background erase: the painting
      // itself has to cover it.
      screen.FillSolidRect(p.part, RGB(255, 0, 255));
      m_grid->InvalidateRect(p.part, FALSE);
      m_grid->UpdateWindow();
    });
  }
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
const StepPaintCase kCases[] = {
    {"classic_grid", RUNTIME_CLASS(CDovoVisualManager), false},
    {"classic_report", RUNTIME_CLASS(CDovoVisualManager), true},
    {"officexp_grid", RUNTIME_CLASS(CDovoVisualManagerXP), false},
    {"office2003_report", RUNTIME_CLASS(CDovoVisualManager2003), true},
};

INSTANTIATE_TEST_SUITE_P(Looks, GridStepPaintTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepPaintCase>& info) { return info.param.name; });

}  // namespace
