/*
 * Tests a tool box pane with two pages of tools inside a frame, one in icon mode and a longer one
 * in list mode, of which one shows at a time. Clicks are sent to a page as mouse messages; the
 * choice then arrives as a command posted to the frame, which the tests take off the queue. Other
 * tests cover scrolling by buttons and by pan, context menus, tooltips, accessibility and drawing.
 * Tool rectangles are in page coordinates and change with scrolling, so they are read after the
 * layout a test needs.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoToolBoxPage.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoOutlookSrcrollButton.h"
#include "ui/frames/CDovoOutlookWnd.h"
#include "ui/pickers/CDovoToolBox.h"

namespace {

constexpr UINT kToolBoxId = 0x78;

// A strip of 16 x 16 images in five colours.
HBITMAP ColourStrip() {
  const COLORREF colours[] = {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200), RGB(200, 160, 0),
                              RGB(120, 40, 160)};
  HDC screen = ::GetDC(nullptr);
  // Made to match the screen, not the memory DC: a new memory DC holds a monochrome bitmap, and a
  // strip matching that would lose the colours.
  HBITMAP strip = ::CreateCompatibleBitmap(screen, 16 * 5, 16);
  HDC dc = ::CreateCompatibleDC(screen);
  const HGDIOBJ old = ::SelectObject(dc, strip);
  for (int i = 0; i < 5; ++i) {
    // For i = 1 the cell spans 16 to 32 and its colour 18 to 30: a 12 x 12 square in a white
    // border of 2.
    const RECT whole = {i * 16, 0, i * 16 + 16, 16};
    const RECT cell = {i * 16 + 2, 2, i * 16 + 14, 14};
    ::FillRect(dc, &whole, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HBRUSH brush = ::CreateSolidBrush(colours[i]);
    ::FillRect(dc, &cell, brush);
    ::DeleteObject(brush);
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  return strip;
}

// A tool box whose owner shows menus of its own.
class MenuToolBox : public CDovoToolBox {
 public:
  struct Request {
    CDovoToolBoxPage* page;
    int tool;
  };
  // Notes each request in order and shows no menu, so a test can go on at once and read what was
  // asked.
  BOOL OnShowToolContextMenu(CPoint /*point*/, CDovoToolBoxPage* pPage, int nTool) override {
    m_requests.push_back({pPage, nTool});
    return TRUE;
  }
  std::vector<Request> m_requests;
};

class ToolBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(m_toolBox.Create(L"Toolbox", m_frame, CRect(10, 10, 130, 250), FALSE, kToolBoxId,
                                 WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, 0));
    ASSERT_EQ(0, m_toolBox.AddToolsPage(L"Shapes", 0, CSize(16, 16), L"Line\nBox\nCircle\nStar\nArrow",
                                        CDovoToolBoxPage::kIconMode));
    // Twelve rows are more than the box, 240 high, has room for, which the scroll tests need.
    ASSERT_EQ(1, m_toolBox.AddToolsPage(L"Colours", 0, CSize(16, 16),
                                        L"Red\nGreen\nBlue\nGold\nPlum\nRose\nLime\nNavy\nSand\nTeal\nRust\nMint",
                                        CDovoToolBoxPage::kListMode));
    for (int page = 0; page < 2; ++page) {
      HBITMAP strip = ColourStrip();
      m_toolBox.GetPage(page)->GetImages().AddImage(strip);
      ::DeleteObject(strip);
    }
    Pages()->SetActiveTab(0);
    m_toolBox.AdjustLayout();
    // Drops commands posted during the set-up, so a test counts just its own.
    Drain();
  }
  void TearDown() override {
    // TearDown also runs when an ASSERT stopped SetUp, so either window may not exist yet.
    if (m_toolBox.GetSafeHwnd() != nullptr) m_toolBox.DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  CDovoOutlookWnd* Pages() { return m_toolBox.GetToolBoxBar().GetUnderlyingWindow(); }
  // The commands posted to the frame since the last call, with their windows.
  std::vector<std::pair<WPARAM, LPARAM>> Drain() {
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    MSG msg;
    // Posted commands are removed without being dispatched, so the frame's handlers do not run;
    // commands sent directly do not pass through this queue.
    while (::PeekMessage(&msg, m_frame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
      commands.emplace_back(msg.wParam, msg.lParam);
    }
    return commands;
  }
  void Click(CDovoToolBoxPage& page, int tool) {
    // The tool must be in view: one scrolled above the first row has an empty rectangle and no
    // centre to click.
    const CPoint point = page.GetTool(tool)->m_rect.CenterPoint();
    page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    page.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  // The up and the down scroll buttons, the higher one first.
  std::vector<CWnd*> ScrollButtons() {
    std::vector<CWnd*> buttons;
    for (CWnd* child = Pages()->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      // The bar may have other children, so the type decides; a window without a permanent object
      // gives null and is passed over.
      if (dynamic_cast<CDovoOutlookSrcrollButton*>(CWnd::FromHandlePermanent(child->GetSafeHwnd())) != nullptr) {
        buttons.push_back(child);
      }
    }
    // Sibling order says nothing about position, so the place on the screen decides which button
    // is up.
    std::sort(buttons.begin(), buttons.end(), [](CWnd* a, CWnd* b) {
      CRect ra, rb;
      a->GetWindowRect(ra);
      b->GetWindowRect(rb);
      return ra.top < rb.top;
    });
    return buttons;
  }

  docktest::DockingTestFrame* m_frame = nullptr;
  MenuToolBox m_toolBox;
};

TEST_F(ToolBoxTest, PagesShowOneAtATimeAndAClickTellsTheOwnerWithThePanesId) {
  ASSERT_EQ(2, m_toolBox.GetPageCount());
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  CDovoToolBoxPage* colours = m_toolBox.GetPage(1);
  ASSERT_NE(nullptr, shapes);
  ASSERT_NE(nullptr, colours);
  EXPECT_EQ(nullptr, m_toolBox.GetPage(2));
  EXPECT_EQ(1, m_toolBox.GetPageNumber(colours));
  EXPECT_EQ(0, m_toolBox.GetActivePageNumber());
  EXPECT_TRUE(shapes->IsWindowVisible());
  EXPECT_FALSE(colours->IsWindowVisible());

  Click(*shapes, 2);
  EXPECT_EQ(2, shapes->GetSelected());
  const auto commands = Drain();
  ASSERT_EQ(1u, commands.size());
  // The command carries the tool box's id and window and nothing of the tool, so which one was
  // chosen has to be read from the page.
  EXPECT_EQ(MAKEWPARAM(kToolBoxId, 0), commands[0].first);
  EXPECT_EQ(reinterpret_cast<LPARAM>(m_toolBox.GetSafeHwnd()), commands[0].second);

  // Each page keeps its own choice: only one shows at a time.
  Pages()->SetActiveTab(1);
  EXPECT_EQ(1, m_toolBox.GetActivePageNumber());
  Click(*colours, 0);
  EXPECT_EQ(0, colours->GetSelected());
  EXPECT_EQ(2, shapes->GetSelected());
  EXPECT_EQ(1u, Drain().size());

  long count = 0;
  EXPECT_EQ(S_OK, m_toolBox.get_accChildCount(&count));
  EXPECT_EQ(2, count);
  VARIANT child;
  // Children are numbered from 1: with two pages, 2 is the last page and 3 gives S_FALSE.
  child.vt = VT_I4;
  child.lVal = 2;
  IDispatch* page = nullptr;
  EXPECT_EQ(S_OK, m_toolBox.get_accChild(child, &page));
  ASSERT_NE(nullptr, page);
  page->Release();
  child.lVal = 3;
  EXPECT_EQ(S_FALSE, m_toolBox.get_accChild(child, &page));

  // The window under a point is the open page's: its client object.
  Pages()->SetActiveTab(0);
  CPoint onPage = shapes->GetTool(0)->m_rect.CenterPoint();
  shapes->ClientToScreen(&onPage);
  VARIANT hit;
  ASSERT_EQ(S_OK, m_toolBox.accHitTest(onPage.x, onPage.y, &hit));
  ASSERT_EQ(VT_DISPATCH, hit.vt);
  ASSERT_NE(nullptr, hit.pdispVal);
  hit.pdispVal->Release();
  // And the page's parent is the tool box's window.
  IDispatch* parent = nullptr;
  EXPECT_EQ(S_OK, shapes->get_accParent(&parent));
  ASSERT_NE(nullptr, parent);
  parent->Release();
  CDovoToolBoxPage lone;
  EXPECT_EQ(S_FALSE, lone.get_accParent(&parent));
}

TEST_F(ToolBoxTest, APageThatDoesNotFitScrollsByRowsWithTheBarsButtons) {
  Pages()->SetActiveTab(1);
  CDovoToolBoxPage* colours = m_toolBox.GetPage(1);
  ASSERT_TRUE(Pages()->AreScrollButtonsShown());
  std::vector<CWnd*> buttons = ScrollButtons();
  ASSERT_EQ(2u, buttons.size());
  CWnd* up = buttons[0];
  CWnd* down = buttons[1];
  ASSERT_GT(colours->GetRowsBelow(), 0);
  EXPECT_FALSE(up->IsWindowEnabled());
  EXPECT_TRUE(down->IsWindowEnabled());
  // Tool 1 stands in the second row. After one step down tool 0 is out of view, tool 1 is first
  // and tool 2 takes this top.
  const int firstTop = colours->GetTool(1)->m_rect.top;

  // The down button's click reaches the tool box through its bar.
  Pages()->SendMessage(WM_COMMAND, MAKEWPARAM(down->GetDlgCtrlID(), BN_CLICKED),
                       reinterpret_cast<LPARAM>(down->GetSafeHwnd()));
  EXPECT_EQ(1, colours->GetFirstVisibleRow());
  EXPECT_TRUE(colours->GetTool(0)->m_rect.IsRectEmpty());
  EXPECT_EQ(firstTop, colours->GetTool(2)->m_rect.top);
  EXPECT_TRUE(up->IsWindowEnabled());

  // Up again, and a resize goes back to the first row.
  Pages()->SendMessage(WM_COMMAND, MAKEWPARAM(up->GetDlgCtrlID(), BN_CLICKED),
                       reinterpret_cast<LPARAM>(up->GetSafeHwnd()));
  EXPECT_EQ(0, colours->GetFirstVisibleRow());
  EXPECT_FALSE(up->IsWindowEnabled());
  m_toolBox.ScrollPage(TRUE);
  m_toolBox.ScrollPage(TRUE);
  EXPECT_EQ(2, colours->GetFirstVisibleRow());
  // Only the width changes, from 120 to 122, yet the page starts again from row 0.
  m_toolBox.SetWindowPos(nullptr, 0, 0, 122, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(0, colours->GetFirstVisibleRow());
  EXPECT_FALSE(up->IsWindowEnabled());
}

TEST_F(ToolBoxTest, APanScrollsTheOpenPageRowByRowAndOvershootsAtTheEnd) {
  Pages()->SetActiveTab(1);
  CDovoToolBoxPage* colours = m_toolBox.GetPage(1);
  const int row = colours->GetTool(0)->m_rect.Height();
  CSize overshoot(0, 0);
  // The finger moves up two row heights, so the page goes two rows on and nothing is left over.
  EXPECT_TRUE(colours->OnGesturePan(CPoint(10, 100), CPoint(10, 100 - 2 * row), overshoot));
  EXPECT_EQ(2, colours->GetFirstVisibleRow());
  EXPECT_EQ(0, overshoot.cy);
  // Back up past the first row: the rest is overshoot.
  EXPECT_TRUE(colours->OnGesturePan(CPoint(10, 100), CPoint(10, 100 + 5 * row), overshoot));
  EXPECT_EQ(0, colours->GetFirstVisibleRow());
  // The overshoot is the pan's whole five rows, though two of them brought the page from row 2 to
  // row 0.
  EXPECT_EQ(5 * row, overshoot.cy);
  EXPECT_FALSE(colours->OnGesturePan(CPoint(10, 100), CPoint(10, 100 + row / 2), overshoot));
}

TEST_F(ToolBoxTest, TheOwnersMenuHookHearsOfRightClicksOnToolsAndOnTheBar) {
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  // Another tool is chosen first, so finding tool 1 selected below shows that the right click
  // moved the selection.
  shapes->SelectTool(3);
  CPoint point = shapes->GetTool(1)->m_rect.CenterPoint();
  // WM_CONTEXTMENU carries screen coordinates, unlike the mouse button messages.
  shapes->ClientToScreen(&point);
  shapes->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(shapes->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
  ASSERT_EQ(1u, m_toolBox.m_requests.size());
  EXPECT_EQ(shapes, m_toolBox.m_requests[0].page);
  EXPECT_EQ(1, m_toolBox.m_requests[0].tool);
  EXPECT_EQ(1, shapes->GetSelected());

  CRect bar;
  m_toolBox.GetToolBoxBar().GetWindowRect(bar);
  // Two pixels inside the bar's lower left corner, where no tool lies: the request has a null page
  // and tool -1.
  const CPoint inBar(bar.left + 2, bar.bottom - 2);
  m_toolBox.GetToolBoxBar().SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(inBar.x, inBar.y));
  ASSERT_EQ(2u, m_toolBox.m_requests.size());
  EXPECT_EQ(nullptr, m_toolBox.m_requests[1].page);
  EXPECT_EQ(-1, m_toolBox.m_requests[1].tool);
}

// The tooltip control a page made for itself: a tooltip window of this
// thread whose first tool is on the page.
HWND TipOf(const CWnd& page) {
  // Carries the page in and the answer out through the callback's LPARAM, as a lambda used as a
  // plain function pointer cannot capture.
  struct Search {
    HWND page;
    HWND tip;
  } search = {page.GetSafeHwnd(), nullptr};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* found = reinterpret_cast<Search*>(data);
        WCHAR name[64] = {};
        ::GetClassNameW(window, name, 64);
        if (wcscmp(name, TOOLTIPS_CLASSW) != 0) return TRUE;
        TTTOOLINFOW info = {};
        info.cbSize = sizeof(info);
        if (!::SendMessageW(window, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info)) || info.hwnd != found->page) {
          return TRUE;
        }
        found->tip = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.tip;
}

CRect ToolRectOf(HWND tip, const CWnd& page, UINT toolId) {
  TTTOOLINFOW info = {};
  info.cbSize = sizeof(info);
  info.hwnd = page.GetSafeHwnd();
  info.uId = toolId;
  // A failed lookup gives a rectangle of -1s, so it is not taken for a tool whose rectangle is all
  // zero.
  if (!::SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return CRect(-1, -1, -1, -1);
  return CRect(info.rect);
}

TEST_F(ToolBoxTest, ARebuildOfThePagesTipsGivesANewTipWithEveryToolInPlace) {
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  const HWND before = TipOf(*shapes);
  ASSERT_NE(nullptr, before);

  // Another tooltip type leaves the page's tip alone.
  shapes->SendMessage(DOVO_WM_UPDATETOOLTIPS, 0x01);
  EXPECT_EQ(before, TipOf(*shapes));
  EXPECT_TRUE(::IsWindow(before));

  // This mask reaches the page's tip, so the old tip window is destroyed and a new one made, with
  // each tool registered again under its id.
  shapes->SendMessage(DOVO_WM_UPDATETOOLTIPS, 0xFFFF);
  const HWND after = TipOf(*shapes);
  ASSERT_NE(nullptr, after);
  EXPECT_FALSE(::IsWindow(before));
  EXPECT_EQ(shapes->GetToolCount(), static_cast<int>(::SendMessageW(after, TTM_GETTOOLCOUNT, 0, 0)));
  for (int i = 0; i < shapes->GetToolCount(); ++i) {
    SCOPED_TRACE(i);
    const CDovoToolBoxButton* tool = shapes->GetTool(i);
    EXPECT_EQ(tool->m_rect, ToolRectOf(after, *shapes, static_cast<UINT>(tool->m_nID)));
  }
  // Keeps the loop above from passing on empty rectangles alone.
  EXPECT_FALSE(shapes->GetTool(0)->m_rect.IsRectEmpty());
}

TEST_F(ToolBoxTest, Screenshot) {
  m_toolBox.GetPage(0)->SelectTool(1);
  m_toolBox.GetPage(0)->SetHotTool(3);
  // Paints the box and its children at once, since the copy below reads pixels from the screen;
  // the box has to lie uncovered there.
  m_toolBox.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  CRect window;
  m_toolBox.GetWindowRect(window);
  wintest::MemoryCanvas canvas(window.Size());
  HDC screen = ::GetDC(nullptr);
  ::BitBlt(canvas.dc(), 0, 0, window.Width(), window.Height(), screen, window.left, window.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/toolbox.png"));
  // The open page's tools are on the screen: its green box among them.
  CRect page;
  m_toolBox.GetPage(0)->GetWindowRect(page);
  page.OffsetRect(-window.left, -window.top);
  // One green square of the strip has 12 x 12 = 144 pixels, so 50 leaves a wide margin.
  EXPECT_GT(canvas.countPixels(RGB(40, 160, 40), page), 50);
}

}  // namespace
