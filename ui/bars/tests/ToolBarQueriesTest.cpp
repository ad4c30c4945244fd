/*
 * Checks what a toolbar answers when it is questioned from outside: through the TB_ messages of
 * the system's toolbar, through the glass notification and through tooltip requests. The message
 * tests build small bars in code, while one loads a toolbar resource into both the bar and the
 * system's control and expects both to describe their buttons alike. The tooltip tests go two
 * ways: a TTN_NEEDTEXTW request sent to a bar with the cursor parked over its button, and a direct
 * call of the hit test on a bar inside different kinds of frame. The windows are real, so bars are
 * destroyed before the windows that hold them.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace {

// Resources of ToolBarResources.rc: the application's toolbar and its
// images; 301 has the short text "Open".
constexpr UINT kStandardToolBar = 128;
// The images have an ID other than the toolbar's, so LoadToolBar has to be given it as its last
// argument.
constexpr UINT kStandardImages = 200;
constexpr UINT kOpen = 301;
// The resource type is a number, so FindResourceW gets it through MAKEINTRESOURCEW rather than as
// a name.
constexpr WORD kToolBarResourceType = 241;

using ToolBarQueriesTest = bartest::ToolBarTest;

TEST_F(ToolBarQueriesTest, ButtonTextAnswersItsLengthAndCopiesOnlyIntoABuffer) {
  create();
  add(101, L"Open");
  add(0);
  add(102, L"Save &as");
  // The 8 counts the ampersand of "Save &as" as a character and leaves out the terminating null.
  EXPECT_EQ(m_bar.SendMessage(TB_GETBUTTONTEXTW, 102, 0), 8) << "no buffer: the length alone";
  wchar_t buffer[32] = {};
  EXPECT_EQ(m_bar.SendMessage(TB_GETBUTTONTEXTW, 102, reinterpret_cast<LPARAM>(buffer)), 8);
  EXPECT_STREQ(buffer, L"Save &as");
  EXPECT_EQ(m_bar.SendMessage(TB_GETBUTTONTEXTW, 999, reinterpret_cast<LPARAM>(buffer)), 0) << "no such command";
  // The entry of command 0 counts as a position too: two commands and one such entry make 3.
  EXPECT_EQ(m_bar.SendMessage(TB_BUTTONCOUNT), 3);
}

// With one button, index 0 is valid and index 1 is the first past the end. A null pointer is
// refused even with the valid index.
TEST_F(ToolBarQueriesTest, ItemRectsAndButtonsOfIndexesOutsideTheBarAreRefused) {
  create();
  add(101, L"Open", TBBS_CHECKED | TBBS_DISABLED);
  RECT rect = {};
  EXPECT_TRUE(m_bar.SendMessage(TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_EQ(CRect(rect), m_bar.GetButton(0)->m_rect);
  EXPECT_FALSE(m_bar.SendMessage(TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_FALSE(m_bar.SendMessage(TB_GETITEMRECT, 0, 0));
  TBBUTTON button = {};
  EXPECT_TRUE(m_bar.SendMessage(TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&button)));
  EXPECT_EQ(button.idCommand, 101);
  // The bar's own style has a bit for disabled, but the system's state has one for enabled, so a
  // disabled button shows by the absence of TBSTATE_ENABLED.
  EXPECT_EQ(button.fsState, TBSTATE_CHECKED) << "checked and not enabled";
  EXPECT_FALSE(m_bar.SendMessage(TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&button)));
  EXPECT_FALSE(m_bar.SendMessage(TB_GETBUTTON, 0, 0));
}

// A button holding a window that notes the glass notifications it hears.
class GlassNotedButton : public CDovoToolbarButton {
 public:
  // Null until the test assigns the window, which happens after the button has joined the bar.
  HWND GetHwnd() override { return m_window != nullptr ? m_window->handle() : nullptr; }
  std::unique_ptr<wintest::TestWindow> m_window;
};

TEST_F(ToolBarQueriesTest, GlassReachesTheWindowsOfTheButtons) {
  create();
  std::vector<WPARAM> heard;
  GlassNotedButton& button = add<GlassNotedButton>(101, L"Open");
  // The window is a child of the bar, so the bar must have been created first.
  button.m_window = std::make_unique<wintest::TestWindow>(
      m_bar.GetSafeHwnd(), RECT{1, 1, 24, 23}, [&heard](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == DOVO_WM_ONSETCONTROLAERO) heard.push_back(wParam);
        return ::DefWindowProcW(window, message, wParam, lParam);
      });
  EXPECT_EQ(m_bar.SendMessage(DOVO_WM_ONSETCONTROLAERO, TRUE), 0);
  EXPECT_TRUE(m_bar.IsOnGlass());
  m_bar.SendMessage(DOVO_WM_ONSETCONTROLAERO, FALSE);
  // Comparing the whole list also shows that each notification arrives once and in order.
  EXPECT_EQ(heard, (std::vector<WPARAM>{TRUE, FALSE}));
}

// The system's toolbar control given the positions of a toolbar resource,
// as a program would build it: a separator for 0, else a button.
HWND SystemToolBarFromResource(HWND parent, UINT resourceId) {
  HINSTANCE instance = AfxGetResourceHandle();
  HRSRC found = ::FindResourceW(instance, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(kToolBarResourceType));
  if (found == nullptr) return nullptr;
  // The data is read as WORDs: the fourth is the number of positions, and the commands follow from
  // the fifth on.
  const auto* words = static_cast<const WORD*>(::LockResource(::LoadResource(instance, found)));
  const WORD count = words[3];
  std::vector<TBBUTTON> buttons(count);
  for (WORD index = 0; index < count; ++index) {
    const WORD command = words[4 + index];
    // The position stands in for an image number. ButtonsAsQueried does not read iBitmap, so this
    // needs no match with the bar's numbering.
    buttons[index].iBitmap = command == 0 ? 0 : index;
    buttons[index].idCommand = command;
    buttons[index].fsState = TBSTATE_ENABLED;
    buttons[index].fsStyle = command == 0 ? TBSTYLE_SEP : TBSTYLE_BUTTON;
  }
  // A control made with CreateWindowExW must learn the size of TBBUTTON before it is given
  // buttons, hence the order of the two messages below.
  HWND toolbar = ::CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 40, 300, 30, parent, nullptr,
                                   nullptr, nullptr);
  if (toolbar == nullptr) return nullptr;
  ::SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  ::SendMessageW(toolbar, TB_ADDBUTTONSW, count, reinterpret_cast<LPARAM>(buttons.data()));
  return toolbar;
}

// What a tool written for the system's toolbar reads of a bar.
std::vector<std::string> ButtonsAsQueried(HWND toolbar) {
  // Each entry is text, so a failed comparison prints readably: an enabled separator reads "0
  // style 1 state 4".
  std::vector<std::string> seen;
  const auto count = static_cast<int>(::SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    // Cleared for each index, so a query that fails gives zeros instead of repeating the button
    // before it.
    TBBUTTON button = {};
    ::SendMessageW(toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
    seen.push_back(std::to_string(button.idCommand) + " style " + std::to_string(button.fsStyle) + " state " +
                   std::to_string(button.fsState));
  }
  return seen;
}

TEST(ToolBarQueriesAgainstTheSystemTest, TheBarAnswersAsTheSystemsToolbarOfTheSameResource) {
  const ClassWideToolBarState classState;
  // Registers the toolbar class that SystemToolBarFromResource creates its window from.
  const INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
  ASSERT_TRUE(::InitCommonControlsEx(&controls));
  wintest::TestWindow host(SIZE{320, 100});
  TestToolBar bar;
  ASSERT_TRUE(bar.Create(CWnd::FromHandle(host.handle())));
  ASSERT_TRUE(bar.LoadToolBar(kStandardToolBar, 0, 0, FALSE, 0, 0, kStandardImages));
  HWND system = SystemToolBarFromResource(host.handle(), kStandardToolBar);
  ASSERT_NE(system, nullptr);

  const std::vector<std::string> expected = ButtonsAsQueried(system);
  // Two empty lists would compare equal, so the count is checked as well; the nine positions
  // include the separators.
  EXPECT_EQ(expected.size(), 9u);
  EXPECT_EQ(ButtonsAsQueried(bar.GetSafeHwnd()), expected);
  ::DestroyWindow(system);
  bar.DestroyWindow();
}

// Tooltips: the bar answers its own tooltip control's requests for text,
// asking its hit test with a TOOLINFO of the platform's size.
class ToolTipBar : public CDovoToolBar {
 public:
  // Notes the size before passing the call on, with 0 for a null pointer, so the tests see both
  // how often the bar asks and with what structure.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override {
    m_infoSizes.push_back(pTI != nullptr ? pTI->cbSize : 0);
    return CDovoToolBar::OnToolHitTest(point, pTI);
  }
  // Mutable because the hit test that fills it is const.
  mutable std::vector<UINT> m_infoSizes;
};

class ToolBarToolTipTextTest : public testing::Test {
 protected:
  void SetUp() override {
    // Calls CWnd's Create directly, going past the bar's own, with a plain child window as the
    // result.
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30),
                                   CWnd::FromHandle(m_host.handle()), 0xE800));
    // Creating the window may already have made the tooltip; a second one is made only if it did
    // not.
    if (m_bar.m_pToolTip == nullptr) {
      ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_bar.m_pToolTip, &m_bar, CDovoToolBar::kToolTipType));
    }
    // The button gets no text of its own, so the "Open" expected below has to come from the string
    // resource 301.
    auto* button = new CDovoToolbarButton(kOpen, -1);
    // No layout has run, so the rectangle is set by hand; its centre is (12, 12) in the bar.
    button->m_rect = CRect(1, 1, 24, 23);
    m_bar.m_Buttons.AddTail(button);
    CPoint centre = button->m_rect.CenterPoint();
    // SetCursorPos takes screen coordinates, while the button's rectangle is in the bar's.
    m_bar.ClientToScreen(&centre);
    ::SetCursorPos(centre.x, centre.y);
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  }
  // Asks the bar for the text of tool 1 as the tooltip `from` would.
  const wchar_t* askForText(HWND from) {
    // Cleared, so a request the bar leaves unanswered comes back with a null lpszText.
    NMTTDISPINFOW request = {};
    request.hdr.hwndFrom = from;
    request.hdr.idFrom = 1;
    request.hdr.code = TTN_NEEDTEXTW;
    m_bar.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&request));
    return request.lpszText;
  }

  // Declared before the bar, so the host window outlives it.
  wintest::TestWindow m_host{SIZE{320, 100}};
  ToolTipBar m_bar;
};

TEST_F(ToolBarToolTipTextTest, TheBarsOwnTooltipGetsTheTextOfTheButtonUnderTheMouse) {
  CFont large;
  ASSERT_TRUE(large.CreatePointFont(300, L"Tahoma"));
  // A font of 30 points, unlike the tip font, goes in first; otherwise the comparison below could
  // pass without the bar ever setting the font.
  m_bar.m_pToolTip->SetFont(&large);
  const wchar_t* text = askForText(m_bar.m_pToolTip->GetSafeHwnd());
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, L"Open");
  // Exactly one entry: the bar asked its hit test once for this request.
  EXPECT_EQ(m_bar.m_infoSizes, std::vector<UINT>{static_cast<UINT>(sizeof(TOOLINFO))});
  // The control keeps a copy of the font it is given.
  LOGFONTW given = {};
  LOGFONTW used = {};
  ASSERT_NE(::GetObjectW(dovoGlobalData.m_fontTip.m_hObject, sizeof(given), &given), 0);
  const auto font = reinterpret_cast<HFONT>(m_bar.m_pToolTip->SendMessage(WM_GETFONT));
  ASSERT_NE(::GetObjectW(font, sizeof(used), &used), 0);
  EXPECT_EQ(used.lfHeight, given.lfHeight);
  EXPECT_STREQ(used.lfFaceName, given.lfFaceName);
}

TEST_F(ToolBarToolTipTextTest, AnotherWindowsTooltipIsNotAnswered) {
  CToolTipCtrl other;
  ASSERT_TRUE(other.Create(CWnd::FromHandle(m_host.handle()), TTS_ALWAYSTIP));
  EXPECT_EQ(askForText(other.GetSafeHwnd()), nullptr);
  // The bar turns the request down by its sender, before it even asks its hit test.
  EXPECT_TRUE(m_bar.m_infoSizes.empty());
  other.DestroyWindow();
}

TEST_F(ToolBarToolTipTextTest, RefreshingTwiceLeavesOneToolPerButton) {
  m_bar.m_Buttons.AddTail(new CDovoToolbarButton(0, -1));
  m_bar.m_Buttons.GetTail()->m_nStyle = TBBS_SEPARATOR;
  m_bar.m_Buttons.AddTail(new CDovoToolbarButton(302, -1));
  m_bar.UpdateTooltips();
  m_bar.UpdateTooltips();
  // Of the three entries, 301 from SetUp, the separator and 302, the separator gets no tool. A
  // second refresh that only added tools would give 4.
  EXPECT_EQ(m_bar.m_pToolTip->GetToolCount(), 2);
  EXPECT_EQ(m_bar.m_nToolTipCount, 2);
}

// Frames that give the tip of every button of command 301.
template <class Frame>
class TippingFrame : public Frame {
 public:
  // The override needs a base that declares this method, so the platform's CFrameWnd is tested
  // without this wrapper. FALSE leaves the tip to the bar.
  BOOL GetButtonToolTipText(CDovoToolbarButton* pButton, CString& strText) override {
    if (pButton->m_nID != kOpen) return FALSE;
    strText = L"Open, says the frame";
    return TRUE;
  }
};

// The tip text the bar's hit test gives for the point, "" for none.
CString TipAt(const CDovoToolBar& bar, CPoint point) {
  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  // LPSTR_TEXTCALLBACK is a marker and not a real string, so it must be neither read nor freed.
  if (bar.OnToolHitTest(point, &info) == -1 || info.lpszText == nullptr || info.lpszText == LPSTR_TEXTCALLBACK) {
    return CString();
  }
  CString text(info.lpszText);
  // The hit test hands over text allocated with malloc, so the caller frees it, after copying it.
  std::free(info.lpszText);
  return text;
}

// The tip of the button of `command` on a bar inside a new frame of the kind.
template <class Frame>
CString TipInFrame(UINT command) {
  auto* frame = new Frame;
  if (!frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300))) {
    delete frame;
    return L"<no frame>";
  }
  CDovoToolBar bar;
  // The placeholder texts show in a failed comparison which window could not be created.
  CString tip = L"<no bar>";
  if (bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), frame, 0xE800)) {
    auto* button = new CDovoToolbarButton(command, -1, L"Button");
    button->m_rect = CRect(1, 1, 24, 23);
    bar.m_Buttons.AddTail(button);
    tip = TipAt(bar, button->m_rect.CenterPoint());
    // The bar's window goes first, since destroying the frame would take its child windows along.
    bar.DestroyWindow();
  }
  // A frame window deletes its own object once its window is destroyed, so no delete follows.
  frame->DestroyWindow();
  return tip;
}

TEST(ToolBarFrameTipTest, TheLibrarysFramesMayGiveAButtonsTip) {
  const struct {
    const char* name;
    // Each kind of frame is its own instantiation of TipInFrame, and all share this signature, so
    // one table can hold them.
    CString (*tip)(UINT command);
    const wchar_t* expected;
  } cases[] = {
      {"frame", &TipInFrame<TippingFrame<CDovoFrameWnd>>, L"Open, says the frame"},
      {"MDI frame", &TipInFrame<TippingFrame<CDovoMDIFrameWnd>>, L"Open, says the frame"},
      {"in-place frame", &TipInFrame<TippingFrame<CDovoOleIPFrameWnd>>, L"Open, says the frame"},
      {"a frame of the platform only", &TipInFrame<CFrameWnd>, L"Button"},
      {"a frame that gives no tip", &TipInFrame<CDovoFrameWnd>, L"Button"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(test.tip(kOpen), CString(test.expected));
  }
}

}  // namespace
