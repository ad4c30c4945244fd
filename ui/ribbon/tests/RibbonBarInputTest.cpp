/*
 * Drives a live ribbon bar inside a real frame window by sending it mouse, wheel, keyboard and
 * command messages, then checks the bar's state and the messages the frame receives. The fixture
 * builds the frame, the bar, three tabs and one button anew for each test, and a derived bar class
 * opens up protected members so that tests can set or read them directly. The frame swallows and
 * records caption presses and commands, and the tests compare that record with an expected
 * sequence. Many tests are tables of cases run against one fixture, so a case has to reset what
 * the case before it changed, except where the steps deliberately build on each other.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/MessageSequence.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::ScreenDC;
using wintest::ExpectedMessage;

constexpr UINT kPaste = 0xE125;

// The bar's mouse state, which the tests read and set up.
class MouseRibbon : public CDovoRibbonBar {
 public:
  using CDovoRibbonBar::GetCaptionRect;
  using CDovoRibbonBar::m_pHighlighted;
  using CDovoRibbonBar::m_pPressed;
  using CDovoRibbonBar::m_rectCaptionButtons;
  using CDovoRibbonBar::OnCommand;
  using CDovoRibbonBar::OnUpdateCmdUI;
};

// A frame that keeps, and does not act on, the caption presses and the
// commands its ribbon sends it: a real caption press would start a modal move.
class InputFrame : public CFrameWnd {
 public:
  // In order of arrival. Tests clear it before a case, so that a case is compared only with its
  // own messages.
  std::vector<wintest::RecordedMessage> m_messages;

 protected:
  // A WM_COMMAND with a zero lParam comes from a menu, an accelerator or code, while a control's
  // notification carries its window handle and still goes to the base class. Recorded messages
  // return 0 without reaching CFrameWnd, so no move loop, close or command routing follows. The
  // sent and parent tags are constants that the expected sequences match; they are not detected
  // from the message.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK || (message == WM_COMMAND && lParam == 0)) {
      m_messages.push_back({message, wParam, lParam, wintest::Delivery::sent, wintest::WindowRole::parent});
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A shown frame whose ribbon has the tabs Home, View and Insert; Home is
// active and holds a laid-out Paste button.
class RibbonBarInputTest : public testing::Test {
 protected:
  // The order matters: the frame must exist before the bar can be its child, and the tabs, the
  // button and the bar's size must be in place before the layout. The last two assertions protect
  // the tests, which aim at points inside these rectangles; with an empty one a click would hit
  // nothing and a case expecting no message would pass for the wrong reason.
  void SetUp() override {
    m_frame = new InputFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_home = m_ribbon.AddCategory(L"Home");
    m_view = m_ribbon.AddCategory(L"&View");
    m_insert = m_ribbon.AddCategory(L"Insert");
    m_paste = new CDovoRibbonButton(kPaste, L"Paste");
    // The panel takes ownership here. m_paste stays behind as a plain pointer, valid for as long
    // as the Clipboard panel keeps the button.
    m_home->AddPanel(L"Clipboard")->Add(std::unique_ptr<CDovoBaseRibbonElement>(m_paste));
    m_ribbon.SetWindowPos(nullptr, 0, 0, 600, 160, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
    ASSERT_FALSE(m_paste->GetRect().IsRectEmpty());
    ASSERT_FALSE(m_ribbon.GetCaptionRect().IsRectEmpty());
  }
  void TearDown() override {
    // Tests the saved handle and not m_frame, because the frame object is gone once its window has
    // been destroyed. This also runs before the fixture's members are destroyed, so the bar's
    // window goes before the bar object does.
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }

  // Two stages: the bar first, then the active category's panels, measured with the fixture's
  // device context. A minimized bar skips the second stage, so its panels are not laid out again
  // from here. Call it after adding panels or changing which tabs are visible, and before reading
  // rectangles.
  void LayOut() {
    m_ribbon.RecalcLayout();
    if (!m_ribbon.IsMinimized()) m_ribbon.GetActiveCategory()->RecalcLayout(m_dc.get());
  }
  // Takes client coordinates. SendMessage returns only after the bar's handler has run, so state
  // can be checked at once; whatever the handler posts still needs the queue to be pumped.
  LRESULT Send(UINT message, UINT flags, CPoint point) {
    return m_ribbon.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
  }
  // Caption messages and WM_MOUSEWHEEL carry screen coordinates, unlike the client ones that Send
  // takes. The point is a by-value copy, so converting it in place leaves the caller's point
  // alone.
  LPARAM OnScreen(CPoint point) const {
    m_ribbon.ClientToScreen(&point);
    return MAKELPARAM(point.x, point.y);
  }
  // A point of the caption row right of the tabs' text, where no element is.
  CPoint OnCaption() const { return CPoint(300, m_ribbon.GetCaptionHeight() / 2); }
  // Reads the tab's current rectangle, so the result is only good until the next layout moves the
  // tab.
  CPoint OnTab(CDovoRibbonCategory* category) const { return category->GetTab().GetRect().CenterPoint(); }

  // The members are destroyed in reverse order: the bar goes before the device context and the
  // text measure, and the application goes last.
  SandboxedApplication m_application;
  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  MouseRibbon m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoRibbonCategory* m_insert = nullptr;
  CDovoRibbonButton* m_paste = nullptr;
  InputFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

// The bar turns a client press into a caption press for the frame, so the expected message has
// HTCAPTION and the same point in screen coordinates. The other two cases expect an empty record.
TEST_F(RibbonBarInputTest, APressOnTheCaptionOutsideTheElementsStartsTheFrameMoveButNotInTheButtonsArea) {
  // Set by hand to span x from 500 to 600 over the caption's height: the point at x 550 falls
  // inside it, and OnCaption at x 300 falls outside.
  m_ribbon.m_rectCaptionButtons = CRect(500, 0, 600, m_ribbon.GetCaptionHeight());
  const CPoint onButtons(550, OnCaption().y);
  const ExpectedMessage moves[] = {
      {WM_NCLBUTTONDOWN, wintest::sent | wintest::wparam | wintest::lparam, HTCAPTION, OnScreen(OnCaption())}};
  const struct {
    const char* name;
    CPoint point;
    wintest::ExpectedSequence expected;
  } cases[] = {
      {"caption", OnCaption(), moves},
      {"caption buttons area", onButtons, {}},
      {"tab", OnTab(m_view), {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_frame->m_messages.clear();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, test.point);
    // Releasing the button keeps one case's press from being held into the next.
    Send(WM_LBUTTONUP, 0, test.point);
    EXPECT_TRUE(wintest::matchesMessageSequence(test.expected, m_frame->m_messages));
  }
}

// By default Windows closes a window on a double click with HTSYSMENU and maximizes or restores it
// with HTCAPTION. The frame here only records the message, so the hit code in wParam is what tells
// the two apart.
TEST_F(RibbonBarInputTest, ADoubleClickOnTheSystemIconClosesTheFrameAndElsewhereOnTheCaptionSizesIt) {
  m_ribbon.SetScenicLook(TRUE);
  m_ribbon.m_rectCaptionButtons = CRect(500, 0, 600, m_ribbon.GetCaptionHeight());
  const CPoint onIcon(2, 2);
  const CPoint onButtons(550, OnCaption().y);
  // Two pixels above the bottom edge of the category, so well under the caption row though at the
  // same x as the caption case.
  const CPoint belowCaption(300, m_home->GetRect().bottom - 2);
  const unsigned checked = wintest::sent | wintest::wparam | wintest::lparam;
  const ExpectedMessage closes[] = {{WM_NCLBUTTONDBLCLK, checked, HTSYSMENU, OnScreen(onIcon)}};
  const ExpectedMessage sizes[] = {{WM_NCLBUTTONDBLCLK, checked, HTCAPTION, OnScreen(OnCaption())}};
  const struct {
    const char* name;
    CPoint point;
    wintest::ExpectedSequence expected;
  } cases[] = {
      {"system icon", onIcon, closes},
      {"caption", OnCaption(), sizes},
      {"caption buttons area", onButtons, {}},
      {"below the caption", belowCaption, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_frame->m_messages.clear();
    // Only the double click is sent, without the press that comes first with a real mouse, so no
    // single caption press gets into the record.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, test.point);
    EXPECT_TRUE(wintest::matchesMessageSequence(test.expected, m_frame->m_messages));
  }
}

// Both cases click the same point, taken while the bar was shown. Only the hide flag differs, so a
// different outcome must come from the flag and not from the position.
TEST_F(RibbonBarInputTest, AMinimizedRibbonTakesNoClickBelowItsTabs) {
  const CPoint onPaste = m_paste->GetRect().CenterPoint();
  // lParam is not among the checked fields, so this matches on the command ID in wParam alone.
  const ExpectedMessage pastes[] = {{WM_COMMAND, wintest::sent | wintest::wparam, kPaste}};
  const struct {
    const char* name;
    DWORD hideFlags;
    bool pressed;
    wintest::ExpectedSequence expected;
  } cases[] = {
      {"shown", 0, true, pastes},
      // The panels keep their last places, where a stale click would land.
      {"minimized", CDovoRibbonBar::kMinimized, false, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_frame->m_messages.clear();
    // Written straight to the field with no layout after it, so Paste keeps the rectangle it had
    // when shown.
    m_ribbon.m_dwHideFlags = test.hideFlags;
    Send(WM_MOUSEMOVE, 0, onPaste);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, onPaste);
    EXPECT_EQ(test.pressed, m_ribbon.m_pPressed == m_paste);
    EXPECT_EQ(test.pressed, m_paste->IsPressed() != FALSE);
    Send(WM_LBUTTONUP, 0, onPaste);
    // Lets anything posted by the release arrive before the record is compared; without it a late
    // command could be missed in the minimized case.
    wintest::pumpPendingMessages();
    EXPECT_EQ(nullptr, m_ribbon.m_pPressed);
    EXPECT_TRUE(wintest::matchesMessageSequence(test.expected, m_frame->m_messages));
  }
}

// The steps form one gesture and depend on their order. Pressing Home makes it the held tab;
// dragging onto View then highlights neither, and dragging back highlights Home again. View can
// only be highlighted once the button is up.
TEST_F(RibbonBarInputTest, TheHighlightStaysOffOtherTabsWhileTheButtonHoldsOne) {
  CDovoRibbonTab* home = &m_home->GetTab();
  CDovoRibbonTab* view = &m_view->GetTab();
  const struct {
    const char* name;
    UINT message;
    UINT flags;
    CPoint point;
    CDovoBaseRibbonElement* highlighted;
  } steps[] = {
      {"move onto Home", WM_MOUSEMOVE, 0, OnTab(m_home), home},
      {"press Home", WM_LBUTTONDOWN, MK_LBUTTON, OnTab(m_home), home},
      {"drag onto View", WM_MOUSEMOVE, MK_LBUTTON, OnTab(m_view), nullptr},
      {"drag back onto Home", WM_MOUSEMOVE, MK_LBUTTON, OnTab(m_home), home},
      {"release on Home", WM_LBUTTONUP, 0, OnTab(m_home), home},
      {"move onto View", WM_MOUSEMOVE, 0, OnTab(m_view), view},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Send(step.message, step.flags, step.point);
    // After the release the highlight follows the real cursor: only the moves are compared there.
    if (step.message == WM_LBUTTONUP) continue;
    EXPECT_EQ(step.highlighted, m_ribbon.m_pHighlighted);
    // With nullptr expected, both this comparison and the next are false on the left, so both tabs
    // must have lost their highlight.
    EXPECT_EQ(step.highlighted == view, view->IsHighlighted() != FALSE);
    EXPECT_EQ(step.highlighted == home, home->IsHighlighted() != FALSE);
  }
}

// One notch is a delta of 120, and a negative delta moves to a higher index. From tab 1, -120
// gives 2 and 120 gives 0; -240 from tab 0 gives 2; 60 moves nothing. The answer tells whether the
// bar took the message: it is TRUE even when the tab cannot change, and FALSE when the bar is
// minimized or the cursor is outside it.
TEST_F(RibbonBarInputTest, TheWheelMovesOneTabANotchSkipsHiddenTabsAndStopsAtTheEnds) {
  const struct {
    const char* name;
    int active;
    int hidden;  // -1 for none
    short delta;
    DWORD hideFlags;
    int expectedActive;
    LRESULT answer;
    // The default lets the other rows leave this out.
    bool outside = false;
  } cases[] = {
      {"half a notch", 1, -1, 60, 0, 1, TRUE},
      {"a notch down", 1, -1, -120, 0, 2, TRUE},
      {"a notch up", 1, -1, 120, 0, 0, TRUE},
      {"down on the last", 2, -1, -120, 0, 2, TRUE},
      {"up on the first", 0, -1, 120, 0, 0, TRUE},
      {"two notches down", 0, -1, -240, 0, 2, TRUE},
      {"down over a hidden tab", 0, 1, -120, 0, 2, TRUE},
      {"up over a hidden tab", 2, 1, 120, 0, 0, TRUE},
      {"down onto a hidden last tab", 1, 2, -120, 0, 1, TRUE},
      {"minimized", 1, -1, -120, CDovoRibbonBar::kMinimized, 1, FALSE},
      {"outside the bar", 1, -1, -120, 0, 1, FALSE, true},
  };
  const CPoint inside(300, m_ribbon.GetCaptionHeight() + 5);
  // The bar is 160 high, so y 1000 is far below it.
  const CPoint outside(300, 1000);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    for (int index = 0; index < m_ribbon.GetCategoryCount(); ++index) {
      // Writes the flag for every tab, so the one hidden by the previous case shows again.
      m_ribbon.GetCategory(index)->m_bIsVisible = index != test.hidden;
    }
    // Cleared before the layout, because LayOut skips the category of a minimized bar. The case's
    // own flag goes in afterwards, just before the wheel message.
    m_ribbon.m_dwHideFlags = 0;
    m_ribbon.SetActiveCategory(m_ribbon.GetCategory(test.active));
    LayOut();
    m_ribbon.m_dwHideFlags = test.hideFlags;
    // The delta travels in the high word of wParam. The cast keeps its 16 bits, so -120 is sent as
    // 0xFF88 and reads as -120 again when taken as a signed short.
    const LRESULT answer = m_ribbon.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(test.delta)),
                                                OnScreen(test.outside ? outside : inside));
    EXPECT_EQ(test.answer, answer);
    EXPECT_EQ(m_ribbon.GetCategory(test.expectedActive), m_ribbon.GetActiveCategory());
  }
}

// WM_MOUSELEAVE carries no position, so the two cases differ only in where the real cursor stands.
TEST_F(RibbonBarInputTest, LeavingTheBarTakesTheHighlightAwayButAMessageWithTheCursorStillOnItDoesNot) {
  CDovoRibbonTab& view = m_view->GetTab();
  const struct {
    const char* name;
    CPoint cursor;
    bool highlighted;
  } cases[] = {
      {"cursor on the tab", OnTab(m_view), true},
      {"cursor below the bar", CPoint(300, 400), false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Highlights the tab afresh for each case; the assertion makes sure there is a highlight to
    // lose.
    Send(WM_MOUSEMOVE, 0, OnTab(m_view));
    ASSERT_EQ(&view, m_ribbon.m_pHighlighted);
    CPoint cursor = test.cursor;
    m_ribbon.ClientToScreen(&cursor);
    ::SetCursorPos(cursor.x, cursor.y);
    // Sent directly and with no pumping before it, so a mouse move that SetCursorPos queues is not
    // handled first and cannot change the highlight.
    m_ribbon.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(test.highlighted, m_ribbon.m_pHighlighted == &view);
    EXPECT_EQ(test.highlighted, view.IsHighlighted() != FALSE);
  }
}

// The offset is read three times. The press itself must scroll once, holding must scroll further
// with no new input, and after the release the offset must stay put.
TEST_F(RibbonBarInputTest, AHeldScrollArrowRepeatsUntilTheButtonIsReleased) {
  // Panels far wider than the bar, so that the category scrolls.
  for (int index = 0; index < 20; ++index) {
    CDovoRibbonPanel* panel = m_home->AddPanel(L"Panel");
    for (UINT id = 1; id <= 3; ++id) {
      panel->Add(std::make_unique<CDovoRibbonButton>(id, L"Button", ribbontest::MakeIcon(32, RGB(0, 120, 0)), FALSE,
                                                     nullptr, TRUE));
    }
  }
  LayOut();
  const CRect arrow = m_home->GetScrollRight().GetRect();
  // The arrow has a rectangle only if the panels really overflow the bar; otherwise the press
  // below would test nothing.
  ASSERT_FALSE(arrow.IsRectEmpty());
  CPoint cursor = arrow.CenterPoint();
  // The real cursor goes onto the arrow as well, so that code asking for its position agrees with
  // the point in the sent message.
  m_ribbon.ClientToScreen(&cursor);
  ::SetCursorPos(cursor.x, cursor.y);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, arrow.CenterPoint());
  const int pressed = m_home->GetScrollOffset();
  EXPECT_NE(0, pressed);
  // Pumping is needed because the repeat comes through the message queue while the button is held.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return m_home->GetScrollOffset() != pressed; }));
  Send(WM_LBUTTONUP, 0, arrow.CenterPoint());
  const int released = m_home->GetScrollOffset();
  // Success here means the wait runs out: for 400 milliseconds the offset must not leave the value
  // read after the release.
  EXPECT_FALSE(wintest::pumpMessagesUntil([&] { return m_home->GetScrollOffset() != released; },
                                          std::chrono::milliseconds(400)));
}

TEST_F(RibbonBarInputTest, CancelModeForgetsThePressedAndHighlightedElements) {
  Send(WM_MOUSEMOVE, 0, OnTab(m_view));
  Send(WM_LBUTTONDOWN, MK_LBUTTON, OnTab(m_view));
  CDovoRibbonTab& view = m_view->GetTab();
  // Without a pressed tab to begin with, the checks after the cancel would pass trivially.
  ASSERT_TRUE(view.IsPressed());
  m_ribbon.SendMessage(WM_CANCELMODE);
  EXPECT_EQ(nullptr, m_ribbon.m_pPressed);
  EXPECT_EQ(nullptr, m_ribbon.m_pHighlighted);
  EXPECT_FALSE(view.IsPressed());
  EXPECT_FALSE(view.IsHighlighted());
}

// An element under the mouse or held by the button goes with its panel, or
// as a user tool's button a layout drops when the tool changed: neither the
// bar nor the panel keeps it, and the next mouse messages touch nothing of it.
TEST_F(RibbonBarInputTest, TheBarForgetsTheElementUnderTheMouseWhenItGoes) {
  constexpr UINT kToolsEntry = 0x8000;
  constexpr UINT kFirstTool = 0x8001;
  // The range covers sixteen tool IDs, 0x8001 to 0x8010, next to the entry ID 0x8000.
  CDovoUserToolsManager tools(kToolsEntry, kFirstTool, kFirstTool + 15);
  tools.CreateNewTool()->m_label = L"One";
  CDovoRibbonPanel* toolsPanel = m_home->AddPanel(L"Tools");
  // This button marks the place of the tools. A layout puts the tools' own buttons after it, so
  // element 0 is the entry and element 1 is the tool labelled One.
  toolsPanel->Add(std::make_unique<CDovoRibbonButton>(kToolsEntry, L"Tools"));
  const struct {
    const char* name;
    bool panelGoes;
    bool pressed;
  } cases[] = {
      {"highlighted, its panel removed", true, false},
      {"pressed, its panel removed", true, true},
      {"highlighted, its tool renamed", false, false},
      {"pressed, its tool renamed", false, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonPanel* doomed = nullptr;
    CDovoBaseRibbonElement* element = nullptr;
    if (test.panelGoes) {
      doomed = m_home->AddPanel(L"Doomed");
      auto button = std::make_unique<CDovoRibbonButton>(0x9001, L"Doomed");
      // Taken before the move below hands the button to the panel. Once the panel is removed this
      // pointer dangles and must not be used.
      element = button.get();
      doomed->Add(std::move(button));
    }
    LayOut();
    if (!test.panelGoes) {
      // Fetched only after the layout and again in each such case, since renaming the tool in an
      // earlier case replaced the button.
      element = toolsPanel->GetElement(1);
      ASSERT_EQ(kFirstTool, element->GetID());
    }
    // Copied while the element still exists; the messages at the end of the case are sent to this
    // point after it has gone.
    const CPoint at = element->GetRect().CenterPoint();
    ASSERT_FALSE(element->GetRect().IsRectEmpty());
    Send(WM_MOUSEMOVE, 0, at);
    if (test.pressed) Send(WM_LBUTTONDOWN, MK_LBUTTON, at);
    CDovoRibbonPanel* holder = test.panelGoes ? doomed : toolsPanel;
    // The panel, not the bar, keeps the element under the mouse; the bar keeps the one pressed.
    ASSERT_EQ(element, test.pressed ? m_ribbon.m_pPressed : holder->GetHighlighted());
    if (test.panelGoes) {
      ASSERT_TRUE(m_home->RemovePanel(m_home->GetPanelIndex(doomed)));
    } else {
      // Using the case's name gives the tool a label it did not have before, so the next layout
      // sees a change and rebuilds the button.
      const CString label(test.name);
      static_cast<CDovoUserTool*>(tools.GetUserTools().GetHead())->m_label = label;
      LayOut();
      ASSERT_EQ(label, toolsPanel->GetElement(1)->GetText()) << "the layout made the tool's button anew";
    }
    // Asked only of the tools panel, because in the other cases the holding panel was itself
    // removed.
    if (!test.panelGoes) {
      EXPECT_EQ(nullptr, toolsPanel->GetHighlighted());
    }
    EXPECT_EQ(nullptr, m_ribbon.m_pHighlighted);
    EXPECT_EQ(nullptr, m_ribbon.m_pPressed);
    // Moves and releases where the element used to be. A pointer still held by the bar or the
    // panel would be followed here into freed memory.
    Send(WM_MOUSEMOVE, test.pressed ? MK_LBUTTON : 0, at);
    if (test.pressed) Send(WM_LBUTTONUP, 0, at);
  }
  // A press may have taken the mouse capture, and the later tests should not start with it held.
  if (::GetCapture() == m_ribbon.GetSafeHwnd()) ::ReleaseCapture();
}

TEST_F(RibbonBarInputTest, MouseMessagesButNotDoubleClicksReachTheToolTip) {
  // Every relay the tooltip gets, by the message relayed.
  static std::vector<UINT> relayed;
  // Both variables are static because the replacement window procedure is a lambda without
  // captures, which is what lets it convert to a WNDPROC. Statics outlive the test, hence the
  // clear that follows.
  static WNDPROC original = nullptr;
  relayed.clear();
  const HWND tip = m_ribbon.GetToolTipCtrl()->GetSafeHwnd();
  ASSERT_NE(nullptr, tip);
  original = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // The lParam of TTM_RELAYEVENT points to the MSG being relayed, so its message field tells
        // which input reached the tooltip.
        if (message == TTM_RELAYEVENT) relayed.push_back(reinterpret_cast<const MSG*>(lParam)->message);
        return ::CallWindowProcW(original, window, message, wParam, lParam);
      })));
  const struct {
    UINT message;
    bool relayed;
  } cases[] = {
      {WM_MOUSEMOVE, true},      {WM_LBUTTONDOWN, true}, {WM_LBUTTONUP, true},      {WM_RBUTTONDOWN, true},
      {WM_MBUTTONUP, true},      {WM_SYSKEYDOWN, true},  {WM_LBUTTONDBLCLK, false}, {WM_RBUTTONDBLCLK, false},
      {WM_MBUTTONDBLCLK, false}, {WM_MOUSEWHEEL, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.message);
    relayed.clear();
    MSG msg = {};
    msg.hwnd = m_ribbon.GetSafeHwnd();
    msg.message = test.message;
    msg.lParam = MAKELPARAM(300, 5);
    // Called directly, so the message is only offered for translation here and this test never
    // dispatches it to the bar's window.
    m_ribbon.PreTranslateMessage(&msg);
    // Compares whole lists: a message relayed twice fails as surely as one not relayed at all.
    EXPECT_EQ(test.relayed ? std::vector<UINT>{test.message} : std::vector<UINT>{}, relayed);
  }
  ::SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
}

// The steps build on each other: the level goes from 1 for Home's tips to 0 for the tabs' tips,
// with the focus on the bar, and then to -1, with the focus on the frame.
TEST_F(RibbonBarInputTest, EscapeStepsBackFromACategorysKeyTipsAndThenHandsTheFocusToTheFrame) {
  m_frame->SetForegroundWindow();
  m_frame->SetFocus();
  m_ribbon.ShowKeyTipsForLevel(m_home, TRUE);
  ASSERT_EQ(1, m_ribbon.GetKeyboardNavLevel());
  const struct {
    const char* name;
    int level;
    CWnd* focus;
  } steps[] = {
      {"from the category's tips", 0, &m_ribbon},
      {"from the tabs' tips", -1, m_frame},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    MSG msg = {};
    msg.hwnd = m_ribbon.GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_ESCAPE;
    m_ribbon.PreTranslateMessage(&msg);
    EXPECT_EQ(step.level, m_ribbon.GetKeyboardNavLevel());
    EXPECT_EQ(step.focus->GetSafeHwnd(), ::GetFocus());
  }
}

// V is the letter marked in the label &View. The same key press leaves Home active while no tips
// show and switches to View when the tabs' tips do.
TEST_F(RibbonBarInputTest, ALetterActsAsAKeyTipOnlyWhileTheKeyTipsShow) {
  m_frame->SetForegroundWindow();
  m_frame->SetFocus();
  const struct {
    const char* name;
    bool keyTips;
    CDovoRibbonCategory* active;
  } cases[] = {
      {"typing", false, m_home},
      {"key tips", true, m_view},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Both cases start from Home, so a switch to View can only come from the key.
    m_ribbon.SetActiveCategory(m_home);
    if (test.keyTips) m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
    MSG msg = {};
    msg.hwnd = m_ribbon.GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = 'V';
    m_ribbon.PreTranslateMessage(&msg);
    EXPECT_EQ(test.active, m_ribbon.GetActiveCategory());
    // Takes the bar out of key tip mode, so the tips of one case do not carry over into the next.
    m_ribbon.DeactivateKeyboardFocus(TRUE);
  }
}

// A frame whose update handler turns Paste off.
class UpdatingFrame : public InputFrame {
 protected:
  void OnUpdatePaste(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};

// InputFrame declares no map of its own, so commands not listed here are looked up in the one it
// inherits from CFrameWnd.
BEGIN_MESSAGE_MAP(UpdatingFrame, InputFrame)
ON_UPDATE_COMMAND_UI(kPaste, OnUpdatePaste)
END_MESSAGE_MAP()

TEST_F(RibbonBarInputTest, TheActiveCategorysElementsFollowTheFramesUpdateHandlers) {
  auto* frame = new UpdatingFrame;
  ASSERT_TRUE(frame->Create(nullptr, L"Updates", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300)));
  // Carries the same command ID as m_paste, so the frame's handler would disable it too if the bar
  // updated View as well as the active Home.
  auto* zoom = new CDovoRibbonButton(kPaste, L"Paste");
  m_view->AddPanel(L"Zoom")->Add(std::unique_ptr<CDovoBaseRibbonElement>(zoom));
  // The frame is passed in as the target, so the bar need not belong to it. FALSE means that a
  // command without a handler is not disabled for that reason, so Paste can only be turned off by
  // OnUpdatePaste.
  m_ribbon.OnUpdateCmdUI(frame, FALSE);
  EXPECT_TRUE(m_paste->IsDisabled());
  // Only the shown category is updated.
  EXPECT_FALSE(zoom->IsDisabled());
  // The fixture destroys only its own frame. Destroying this window also deletes the frame object.
  frame->DestroyWindow();
}

// IDs 0 and -1 stand for no real command and send nothing, yet the pressed and highlighted looks
// are cleared in all three cases.
TEST_F(RibbonBarInputTest, AnElementsCommandGoesToTheBarsOwnerAndItsLooksAreCleared) {
  const ExpectedMessage pastes[] = {{WM_COMMAND, wintest::sent | wintest::wparam | wintest::lparam, kPaste, 0}};
  const struct {
    const char* name;
    UINT command;
    wintest::ExpectedSequence expected;
  } cases[] = {
      {"command", kPaste, pastes},
      {"no command", 0, {}},
      {"separator command", static_cast<UINT>(-1), {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_frame->m_messages.clear();
    m_paste->SetID(test.command);
    // Set directly, without mouse messages, so that there is something to clear whatever the
    // command is.
    m_paste->m_bIsPressed = TRUE;
    m_paste->m_bIsHighlighted = TRUE;
    m_ribbon.SendElementCommand(m_paste);
    EXPECT_FALSE(m_paste->IsPressed());
    EXPECT_FALSE(m_paste->IsHighlighted());
    // Nothing is pumped first, so the command must have arrived by the time SendElementCommand
    // returns.
    EXPECT_TRUE(wintest::matchesMessageSequence(test.expected, m_frame->m_messages));
  }
}

TEST_F(RibbonBarInputTest, TheBarTakesCancelAndLeavesOtherCommandsToItsFrame) {
  const struct {
    const char* name;
    WPARAM wParam;
    BOOL handled;
  } cases[] = {
      {"cancel", IDCANCEL, TRUE},
      {"a menu command", kPaste, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // TRUE means the bar has dealt with the command; FALSE leaves it to be handled elsewhere. The
    // zero lParam marks it as coming from no control.
    EXPECT_EQ(test.handled, m_ribbon.OnCommand(test.wParam, 0));
  }
}

}  // namespace

namespace {

TEST_F(RibbonBarInputTest, SizingTheFrameClosesTheOpenPopupMenu) {
  // The settings are static and shared by all popup menus, so they are reset both before and after
  // the test.
  CDovoPopupMenu::ResetClassSettings();
  CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationNone;
  HMENU items = ::CreatePopupMenu();
  ::AppendMenuW(items, MF_STRING, 100, L"Inbox");
  // The menu deletes itself when it closes.
  auto* menu = new CDovoPopupMenu;
  menu->m_bAutoDelete = TRUE;
  CPoint at(300, 300);
  m_frame->ClientToScreen(&at);
  ASSERT_TRUE(menu->Create(m_frame, at.x, at.y, items));
  // The handle is kept because the menu object deletes itself on closing; afterwards only the
  // handle can be tested.
  const HWND window = menu->GetSafeHwnd();
  ASSERT_EQ(CDovoPopupMenu::GetActiveMenu(), menu);

  CRect sizing(0, 0, 500, 400);
  // WM_SIZING passes the proposed window rectangle by pointer. The send is synchronous, so the
  // local rectangle outlives its use.
  m_ribbon.SendMessage(WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&sizing));
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
  // Reached with a live window only when the expectation above failed; it keeps the menu from
  // staying open into later tests.
  if (::IsWindow(window)) ::DestroyWindow(window);
  CDovoPopupMenu::ResetClassSettings();
}

// Tabs can be hidden in two ways with different results. Hiding them through customization leaves
// the active category in place and clickable, while hiding the active context category when no
// other tab is visible leaves the bar with no category to show.
TEST_F(RibbonBarInputTest, TheActiveCategoryAnswersUnlessHidingAContextLeftNoCategory) {
  const CPoint onPaste = m_paste->GetRect().CenterPoint();
  ASSERT_EQ(m_ribbon.HitTest(onPaste, TRUE), m_paste);

  // The user's customization hides every tab; the active category's panels still show and take clicks.
  CDovoRibbonCustomizationData& customization = m_ribbon.GetCustomizationData();
  for (CDovoRibbonCategory* category : {m_home, m_view, m_insert}) customization.ShowCategory(*category, FALSE);
  LayOut();
  EXPECT_FALSE(m_ribbon.HasNoVisibleCategory());
  EXPECT_FALSE(m_paste->GetRect().IsRectEmpty());
  // The point was taken before the tabs were hidden, so Paste must still cover it after the new
  // layout.
  EXPECT_EQ(m_ribbon.HitTest(onPaste, TRUE), m_paste);

  // The last context going away leaves nothing below the tabs.
  CDovoRibbonCategory* design = m_ribbon.AddContextCategory(L"Design", L"Table Tools", 7, 3);
  m_ribbon.ShowContextCategories(7, TRUE);
  ASSERT_TRUE(m_ribbon.SetActiveCategory(design));
  // Home, View and Insert are still hidden by the customization, so no visible tab is left to take
  // over from Design.
  m_ribbon.ShowContextCategories(7, FALSE);
  EXPECT_TRUE(m_ribbon.HasNoVisibleCategory());
  // No layout has run since the tab was hidden, yet a hit at the centre of its rectangle must find
  // nothing.
  EXPECT_EQ(m_ribbon.HitTest(design->GetTab().GetRect().CenterPoint(), TRUE), nullptr);
}

}  // namespace
