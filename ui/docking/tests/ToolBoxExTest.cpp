/*
 * Runs a real tool box with two pages of tools inside a test frame and checks its layout,
 * selection, accessibility, panning and painting. Each page is a window of its own inside the
 * pane, so clicks are sent to a page while the resulting command reaches the frame in the tool
 * box's name. Positions therefore come in page, pane and screen coordinates, and the tests convert
 * between them where a call needs another kind. The fixture builds the pages, adds their images
 * and lays them out before each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoToolBoxPage.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

// Comes back in the low word of the command that a click on a tool posts to the frame.
constexpr UINT kToolBoxId = 0x77;

// The classic look, current for its span, that frames a tool box in red.
class RedFrameLook : public CDovoVisualManager {
 public:
  // The helper runs while the base constructor's argument is evaluated, so the earlier look is
  // destroyed before this one is built.
  RedFrameLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }
  ~RedFrameLook() override { CDovoVisualManager::DestroyInstance(FALSE); }
  void OnDrawToolBoxFrame(CDC* pDC, const CRect& rect) override {
    // Using one colour for both pairs of sides gives a closed, one pixel wide frame just inside
    // the rectangle, which can be counted pixel by pixel.
    pDC->Draw3dRect(rect, RGB(255, 0, 0), RGB(255, 0, 0));
  }

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

// A strip of 16 x 16 images in five colours.
HBITMAP ColourStrip() {
  const COLORREF colours[] = {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200), RGB(200, 160, 0),
                              RGB(120, 40, 160)};
  HDC screen = ::GetDC(nullptr);
  // Made to match the screen, since a bitmap made to match a fresh memory context would be
  // monochrome. The strip is 80 x 16 pixels.
  HBITMAP strip = ::CreateCompatibleBitmap(screen, 16 * 5, 16);
  HDC dc = ::CreateCompatibleDC(screen);
  // The former bitmap is kept so that it can be selected back before the context is deleted, which
  // releases the strip for the caller.
  const HGDIOBJ old = ::SelectObject(dc, strip);
  for (int i = 0; i < 5; ++i) {
    HBRUSH brush = ::CreateSolidBrush(colours[i]);
    // Leaves a white border of two pixels round each colour: for i = 1 the coloured part runs from
    // 18 to 30 inside a cell from 16 to 32.
    const RECT cell = {i * 16 + 2, 2, i * 16 + 14, 14};
    const RECT whole = {i * 16, 0, i * 16 + 16, 16};
    ::FillRect(dc, &whole, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::FillRect(dc, &cell, brush);
    ::DeleteObject(brush);
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  // The caller owns the bitmap and has to delete it, as SetUp does.
  return strip;
}

// Gives each test a frame with a tool box 102 pixels wide and 320 high, holding "Shapes" with five
// tools in icon mode and "Colours" with three in list mode.
class ToolBoxExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(m_toolBox.Create(L"Toolbox", m_frame, CRect(10, 10, 112, 330), FALSE, kToolBoxId,
                                 WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, 0));
    // The result is the new page's index, and line breaks separate the names of its tools.
    ASSERT_EQ(0, m_toolBox.AddToolsPage(L"Shapes", 0, CSize(16, 16), L"Line\nBox\nCircle\nStar\nArrow",
                                        CDovoToolBoxPage::kIconMode));
    ASSERT_EQ(1,
              m_toolBox.AddToolsPage(L"Colours", 0, CSize(16, 16), L"Red\nGreen\nBlue", CDovoToolBoxPage::kListMode));
    for (int page = 0; page < 2; ++page) {
      HBITMAP strip = ColourStrip();
      // Both pages get a strip of five images, so the second has two more than it has tools.
      m_toolBox.GetPage(page)->GetImages().AddImage(strip);
      ::DeleteObject(strip);
    }
    m_toolBox.AdjustLayout();
    Drain();
  }
  void TearDown() override {
    // The tool box goes before its parent frame, and the handle checks cover a SetUp that stopped
    // halfway.
    if (m_toolBox.GetSafeHwnd() != nullptr) m_toolBox.DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The WM_COMMAND messages posted to the frame: their wParam and lParam.
  std::vector<std::pair<WPARAM, LPARAM>> Drain() {
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    MSG msg;
    while (::PeekMessage(&msg, m_frame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
      // Keeps both parameters whole, because the second one tells which window the command came
      // from.
      commands.emplace_back(msg.wParam, msg.lParam);
    }
    return commands;
  }
  // The point is in the client coordinates of the window given, so a tool's rectangle can be used
  // directly with its own page.
  static void Press(CWnd& window, UINT message, CPoint point) {
    window.SendMessage(message, 0, MAKELPARAM(point.x, point.y));
  }

  docktest::DockingTestFrame* m_frame = nullptr;
  CDovoToolBoxEx m_toolBox;
};

TEST_F(ToolBoxExTest, EachPageIsTheWindowOfItsGroupsFirstTaskAndShowsAllItsTools) {
  ASSERT_EQ(2, m_toolBox.GetPageCount());
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  ASSERT_NE(nullptr, shapes);
  EXPECT_EQ(0, m_toolBox.GetPageNumber(shapes));
  EXPECT_EQ(1, m_toolBox.GetPageNumber(m_toolBox.GetPage(1)));
  CRect client;
  shapes->GetClientRect(client);
  // The page is as high as its tools need, so it has no hidden rows of its own and scrolling is
  // left to the pane.
  EXPECT_EQ(shapes->GetRequiredHeight(), client.Height());
  for (int tool = 0; tool < shapes->GetToolCount(); ++tool) {
    const CRect rect = shapes->GetTool(tool)->m_rect;
    EXPECT_FALSE(rect.IsRectEmpty()) << tool;
    EXPECT_LE(rect.bottom, client.bottom) << tool;
  }
}

TEST_F(ToolBoxExTest, ANarrowPagePutsOneToolARowAndCutsNoneOff) {
  // The two zeros are ignored because of SWP_NOMOVE; only the size changes.
  m_toolBox.SetWindowPos(nullptr, 0, 0, 22, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  CRect client;
  shapes->GetClientRect(client);
  // Makes sure that the page really is narrower than one 28 pixel tool, or the checks below would
  // not test the narrow case.
  ASSERT_LT(client.Width(), 28);
  // Five rows of 28 pixels with 4 above and 4 below make 148.
  EXPECT_EQ(5 * 28 + 8, client.Height());
  for (int tool = 0; tool < shapes->GetToolCount(); ++tool) {
    // A tool keeps its full width of 28 even where the page ends sooner. The first runs from 4 to
    // 32, the fifth from 116 to 144.
    EXPECT_EQ(CRect(0, 4 + 28 * tool, 28, 32 + 28 * tool), shapes->GetTool(tool)->m_rect) << tool;
  }
}

TEST_F(ToolBoxExTest, AClickSelectsTellsTheOwnerAndClearsTheOtherPages) {
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  CDovoToolBoxPage* colours = m_toolBox.GetPage(1);
  // Selects a tool on the other page first, so that the click has something to clear. Selecting by
  // call posts no command, which is why a single one is expected later.
  colours->SelectTool(1);
  Press(*shapes, WM_LBUTTONDOWN, shapes->GetTool(2)->m_rect.CenterPoint());
  EXPECT_EQ(2, shapes->GetSelected());
  EXPECT_TRUE(shapes->GetTool(2)->m_bIsSelected);
  EXPECT_EQ(-1, colours->GetSelected());
  const auto commands = Drain();
  // Has to stop the test on failure, since the next lines read the first element.
  ASSERT_EQ(1u, commands.size());
  EXPECT_EQ(MAKEWPARAM(kToolBoxId, 0), commands[0].first);
  // The sender is the tool box and not the page that was clicked, so the frame deals with one
  // control however many pages it has.
  EXPECT_EQ(reinterpret_cast<LPARAM>(m_toolBox.GetSafeHwnd()), commands[0].second);
}

TEST_F(ToolBoxExTest, AClickOnNoToolChangesNothingAndTellsNoOne) {
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  shapes->SelectTool(1);
  CRect client;
  shapes->GetClientRect(client);
  Press(*shapes, WM_LBUTTONDOWN, CPoint(client.right - 2, client.bottom - 2));
  // An index of -1 stands for no tool. The direct call reports that nothing was done, and the
  // earlier selection remains.
  EXPECT_FALSE(shapes->OnClickTool(-1));
  EXPECT_EQ(1, shapes->GetSelected());
  EXPECT_TRUE(Drain().empty());
}

TEST_F(ToolBoxExTest, ARightClickOnNoToolClearsTheSelection) {
  CDovoToolBoxPage* shapes = m_toolBox.GetPage(0);
  shapes->SelectTool(1);
  CRect client;
  shapes->GetClientRect(client);
  CPoint point(client.right - 2, client.bottom - 2);
  // Unlike the mouse button messages, WM_CONTEXTMENU carries screen coordinates.
  shapes->ClientToScreen(&point);
  shapes->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(shapes->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
  EXPECT_EQ(-1, shapes->GetSelected());
  EXPECT_FALSE(shapes->GetTool(1)->m_bIsSelected);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(ToolBoxExTest, AScreenReaderSeesAListOfToolItems) {
  // Also succeeds if COM was already started on this thread; either way the call is balanced by
  // CoUninitialize at the end.
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
  const BOOL support = dovoGlobalData.m_accessibilitySupport;
  // Switched on for the test whatever the machine's setting, and put back at the end because the
  // whole process shares it.
  dovoGlobalData.m_accessibilitySupport = TRUE;
  IAccessible* accessible = nullptr;
  ::AccessibleObjectFromWindow(m_toolBox.GetPage(0)->GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                               reinterpret_cast<void**>(&accessible));
  ASSERT_NE(nullptr, accessible);
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT second{};
  second.vt = VT_I4;
  // Child ids count from 1, as 0 is the object itself, so 2 means the tool at index 1, "Box".
  second.lVal = 2;
  long count = 0;
  EXPECT_EQ(S_OK, accessible->get_accChildCount(&count));
  EXPECT_EQ(5, count);
  VARIANT answer{};
  EXPECT_EQ(S_OK, accessible->get_accRole(self, &answer));
  // 33 is the standard role of a list and 34, expected below, that of a list item.
  EXPECT_EQ(33, answer.lVal);
  EXPECT_EQ(S_OK, accessible->get_accRole(second, &answer));
  EXPECT_EQ(34, answer.lVal);
  // The getters share one signature, so a member pointer lets a single loop check the texts of
  // both the page and a tool.
  struct Text {
    HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*);
    VARIANT child;
    const wchar_t* expected;
  } const texts[] = {
      {&IAccessible::get_accName, self, L"Shapes"},
      {&IAccessible::get_accName, second, L"Box"},
      {&IAccessible::get_accDescription, self, L"Toolbox Page"},
      {&IAccessible::get_accDescription, second, L"Toolbox Item"},
      {&IAccessible::get_accDefaultAction, second, L"Double-click"},
  };
  for (const Text& text : texts) {
    // Each call hands over a new string that the loop must free. Starting from null keeps the
    // comparison and the freeing valid if a call fails.
    BSTR value = nullptr;
    EXPECT_EQ(S_OK, (accessible->*text.get)(text.child, &value));
    EXPECT_STREQ(text.expected, value);
    ::SysFreeString(value);
  }
  // The default action takes the same child id and selects index 1, as a click on that tool would.
  EXPECT_EQ(S_OK, accessible->accDoDefaultAction(second));
  EXPECT_EQ(1, m_toolBox.GetPage(0)->GetSelected());
  accessible->Release();
  dovoGlobalData.m_accessibilitySupport = support;
  ::CoUninitialize();
}

TEST_F(ToolBoxExTest, ThePaneIsAContainerOfItsPagesWindows) {
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
  long count = 0;
  EXPECT_EQ(S_OK, m_toolBox.get_accChildCount(&count));
  EXPECT_EQ(2, count);

  // Child 2 is the second page's own object: a list named after the page.
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = 2;
  IDispatch* page = nullptr;
  ASSERT_EQ(S_OK, m_toolBox.get_accChild(child, &page));
  ASSERT_NE(nullptr, page);
  IAccessible* colours = nullptr;
  ASSERT_TRUE(SUCCEEDED(page->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&colours))));
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  EXPECT_EQ(S_OK, colours->get_accName(self, &name));
  EXPECT_STREQ(L"Colours", name);
  ::SysFreeString(name);
  colours->Release();
  page->Release();
  // The two ids just outside the valid range of 1 to 2.
  for (const long missing : {0L, 3L}) {
    child.lVal = missing;
    // Any pointer that is not null will do, as it is never followed. Finding null afterwards
    // proves that the call cleared it.
    page = reinterpret_cast<IDispatch*>(this);
    EXPECT_EQ(S_FALSE, m_toolBox.get_accChild(child, &page)) << missing;
    EXPECT_EQ(nullptr, page);
  }

  // A point on a tool is the page's window; a point on a caption the pane.
  CPoint onTool = m_toolBox.GetPage(0)->GetTool(0)->m_rect.CenterPoint();
  // The tool's rectangle is relative to its page, so the page converts the point; hit tests expect
  // screen coordinates.
  m_toolBox.GetPage(0)->ClientToScreen(&onTool);
  VARIANT hit{};
  ASSERT_EQ(S_OK, m_toolBox.accHitTest(onTool.x, onTool.y, &hit));
  ASSERT_EQ(VT_DISPATCH, hit.vt);
  ASSERT_NE(nullptr, hit.pdispVal);
  // The hit returned an object with a reference that belongs to the caller.
  hit.pdispVal->Release();
  CPoint onCaption = m_toolBox.GetGroup(0)->m_rect.CenterPoint();
  // A caption belongs to the pane, so this time the pane converts the point.
  m_toolBox.ClientToScreen(&onCaption);
  ASSERT_EQ(S_OK, m_toolBox.accHitTest(onCaption.x, onCaption.y, &hit));
  EXPECT_EQ(VT_I4, hit.vt);
  EXPECT_EQ(CHILDID_SELF, hit.lVal);
  ::CoUninitialize();
}

TEST_F(ToolBoxExTest, APanOverAPageScrollsThePaneByRowsAndThePageLeavesItToThePane) {
  // Twelve more rows make the content higher than the pane, and the next check confirms at least
  // three rows of scrolling.
  ASSERT_EQ(2, m_toolBox.AddToolsPage(L"More", 0, CSize(16, 16),
                                      L"One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine\nTen\nEleven\nTwelve",
                                      CDovoToolBoxPage::kListMode));
  m_toolBox.AdjustLayout();
  const TasksPaneScroll& scroll = m_toolBox.GetScroll();
  ASSERT_GE(scroll.GetMaxPos(), 3);
  const int row = m_toolBox.GetRowHeight();
  ASSERT_GT(row, 0);
  CSize overshoot(0, 0);

  // The page's own row scrolling is the docked toolbox's: here it declines.
  CDovoToolBoxPage* more = m_toolBox.GetPage(2);
  EXPECT_FALSE(more->OnGesturePan(CPoint(10, 100), CPoint(10, 100 - 2 * row), overshoot));
  EXPECT_EQ(0, scroll.m_pos);

  // Dragging up two rows and a bit shows two rows further down.
  EXPECT_TRUE(m_toolBox.OnGesturePan(CPoint(10, 100), CPoint(10, 100 - 2 * row - row / 3), overshoot));
  // With a row of 18 pixels the drag was 36 + 6 = 42 upwards: two whole rows, with the 6 left over
  // too little for a third.
  EXPECT_EQ(2, scroll.m_pos);
  EXPECT_EQ(0, overshoot.cy);
  // A third of a row moves nothing, and the call says so by returning FALSE.
  EXPECT_FALSE(m_toolBox.OnGesturePan(CPoint(10, 100), CPoint(10, 100 + row / 3), overshoot));
  EXPECT_EQ(2, scroll.m_pos);
  // Down past the top stops there; at the top the whole drag overshoots.
  EXPECT_TRUE(m_toolBox.OnGesturePan(CPoint(10, 100), CPoint(10, 100 + 5 * row), overshoot));
  // Five rows were asked for and only two were left. The position stops at 0, and because the pane
  // did move, no overshoot is reported.
  EXPECT_EQ(0, scroll.m_pos);
  EXPECT_EQ(0, overshoot.cy);
  EXPECT_TRUE(m_toolBox.OnGesturePan(CPoint(10, 100), CPoint(10, 100 + row), overshoot));
  EXPECT_EQ(0, scroll.m_pos);
  EXPECT_EQ(row, overshoot.cy);
}

TEST_F(ToolBoxExTest, AOnePixelFrameSurroundsTheToolBox) {
  RedFrameLook look;
  CRect client;
  m_toolBox.GetClientRect(client);
  wintest::MemoryCanvas canvas(client.Size());
  m_toolBox.DoPaint(CDC::FromHandle(canvas.dc()));
  const COLORREF red = RGB(255, 0, 0);
  // The four corners belong to two sides each, so they are subtracted once: a client of 100 x 50
  // would have 300 - 4 = 296 edge pixels.
  const int perimeter = 2 * (client.Width() + client.Height()) - 4;
  EXPECT_EQ(perimeter, canvas.countPixels(red, client));
  CRect inside = client;
  inside.DeflateRect(1, 1);
  // With the full count found above and no red further in, the frame is exactly one pixel thick.
  EXPECT_EQ(0, canvas.countPixels(red, inside));
}

TEST_F(ToolBoxExTest, AToolBoxDocksByItsOwnMode) {
  m_toolBox.SetDockMode(2);
  EXPECT_EQ(2, m_toolBox.GetDockMode());
}

TEST_F(ToolBoxExTest, Screenshot) {
  // One page shows a selected tool and the other a hot one, so the picture covers both states.
  m_toolBox.GetPage(0)->SelectTool(1);
  m_toolBox.GetPage(1)->SetHotTool(2);
  // Paints the pane and its pages at once. The test pumps no messages, so an ordinary invalidation
  // would still be waiting when the screen is copied.
  m_toolBox.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  CRect window;
  m_toolBox.GetWindowRect(window);
  wintest::MemoryCanvas canvas(window.Size());
  // As the screen shows it, pages and all.
  HDC screen = ::GetDC(nullptr);
  ::BitBlt(canvas.dc(), 0, 0, window.Width(), window.Height(), screen, window.left, window.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/toolbox-ex.png"));
}

}  // namespace
