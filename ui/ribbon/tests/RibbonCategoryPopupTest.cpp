/*
 * Drives the popup that a minimized ribbon opens for a category, using real windows and pumped
 * messages. The fixture builds a frame with a minimized ribbon; a test then opens a category by a
 * tab click, SetActiveCategory, a context caption or a key tip. The popup is read from the
 * category's tab, and the shown category from the popup's own bar. That category is a copy, so
 * rectangles and states are checked on its elements, found by the same panel and element indexes
 * as in the ribbon. What the copy should carry, such as tooltips, keys or extra buttons, is
 * therefore set before opening. The look is shared by all windows, so tests that replace it put
 * the default back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/tests/RibbonPopupSeams.h"

namespace {

constexpr UINT kPaste = 0xE125;
constexpr UINT kCut = 0xE123;
constexpr UINT kZoom = 0x9201;
// Ties the context category, the call that shows it and the lookup of its caption together; all
// three must use the same value.
constexpr UINT kTableContext = 7;

// A command that counts its double clicks.
class DoubleClickButton : public CDovoRibbonButton {
  // CreateObject needs a default constructor. The class still gets an implicit one, since
  // inherited constructors do not suppress it.
  DECLARE_DYNCREATE(DoubleClickButton)

 public:
  using CDovoRibbonButton::CDovoRibbonButton;
  void OnLButtonDblClk(CPoint /*point*/) override { ++s_clicks; }
  // Static because the double click lands on the popup's copy of the button, an object the test
  // does not create itself. It outlives each test, so it has to be zeroed before counting.
  static inline int s_clicks = 0;
};
IMPLEMENT_DYNCREATE(DoubleClickButton, CDovoRibbonButton)

// Keeps the context menus it is asked for instead of tracking them.
class MenuRecordingRibbon : public CDovoRibbonBar {
 public:
  // The base version is not called, so no menu loop can hold up the SendMessage that led here, and
  // the test can read the request as soon as it returns.
  BOOL OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CDovoBaseRibbonElement* pHit) override {
    m_menus.push_back({pWnd, CPoint(x, y), pHit});
    return TRUE;
  }
  struct Menu {
    CWnd* window;
    CPoint point;
    CDovoBaseRibbonElement* element;
  };
  std::vector<Menu> m_menus;
};

// A shown frame whose ribbon has Home (Clipboard: Paste, Cut) and View
// (Zoom: Zoom), and a context category Design; the ribbon is minimized.
class RibbonCategoryPopupTest : public testing::Test {
 public:
  void SetUp() override { MakeFrame(CRect(40, 40, 640, 480)); }

  // Separate from SetUp so that a test can build the fixture by hand with the frame at another
  // place.
  void MakeFrame(const CRect& place) {
    m_frame = new wintest::RibbonRecordingFrame<CDovoFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, place));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_frame->m_Impl.m_pRibbonBar = &m_ribbon;
    m_home = m_ribbon.AddCategory(L"&Home");
    m_view = m_ribbon.AddCategory(L"Vie&w");
    CDovoRibbonPanel* clipboard = m_home->AddPanel(L"Clipboard");
    clipboard->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
    clipboard->Add(std::make_unique<CDovoRibbonButton>(kCut, L"Cut"));
    m_view->AddPanel(L"Zoom")->Add(std::make_unique<CDovoRibbonButton>(kZoom, L"Zoom"));
    m_design = m_ribbon.AddContextCategory(L"Design", L"Table Tools", kTableContext, 3);
    m_design->AddPanel(L"Styles")->Add(std::make_unique<CDovoRibbonButton>(0x9301, L"Shade"));
    m_ribbon.ShowContextCategories(kTableContext, TRUE);
    // Called on one category, yet it minimizes the whole ribbon, as the next check confirms.
    m_home->ShowElements(FALSE);
    ASSERT_TRUE(m_ribbon.IsMinimized());
    // The baseline for later height checks: a popup must leave BarHeight() at this value, and
    // restoring the ribbon must raise it. It is taken after the context category is shown, so that
    // the tabs are the same in both measurements.
    m_minimizedHeight = BarHeight();
    // The bar gets the frame's width and the height it asks for.
    CRect client;
    m_frame->GetClientRect(client);
    // Tests click at the centres of tab rectangles, so the bar needs its real size before the
    // first of them.
    m_ribbon.MoveWindow(0, 0, client.Width(), m_minimizedHeight);
    wintest::pumpPendingMessages();
  }

  // Closes popups while the ribbon and frame still exist, then destroys the frame, pumping after
  // each step so that posted messages find their windows. The categories can be null if MakeFrame
  // stopped at a failed assertion.
  void TearDown() override {
    for (CDovoRibbonCategory* category : {m_home, m_view, m_design}) {
      if (category != nullptr) category->GetTab().ClosePopupMenu();
    }
    wintest::pumpPendingMessages();
    // The saved handle is tested instead of m_frame, which is a dangling pointer once its window
    // has gone.
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
    DovoResetPopupMenuBarGlobals();
  }

  // The height the bar asks the frame for.
  int BarHeight() { return m_ribbon.CalcFixedLayout(FALSE, TRUE).cy; }

  // A press and release at a point of the window as the message loop brings
  // them: the frame sees each first and may keep it.
  void Click(CWnd& window, CPoint point) {
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
      // The press may already have destroyed the window; the release is then dropped, as no window
      // is left to take it.
      if (!::IsWindow(window.GetSafeHwnd())) return;
      MSG msg{};
      msg.hwnd = window.GetSafeHwnd();
      msg.message = message;
      msg.wParam = message == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
      msg.lParam = MAKELPARAM(point.x, point.y);
      msg.pt = point;
      // lParam holds the point in the window's client coordinates, while pt holds the same point
      // on the screen, as in a message taken from the queue.
      window.ClientToScreen(&msg.pt);
      if (!m_frame->PreTranslateMessage(&msg)) window.SendMessage(message, msg.wParam, msg.lParam);
    }
    wintest::pumpPendingMessages();
  }

  void ClickTab(CDovoRibbonCategory* category) { Click(m_ribbon, category->GetTab().GetRect().CenterPoint()); }

  // Gives null both when the tab has no popup and when its popup is of another type, so tests use
  // it to check for an open popup as well as for none.
  static CDovoRibbonPanelMenu* PopupOf(CDovoRibbonCategory* category) {
    return dynamic_cast<CDovoRibbonPanelMenu*>(category->GetTab().m_pPopupMenu);
  }

  // The popup's copy of the category, laid out in the popup's bar.
  static CDovoRibbonCategory* Shown(CDovoRibbonPanelMenu* popup) { return popup->GetRibbonBar()->GetCategory(); }

  // Declared before the ribbon, so it is constructed first and destroyed after it.
  SandboxedApplication m_application;
  MenuRecordingRibbon m_ribbon;
  wintest::RibbonRecordingFrame<CDovoFrameWnd>* m_frame = nullptr;  // deletes itself with its window
  // Kept apart from m_frame so that TearDown can still ask whether the window exists after the
  // frame object has deleted itself.
  HWND m_window = nullptr;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoRibbonCategory* m_design = nullptr;
  int m_minimizedHeight = 0;
};

TEST_F(RibbonCategoryPopupTest, AClickOnATabOpensACopyOfItsCategoryBelowTheTabsAcrossTheBar) {
  ClickTab(m_view);
  CDovoRibbonPanelMenu* popup = PopupOf(m_view);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(m_view, m_ribbon.GetActiveCategory());
  EXPECT_TRUE(m_view->GetTab().IsPopupShown());
  EXPECT_TRUE(m_ribbon.IsMinimized()) << "the bar stays minimized";
  EXPECT_EQ(m_minimizedHeight, BarHeight());

  CDovoRibbonCategory* shown = Shown(popup);
  ASSERT_NE(nullptr, shown);
  EXPECT_NE(m_view, shown);
  EXPECT_EQ(m_view->GetName(), shown->GetName());
  ASSERT_EQ(1, shown->GetPanelCount());
  // The copy belongs to the popup's bar, but its parent element is the tab of the original
  // category, which links it back to the ribbon.
  EXPECT_EQ(popup->GetRibbonBar(), shown->GetParentMenuBar());
  EXPECT_EQ(&m_view->GetTab(), shown->GetParentMenuElement());

  // The category is laid out in the popup as on a bar that shows it.
  CRect client;
  popup->GetRibbonBar()->GetClientRect(client);
  EXPECT_EQ(client, shown->GetRect());
  EXPECT_FALSE(shown->GetPanel(0)->GetRect().IsRectEmpty());
  EXPECT_FALSE(shown->GetPanel(0)->GetElement(0)->GetRect().IsRectEmpty());

  // Across the bar's client width, from the tab's bottom, one category tall.
  CRect bar;
  m_ribbon.GetClientRect(bar);
  m_ribbon.ClientToScreen(bar);
  // Element rectangles are in the bar's client coordinates, so the tab has to be converted before
  // it is compared with the popup's window rectangle.
  CRect tab = m_view->GetTab().GetRect();
  m_ribbon.ClientToScreen(tab);
  CRect window;
  popup->GetWindowRect(window);
  EXPECT_EQ(bar.left, window.left);
  EXPECT_EQ(tab.bottom, window.top);
  // The size is compared with the client area of the popup's bar, since the popup's window
  // rectangle also takes in its border.
  EXPECT_EQ(CSize(bar.Width(), m_ribbon.GetCategoryHeight()), client.Size());
}

// Whatever had the focus before, the main window has it after.
TEST_F(RibbonCategoryPopupTest,
       ThePopupClosesOnASecondClickOnItsTabOnEscapeAndOnAClickElsewhereGivingTheMainWindowTheFocus) {
  CWinApp* app = AfxGetApp();
  ASSERT_NE(nullptr, app);
  // The frame is the main window for this test only, whatever stops it.
  struct MainWindow {
    CWinApp* app;
    CWnd* previous;
    ~MainWindow() { app->m_pMainWnd = previous; }
  } const restore{app, app->m_pMainWnd};
  app->m_pMainWnd = m_frame;
  // Gives the focus a holder other than the main window, so the last check in each round cannot
  // pass merely because the focus never moved.
  CEdit edit;
  CRect client;
  m_frame->GetClientRect(client);
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, client.bottom - 40, 200, client.bottom - 10), m_frame, 100));
  struct Case {
    const char* name;
    void (*close)(RibbonCategoryPopupTest& test, CDovoRibbonPanelMenu& popup);
  };
  const Case cases[] = {
      {"a second click on the tab", [](RibbonCategoryPopupTest& t, CDovoRibbonPanelMenu&) { t.ClickTab(t.m_home); }},
      {"Escape",
       [](RibbonCategoryPopupTest&, CDovoRibbonPanelMenu& popup) {
         popup.SendMessage(WM_KEYDOWN, VK_ESCAPE);
         wintest::pumpPendingMessages();
       }},
      {"a click on the frame below the bar",
       [](RibbonCategoryPopupTest& t, CDovoRibbonPanelMenu&) {
         CRect frame;
         t.m_frame->GetClientRect(frame);
         // The frame is 600 wide, so its client centre lies just under 300, clear of the edit box
         // that ends at 200. The click therefore lands on the frame itself.
         t.Click(*t.m_frame, CPoint(frame.CenterPoint().x, frame.bottom - 10));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before left the focus on the main window, so it is moved back to the edit box each
    // time.
    edit.SetFocus();
    ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    ClickTab(m_home);
    CDovoRibbonPanelMenu* popup = PopupOf(m_home);
    ASSERT_NE(nullptr, popup);
    // The handle is copied before closing, because the popup object may be gone with its window
    // and must not be asked afterwards.
    const HWND window = popup->GetSafeHwnd();
    c.close(*this, *popup);
    EXPECT_FALSE(::IsWindow(window));
    // For the second click on the tab, this also catches a release that reopens what the press has
    // closed.
    EXPECT_EQ(nullptr, m_home->GetTab().m_pPopupMenu) << "no popup opens again";
    EXPECT_FALSE(m_home->GetTab().IsPopupShown());
    EXPECT_TRUE(m_ribbon.IsMinimized());
    EXPECT_EQ(m_window, ::GetFocus());
  }
}

TEST_F(RibbonCategoryPopupTest, SetActiveCategoryOpensThePopupUnlessForcedToRestoreTheRibbon) {
  EXPECT_TRUE(m_ribbon.SetActiveCategory(m_view));
  CDovoRibbonPanelMenu* popup = PopupOf(m_view);
  ASSERT_NE(nullptr, popup);
  EXPECT_TRUE(m_ribbon.IsMinimized());
  EXPECT_EQ(m_minimizedHeight, BarHeight());
  // The first popup is closed and its messages handled, so the forced call starts from a minimized
  // ribbon with no popup.
  m_view->GetTab().ClosePopupMenu();
  wintest::pumpPendingMessages();

  EXPECT_TRUE(m_ribbon.SetActiveCategory(m_home, TRUE));
  EXPECT_EQ(nullptr, PopupOf(m_home));
  EXPECT_FALSE(m_ribbon.IsMinimized());
  EXPECT_GT(BarHeight(), m_minimizedHeight);
}

TEST_F(RibbonCategoryPopupTest, ACommandClickedInThePopupReachesTheFrameAndClosesIt) {
  ribbontest::PopupSeams seams;
  ClickTab(m_home);
  CDovoRibbonPanelMenu* popup = PopupOf(m_home);
  ASSERT_NE(nullptr, popup);
  const HWND window = popup->GetSafeHwnd();
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  // Index 1 is Cut, because the fixture adds Paste first. The rectangle comes from the popup's
  // copy, in the client coordinates of the popup's bar.
  const CRect cut = Shown(popup)->GetPanel(0)->GetElement(1)->GetRect();
  ASSERT_FALSE(cut.IsRectEmpty());
  // The pointer has come from the tab to the button.
  ribbontest::PopupSeams::s_cursor = cut.CenterPoint();
  // The seam's cursor is a screen point, while the mouse messages below carry the same point in
  // client coordinates.
  bar->ClientToScreen(&ribbontest::PopupSeams::s_cursor);
  bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cut.CenterPoint().x, cut.CenterPoint().y));
  // The release is sent only if the popup outlived the press; sending to a destroyed window would
  // fail.
  if (::IsWindow(window)) bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cut.CenterPoint().x, cut.CenterPoint().y));
  wintest::pumpPendingMessages();
  // Comparing the whole list also catches a command sent twice or one that belongs to another
  // button.
  EXPECT_EQ(std::vector<UINT>{kCut}, m_frame->m_commands);
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_FALSE(m_home->GetTab().IsPopupShown());
}

TEST_F(RibbonCategoryPopupTest, ThePopupsTooltipNamesTheElementUnderTheCursor) {
  ribbontest::PopupSeams seams;
  // Set on the ribbon's own element before the popup opens, so that the copy takes the text over.
  m_home->GetPanel(0)->GetElement(1)->SetToolTipText(L"Cut the selection");
  ClickTab(m_home);
  CDovoRibbonPanelMenu* popup = PopupOf(m_home);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CToolTipCtrl* tip = bar->GetRibbonToolTip();
  ASSERT_NE(nullptr, tip);
  // Puts the cursor at a client point and sends the bar the request a tooltip control makes when
  // it needs its text. The structure starts zeroed, so a handler that supplies nothing gives an
  // empty string here. The answer is copied, as the pointer belongs to the handler.
  auto textAt = [&](CPoint client) {
    ribbontest::PopupSeams::s_cursor = client;
    bar->ClientToScreen(&ribbontest::PopupSeams::s_cursor);
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = tip->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    bar->SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    return std::wstring(info.lpszText != nullptr ? info.lpszText : L"");
  };
  const CRect cut = Shown(popup)->GetPanel(0)->GetElement(1)->GetRect();
  CRect client;
  bar->GetClientRect(client);
  EXPECT_EQ(L"Cut the selection", textAt(cut.CenterPoint()));
  // The popup is as wide as the bar but holds one small panel at the left, so a point 10 pixels
  // from the right edge lies on no element.
  EXPECT_EQ(L"", textAt(CPoint(client.right - 10, cut.CenterPoint().y))) << "nothing under the cursor";
}

TEST_F(RibbonCategoryPopupTest, TheElementUnderADoubleClickGetsIt) {
  m_view->GetPanel(0)->Add(std::make_unique<DoubleClickButton>(0x9202, L"Fit"));
  DoubleClickButton::s_clicks = 0;
  ClickTab(m_view);
  CDovoRibbonPanelMenu* popup = PopupOf(m_view);
  ASSERT_NE(nullptr, popup);
  // Zoom is element 0 of the panel, so the button added above is element 1 of the copy.
  const CPoint fit = Shown(popup)->GetPanel(0)->GetElement(1)->GetRect().CenterPoint();
  popup->GetRibbonBar()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(fit.x, fit.y));
  EXPECT_EQ(1, DoubleClickButton::s_clicks);
}

TEST_F(RibbonCategoryPopupTest, AContextCaptionOnTheMinimizedRibbonOpensItsCategorysPopup) {
  CDovoRibbonContextCaption* caption = m_ribbon.FindContextCaption(kTableContext);
  ASSERT_NE(nullptr, caption);
  // The handler is called directly, without a press or a hit test by the bar, so this checks what
  // the caption does on release.
  caption->OnLButtonUp(caption->GetRect().CenterPoint());
  EXPECT_EQ(m_design, m_ribbon.GetActiveCategory());
  EXPECT_NE(nullptr, PopupOf(m_design));
  EXPECT_TRUE(m_ribbon.IsMinimized());
  EXPECT_EQ(m_minimizedHeight, BarHeight());
}

// The monitor's work area, as the popup is kept inside it.
CRect WorkArea(HWND window) {
  MONITORINFO info{};
  // GetMonitorInfo fails unless the structure's size is filled in beforehand.
  info.cbSize = sizeof(info);
  ::GetMonitorInfo(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

// While key tips show, the popup keeps the bar's width so that they stay over their elements.
TEST(RibbonCategoryPopupPlaceTest, ThePopupKeepsItsSidesInsideTheWorkAreaUnlessKeyTipsShow) {
  struct Case {
    const char* name;
    // The frame's left edge from the work area's left and right edges.
    int fromLeft;
    // Used when negative; at 0 the place is taken from fromLeft instead.
    int fromRight;
    bool keyTips;
  };
  const Case cases[] = {
      {"inside", 40, 0, false},
      {"past the left edge", -150, 0, false},
      {"past the right edge", 0, -300, false},
      {"past the right edge with key tips shown", 0, -300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A frame of its own for each place.
    struct Fixture : RibbonCategoryPopupTest {
      // testing::Test leaves TestBody pure, so a fixture made by hand has to define it. The
      // framework does not run this object: MakeFrame stands in for SetUp, and TearDown is called
      // at the end of the round.
      void TestBody() override {}
    } test;
    const CRect work = WorkArea(nullptr);
    // With fromRight at -300 the frame starts 300 pixels before the work area's right edge, so
    // half of its 600 pixels lie beyond it. With fromLeft at -150 the first 150 pixels lie off the
    // left edge.
    const int left = c.fromRight < 0 ? work.right + c.fromRight : work.left + c.fromLeft;
    test.MakeFrame(CRect(left, work.top + 40, left + 600, work.top + 480));
    // Sets the keyboard state directly without building any key tips. Level 0 is what the ribbon
    // reports once the key tips of its tabs are shown.
    if (c.keyTips) test.m_ribbon.m_nKeyboardNavLevel = 0;
    test.m_ribbon.SetActiveCategory(test.m_home);
    CDovoRibbonPanelMenu* popup = test.PopupOf(test.m_home);
    ASSERT_NE(nullptr, popup);
    CRect bar;
    test.m_ribbon.GetClientRect(bar);
    test.m_ribbon.ClientToScreen(bar);
    CRect window;
    popup->GetWindowRect(window);
    CRect client;
    popup->GetRibbonBar()->GetClientRect(client);
    if (c.keyTips) {
      EXPECT_EQ(bar.Width(), client.Width());
    } else {
      // The popup's border stays on the work area too.
      EXPECT_GE(window.left, work.left);
      EXPECT_LE(window.right, work.right);
      // The expected width is the part of the bar that lies on the work area. For the frame 300
      // pixels before the right edge this is work.right - bar.left, slightly under 300 because the
      // frame's border moves the bar inwards.
      EXPECT_EQ(std::min(bar.right, work.right) - std::max(bar.left, work.left), client.Width());
    }
    // Leaves the keyboard state before TearDown closes the popup.
    test.m_ribbon.m_nKeyboardNavLevel = -1;
    test.TearDown();
  }
}

// The open popup below the minimized bar, as the screen shows them; the
// pictures are for a person to look at.
TEST_F(RibbonCategoryPopupTest, TheOpenPopupBelowTheTabsAsTheScreenShowsIt) {
  struct Look {
    const char* name;
    CRuntimeClass* look;
    // Negative for a look that takes no Office 2007 style; SetStyle is then skipped.
    int style2007;
  };
  const Look looks[] = {
      {"classic", RUNTIME_CLASS(CDovoVisualManager), -1},
      {"office2007-blue", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kBlue},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    // The current look is dropped and the 2007 style cleaned first, so nothing carries over from
    // the round before. A style is chosen before the manager that draws with it is installed.
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
    if (look.style2007 >= 0) CDovoVisualManager2007::SetStyle(look.style2007);
    CDovoVisualManager::SetDefaultManager(look.look);
    // The tabs are laid out again under the new look, because the click below goes by the tab's
    // rectangle.
    m_ribbon.RecalcLayout();
    ClickTab(m_home);
    CDovoRibbonPanelMenu* popup = PopupOf(m_home);
    ASSERT_NE(nullptr, popup);
    wintest::pumpPendingMessages();
    const wintest::MemoryCanvas menu = wintest::captureWindow(popup->GetSafeHwnd());
    const wintest::MemoryCanvas bar = wintest::captureWindow(m_ribbon.GetSafeHwnd());
    ASSERT_TRUE(menu.valid() && bar.valid());

    // The panel's Paste and Cut are drawn: their area is not one colour.
    CRect bars;
    popup->GetRibbonBar()->GetWindowRect(bars);
    CRect frame;
    popup->GetWindowRect(frame);
    // The panel's rectangle counts from the popup's bar, the captured picture from the popup
    // window's corner. If the bar sits 3 pixels in from that corner, a panel at 4 is found at 7 in
    // the picture.
    const CRect panel = Shown(popup)->GetPanel(0)->GetRect() + (bars.TopLeft() - frame.TopLeft());
    // A pixel just inside the panel serves as the background colour. If every pixel of the panel
    // matched it, the count would equal the area and the check below would fail.
    const COLORREF corner = menu.pixel(panel.left + 1, panel.top + 1);
    EXPECT_LT(menu.countPixels(corner, panel), panel.Width() * panel.Height());

    CRect ribbon;
    m_ribbon.GetWindowRect(ribbon);
    // The picture starts at the ribbon's top left corner and reaches the popup's bottom and
    // whichever right edge lies farther out, since the popup can be wider than the bar.
    const CSize size(std::max(ribbon.right, frame.right) - ribbon.left, frame.bottom - ribbon.top);
    // White fills what neither window covers. The popup is copied after the bar because it
    // overlaps the bar from the tabs' bottom down, as on the screen.
    const wintest::MemoryCanvas picture = wintest::renderDrawing(size, [&](HDC dc) {
      ::PatBlt(dc, 0, 0, size.cx, size.cy, WHITENESS);
      ::BitBlt(dc, 0, 0, bar.size().cx, bar.size().cy, bar.dc(), 0, 0, SRCCOPY);
      ::BitBlt(dc, frame.left - ribbon.left, frame.top - ribbon.top, menu.size().cx, menu.size().cy, menu.dc(), 0, 0,
               SRCCOPY);
    });
    EXPECT_TRUE(wintest::savePng(picture, std::string(TEST_OUTPUT_DIR "/ribbon-category-popup-") + look.name + ".png"));
    // Closed before the next round changes the look, so no open popup lives through the switch.
    m_home->GetTab().ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
}

// The popup's bar on the screen: where a point of the shown category lies.
CPoint OnScreen(CDovoRibbonPanelMenu& popup, CPoint client) {
  popup.GetRibbonBar()->ClientToScreen(&client);
  return client;
}

TEST_F(RibbonCategoryPopupTest, AccessibilityToolsSeeTheElementsOfTheShownCategory) {
  ClickTab(m_home);
  CDovoRibbonPanelMenu* popup = PopupOf(m_home);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  std::vector<CDovoBaseRibbonElement*> visible;
  Shown(popup)->GetVisibleElements(visible);
  CDovoBaseRibbonElement* cut = Shown(popup)->GetPanel(0)->GetElement(1);
  const auto at = std::find(visible.begin(), visible.end(), cut);
  ASSERT_NE(visible.end(), at);
  // Accessible child ids start at 1, as 0 means the object itself: an element at index 2 of the
  // visible list has id 3.
  const long cutChild = static_cast<long>(at - visible.begin()) + 1;

  long count = 0;
  ASSERT_EQ(S_OK, bar->get_accChildCount(&count));
  EXPECT_EQ(static_cast<long>(visible.size()), count);

  const CPoint point = OnScreen(*popup, cut->GetRect().CenterPoint());
  VARIANT child;
  ::VariantInit(&child);
  // accHitTest takes screen coordinates and answers with a child id, which is passed on to
  // get_accName below.
  ASSERT_EQ(S_OK, bar->accHitTest(point.x, point.y, &child));
  EXPECT_EQ(VT_I4, child.vt);
  EXPECT_EQ(cutChild, child.lVal);

  // The caller owns the returned string and has to free it.
  BSTR name = nullptr;
  ASSERT_EQ(S_OK, bar->get_accName(child, &name));
  EXPECT_STREQ(L"Cut", name);
  ::SysFreeString(name);
  // The ids run from 1 to count, so count + 1 is the first with no element behind it.
  EXPECT_FALSE(bar->SetAccData(count + 1));
}

TEST_F(RibbonCategoryPopupTest, TheContextMenuIsForTheShownCategorysElementUnderThePointOrWithTheFocus) {
  ClickTab(m_home);
  CDovoRibbonPanelMenu* popup = PopupOf(m_home);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CDovoBaseRibbonElement* paste = Shown(popup)->GetPanel(0)->GetElement(0);
  CDovoBaseRibbonElement* cut = Shown(popup)->GetPanel(0)->GetElement(1);
  // Set on the popup's copy, which is where the menu key case has to find the focused element.
  paste->m_bIsFocused = TRUE;
  const struct {
    const char* name;
    CPoint point;
    CDovoBaseRibbonElement* element;
    CPoint shownAt;
  } cases[] = {
      {"a right click on Cut", OnScreen(*popup, cut->GetRect().CenterPoint()), cut,
       OnScreen(*popup, cut->GetRect().CenterPoint())},
      {"the menu key", CPoint(-1, -1), paste, OnScreen(*popup, paste->GetRect().TopLeft())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_ribbon.m_menus.clear();
    // The message carries screen coordinates. Windows sends (-1, -1) when the menu is asked for
    // from the keyboard, so the place has to come from the focused element, here the top left
    // corner of Paste.
    bar->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar->GetSafeHwnd()), MAKELPARAM(c.point.x, c.point.y));
    ASSERT_EQ(1u, m_ribbon.m_menus.size());
    // The request reaches the ribbon that owns the tab, but names the popup's bar as its window.
    EXPECT_EQ(bar, m_ribbon.m_menus[0].window);
    EXPECT_EQ(c.shownAt, m_ribbon.m_menus[0].point);
    EXPECT_EQ(c.element, m_ribbon.m_menus[0].element);
  }
}

TEST_F(RibbonCategoryPopupTest, TheShownCategorysElementsTakeTheFramesCommandState) {
  ClickTab(m_home);
  CDovoRibbonPanelMenu* popup = PopupOf(m_home);
  ASSERT_NE(nullptr, popup);
  CDovoBaseRibbonElement* cut = Shown(popup)->GetPanel(0)->GetElement(1);
  // Enabled to begin with, so the disabled state checked at the end comes from the update.
  ASSERT_FALSE(cut->IsDisabled());
  // The frame has no handler for Cut: an update that disables such commands disables it.
  popup->GetRibbonBar()->OnUpdateCmdUI(m_frame, TRUE);
  EXPECT_TRUE(cut->IsDisabled());
}

TEST_F(RibbonCategoryPopupTest, OpenedByAKeyTipThePopupShowsTheKeyTipsOfItsElementsUntilItCloses) {
  m_home->GetTab().SetKeys(L"H");
  m_home->GetPanel(0)->GetElement(0)->SetKeys(L"V");
  m_home->GetPanel(0)->GetElement(1)->SetKeys(L"X");
  m_frame->SetFocus();
  m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
  // Level 0 shows the key tips of the tabs, so the H typed next is matched against them and opens
  // Home.
  ASSERT_EQ(0, m_ribbon.GetKeyboardNavLevel());
  ASSERT_TRUE(m_ribbon.ProcessKeyTipKey('H'));
  CDovoRibbonPanelMenu* popup = PopupOf(m_home);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonCategory* shown = Shown(popup);

  // The idle update after the popup opened brings the category's key tips.
  popup->GetRibbonBar()->OnUpdateCmdUI(m_frame, TRUE);
  EXPECT_EQ(shown, m_ribbon.GetKeyTipLevel());
  const std::vector<CDovoBaseRibbonElement*> inPopup = shown->GetElements();
  std::vector<CString> keys;
  for (int index = 0; index < m_ribbon.GetKeyTipCount(); ++index) {
    CDovoBaseRibbonElement* element = m_ribbon.GetKeyTip(index)->GetElement();
    // Pointers are compared with the popup's copies, so a key tip left on the ribbon's own Paste
    // or Cut fails here even though its keys are the same.
    EXPECT_NE(inPopup.end(), std::find(inPopup.begin(), inPopup.end(), element))
        << "a key tip of an element the popup does not show";
    // Elements without keys are passed over; the rest must come in panel order, Paste's V before
    // Cut's X.
    if (!element->GetKeys().IsEmpty()) keys.push_back(element->GetKeys());
  }
  EXPECT_EQ((std::vector<CString>{L"V", L"X"}), keys);

  // The copy the key tips stood on goes with the popup; so do they.
  m_home->GetTab().ClosePopupMenu();
  wintest::pumpPendingMessages();
  EXPECT_EQ(nullptr, m_ribbon.GetKeyTipLevel());
  EXPECT_EQ(0, m_ribbon.GetKeyTipCount());
  // Ends the keyboard mode that ShowKeyTipsForLevel began, which closing the popup alone is not
  // relied on to do.
  m_ribbon.DeactivateKeyboardFocus(FALSE);
}

// Counts the category backgrounds it is asked to draw.
class BackgroundCountingLook : public CDovoVisualManager {
  // SetDefaultManager is given a class rather than an object, so the look must be creatable
  // through its runtime class.
  DECLARE_DYNCREATE(BackgroundCountingLook)

 public:
  void OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect) override {
    ++s_backgrounds;
    CDovoVisualManager::OnDrawRibbonCategoryTabsBackground(pDC, pCategory, rect);
  }
  // Static because the test does not hold the manager object that does the drawing.
  static inline int s_backgrounds = 0;
};
IMPLEMENT_DYNCREATE(BackgroundCountingLook, CDovoVisualManager)

TEST_F(RibbonCategoryPopupTest, ThePopupPaintsTheCategorysBackgroundOnce) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(BackgroundCountingLook));
  ClickTab(m_home);
  CDovoRibbonPanelMenu* popup = PopupOf(m_home);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  // Zeroed once the popup is open, so that drawing done while it opened is not counted.
  BackgroundCountingLook::s_backgrounds = 0;
  {
    // The inner scope releases the device context while the bar's window still exists. DoPaint is
    // called directly, so exactly one paint is measured, whatever paint messages are waiting.
    CClientDC dc(bar);
    bar->DoPaint(&dc);
  }
  EXPECT_EQ(1, BackgroundCountingLook::s_backgrounds);
  // The popup goes before its look is replaced by the default one.
  m_home->GetTab().ClosePopupMenu();
  wintest::pumpPendingMessages();
  CDovoVisualManager::SetDefaultManager(nullptr);
}

}  // namespace
