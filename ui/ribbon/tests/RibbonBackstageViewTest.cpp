#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

// A plain child window, shown or not.
class ChildWindow : public CWnd {
 public:
  BOOL Create(CWnd* parent, BOOL visible) {
    const DWORD style = WS_CHILD | (visible ? WS_VISIBLE : 0);
    return CWnd::Create(AfxRegisterWndClass(0), L"", style, CRect(0, 300, 50, 350), parent, 0);
  }
};

BOOL IsShown(const CWnd& window) { return (window.GetStyle() & WS_VISIBLE) != 0; }

// A page that needs a fixed room beside the commands.
class FixedPage : public CDovoRibbonBackstageViewItemForm {
 public:
  explicit FixedPage(int width) : CDovoRibbonBackstageViewItemForm(0, nullptr), m_width(width) {}
  CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(m_width, 300); }

 private:
  int m_width;
};

// A page's dialog from a template made in memory. Its template ID carries
// the size in dialog units: the width in the low word, the height in the high.
class TemplatePage : public CDovoDialog {
  DECLARE_DYNCREATE(TemplatePage)

 public:
  static UINT TemplateOfSize(int width, int height) { return MAKELONG(width, height); }
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd) override {
    const LONG width = LOWORD(nIDTemplate);
    const LONG height = HIWORD(nIDTemplate);
    wintest::DialogTemplate dialog(WS_CHILD, 0, RECT{0, 0, width, height});
    dialog.AddControl(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{10, 10, 90, 24}, 1, wintest::DialogTemplate::kButton,
                      L"Print");
    dialog.AddControl(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{10, height - 24, width - 10, height - 10}, 2,
                      wintest::DialogTemplate::kEdit, L"The page's last line");
    return CreateIndirect(dialog.get(), pParentWnd);
  }
};
IMPLEMENT_DYNCREATE(TemplatePage, CDovoDialog)

// A page of another kind, for the ribbon to ask for.
class OtherPage : public TemplatePage {
  DECLARE_DYNCREATE(OtherPage)
};
IMPLEMENT_DYNCREATE(OtherPage, TemplatePage)

// A shown frame with a ribbon whose application button opens the backstage
// view of one command, and windows of the frame beside the ribbon.
class RibbonBackstageViewTest : public testing::Test {
 protected:
  void SetUp() override {
    m_recordingFrame = new wintest::RibbonRecordingFrame<wintest::CommandOfferingFrame<CFrameWnd>>;
    m_frame = m_recordingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Backstage", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_ribbon.AddCategory(L"Home");
    m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
    m_ribbon.SetBackstageMode(TRUE);
    m_panel = m_ribbon.AddBackstageCategory(L"File");
    m_panel->Insert(std::make_unique<CDovoRibbonButton>(0x9001, L"Save"), -1);
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }
  // A view command whose page is a dialog of the size, in dialog units.
  CDovoRibbonBackstageViewItemForm* AddPage(int width, int height,
                                            CRuntimeClass* pageClass = RUNTIME_CLASS(TemplatePage),
                                            LPCTSTR text = L"Print", UINT id = 0x9003) {
    auto command = std::make_unique<CDovoRibbonButton>(id, text);
    command->SetCommandButtonMode();
    auto page =
        std::make_unique<CDovoRibbonBackstageViewItemForm>(TemplatePage::TemplateOfSize(width, height), pageClass);
    CDovoRibbonBackstageViewItemForm* added = page.get();
    command->AddSubItem(std::move(page));
    m_panel->Insert(std::move(command), -1);
    return added;
  }
  CDovoRibbonBackstageView* OpenView() { return m_mainButton.ShowMainMenu() ? ShownView() : nullptr; }
  CDovoRibbonBackstageView* ShownView() {
    for (CWnd* child = m_frame->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      if (auto* view = dynamic_cast<CDovoRibbonBackstageView*>(CWnd::FromHandlePermanent(child->GetSafeHwnd()))) {
        return view;
      }
    }
    return nullptr;
  }

  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonMainButton m_mainButton{&m_ribbon};
  CDovoRibbonBackstageViewPanel* m_panel = nullptr;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  wintest::RibbonRecordingFrame<wintest::CommandOfferingFrame<CFrameWnd>>* m_recordingFrame =
      nullptr;  // m_frame, hearing its commands
  HWND m_window = nullptr;
};

TEST_F(RibbonBackstageViewTest, OnlyTheWindowsTheViewHidComeBack) {
  ChildWindow shown;
  ChildWindow alreadyHidden;
  ChildWindow destroyed;
  ChildWindow movedAway;
  ASSERT_TRUE(shown.Create(m_frame, TRUE));
  ASSERT_TRUE(alreadyHidden.Create(m_frame, FALSE));
  ASSERT_TRUE(destroyed.Create(m_frame, TRUE));
  ASSERT_TRUE(movedAway.Create(m_frame, TRUE));
  CFrameWnd* elsewhere = new CFrameWnd;
  ASSERT_TRUE(elsewhere->Create(nullptr, L"Elsewhere", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200)));

  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  EXPECT_FALSE(IsShown(shown)) << "the view covers the frame's windows";
  EXPECT_FALSE(IsShown(movedAway));
  EXPECT_TRUE(IsShown(m_ribbon)) << "the ribbon holds the tabs that close the view";
  EXPECT_TRUE(IsShown(*view));
  destroyed.DestroyWindow();
  movedAway.SetParent(elsewhere);

  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
  EXPECT_TRUE(IsShown(shown));
  EXPECT_FALSE(IsShown(alreadyHidden)) << "hidden before, hidden after";
  EXPECT_FALSE(IsShown(movedAway)) << "no longer the frame's";
  EXPECT_FALSE(m_ribbon.IsBackstageViewActive());
  elsewhere->DestroyWindow();
}

TEST_F(RibbonBackstageViewTest, TheApplicationButtonsPressAndDefaultActionOpenTheView) {
  m_mainButton.SetRect(CRect(0, 0, 40, 40));
  ASSERT_TRUE(m_mainButton.DoAccessibleDefaultAction());
  CDovoRibbonBackstageView* view = ShownView();
  ASSERT_NE(nullptr, view);
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
  ASSERT_FALSE(m_ribbon.IsBackstageViewActive());

  m_mainButton.OnLButtonDown(CPoint(20, 20));
  EXPECT_TRUE(m_ribbon.IsBackstageViewActive());
  EXPECT_NE(nullptr, ShownView());
}

// Without a frame above the ribbon the view covers nothing it could give back.
TEST_F(RibbonBackstageViewTest, WithoutAParentFrameNothingIsHidden) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            CRect(40, 40, 440, 340), nullptr, 0));
  CDovoRibbonBar ribbon;
  ASSERT_TRUE(wintest::CreateRibbonWindow(ribbon, &host));
  ChildWindow sibling;
  ASSERT_TRUE(sibling.Create(&host, TRUE));
  CDovoRibbonBackstageView view(&ribbon, m_panel);
  ASSERT_TRUE(view.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &host, 0));
  EXPECT_TRUE(IsShown(sibling));
  EXPECT_FALSE(ribbon.IsBackstageViewActive());
  view.DestroyWindow();
  EXPECT_TRUE(IsShown(sibling));
  host.DestroyWindow();
}

// A page of the view holds the focus in one of its controls.
TEST_F(RibbonBackstageViewTest, EscapeClosesTheViewEvenWithAPageShown) {
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  const HWND viewWindow = view->GetSafeHwnd();
  CWnd page;
  ASSERT_TRUE(page.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(100, 0, 400, 200), view, 1));
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &page, 2));
  edit.SetFocus();
  MSG escape{edit.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  EXPECT_TRUE(AfxGetApp()->PreTranslateMessage(&escape));
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(viewWindow));
  EXPECT_FALSE(m_ribbon.IsBackstageViewActive());
  EXPECT_FALSE(m_mainButton.IsDroppedDown());
}

// Fine-grained wheels send turns below a notch; they add up to lines.
TEST_F(RibbonBackstageViewTest, TheWheelScrollsTheViewALineANotchAndSmallTurnsAddUp) {
  const struct {
    const char* what;
    std::vector<short> deltas;
    int lines;
  } cases[] = {
      {"119 units are no line yet", {-119}, 0},
      {"240 units are two lines", {-240}, 2},
      {"two 60-unit turns are one line", {-60, -60}, 1},
      {"a turn back up", {-240, 120}, 1},
      {"a turn back drops what was left", {-90, 60, -90}, 0},
  };
  AddPage(100, 2000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    CScrollBar& scrollBar = view->GetVerticalScrollBar();
    ASSERT_NE(nullptr, scrollBar.GetSafeHwnd());
    scrollBar.MoveWindow(CRect(0, 0, 16, 100));
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 1000, 100, 0, 0};
    scrollBar.SetScrollInfo(&info);
    for (short delta : c.deltas) EXPECT_TRUE(view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0));
    EXPECT_EQ(c.lines * dovoGlobalData.m_textHeight, scrollBar.GetScrollPos());
    scrollBar.ShowWindow(SW_HIDE);
    EXPECT_FALSE(view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0)) << "no scroll bar, no scrolling";
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }
}

// The view's scroll bar moves by text lines and pages, within 0 .. max - page.
TEST_F(RibbonBackstageViewTest, ScrollCodesMoveTheViewWithinItsRange) {
  AddPage(100, 2000);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  CScrollBar& scrollBar = view->GetVerticalScrollBar();
  ASSERT_NE(nullptr, scrollBar.GetSafeHwnd());
  const int line = dovoGlobalData.m_textHeight;
  const struct {
    const char* what;
    int max;
    int from;
    UINT code;
    int to;
  } cases[] = {
      {"a line down", 1000, 0, SB_LINEDOWN, line},
      {"a line up", 1000, 3 * line, SB_LINEUP, 2 * line},
      {"no line above the top", 1000, 0, SB_LINEUP, 0},
      {"a page down", 1000, 50, SB_PAGEDOWN, 150},
      {"a page up stops at the top", 1000, 50, SB_PAGEUP, 0},
      {"the bottom is a page above the end", 1000, 0, SB_BOTTOM, 900},
      {"no line below the bottom", 1000, 900, SB_LINEDOWN, 900},
      {"the top", 1000, 500, SB_TOP, 0},
      {"a range the page all but covers does not scroll", 101, 0, SB_LINEDOWN, 0},
  };
  for (const auto& c : cases) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, c.max, 100, c.from, 0};
    scrollBar.SetScrollInfo(&info);
    view->SendMessage(WM_VSCROLL, c.code, reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
    EXPECT_EQ(c.to, scrollBar.GetScrollPos()) << c.what;
  }
}

TEST_F(RibbonBackstageViewTest, NarrowerThanItsPagesTheViewScrollsThemSideways) {
  constexpr int kPageWidth = 900;
  auto print = std::make_unique<CDovoRibbonButton>(0x9002, L"Print");
  print->SetCommandButtonMode();
  print->AddSubItem(std::make_unique<FixedPage>(kPageWidth));
  m_panel->Insert(std::move(print), -1);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  CScrollBar& scrollBar = view->GetHorizontalScrollBar();
  ASSERT_NE(nullptr, scrollBar.GetSafeHwnd());
  EXPECT_EQ(scrollBar.GetSafeHwnd(), ::GetDlgItem(view->GetSafeHwnd(), 2));
  ASSERT_TRUE(scrollBar.IsWindowVisible()) << "the page does not fit";
  CRect client;
  view->GetClientRect(client);
  CRect barRect;
  scrollBar.GetWindowRect(barRect);
  view->ScreenToClient(barRect);
  EXPECT_EQ(CRect(0, client.bottom - ::GetSystemMetrics(SM_CYHSCROLL), client.right, client.bottom), barRect)
      << "along the bottom";
  const CRect commands = m_panel->GetCommandsRect();
  ASSERT_GT(commands.Width(), 0);
  EXPECT_EQ(commands.right, m_panel->GetPagesRect().left) << "the pages beside the commands";
  const int minimum = commands.Width() + kPageWidth;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  scrollBar.GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(minimum, info.nMax);
  EXPECT_EQ(static_cast<UINT>(client.Width()), info.nPage);

  wintest::pumpPendingMessages();
  view->UpdateWindow();
  const wintest::MemoryCanvas shot = wintest::captureWindow(m_frame->GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/ribbon-backstage-scrolled.png"));

  const int line = dovoGlobalData.m_textHeight;
  const int end = minimum - client.Width();
  const struct {
    const char* what;
    UINT code;
    int thumb;
    int offset;
  } cases[] = {
      {"a line right", SB_LINERIGHT, 0, line},
      {"another line", SB_LINERIGHT, 0, 2 * line},
      {"a line back", SB_LINELEFT, 0, line},
      {"a page right stops at the end", SB_PAGERIGHT, 0, std::min(line + client.Width(), end)},
      {"the right end", SB_RIGHT, 0, end},
      {"no line past the end", SB_LINERIGHT, 0, end},
      {"the thumb dragged", SB_THUMBTRACK, 40, 40},
      {"the thumb let go", SB_THUMBPOSITION, 60, 60},
      {"the left end", SB_LEFT, 0, 0},
      {"no line past the start", SB_LINELEFT, 0, 0},
  };
  for (const auto& c : cases) {
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, c.thumb), reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
    EXPECT_EQ(c.offset, view->GetHorizontalOffset()) << c.what;
    EXPECT_EQ(c.offset, scrollBar.GetScrollPos()) << c.what;
    EXPECT_EQ(-c.offset, m_panel->GetElement(0)->GetRect().left) << c.what << ": the commands move along";
    EXPECT_EQ(c.offset, m_ribbon.GetScrollOffset()) << c.what << ": the bar's commands column follows";
  }

  // Wide enough, the view shows everything and needs no bar.
  view->SendMessage(WM_HSCROLL, SB_RIGHT, reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
  view->SetWindowPos(nullptr, 0, 0, minimum + 20, client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(scrollBar.IsWindowVisible());
  EXPECT_EQ(0, view->GetHorizontalOffset());
  EXPECT_EQ(0, m_panel->GetElement(0)->GetRect().left);
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// The view hands the focus back to the ribbon it came from; that is no
// request for the ribbon's key tips.
TEST_F(RibbonBackstageViewTest, DeactivatingTheViewStartsNoKeyTipsOnTheRibbon) {
  m_frame->SetForegroundWindow();
  m_frame->SetFocus();
  m_ribbon.SetFocus();
  ASSERT_EQ(0, m_ribbon.GetKeyboardNavLevel()) << "a focused ribbon shows its key tips";
  m_ribbon.DeactivateKeyboardFocus(TRUE);
  ASSERT_EQ(-1, m_ribbon.GetKeyboardNavLevel());

  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  view->Deactivate();
  m_ribbon.SetFocus();
  ASSERT_EQ(m_ribbon.GetSafeHwnd(), ::GetFocus());
  EXPECT_EQ(-1, m_ribbon.GetKeyboardNavLevel());
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// The view of an MDI frame's ribbon; the documents show as tabs or not.
TEST(RibbonBackstageViewMDITest, OverTabbedDocumentsTheViewIsTheFramesTopWindow) {
  const struct {
    const char* what;
    BOOL tabs;
    BOOL tabGroups;
    BOOL onTop;
  } cases[] = {
      {"documents as tabs", TRUE, FALSE, TRUE},
      {"documents in tab groups", FALSE, TRUE, TRUE},
      {"plain documents", FALSE, FALSE, FALSE},
  };
  SandboxedApplication application;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* frame = new CDovoMDIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, L"MDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    const HWND frameWindow = frame->GetSafeHwnd();
    // Each mode switched on alone: switching one off ends the other too.
    if (c.tabs) frame->m_wndClientArea.EnableMDITabs(TRUE, CDovoMDITabOptions());
    if (c.tabGroups) frame->m_wndClientArea.EnableMDITabbedGroups(TRUE, CDovoMDITabOptions());
    CDovoRibbonBar ribbon;
    ASSERT_TRUE(wintest::CreateRibbonWindow(ribbon, frame));
    CDovoRibbonMainButton mainButton(&ribbon);
    ribbon.AddCategory(L"Home");
    ribbon.SetApplicationButton(&mainButton, CSize(40, 40));
    ribbon.SetBackstageMode(TRUE);
    ribbon.AddBackstageCategory(L"File");
    ASSERT_TRUE(mainButton.ShowMainMenu());
    ASSERT_TRUE(ribbon.IsBackstageViewActive());
    CWnd* top = frame->GetWindow(GW_CHILD);
    ASSERT_NE(nullptr, top);
    const BOOL viewOnTop =
        dynamic_cast<CDovoRibbonBackstageView*>(CWnd::FromHandlePermanent(top->GetSafeHwnd())) != nullptr;
    EXPECT_EQ(c.onTop, viewOnTop);
    ::DestroyWindow(frameWindow);
    wintest::pumpPendingMessages();
  }
}

// The rectangle of a scroll bar in the view's client area; empty while it is hidden.
CRect ShownBarRect(CDovoRibbonBackstageView& view, CScrollBar& scrollBar) {
  if (!scrollBar.IsWindowVisible()) return CRect(0, 0, 0, 0);
  CRect rect;
  scrollBar.GetWindowRect(rect);
  view.ScreenToClient(rect);
  return rect;
}

SCROLLINFO InfoOf(CScrollBar& scrollBar) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  scrollBar.GetScrollInfo(&info, SIF_ALL);
  return info;
}

// The page needs the room its dialog's template gives it: a view narrower than
// the commands and that page scrolls sideways, a view shorter than the page up
// and down, with the bars along the bottom and at the right.
TEST_F(RibbonBackstageViewTest, APageNeedsTheRoomOfItsDialogsTemplateAndTheBarsShowWhereTheViewLacksIt) {
  const int cxV = ::GetSystemMetrics(SM_CXVSCROLL);
  const int cyH = ::GetSystemMetrics(SM_CYHSCROLL);
  const struct {
    const char* what;
    CSize frame;
    BOOL horizontal;
    BOOL vertical;
    const char* png;
  } cases[] = {
      {"a narrow frame", CSize(320, 700), TRUE, FALSE, "ribbon-backstage-narrow.png"},
      {"a short frame", CSize(900, 330), FALSE, TRUE, "ribbon-backstage-short.png"},
      {"a small frame", CSize(320, 330), TRUE, TRUE, "ribbon-backstage-small.png"},
      {"a large frame", CSize(900, 700), FALSE, FALSE, "ribbon-backstage-large.png"},
  };
  CDovoRibbonBackstageViewItemForm* page = AddPage(200, 150);
  EXPECT_EQ(CSize(0, 0), page->GetRegularSize(nullptr)) << "no dialog is made before the page shows";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->SetWindowPos(nullptr, 0, 0, c.frame.cx, c.frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    CDovoDialog* dialog = page->GetFormWnd();
    ASSERT_NE(nullptr, dialog);
    ASSERT_NE(nullptr, dialog->GetSafeHwnd());
    EXPECT_TRUE(dialog->IsWindowVisible());
    CRect fromTemplate(0, 0, 200, 150);
    dialog->MapDialogRect(fromTemplate);
    EXPECT_EQ(fromTemplate.Size(), page->GetRegularSize(nullptr));
    CRect shownPage;
    dialog->GetWindowRect(shownPage);
    view->ScreenToClient(shownPage);
    EXPECT_EQ(m_panel->GetPagesRect().TopLeft(), shownPage.TopLeft()) << "the page beside the commands";

    CRect client;
    view->GetClientRect(client);
    const int contentWidth = m_panel->GetCommandsRect().Width() + fromTemplate.Width();
    ASSERT_EQ(c.horizontal, client.Width() < contentWidth);
    ASSERT_EQ(c.vertical, client.Height() < fromTemplate.Height());
    const int right = client.right - (c.vertical ? cxV : 0);
    const int bottom = client.bottom - (c.horizontal ? cyH : 0);
    const CRect horizontal = c.horizontal ? CRect(0, bottom, right, client.bottom) : CRect(0, 0, 0, 0);
    const CRect vertical = c.vertical ? CRect(right, 0, client.right, bottom) : CRect(0, 0, 0, 0);
    EXPECT_EQ(horizontal, ShownBarRect(*view, view->GetHorizontalScrollBar()));
    EXPECT_EQ(vertical, ShownBarRect(*view, view->GetVerticalScrollBar()));
    if (c.horizontal) {
      const SCROLLINFO info = InfoOf(view->GetHorizontalScrollBar());
      EXPECT_EQ(contentWidth, info.nMax) << "the commands and the page";
      EXPECT_EQ(static_cast<UINT>(right), info.nPage);
    }
    if (c.vertical) {
      const SCROLLINFO info = InfoOf(view->GetVerticalScrollBar());
      EXPECT_EQ(fromTemplate.Height(), info.nMax) << "the page, taller than the commands";
      EXPECT_EQ(static_cast<UINT>(bottom), info.nPage);
    }
    wintest::pumpPendingMessages();
    m_frame->UpdateWindow();
    const wintest::MemoryCanvas shot = wintest::captureWindow(m_frame->GetSafeHwnd());
    EXPECT_TRUE(wintest::savePng(shot, (std::string(TEST_OUTPUT_DIR "/") + c.png).c_str()));
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
    EXPECT_EQ(nullptr, dialog->GetSafeHwnd()) << "the page's dialog goes with the view";
  }
}

// Scrolled up and down, the commands and the page's dialog move together.
TEST_F(RibbonBackstageViewTest, TheVerticalBarMovesTheCommandsAndThePageTogether) {
  CDovoRibbonBackstageViewItemForm* page = AddPage(200, 150);
  m_frame->SetWindowPos(nullptr, 0, 0, 900, 330, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  CDovoDialog* dialog = page->GetFormWnd();
  ASSERT_NE(nullptr, dialog);
  CScrollBar& scrollBar = view->GetVerticalScrollBar();
  ASSERT_TRUE(scrollBar.IsWindowVisible());
  CRect client;
  view->GetClientRect(client);
  const int line = dovoGlobalData.m_textHeight;
  const int end = page->GetRegularSize(nullptr).cy - client.Height();
  ASSERT_GT(end, line);
  const struct {
    const char* what;
    UINT code;
    int offset;
  } cases[] = {
      {"a line down", SB_LINEDOWN, line},
      {"a page down stops at the end", SB_PAGEDOWN, std::min(line + client.Height(), end)},
      {"the bottom", SB_BOTTOM, end},
      {"no line past the end", SB_LINEDOWN, end},
      {"a line up", SB_LINEUP, end - line},
      {"the top", SB_TOP, 0},
  };
  for (const auto& c : cases) {
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, 0), reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
    EXPECT_EQ(c.offset, view->GetVerticalOffset()) << c.what;
    EXPECT_EQ(c.offset, scrollBar.GetScrollPos()) << c.what;
    EXPECT_EQ(-c.offset, m_panel->GetElement(0)->GetRect().top) << c.what << ": the commands move along";
    CRect shownPage;
    dialog->GetWindowRect(shownPage);
    view->ScreenToClient(shownPage);
    EXPECT_EQ(-c.offset, shownPage.top) << c.what << ": the page moves along";
  }

  // Tall enough, the view shows everything and needs no bar.
  view->SendMessage(WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
  view->SetWindowPos(nullptr, 0, 0, client.Width(), end + client.Height() + 20,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(scrollBar.IsWindowVisible());
  EXPECT_EQ(0, view->GetVerticalOffset());
  EXPECT_EQ(0, m_panel->GetElement(0)->GetRect().top);
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// Each opening chooses its page anew: the one the ribbon asks for by its
// dialog's class when its command is enabled, else the first enabled one.
TEST_F(RibbonBackstageViewTest, TheViewOpensAtThePageTheRibbonAsksForElseAtTheFirstEnabledOne) {
  AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Print");
  AddPage(100, 80, RUNTIME_CLASS(OtherPage), L"Share");
  AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Export");
  CDovoBaseRibbonElement* share = m_panel->GetElement(2);
  const struct {
    const char* what;
    CRuntimeClass* asked;
    BOOL shareDisabled;
    const wchar_t* shown;
    int defaultPage = -1;
  } cases[] = {
      {"nothing asked for", nullptr, FALSE, L"Print"},
      {"the other kind asked for", RUNTIME_CLASS(OtherPage), FALSE, L"Share"},
      {"asked for, but its command is disabled", RUNTIME_CLASS(OtherPage), TRUE, L"Print"},
      {"the ribbon's default page", nullptr, FALSE, L"Export", 2},
      {"the default page, but its command is disabled", nullptr, TRUE, L"Print", 1},
      {"asked for over the default page", RUNTIME_CLASS(OtherPage), FALSE, L"Share", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A command the frame has no handler for is disabled as the view opens.
    share->SetID(c.shareDisabled ? wintest::CommandOfferingFrame<CFrameWnd>::kLastOffered + 1 : 0x9003);
    m_ribbon.SetBackstageDefaultPage(c.defaultPage);
    if (c.asked != nullptr) {
      ASSERT_TRUE(m_ribbon.ShowBackstageView(c.asked));
    } else {
      ASSERT_TRUE(m_mainButton.ShowMainMenu());
    }
    CDovoRibbonBackstageView* view = ShownView();
    ASSERT_NE(nullptr, view);
    CDovoBaseRibbonElement* active = m_panel->GetActiveView();
    ASSERT_NE(nullptr, active);
    EXPECT_EQ(CString(c.shown), active->GetText());
    EXPECT_TRUE(active->IsChecked());
    for (int index = 1; index < m_panel->GetCount(); ++index) {
      const auto* command = static_cast<CDovoRibbonButton*>(m_panel->GetElement(index));
      auto* page = static_cast<CDovoRibbonBackstageViewItemForm*>(command->GetFirstSubItem());
      const BOOL shown = page->GetFormWnd() != nullptr && page->GetFormWnd()->IsWindowVisible();
      EXPECT_EQ(command == active, shown) << "only the chosen page shows";
    }
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
    EXPECT_FALSE(active->IsChecked());
  }
}

// Keys other than Escape go to the commands of the view's own panel.
TEST_F(RibbonBackstageViewTest, TheArrowKeysMoveThroughTheViewsCommands) {
  AddPage(100, 80);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  const struct {
    const char* what;
    UINT key;
    const wchar_t* focused;
  } steps[] = {
      {"Down with nothing focused takes the first", VK_DOWN, L"Save"},
      {"Down", VK_DOWN, L"Print"},
      {"Up", VK_UP, L"Save"},
  };
  for (const auto& step : steps) {
    MSG key{view->GetSafeHwnd(), WM_KEYDOWN, step.key, 0, 0, {0, 0}};
    EXPECT_TRUE(view->PreTranslateMessage(&key)) << step.what;
    const CDovoBaseRibbonElement* hot = m_panel->GetHighlighted();
    ASSERT_NE(nullptr, hot) << step.what;
    EXPECT_EQ(CString(step.focused), hot->GetText()) << step.what;
  }
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// The pointer over a command of the view, pressed and let go there.
void ClickInView(CDovoRibbonBackstageView& view, const CDovoBaseRibbonElement& command) {
  const CPoint at = command.GetRect().CenterPoint();
  const LPARAM point = MAKELPARAM(at.x, at.y);
  view.SendMessage(WM_MOUSEMOVE, 0, point);
  view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
  view.SendMessage(WM_LBUTTONUP, 0, point);
}

// The real cursor at a point for the scope, then back where it was: the
// system hit-tests the window under it as messages arrive.
class ParkedCursor {
 public:
  explicit ParkedCursor(CPoint screen) {
    ::GetCursorPos(&m_before);
    ::SetCursorPos(screen.x, screen.y);
  }
  ~ParkedCursor() { ::SetCursorPos(m_before.x, m_before.y); }
  ParkedCursor(const ParkedCursor&) = delete;
  ParkedCursor& operator=(const ParkedCursor&) = delete;

 private:
  POINT m_before = {};
};

BOOL IsPageShown(const CDovoRibbonBackstageViewItemForm& page) {
  const CDovoDialog* dialog = page.GetFormWnd();
  return dialog != nullptr && dialog->GetSafeHwnd() != nullptr && dialog->IsWindowVisible();
}

TEST_F(RibbonBackstageViewTest, AClickOrAKeyTipOnACommandShowsItsPageInPlaceOfTheShownOne) {
  CDovoRibbonBackstageViewItemForm* print = AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Print");
  CDovoRibbonBackstageViewItemForm* share = AddPage(160, 120, RUNTIME_CLASS(OtherPage), L"Share");
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  const HWND viewWindow = view->GetSafeHwnd();
  CDovoBaseRibbonElement* printCommand = m_panel->GetElement(1);
  auto* shareCommand = dynamic_cast<CDovoRibbonButton*>(m_panel->GetElement(2));
  ASSERT_NE(nullptr, shareCommand);
  ASSERT_EQ(printCommand, m_panel->GetActiveView());
  ASSERT_TRUE(IsPageShown(*print));

  const struct {
    const char* what;
    bool byKeyTip;
    CDovoBaseRibbonElement* command;
    CDovoRibbonBackstageViewItemForm* shown;
    CDovoRibbonBackstageViewItemForm* hidden;
  } steps[] = {
      {"a click on Share", false, shareCommand, share, print},
      {"a click on Print", false, printCommand, print, share},
      {"a second click on Print", false, printCommand, print, share},
      {"Share's key tip", true, shareCommand, share, print},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.byKeyTip) {
      EXPECT_TRUE(step.command->OnKey(FALSE));
    } else {
      ClickInView(*view, *step.command);
    }
    ASSERT_TRUE(::IsWindow(viewWindow)) << "choosing a page keeps the view open";
    EXPECT_EQ(step.command, m_panel->GetActiveView());
    EXPECT_TRUE(step.command->IsChecked());
    EXPECT_EQ(1, (printCommand->IsChecked() ? 1 : 0) + (shareCommand->IsChecked() ? 1 : 0)) << "one command checked";
    ASSERT_TRUE(IsPageShown(*step.shown));
    EXPECT_FALSE(IsPageShown(*step.hidden));
    CRect shownPage;
    step.shown->GetFormWnd()->GetWindowRect(shownPage);
    view->ScreenToClient(shownPage);
    EXPECT_EQ(m_panel->GetPagesRect().TopLeft(), shownPage.TopLeft()) << "the page beside the commands";
  }
  EXPECT_TRUE(m_recordingFrame->m_commands.empty()) << "a page command sends nothing";
  wintest::pumpPendingMessages();
  m_frame->UpdateWindow();
  const wintest::MemoryCanvas shot = wintest::captureWindow(m_frame->GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/ribbon-backstage-share-page.png"));
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// A command without a page does its work and takes the view away, leaving
// the frame the view stood on.
TEST_F(RibbonBackstageViewTest, AClickOrEnterOnAPlainCommandSendsItAndClosesTheView) {
  AddPage(100, 80);
  for (const bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter ? "Enter" : "a click");
    m_recordingFrame->m_commands.clear();
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    const HWND viewWindow = view->GetSafeHwnd();
    CDovoBaseRibbonElement* save = m_panel->GetElement(0);
    if (byEnter) {
      for (UINT key : {VK_DOWN, VK_RETURN}) {
        MSG message{viewWindow, WM_KEYDOWN, key, 0, 0, {0, 0}};
        EXPECT_TRUE(view->PreTranslateMessage(&message));
      }
    } else {
      ClickInView(*view, *save);
    }
    wintest::pumpPendingMessages();
    EXPECT_EQ(std::vector<UINT>{0x9001}, m_recordingFrame->m_commands);
    EXPECT_FALSE(::IsWindow(viewWindow));
    ASSERT_TRUE(::IsWindow(m_window)) << "the frame outlives the view";
    EXPECT_FALSE(m_ribbon.IsBackstageViewActive());
    EXPECT_EQ(nullptr, save->GetParentMenuBar()) << "closed, the view is no command's way out";
  }
}

// The pointer lights the command under it and nothing once it leaves.
TEST_F(RibbonBackstageViewTest, ThePointerLightsTheCommandUnderIt) {
  AddPage(100, 80);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  for (int index : {1, 0}) {
    const CPoint at = m_panel->GetElement(index)->GetRect().CenterPoint();
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(m_panel->GetElement(index), m_panel->GetHighlighted()) << index;
    EXPECT_TRUE(m_panel->GetElement(index)->IsHighlighted()) << index;
  }
  m_frame->UpdateWindow();
  const wintest::MemoryCanvas shot = wintest::captureWindow(m_frame->GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/ribbon-backstage-pointer-on-save.png"));
  view->SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(nullptr, m_panel->GetHighlighted());
  EXPECT_FALSE(m_panel->GetElement(0)->IsHighlighted());
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// The dialogs shown on the view, the pages of its commands.
std::vector<CDovoDialog*> PageDialogsOn(const CWnd& view) {
  std::vector<CDovoDialog*> dialogs;
  for (CWnd* child = view.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    if (auto* dialog = dynamic_cast<CDovoDialog*>(CWnd::FromHandlePermanent(child->GetSafeHwnd()))) {
      dialogs.push_back(dialog);
    }
  }
  return dialogs;
}

TEST_F(RibbonBackstageViewTest, APanelOfPlainCommandsShowsNoPageAndMakesNoDialog) {
  m_panel->Insert(std::make_unique<CDovoRibbonButton>(0x9002, L"Close"), -1);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(nullptr, m_panel->GetActiveView());
  EXPECT_FALSE(m_panel->HasActiveView());
  EXPECT_TRUE(PageDialogsOn(*view).empty());
  for (int index = 0; index < m_panel->GetCount(); ++index) {
    EXPECT_FALSE(m_panel->GetElement(index)->IsChecked()) << index;
  }
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// The frame has no handler for a command outside the ones it offers: the
// command is disabled as the view opens, before any page is chosen, so its
// page is not the first one shown even when it is the page asked for.
TEST_F(RibbonBackstageViewTest, ACommandTheFrameHasNoHandlerForIsDisabledBeforeTheFirstPageIsChosen) {
  const UINT unanswered = wintest::CommandOfferingFrame<CFrameWnd>::kLastOffered + 1;
  CDovoRibbonBackstageViewItemForm* share = AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Share", unanswered);
  CDovoRibbonBackstageViewItemForm* print = AddPage(160, 120, RUNTIME_CLASS(OtherPage), L"Print");
  m_ribbon.SetBackstageDefaultPage(0);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  CDovoBaseRibbonElement* shareCommand = m_panel->GetElement(1);
  EXPECT_TRUE(shareCommand->IsDisabled());
  EXPECT_FALSE(shareCommand->IsChecked());
  EXPECT_EQ(nullptr, share->GetFormWnd()) << "its page is never made";
  EXPECT_FALSE(m_panel->GetElement(0)->IsDisabled()) << "the frame answers Save";
  EXPECT_EQ(m_panel->GetElement(2), m_panel->GetActiveView());
  EXPECT_TRUE(IsPageShown(*print));
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// Plain appending does nothing in the view's panel, whichever type it is
// called through, nor do the application menu's additions; insertion fills it.
TEST_F(RibbonBackstageViewTest, OnlyInsertionFillsTheBackstagePanel) {
  CDovoRibbonPanel& plain = *m_panel;
  plain.Add(std::make_unique<CDovoRibbonButton>(0x9004, L"Added"));
  CDovoRibbonMainPanel& menu = *m_panel;
  menu.Add(std::make_unique<CDovoRibbonButton>(0x9005, L"Added"));
  menu.AddToRight(std::make_unique<CDovoRibbonButton>(0x9006, L"Right"), 100);
  menu.AddToBottom(std::make_unique<CDovoRibbonButton>(0x9007, L"Bottom"));
  menu.AddRecentFilesList(L"Recent");
  ASSERT_EQ(1, m_panel->GetCount());
  EXPECT_EQ(0x9001u, m_panel->GetElement(0)->GetID());

  EXPECT_TRUE(plain.Insert(std::make_unique<CDovoRibbonButton>(0x9008, L"Inserted"), -1));
  ASSERT_EQ(2, m_panel->GetCount());
  EXPECT_EQ(0x9008u, m_panel->GetElement(1)->GetID()) << "at the end";
  EXPECT_EQ(m_panel, m_panel->GetElement(1)->GetParentPanel());
}

// The page shown stays as it is: nothing reaches its dialog, which is not made again.
TEST_F(RibbonBackstageViewTest, AClickOnTheActiveCommandDoesNothing) {
  CDovoRibbonBackstageViewItemForm* print = AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Print");
  AddPage(160, 120, RUNTIME_CLASS(OtherPage), L"Share");
  // With a transition, the click would have something to animate.
  m_ribbon.SetBackstageTransition(CDovoPageTransitionManager::PageTransitionSlide, 300);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  CDovoBaseRibbonElement* printCommand = m_panel->GetElement(1);
  ASSERT_EQ(printCommand, m_panel->GetActiveView());
  CDovoDialog* dialog = print->GetFormWnd();
  ASSERT_NE(nullptr, dialog);
  const HWND dialogWindow = dialog->GetSafeHwnd();
  // Where a real click would leave it, off the page.
  CPoint onCommand = printCommand->GetRect().CenterPoint();
  view->ClientToScreen(&onCommand);
  const ParkedCursor cursor(onCommand);
  wintest::pumpPendingMessages();
  wintest::MessageRecorder recorder;
  recorder.watch(dialogWindow, wintest::WindowRole::child);
  ClickInView(*view, *printCommand);
  EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().size() << " messages, the first "
                                           << (recorder.messages().empty() ? 0 : recorder.messages()[0].message);
  EXPECT_EQ(dialog, print->GetFormWnd());
  EXPECT_EQ(dialogWindow, dialog->GetSafeHwnd());
  EXPECT_FALSE(m_panel->IsTransitionRunning());
  EXPECT_EQ(printCommand, m_panel->GetActiveView());
  EXPECT_TRUE(printCommand->IsChecked());
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// The application button lies partly over the view; a press there closes
// the view as a press on the button would, without running the command
// under it. Anywhere else a press does what it always did.
TEST_F(RibbonBackstageViewTest, APressOnTheApplicationButtonsPlaceClosesTheView) {
  m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 120));
  AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Print");
  AddPage(160, 120, RUNTIME_CLASS(OtherPage), L"Share");
  const struct {
    const char* what;
    bool onButton;
    int command;  // -1: a point of the page area off the button
    bool closes;
    int activeAfter;
  } cases[] = {
      {"on the button's place", true, -1, true, -1},
      {"on Share", false, 2, false, 2},
      {"on the page area", false, -1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_recordingFrame->m_commands.clear();
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    const HWND viewWindow = view->GetSafeHwnd();
    CRect place = m_mainButton.GetRect();
    m_ribbon.ClientToScreen(place);
    view->ScreenToClient(place);
    CRect client;
    view->GetClientRect(client);
    CRect over;
    ASSERT_TRUE(over.IntersectRect(place, client)) << "the button reaches over the view";
    // A command's right end lies clear of the button.
    const CRect command = c.command >= 0 ? m_panel->GetElement(c.command)->GetRect() : CRect();
    const CPoint at = c.onButton       ? over.CenterPoint()
                      : c.command >= 0 ? CPoint(command.right - 4, command.CenterPoint().y)
                                       : CPoint(client.right - 20, client.bottom - 20);
    ASSERT_EQ(c.onButton, place.PtInRect(at) != FALSE);
    CPoint screen = at;
    view->ClientToScreen(&screen);
    const ParkedCursor cursor(screen);
    const LPARAM point = MAKELPARAM(at.x, at.y);
    view->SendMessage(WM_MOUSEMOVE, 0, point);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    if (::IsWindow(viewWindow)) view->SendMessage(WM_LBUTTONUP, 0, point);
    wintest::pumpPendingMessages();
    EXPECT_EQ(c.closes, !::IsWindow(viewWindow));
    EXPECT_EQ(c.closes, !m_ribbon.IsBackstageViewActive());
    EXPECT_EQ(!c.closes, m_mainButton.IsDroppedDown() != FALSE);
    EXPECT_TRUE(m_recordingFrame->m_commands.empty()) << "no command runs";
    if (!c.closes) {
      EXPECT_EQ(m_panel->GetElement(c.activeAfter), m_panel->GetActiveView());
      view->SendMessage(WM_CLOSE);
      wintest::pumpPendingMessages();
    }
  }
}

// No timer tick is let through: a transition started stays at its first frame until the test ends it.
TEST_F(RibbonBackstageViewTest, WithATransitionAClickAnimatesTheSwitchAndASecondClickCompletesIt) {
  CDovoRibbonBackstageViewItemForm* print = AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Print");
  CDovoRibbonBackstageViewItemForm* share = AddPage(160, 120, RUNTIME_CLASS(OtherPage), L"Share");
  AddPage(120, 100, RUNTIME_CLASS(TemplatePage), L"Export");
  CDovoBaseRibbonElement* printCommand = m_panel->GetElement(1);
  CDovoBaseRibbonElement* shareCommand = m_panel->GetElement(2);
  CDovoBaseRibbonElement* exportCommand = m_panel->GetElement(3);

  {
    SCOPED_TRACE("effect 0, the default, switches at once");
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    ClickInView(*view, *shareCommand);
    EXPECT_FALSE(m_panel->IsTransitionRunning());
    EXPECT_EQ(nullptr, m_panel->GetIncomingView());
    EXPECT_EQ(shareCommand, m_panel->GetActiveView());
    EXPECT_TRUE(IsPageShown(*share));
    EXPECT_FALSE(IsPageShown(*print));
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }

  m_ribbon.SetBackstageTransition(CDovoPageTransitionManager::PageTransitionSlide, 300);
  const struct {
    const char* what;
    CDovoBaseRibbonElement* second;
    CDovoBaseRibbonElement* active;
    bool byKeyTip = false;
  } cases[] = {
      {"a second click on the incoming command", shareCommand, shareCommand},
      {"a second click on another command", exportCommand, exportCommand},
      {"a second click on the old command", printCommand, printCommand},
      {"another command's key tip", exportCommand, exportCommand, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    ASSERT_EQ(printCommand, m_panel->GetActiveView());
    ClickInView(*view, *shareCommand);
    ASSERT_TRUE(m_panel->IsTransitionRunning()) << "the pointer animates";
    EXPECT_EQ(RGB(255, 255, 255), m_panel->GetBackgroundColor()) << "behind the frames, the look's white form";
    EXPECT_EQ(shareCommand, m_panel->GetIncomingView());
    EXPECT_EQ(printCommand, m_panel->GetActiveView()) << "until the transition ends";
    EXPECT_TRUE(shareCommand->IsChecked());
    EXPECT_FALSE(printCommand->IsChecked());
    EXPECT_FALSE(IsPageShown(*print)) << "the transition draws both pages";
    EXPECT_FALSE(IsPageShown(*share));
    if (c.second == shareCommand) {
      view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      const wintest::MemoryCanvas shot = wintest::captureWindow(view->GetSafeHwnd());
      EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/ribbon-backstage-transition.png"));
    }
    const CDovoBaseRibbonElement* lit = m_panel->GetHighlighted();
    MSG key{view->GetSafeHwnd(), WM_KEYDOWN, VK_UP, 0, 0, {0, 0}};
    EXPECT_TRUE(view->PreTranslateMessage(&key)) << "keys are used up while it runs";
    EXPECT_EQ(lit, m_panel->GetHighlighted()) << "and do nothing";
    EXPECT_TRUE(m_panel->IsTransitionRunning());

    if (c.byKeyTip) {
      EXPECT_TRUE(c.second->OnKey(FALSE));
    } else {
      ClickInView(*view, *c.second);
    }
    EXPECT_FALSE(m_panel->IsTransitionRunning());
    EXPECT_EQ(nullptr, m_panel->GetIncomingView());
    EXPECT_EQ(c.active, m_panel->GetActiveView());
    int checked = 0;
    for (int index = 0; index < m_panel->GetCount(); ++index) checked += m_panel->GetElement(index)->IsChecked();
    EXPECT_EQ(1, checked);
    EXPECT_TRUE(c.active->IsChecked());
    const auto* active = static_cast<CDovoRibbonButton*>(c.active);
    EXPECT_TRUE(IsPageShown(*static_cast<CDovoRibbonBackstageViewItemForm*>(active->GetFirstSubItem())));
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }

  {
    SCOPED_TRACE("a key switches at once");
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) {
      MSG message{view->GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
      view->PreTranslateMessage(&message);
    }
    EXPECT_FALSE(m_panel->IsTransitionRunning());
    EXPECT_EQ(shareCommand, m_panel->GetActiveView());
    EXPECT_TRUE(IsPageShown(*share));
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }
}

// Commands taller than the page set the range; scrolled to its end, the
// view grown a little keeps the content's end at its bottom.
TEST_F(RibbonBackstageViewTest, TheVerticalRangeIsTheTallerOfCommandsAndPageAndNeverShowsBlankSpace) {
  for (int index = 0; index < 14; ++index) {
    m_panel->Insert(std::make_unique<CDovoRibbonButton>(0x9100 + index, L"Command"), -1);
  }
  CDovoRibbonBackstageViewItemForm* page = AddPage(100, 60);
  m_frame->SetWindowPos(nullptr, 0, 0, 700, 330, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  CScrollBar& scrollBar = view->GetVerticalScrollBar();
  ASSERT_TRUE(scrollBar.IsWindowVisible());
  const CDovoBaseRibbonElement* last = m_panel->GetElement(m_panel->GetCount() - 1);
  const int commandsHeight = last->GetRect().bottom - m_panel->GetElement(0)->GetRect().top;
  ASSERT_GT(commandsHeight, page->GetRegularSize(nullptr).cy);
  SCROLLINFO info = InfoOf(scrollBar);
  EXPECT_GE(info.nMax, commandsHeight) << "the commands, taller than the page";
  EXPECT_LE(info.nMax, commandsHeight + 8) << "and their margins, no more";

  view->SendMessage(WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
  CRect client;
  view->GetClientRect(client);
  EXPECT_EQ(info.nMax - static_cast<int>(info.nPage), view->GetVerticalOffset());
  EXPECT_LE(last->GetRect().bottom, client.bottom) << "the last command shows";

  view->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height() + 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(scrollBar.IsWindowVisible());
  info = InfoOf(scrollBar);
  EXPECT_EQ(info.nMax - static_cast<int>(info.nPage), view->GetVerticalOffset()) << "held to the range less the page";
  EXPECT_EQ(info.nMax - static_cast<int>(info.nPage), scrollBar.GetScrollPos());

  view->SetWindowPos(nullptr, 0, 0, client.Width(), info.nMax + 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(scrollBar.IsWindowVisible()) << "everything fits";
  EXPECT_EQ(0, view->GetVerticalOffset());
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

TEST_F(RibbonBackstageViewTest, TheCornerBetweenTwoScrollBarsIsWhite) {
  AddPage(200, 150);
  m_frame->SetWindowPos(nullptr, 0, 0, 320, 330, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  ASSERT_TRUE(view->GetVerticalScrollBar().IsWindowVisible());
  ASSERT_TRUE(view->GetHorizontalScrollBar().IsWindowVisible());
  wintest::pumpPendingMessages();
  view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const wintest::MemoryCanvas shot = wintest::captureWindow(view->GetSafeHwnd());
  CRect client;
  view->GetClientRect(client);
  const int cxV = ::GetSystemMetrics(SM_CXVSCROLL);
  const int cyH = ::GetSystemMetrics(SM_CYHSCROLL);
  const RECT corner{client.right - cxV, client.bottom - cyH, client.right, client.bottom};
  EXPECT_EQ(cxV * cyH, shot.countPixels(RGB(255, 255, 255), corner));
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// The watermark sits in the bottom-right corner of the page, or of its
// dialog where the page is the smaller; a size of (0, 0) is no watermark.
TEST_F(RibbonBackstageViewTest, TheWatermarkRectangleFollowsThePageAndItsSize) {
  constexpr UINT kWatermarkImage = 32100;
  constexpr COLORREF kWatermarkBlue = RGB(40, 110, 190);
  CDovoRibbonBackstageViewItemForm* page = AddPage(200, 150);
  CDovoRibbonBackstageViewItemForm* plain = AddPage(200, 150, RUNTIME_CLASS(OtherPage), L"Share");
  ASSERT_TRUE(page->SetWatermark(kWatermarkImage));
  const CSize mark = page->GetWatermarkSize();
  ASSERT_GT(mark.cx, 0);
  EXPECT_EQ(CSize(0, 0), plain->GetWatermarkSize());
  const struct {
    const char* what;
    CSize frame;
    const char* png;
  } cases[] = {
      {"a page larger than its dialog", CSize(900, 700), "ribbon-backstage-watermark.png"},
      {"a page smaller than its dialog", CSize(320, 330), "ribbon-backstage-watermark-scrolled.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->SetWindowPos(nullptr, 0, 0, c.frame.cx, c.frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    CDovoDialog* dialog = page->GetFormWnd();
    ASSERT_NE(nullptr, dialog);
    const CSize size = page->GetRegularSize(nullptr);
    const CRect pages = m_panel->GetPagesRect();
    const int width = std::max(size.cx, static_cast<LONG>(pages.Width()));
    const int height = std::max(size.cy, static_cast<LONG>(pages.Height()));
    EXPECT_EQ(CRect(width - mark.cx, height - mark.cy, width, height), dialog->m_rectBackstageWatermark);
    EXPECT_TRUE(dialog->IsBackstageMode());
    wintest::pumpPendingMessages();
    m_frame->UpdateWindow();
    const wintest::MemoryCanvas shot = wintest::captureWindow(m_frame->GetSafeHwnd());
    // Where the view shows all of it, the watermark is drawn whole in its place.
    CRect drawn = dialog->m_rectBackstageWatermark;
    dialog->ClientToScreen(drawn);
    CRect client;
    view->GetClientRect(client);
    view->ClientToScreen(client);
    if ((drawn & client) == drawn) {
      CRect frame;
      m_frame->GetWindowRect(frame);
      drawn.OffsetRect(-frame.left, -frame.top);
      EXPECT_EQ(mark.cx * mark.cy, shot.countPixels(kWatermarkBlue, drawn));
      EXPECT_EQ(0, shot.countPixels(kWatermarkBlue, CRect(drawn.left - 60, drawn.top - 60, drawn.left, drawn.top)));
    }
    EXPECT_TRUE(wintest::savePng(shot, (std::string(TEST_OUTPUT_DIR "/") + c.png).c_str()));

    ClickInView(*view, *m_panel->GetElement(2));
    ASSERT_NE(nullptr, plain->GetFormWnd());
    EXPECT_EQ(CRect(0, 0, 0, 0), plain->GetFormWnd()->m_rectBackstageWatermark);
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }
}

// The watermark a page's dialog draws, on its own.
wintest::MemoryCanvas DrawnWatermark(const CDovoRibbonBackstageViewItemForm& page) {
  CDovoDialog* dialog = page.GetFormWnd();
  const CSize size = page.GetWatermarkSize();
  return wintest::renderDrawing(size, [&](HDC dc) {
    if (dialog == nullptr || dialog->m_pBackstageWatermark == nullptr) return;
    dialog->m_pBackstageWatermark->DrawEx(CDC::FromHandle(dc), CRect(CPoint(0, 0), size), 0);
  });
}

TEST_F(RibbonBackstageViewTest, TheWatermarksBaseColourTakesTheLooksAccent) {
  constexpr COLORREF kBlue = RGB(40, 110, 190);
  constexpr COLORREF kGreen = RGB(60, 160, 60);
  constexpr COLORREF kAccent = RGB(200, 40, 40);
  CDovoRibbonBackstageViewItemForm* page = AddPage(200, 150);
  CDovoRibbonBackstageViewItemForm* kept = AddPage(200, 150, RUNTIME_CLASS(OtherPage), L"Share");
  ASSERT_TRUE(page->SetWatermark(32101, kBlue));
  ASSERT_TRUE(kept->SetWatermark(32101));
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const struct {
    const char* what;
    COLORREF accent;
    bool recoloured;
  } cases[] = {
      {"a look without an accent", static_cast<COLORREF>(-1), false},
      {"a look with one", kAccent, true},
      {"the accent taken away again", static_cast<COLORREF>(-1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    look->SetMainButtonColor(c.accent);
    m_panel->OnChangeVisualManager();
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    const wintest::MemoryCanvas drawn = DrawnWatermark(*page);
    const COLORREF left = drawn.pixel(5, 5);
    if (c.recoloured) {
      EXPECT_NE(kBlue, left);
      EXPECT_GT(GetRValue(left), GetBValue(left)) << "the blue half turns to the accent's red";
      EXPECT_EQ(0, drawn.countPixels(kBlue, CRect(0, 0, 40, 30)));
      wintest::pumpPendingMessages();
      m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      EXPECT_TRUE(wintest::savePng(wintest::captureWindow(m_frame->GetSafeHwnd()),
                                   TEST_OUTPUT_DIR "/ribbon-backstage-watermark-accent.png"));
    } else {
      EXPECT_EQ(kBlue, left);
    }
    EXPECT_EQ(kGreen, drawn.pixel(35, 5)) << "the other colours stay";
    ClickInView(*view, *m_panel->GetElement(2));
    const wintest::MemoryCanvas plain = DrawnWatermark(*kept);
    EXPECT_EQ(kBlue, plain.pixel(5, 5)) << "a watermark without a base colour keeps its own";
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }
  look->SetMainButtonColor(static_cast<COLORREF>(-1));
}

TEST_F(RibbonBackstageViewTest, UnderARightToLeftViewTheWatermarkIsMirroredOncePerChangeOfDirection) {
  constexpr COLORREF kBlue = RGB(40, 110, 190);
  constexpr COLORREF kGreen = RGB(60, 160, 60);
  CDovoRibbonBackstageViewItemForm* page = AddPage(200, 150);
  ASSERT_TRUE(page->SetWatermark(32101));
  const struct {
    const char* what;
    bool rightToLeft;
    COLORREF left;
    COLORREF right;
  } cases[] = {
      {"left to right", false, kBlue, kGreen},
      {"right to left", true, kGreen, kBlue},
      {"right to left again", true, kGreen, kBlue},
      {"left to right again", false, kBlue, kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->ModifyStyleEx(c.rightToLeft ? 0 : WS_EX_LAYOUTRTL, c.rightToLeft ? WS_EX_LAYOUTRTL : 0);
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    ASSERT_EQ(c.rightToLeft, (view->GetExStyle() & WS_EX_LAYOUTRTL) != 0) << "the view takes its frame's direction";
    const wintest::MemoryCanvas drawn = DrawnWatermark(*page);
    EXPECT_EQ(c.left, drawn.pixel(5, 5));
    EXPECT_EQ(c.right, drawn.pixel(35, 5));
    if (c.rightToLeft) {
      wintest::pumpPendingMessages();
      m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      EXPECT_TRUE(wintest::savePng(wintest::captureWindow(m_frame->GetSafeHwnd()),
                                   TEST_OUTPUT_DIR "/ribbon-backstage-watermark-mirrored.png"));
    }
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }
}

// A copy of a form takes its settings and its watermark, never its dialog.
TEST_F(RibbonBackstageViewTest, AFormsCopyTakesItsSettingsButNotItsDialog) {
  CDovoRibbonBackstageViewItemForm* page = AddPage(120, 90);
  ASSERT_TRUE(page->SetWatermark(32100));
  page->SetRecentPageFlags(2);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  ASSERT_NE(nullptr, page->GetFormWnd());
  CDovoRibbonBackstageViewItemForm copy(0, nullptr);
  copy.CopyFrom(*page);
  EXPECT_EQ(page->GetDialogTemplateID(), copy.GetDialogTemplateID());
  EXPECT_EQ(RUNTIME_CLASS(TemplatePage), copy.GetDialogClass());
  EXPECT_EQ(page->GetWatermarkSize(), copy.GetWatermarkSize());
  EXPECT_EQ(2u, copy.GetRecentPageFlags());
  EXPECT_EQ(nullptr, copy.GetFormWnd());
  EXPECT_EQ(CSize(0, 0), copy.GetRegularSize(nullptr)) << "its own dialog is not made yet";
  EXPECT_FALSE(copy.CanBeAddedToQAT());
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// A look whose forms take the bars' colour rather than white.
class FaceFormsLook : public CDovoVisualManager {
  DECLARE_DYNCREATE(FaceFormsLook)

 public:
  BOOL IsWhiteBackgroundAllowed() const override { return FALSE; }
};
IMPLEMENT_DYNCREATE(FaceFormsLook, CDovoVisualManager)

TEST_F(RibbonBackstageViewTest, UnderALookWithoutWhiteFormsTheTransitionsBackgroundIsTheBarsFace) {
  AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Print");
  AddPage(100, 80, RUNTIME_CLASS(OtherPage), L"Share");
  ASSERT_NE(RGB(255, 255, 255), dovoGlobalData.m_colorBarFace);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(FaceFormsLook));
  m_ribbon.SetBackstageTransition(CDovoPageTransitionManager::PageTransitionFade, 300);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  ClickInView(*view, *m_panel->GetElement(2));
  EXPECT_TRUE(m_panel->IsTransitionRunning());
  EXPECT_EQ(dovoGlobalData.m_colorBarFace, m_panel->GetBackgroundColor());
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
  CDovoVisualManager::SetDefaultManager(nullptr);
}

// The view lays itself out again once a page's dialog is first made.
TEST_F(RibbonBackstageViewTest, APagesNewDialogTellsTheViewToLayOutAgain) {
  AddPage(100, 80, RUNTIME_CLASS(TemplatePage), L"Print");
  AddPage(100, 80, RUNTIME_CLASS(OtherPage), L"Share");
  wintest::MessageRecorder recorder;
  recorder.watchNextCreatedWindow(wintest::WindowRole::parent);
  CDovoRibbonBackstageView* view = OpenView();
  ASSERT_NE(nullptr, view);
  const auto postedSizes = [&recorder]() {
    std::vector<wintest::RecordedMessage> sizes;
    for (const auto& message : recorder.messages()) {
      if (message.message == WM_SIZE && message.delivery == wintest::Delivery::posted) sizes.push_back(message);
    }
    return sizes;
  };
  wintest::pumpPendingMessages();
  CRect client;
  view->GetClientRect(client);
  std::vector<wintest::RecordedMessage> sizes = postedSizes();
  ASSERT_EQ(1u, sizes.size()) << "the first page's dialog";
  EXPECT_EQ(static_cast<std::uintptr_t>(SIZE_RESTORED), sizes[0].wParam);
  EXPECT_EQ(MAKELPARAM(client.Width(), client.Height()), sizes[0].lParam);

  const struct {
    const char* what;
    int command;
    size_t posted;
  } steps[] = {
      {"a page shown the first time", 2, 1},
      {"a page shown again", 1, 0},
      {"and the other", 2, 0},
  };
  for (const auto& step : steps) {
    recorder.clear();
    ClickInView(*view, *m_panel->GetElement(step.command));
    wintest::pumpPendingMessages();
    EXPECT_EQ(step.posted, postedSizes().size()) << step.what;
  }
  view->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// Right and Tab go on from a command into its page; elsewhere they stay with the commands.
TEST_F(RibbonBackstageViewTest, RightOrTabOnAViewCommandTakesTheFocusIntoItsPage) {
  CDovoRibbonBackstageViewItemForm* page = AddPage(100, 80);
  for (const UINT key : {VK_RIGHT, VK_TAB}) {
    SCOPED_TRACE(key == VK_RIGHT ? "Right" : "Tab");
    CDovoRibbonBackstageView* view = OpenView();
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, page->GetFormWnd());
    const HWND dialog = page->GetFormWnd()->GetSafeHwnd();
    const auto focusInPage = [dialog]() {
      const HWND focus = ::GetFocus();
      return focus != nullptr && (focus == dialog || ::IsChild(dialog, focus));
    };
    MSG down{view->GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0, 0, {0, 0}};
    view->PreTranslateMessage(&down);
    ASSERT_EQ(m_panel->GetElement(0), m_panel->GetHighlighted());
    view->SetFocus();
    MSG message{view->GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
    view->PreTranslateMessage(&message);
    EXPECT_FALSE(focusInPage()) << "a plain command has no page to go into";
    // Tab on a plain command steps on to the next, as Down does.
    for (int step = 0; step < 2 && m_panel->GetHighlighted() != m_panel->GetElement(1); ++step) {
      view->PreTranslateMessage(&down);
    }
    ASSERT_EQ(m_panel->GetElement(1), m_panel->GetHighlighted());
    view->SetFocus();
    EXPECT_FALSE(view->PreTranslateMessage(&message)) << "the key goes on to the page";
    EXPECT_TRUE(focusInPage());
    EXPECT_EQ(m_panel->GetElement(1), m_panel->GetHighlighted());
    view->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }
}

}  // namespace
