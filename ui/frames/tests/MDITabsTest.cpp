#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoTabToolTipInfo.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// Tabbed children have no system menu; the caption and the frame give them
// a non-client area around the part that must cover the client.
constexpr DWORD kTabbedChild = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME;

// A frame that notes where the tabs' context menu would show.
class MenuNotingFrame : public CDovoMDIFrameWnd {
 public:
  BOOL OnShowMDITabContextMenu(CPoint point, DWORD allowedItems, BOOL tabDrop) override {
    m_menus.push_back({point, allowedItems, tabDrop});
    return TRUE;
  }
  struct Menu {
    CPoint point;
    DWORD allowedItems;
    BOOL tabDrop;
  };
  std::vector<Menu> m_menus;

 protected:
  // Tab tooltips asked of the frame name the tab's label.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_ON_GET_TAB_TOOLTIP) {
      auto* record = reinterpret_cast<CDovoTabToolTipInfo*>(lParam);
      CString label;
      record->m_pTabWnd->GetTabLabel(record->m_nTabIndex, label);
      record->m_strText = label + L": 3 unread";
      return 0;
    }
    return CDovoMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// The texts the tab's tools show with the cursor over the tab, from every
// tooltip control of the thread that holds one (the tab's, its close button's).
std::vector<std::wstring> TabToolTips(CDovoTabWnd& tabWnd, int tab) {
  CRect rect;
  tabWnd.GetTabRect(tab, rect);
  CPoint centre = rect.CenterPoint();
  tabWnd.ClientToScreen(&centre);
  ::SetCursorPos(centre.x, centre.y);
  struct Search {
    HWND owner;
    UINT_PTR id;
    std::vector<std::wstring> texts;
  } search = {tabWnd.GetSafeHwnd(), static_cast<UINT_PTR>(tabWnd.GetTabID(tab)), {}};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* found = reinterpret_cast<Search*>(data);
        wchar_t className[64] = {};
        ::GetClassNameW(window, className, 64);
        if (std::wstring(className) != TOOLTIPS_CLASSW) return TRUE;
        wchar_t text[128] = {};
        TOOLINFOW info = {};
        info.cbSize = sizeof(info);
        info.hwnd = found->owner;
        info.uId = found->id;
        info.lpszText = text;
        if (!::SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return TRUE;
        info.lpszText = text;
        ::SendMessageW(window, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&info));
        found->texts.push_back(text);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.texts;
}

// A library MDI frame with its MDI tabs on, over Wine's own MDI client.
class MDITabsTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDITabsTest");
    m_frame = m_notingFrame = new MenuNotingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    ASSERT_NE(client().m_wndTab.GetSafeHwnd(), nullptr) << "the tab window comes with the client";
    client().EnableMDITabs(TRUE, CDovoMDITabOptions());
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }
  CDovoMainClientAreaWnd& client() { return m_frame->m_wndClientArea; }
  CDovoTabWnd& tabs() { return client().m_wndTab; }
  CDovoMDIChildWnd* Open(const wchar_t* title) {
    auto* child = new CDovoMDIChildWnd;
    EXPECT_TRUE(child->Create(nullptr, title, kTabbedChild, CFrameWnd::rectDefault, m_frame));
    child->MDIActivate();
    client().UpdateTabs(FALSE);
    return child;
  }
  std::vector<HWND> TabWindows() {
    std::vector<HWND> windows;
    for (int i = 0; i < tabs().GetTabsNum(); i++) windows.push_back(tabs().GetTabWnd(i)->GetSafeHwnd());
    return windows;
  }
  CRect ScreenClientRect(HWND window) {
    CRect rect;
    ::GetClientRect(window, rect);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_frame = nullptr;  // deletes itself with its window
  MenuNotingFrame* m_notingFrame = nullptr;
  HWND m_frameHandle = nullptr;
};

TEST_F(MDITabsTest, AHiddenChildLosesItsTabAndGetsOneAtTheEndWhenShownAgain) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CDovoMDIChildWnd* sent = Open(L"Sent");
  CDovoMDIChildWnd* drafts = Open(L"Drafts");
  ASSERT_EQ(TabWindows(), (std::vector<HWND>{inbox->GetSafeHwnd(), sent->GetSafeHwnd(), drafts->GetSafeHwnd()}));

  inbox->ShowWindow(SW_HIDE);
  EXPECT_EQ(TabWindows().size(), 3u) << "the tab goes at the next update";
  client().UpdateTabs(FALSE);
  EXPECT_EQ(TabWindows(), (std::vector<HWND>{sent->GetSafeHwnd(), drafts->GetSafeHwnd()}));

  inbox->ShowWindow(SW_SHOW);
  client().SendMessage(CDovoMainClientAreaWnd::kUpdateTabsMessage);
  EXPECT_EQ(TabWindows(), (std::vector<HWND>{sent->GetSafeHwnd(), drafts->GetSafeHwnd(), inbox->GetSafeHwnd()}));
  EXPECT_EQ(tabs().GetActiveTab(), 2);
}

TEST_F(MDITabsTest, ClosingTheLastChildTakesTheStripAwayAndGivesTheClientTheWholeArea) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CRect frameClient = ScreenClientRect(m_frameHandle);
  CRect clientWindow;
  client().GetWindowRect(clientWindow);
  ASSERT_GT(clientWindow.top, frameClient.top) << "the strip above the client";

  inbox->MDIDestroy();
  wintest::pumpPendingMessages();
  EXPECT_EQ(tabs().GetTabsNum(), 0);
  client().GetWindowRect(clientWindow);
  EXPECT_EQ(clientWindow, frameClient);
}

// The tab follows its child without anyone asking for an update.
TEST_F(MDITabsTest, AChildsNewTitleAndItsActivationReachItsTab) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  Open(L"Sent");
  ASSERT_EQ(tabs().GetActiveTab(), 1);
  inbox->SetWindowText(L"Inbox (3)");
  CString label;
  ASSERT_TRUE(tabs().GetTabLabel(0, label));
  EXPECT_EQ(label, CString(L"Inbox (3)"));
  inbox->MDIActivate();
  EXPECT_EQ(tabs().GetActiveTab(), 0);
}

// A document frame that keeps off the tabs.
class UntabbedChild : public CDovoMDIChildWnd {
 public:
  BOOL IsShownInMDITabs() override { return FALSE; }
};

TEST_F(MDITabsTest, AChildThatKeepsOffTheTabsGetsNoTab) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  auto* notes = new UntabbedChild;
  ASSERT_TRUE(notes->Create(nullptr, L"Notes", kTabbedChild, CFrameWnd::rectDefault, m_frame));
  client().UpdateTabs(FALSE);
  EXPECT_EQ(TabWindows(), std::vector<HWND>{inbox->GetSafeHwnd()});
}

// Ctrl+Tab and Ctrl+Shift+Tab reach the client as WM_MDINEXT.
TEST_F(MDITabsTest, TheNextAndPreviousChildWrapAroundTheTabs) {
  Open(L"Inbox");
  Open(L"Sent");
  Open(L"Drafts");
  const struct {
    const char* step;
    int from;
    LPARAM previous;
    int to;
  } cases[] = {
      {"next from the last", 2, 0, 0},
      {"previous from the first", 0, 1, 2},
      {"next in the middle", 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    ASSERT_TRUE(tabs().SetActiveTab(c.from));
    const HWND current = tabs().GetActiveWnd()->GetSafeHwnd();
    client().SendMessage(WM_MDINEXT, reinterpret_cast<WPARAM>(current), c.previous);
    EXPECT_EQ(tabs().GetActiveTab(), c.to);
  }
}

// Every tabbed child's client area covers the MDI client's, also when
// another child was in place already.
TEST_F(MDITabsTest, EachTabbedChildCoversTheClientAreaExactly) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CDovoMDIChildWnd* sent = Open(L"Sent");
  m_frame->RecalcLayout(TRUE);
  const CRect clientArea = ScreenClientRect(client().GetSafeHwnd());
  for (CWnd* child : {static_cast<CWnd*>(inbox), static_cast<CWnd*>(sent)}) {
    EXPECT_EQ(ScreenClientRect(child->GetSafeHwnd()), clientArea);
  }
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  const wintest::MemoryCanvas shot = wintest::captureWindow(m_frameHandle);
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/mdi-tabs.png"));
  // The first tab's child stays in place, the second's is moved off.
  sent->SetWindowPos(nullptr, 5, 5, 100, 80, SWP_NOZORDER | SWP_NOACTIVATE);
  m_frame->RecalcLayout(TRUE);
  for (CWnd* child : {static_cast<CWnd*>(inbox), static_cast<CWnd*>(sent)}) {
    EXPECT_EQ(ScreenClientRect(child->GetSafeHwnd()), clientArea);
  }
}

// Tab icons are the children's own, one image for each distinct icon;
// without tab icons no tab shows one.
TEST_F(MDITabsTest, TabsShowTheChildrensIconsEachDistinctIconOnce) {
  const HICON letter = ::LoadIcon(nullptr, IDI_APPLICATION);
  const HICON warning = ::LoadIcon(nullptr, IDI_WARNING);
  const struct {
    const wchar_t* title;
    HICON icon;
  } children[] = {{L"Inbox", letter}, {L"Sent", warning}, {L"Drafts", letter}};
  for (const auto& c : children) Open(c.title)->SetIcon(c.icon, FALSE);
  CRect withoutIcon;
  ASSERT_TRUE(tabs().GetTabRect(0, withoutIcon));

  CDovoMDITabOptions withIcons;
  withIcons.m_bTabIcons = TRUE;
  client().EnableMDITabs(TRUE, withIcons);
  CRect withIcon;
  ASSERT_TRUE(tabs().GetTabRect(0, withIcon));
  EXPECT_GE(withIcon.Width(), withoutIcon.Width() + ::GetSystemMetrics(SM_CXSMICON))
      << "the tab makes room for its icon";
  ASSERT_EQ(tabs().GetTabsNum(), 3);
  ASSERT_NE(tabs().GetImageList(), nullptr);
  EXPECT_EQ(tabs().GetImageList()->GetImageCount(), 2);
  EXPECT_NE(tabs().GetTabIcon(0), static_cast<UINT>(-1));
  EXPECT_NE(tabs().GetTabIcon(0), tabs().GetTabIcon(1));
  EXPECT_EQ(tabs().GetTabIcon(0), tabs().GetTabIcon(2)) << "the same icon shares its image";
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(m_frameHandle), TEST_OUTPUT_DIR "/mdi-tab-icons.png"));

  client().EnableMDITabs(TRUE, CDovoMDITabOptions());
  EXPECT_EQ(tabs().GetImageList(), nullptr);
  for (int i = 0; i < tabs().GetTabsNum(); i++) EXPECT_EQ(tabs().GetTabIcon(i), static_cast<UINT>(-1)) << i;
}

// A document frame that names and colours its tab itself.
class LabelledChild : public CDovoMDIChildWnd {
 public:
  CString GetTabLabel() override { return L"Folder: " + CDovoMDIChildWnd::GetTabLabel(); }
  COLORREF GetTabBackColor() override { return m_back; }
  COLORREF GetTabForeColor() override { return RGB(250, 250, 0); }
  COLORREF m_back = RGB(0, 90, 160);
};

TEST_F(MDITabsTest, TheTabsLabelAndColoursAreTheChildsAnswers) {
  auto* child = new LabelledChild;
  ASSERT_TRUE(child->Create(nullptr, L"Inbox", kTabbedChild, CFrameWnd::rectDefault, m_frame));
  client().UpdateTabs(FALSE);
  CString label;
  ASSERT_TRUE(tabs().GetTabLabel(0, label));
  EXPECT_EQ(std::wstring(label.GetString()), L"Folder: Inbox");
  EXPECT_EQ(tabs().GetTabBkColor(0), RGB(0, 90, 160));
  EXPECT_EQ(tabs().GetTabTextColor(0), RGB(250, 250, 0));

  child->m_back = RGB(160, 0, 0);
  child->SetWindowText(L"Sent");
  CString title;
  child->GetWindowText(title);
  EXPECT_EQ(std::wstring(title.GetString()), L"Sent") << "the child keeps its own title";
  ASSERT_TRUE(tabs().GetTabLabel(0, label));
  EXPECT_EQ(std::wstring(label.GetString()), L"Folder: Sent");
  EXPECT_EQ(tabs().GetTabBkColor(0), RGB(160, 0, 0));
}

// Closing the active child activates the one shown before it when the
// application asks for that, else the last tab.
TEST_F(MDITabsTest, ClosingTheActiveChildActivatesThePreviousOneWhenAsked) {
  const struct {
    BOOL previous;
    const wchar_t* activeAfterwards;
  } cases[] = {{TRUE, L"Inbox"}, {FALSE, L"Sent"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.activeAfterwards);
    client().m_bActivatePrevTabOnClose = c.previous;
    client().EnableMDITabs(TRUE, CDovoMDITabOptions());
    CDovoMDIChildWnd* inbox = Open(L"Inbox");
    CDovoMDIChildWnd* sent = Open(L"Sent");
    CDovoMDIChildWnd* drafts = Open(L"Drafts");
    // The user picks Inbox, then Drafts, on the strip.
    for (int tab : {0, 2}) {
      CRect rect;
      ASSERT_TRUE(tabs().GetTabRect(tab, rect));
      const LPARAM point = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
      tabs().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
      tabs().SendMessage(WM_LBUTTONUP, 0, point);
    }
    ASSERT_EQ(m_frame->MDIGetActive(), drafts);
    drafts->MDIDestroy();
    wintest::pumpPendingMessages();
    CString label;
    ASSERT_TRUE(tabs().GetTabLabel(tabs().GetActiveTab(), label));
    EXPECT_EQ(std::wstring(label.GetString()), c.activeAfterwards);
    CMDIChildWnd* active = m_frame->MDIGetActive();
    ASSERT_NE(active, nullptr);
    CString activeTitle;
    active->GetWindowText(activeTitle);
    EXPECT_EQ(std::wstring(activeTitle.GetString()), c.activeAfterwards) << "the MDI client agrees";
    inbox->MDIDestroy();
    sent->MDIDestroy();
  }
}

// A right click on a tab selects it and shows the tabs' menu there; on the
// tab's close button it only selects it, and beside the tabs nothing happens.
TEST_F(MDITabsTest, ARightClickOnATabSelectsItAndOffItsCloseButtonShowsTheMenu) {
  CDovoMDITabOptions options;
  options.m_nTabCloseButtons = 4;
  client().EnableMDITabs(TRUE, options);
  Open(L"Inbox");
  Open(L"Sent");
  Open(L"Drafts");
  CRect first;
  ASSERT_TRUE(tabs().GetTabRect(0, first));
  CRect close;
  BOOL highlighted = FALSE;
  BOOL pressed = FALSE;
  ASSERT_TRUE(tabs().GetTabCloseButton(1, close, highlighted, pressed));
  CRect last;
  ASSERT_TRUE(tabs().GetTabRect(2, last));
  const struct {
    const char* where;
    CPoint point;  // in the tab window
    int activeAfterwards;
    size_t menus;
  } cases[] = {
      {"on a tab", first.CenterPoint(), 0, 1},
      {"on a tab's close button", close.CenterPoint(), 1, 0},
      {"beside the tabs", CPoint(last.right + 5, last.CenterPoint().y), 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    m_notingFrame->m_menus.clear();
    CPoint screen = c.point;
    tabs().ClientToScreen(&screen);
    m_frame->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tabs().GetSafeHwnd()),
                         MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(tabs().GetActiveTab(), c.activeAfterwards);
    ASSERT_EQ(m_notingFrame->m_menus.size(), c.menus);
    if (c.menus == 0) continue;
    EXPECT_EQ(m_notingFrame->m_menus[0].point, screen);
    EXPECT_EQ(m_notingFrame->m_menus[0].allowedItems, client().GetMDITabsContextMenuAllowedItems());
    EXPECT_FALSE(m_notingFrame->m_menus[0].tabDrop);
  }
}

// The tabbed children's frames stick out of the client on every side; under
// the tabs the client offers no scroll bars to reach them, and it does again
// once the tabs are off.
TEST_F(MDITabsTest, TheClientShowsScrollBarsOnlyWithTheTabsOff) {
  Open(L"Inbox");
  Open(L"Sent");
  m_frame->RecalcLayout(TRUE);
  wintest::pumpPendingMessages();
  const DWORD scrollBars = WS_HSCROLL | WS_VSCROLL;
  EXPECT_EQ(client().GetStyle() & scrollBars, 0u);

  client().EnableMDITabs(FALSE, CDovoMDITabOptions());
  wintest::pumpPendingMessages();
  EXPECT_NE(client().GetStyle() & scrollBars, 0u) << "the children reach past the client";

  client().EnableMDITabs(TRUE, CDovoMDITabOptions());
  wintest::pumpPendingMessages();
  EXPECT_EQ(client().GetStyle() & scrollBars, 0u);
}

// With custom tooltips the frame names each tab's tip, under MDI tabs and in
// every tab group; without them the tip is the label.
TEST_F(MDITabsTest, CustomTabTooltipsAreAskedOfTheFrame) {
  Open(L"Inbox");
  Open(L"Sent");
  const struct {
    bool groups;
    BOOL custom;
  } cases[] = {{false, FALSE}, {false, TRUE}, {true, TRUE}, {true, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.groups ? "groups" : "tabs") << " custom " << c.custom);
    CDovoMDITabOptions options;
    options.m_bTabCustomTooltips = c.custom;
    if (c.groups) {
      client().EnableMDITabbedGroups(TRUE, options);
    } else {
      client().EnableMDITabs(TRUE, options);
    }
    m_frame->RecalcLayout(TRUE);
    CDovoTabWnd& tabWnd = c.groups ? *client().GetMDITabGroups().GetHead() : tabs();
    ASSERT_EQ(tabWnd.GetTabsNum(), 2);
    CString label;
    ASSERT_TRUE(tabWnd.GetTabLabel(1, label));
    const std::wstring tip = c.custom ? std::wstring(label.GetString()) + L": 3 unread" : label.GetString();
    const std::vector<std::wstring> tips = TabToolTips(tabWnd, 1);
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << testing::PrintToString(tips);
  }
}

}  // namespace

namespace {

// The buttons the strip shows, left to right.
std::vector<HWND> ShownStripButtons(CDovoTabWnd& tabWnd) {
  std::vector<HWND> shown;
  for (HWND child = ::GetWindow(tabWnd.GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[32] = {};
    ::GetClassNameW(child, className, 32);
    CRect rect;
    ::GetWindowRect(child, rect);
    if (std::wstring(className) == L"Button" && !rect.IsRectEmpty()) shown.push_back(child);
  }
  return shown;
}

// The options reach the MDI tab window whole: the strip's close button and
// the frame round the children's area follow them, and the MDI tab window
// always gets the outline of a top strip and leaves its background to the
// children.
TEST_F(MDITabsTest, TheOptionsGiveTheStripItsCloseButtonAndTheChildrenTheirFrame) {
  Open(L"Inbox");
  Open(L"Sent");
  COLORREF dark, black, highlight, face, darkShadow, light;
  CBrush* faceBrush = nullptr;
  CBrush* blackBrush = nullptr;
  CDovoVisualManager::GetInstance()->GetTabFrameColors(&tabs(), dark, black, highlight, face, darkShadow, light,
                                                       faceBrush, blackBrush);
  ASSERT_NE(dark, face);
  const struct {
    const char* what;
    BOOL closeButton;
    BOOL areaBorder;
    const char* picture;
  } cases[] = {
      {"the defaults", TRUE, TRUE, TEST_OUTPUT_DIR "/mdi-tab-options-default.png"},
      {"no close button, no border", FALSE, FALSE, TEST_OUTPUT_DIR "/mdi-tab-options-plain.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoMDITabOptions options;
    options.m_bTabCloseButton = c.closeButton;
    options.m_bWndAreaBorder = c.areaBorder;
    client().EnableMDITabs(TRUE, options);
    EXPECT_EQ(ShownStripButtons(tabs()).size(), c.closeButton ? 3u : 2u) << "scroll left and right, and close";
    m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    EXPECT_TRUE(wintest::savePng(wintest::captureWindow(m_frameHandle), c.picture));
    const wintest::MemoryCanvas shot = wintest::captureClient(tabs().GetSafeHwnd());
    ASSERT_TRUE(shot.valid());
    CRect area;
    tabs().GetWndArea(area);
    EXPECT_EQ(shot.pixel(0, area.CenterPoint().y), c.areaBorder ? dark : face) << "the frame's left edge";
    CRect strip;
    tabs().GetTabsRect(strip);
    EXPECT_EQ(shot.pixel(0, strip.CenterPoint().y), dark) << "the strip's outline";
  }
  // Without tabs the strip is hidden and the tab window leaves what lies
  // under it unerased.
  CRect client;
  tabs().GetClientRect(client);
  wintest::MemoryCanvas ground(client.Size());
  const COLORREF mark = RGB(1, 2, 3);
  ::SetBkColor(ground.dc(), mark);
  ::ExtTextOutW(ground.dc(), 0, 0, ETO_OPAQUE, client, nullptr, 0, nullptr);
  tabs().RemoveAllTabs();
  EXPECT_TRUE(tabs().SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(ground.dc())));
  EXPECT_EQ(ground.pixel(client.CenterPoint().x, client.CenterPoint().y), mark);
}

}  // namespace
