/*
 * Drives a split ribbon button with mouse and key tip calls and reads the outcome from a recording
 * frame. The fixture builds a real frame, ribbon and button and lays the button out as a container
 * would; the tests then call the button's handlers directly instead of sending window messages.
 * Commands and menu announcements land in the frame's m_commands and m_menusAnnounced, while
 * IsDroppedDown and m_pPopupMenu show the state of the menu. Layout has to come before a click,
 * because the points clicked are worked out from the button's rect.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;

constexpr UINT kPaste = 0x9101;
constexpr UINT kPasteSpecial = 0x9102;

// A shown frame with a ribbon, and a large split button on it: Paste with
// its own icon, and a menu of one item.
class RibbonButtonInputTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_button =
        std::make_unique<CDovoRibbonButton>(kPaste, L"Paste Text", MakeIcon(32, RGB(0, 128, 0)), FALSE, nullptr, TRUE);
    m_button->AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Paste Special"));
    // The button is added to no panel or category, so its link to the ribbon is set by hand.
    m_button->m_pRibbonBar = &m_ribbon;
    LayOut(*m_button, CPoint(10, 10));
  }

  void TearDown() override {
    // The menu closes before its button goes, and the frame goes last. m_button is still null if
    // an assertion stopped SetUp early. The window is checked through the saved handle because a
    // CFrameWnd deletes itself along with its window, which would leave m_frame dangling; for the
    // same reason nothing here deletes it.
    if (m_button) m_button->ClosePopupMenu();
    m_button.reset();
    if (::IsWindow(m_window)) m_frame->DestroyWindow();
    wintest::pumpPendingMessages();
  }

  // The container's steps: measure, largest mode, place, paint.
  void LayOut(CDovoRibbonButton& button, CPoint topLeft) {
    CClientDC dc(&m_ribbon);
    button.OnCalcTextSize(&dc);
    button.SetInitialMode();
    button.m_rect = CRect(topLeft, button.GetSize(&dc));
    button.OnAfterChangeRect(&dc);
    wintest::MemoryCanvas canvas(CSize(200, 200));
    button.OnDraw(CDC::FromHandle(canvas.dc()));
  }

  // A press and a release at one point, as the bar passes them on.
  void Click(CDovoRibbonButton& button, CPoint point) {
    // The flags follow the bar's tracking: highlighted before the press, pressed only between
    // press and release. The highlight stays on afterwards, so a second click starts from a
    // highlighted button.
    button.m_bIsHighlighted = TRUE;
    button.OnLButtonDown(point);
    button.m_bIsPressed = TRUE;
    button.OnLButtonUp(point);
    button.m_bIsPressed = FALSE;
  }

  FixedTextMeasure m_measure;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  std::unique_ptr<CDovoRibbonButton> m_button;
};

TEST_F(RibbonButtonInputTest, ALargeSplitButtonFiresOnItsImageAndOpensOnItsText) {
  ASSERT_TRUE(m_button->IsLargeLayout());
  ASSERT_TRUE(m_button->IsMenuOnBottom());
  const CRect rect = m_button->GetRect();
  // 12 below the top lies inside the 32-high icon, and 6 above the bottom lies in the text under
  // it.
  const CPoint image(rect.CenterPoint().x, rect.top + 12);
  const CPoint text(rect.CenterPoint().x, rect.bottom - 6);
  EXPECT_TRUE(m_button->GetCommandRect().PtInRect(image));
  EXPECT_TRUE(m_button->GetMenuRect().PtInRect(text));

  Click(*m_button, image);
  EXPECT_EQ(std::vector<UINT>{kPaste}, m_frame->m_commands);
  EXPECT_FALSE(m_button->IsDroppedDown());
  EXPECT_EQ(0, m_frame->m_menusAnnounced);

  // Cleared so that an empty list after the second click proves the text half sent no command of
  // its own.
  m_frame->m_commands.clear();
  Click(*m_button, text);
  EXPECT_TRUE(m_frame->m_commands.empty());
  EXPECT_TRUE(m_button->IsDroppedDown());
  ASSERT_NE(nullptr, m_button->m_pPopupMenu);
  EXPECT_TRUE(::IsWindow(m_button->m_pPopupMenu->GetSafeHwnd()));
  EXPECT_EQ(1, m_frame->m_menusAnnounced);
}

TEST_F(RibbonButtonInputTest, TheMenuOpensBelowTheButton) {
  const CRect rect = m_button->GetRect();
  Click(*m_button, CPoint(rect.CenterPoint().x, rect.bottom - 6));
  ASSERT_NE(nullptr, m_button->m_pPopupMenu);
  // The button's rect is in the ribbon's client coordinates and the menu's location in screen
  // coordinates, so the rect is converted before its bottom-left corner is compared.
  CRect screen = rect;
  m_ribbon.ClientToScreen(&screen);
  EXPECT_EQ(CPoint(screen.left, screen.bottom), m_button->m_pPopupMenu->m_ptInitialLocation);
}

TEST_F(RibbonButtonInputTest, ADisabledButtonNeitherFiresNorOpens) {
  // Both halves are clicked, since either one could react on its own: the upper with a command,
  // the lower with a menu.
  m_button->m_bIsDisabled = TRUE;
  const CRect rect = m_button->GetRect();
  Click(*m_button, CPoint(rect.CenterPoint().x, rect.top + 12));
  Click(*m_button, CPoint(rect.CenterPoint().x, rect.bottom - 6));
  EXPECT_TRUE(m_frame->m_commands.empty());
  EXPECT_FALSE(m_button->IsDroppedDown());
  EXPECT_EQ(0, m_frame->m_menusAnnounced);
}

TEST_F(RibbonButtonInputTest, AReleaseAwayFromTheButtonSendsNothing) {
  const CRect rect = m_button->GetRect();
  // Only the release is played, with the pressed flag set by hand and the highlight left off.
  m_button->m_bIsPressed = TRUE;
  // The pointer left: the bar took the highlight away.
  m_button->OnLButtonUp(CPoint(rect.right + 20, rect.top + 12));
  EXPECT_TRUE(m_frame->m_commands.empty());
}

TEST_F(RibbonButtonInputTest, TheSplitKeyTipRunsTheCommandAndTheMenuKeyTipOpensTheMenuOnItsFirstItem) {
  m_button->SetKeys(L"V", L"VM");
  EXPECT_TRUE(m_button->OnKey(FALSE));
  EXPECT_EQ(std::vector<UINT>{kPaste}, m_frame->m_commands);
  EXPECT_FALSE(m_button->IsDroppedDown());

  wintest::MessageRecorder recorder;
  // The menu's window is created inside OnKey(TRUE), so the recorder has to be watching before
  // that call.
  recorder.watchNextCreatedWindow(wintest::WindowRole::child);
  EXPECT_FALSE(m_button->OnKey(TRUE)) << "key tips go on inside the menu";
  // The list was not cleared after the first key, so one entry still means that the menu key sent
  // nothing.
  EXPECT_EQ(std::vector<UINT>{kPaste}, m_frame->m_commands);
  EXPECT_TRUE(m_button->IsDroppedDown());
  const auto& messages = recorder.messages();
  EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const wintest::RecordedMessage& m) {
    return m.message == WM_KEYDOWN && m.wParam == VK_HOME;
  })) << "the menu is told to select its first item";
  EXPECT_TRUE(m_button->OnKey(TRUE)) << "an open menu takes the key";
}

TEST_F(RibbonButtonInputTest, WithoutAMenuKeyTipTheKeyTipOpensTheMenu) {
  // With no second key the split button has a single tip, and that tip opens the menu instead of
  // sending kPaste.
  m_button->SetKeys(L"V");
  EXPECT_FALSE(m_button->OnKey(FALSE));
  EXPECT_TRUE(m_frame->m_commands.empty());
  EXPECT_TRUE(m_button->IsDroppedDown());
}

TEST_F(RibbonButtonInputTest, ADisabledButtonIgnoresItsKeyTips) {
  m_button->SetKeys(L"V", L"VM");
  m_button->m_bIsDisabled = TRUE;
  // FALSE is also what a key that opens the menu returns, so the command list and the menu state
  // are needed to show that nothing happened.
  EXPECT_FALSE(m_button->OnKey(FALSE));
  EXPECT_FALSE(m_button->OnKey(TRUE));
  EXPECT_TRUE(m_frame->m_commands.empty());
  EXPECT_FALSE(m_button->IsDroppedDown());
}

TEST_F(RibbonButtonInputTest, ASmallButtonWithAMenuAndNoCommandOpensAnywhere) {
  CDovoRibbonButton menu(0, L"Styles");
  menu.AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Heading"));
  menu.m_pRibbonBar = &m_ribbon;
  LayOut(menu, CPoint(100, 10));
  EXPECT_TRUE(menu.GetMenuRect().IsRectEmpty()) << "no command, no split";
  Click(menu, menu.GetRect().CenterPoint());
  EXPECT_TRUE(menu.IsDroppedDown());
  EXPECT_TRUE(m_frame->m_commands.empty());
  // This button is local and dies before TearDown, which closes only the menu of m_button, so its
  // menu is closed here.
  menu.ClosePopupMenu();
}

}  // namespace
