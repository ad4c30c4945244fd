/*
 * Checks how a toolbar's buttons follow their commands: the tooltips they show and the state they
 * take from the frame's update handlers. The fixture's frame has a message map that disables,
 * checks or renames certain commands and a shortcut table for one of them. Tests ask the bar for
 * the tool under a point, or start an update by message, by direct call or by a mouse press, and
 * then read the button's style and text.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/bars/COldToolCmdUI.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoKeyboardManager.h"

namespace {

using bartest::ToolBarTest;

constexpr UINT kDisable = 201;
constexpr UINT kCheck = 202;
constexpr UINT kIndeterminate = 203;
constexpr UINT kRename = 204;
constexpr UINT kHandled = 205;
constexpr UINT kUnhandled = 206;

// A frame whose handlers update some of the bar's commands; without a
// command handler an update that does not enable the button disables it.
class UpdatingFrame : public CFrameWnd {
 protected:
  afx_msg void OnUpdateDisable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  // 7 is neither 0, 1 nor 2; the bar has to treat it as checked.
  afx_msg void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(7); }
  afx_msg void OnUpdateIndeterminate(CCmdUI* pCmdUI) { pCmdUI->SetCheck(2); }
  afx_msg void OnUpdateRename(CCmdUI* pCmdUI) { pCmdUI->SetText(L"Send now\tCtrl+Enter"); }
  afx_msg void OnHandled() {}
  DECLARE_MESSAGE_MAP()
};

// MFC disables a command that has no ON_COMMAND entry unless its update handler called Enable. The
// check and rename handlers do not call it, so their commands need the empty OnHandled to stay
// enabled. kUnhandled has no entry at all, and that is what its tests rely on.
BEGIN_MESSAGE_MAP(UpdatingFrame, CFrameWnd)
ON_UPDATE_COMMAND_UI(kDisable, OnUpdateDisable)
ON_UPDATE_COMMAND_UI(kCheck, OnUpdateCheck)
ON_UPDATE_COMMAND_UI(kIndeterminate, OnUpdateIndeterminate)
ON_UPDATE_COMMAND_UI(kRename, OnUpdateRename)
ON_COMMAND(kCheck, OnHandled)
ON_COMMAND(kIndeterminate, OnHandled)
ON_COMMAND(kRename, OnHandled)
ON_COMMAND(kHandled, OnHandled)
END_MESSAGE_MAP()

// The bar sits in a frame with a shortcut table; the frame deletes itself
// with its window.
class ToolBarCommandTest : public ToolBarTest {
 protected:
  void SetUp() override {
    m_frame = new UpdatingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240)));
    // Ctrl+S for command 101 is the only shortcut, so 101 is the one button whose tip gets an
    // addition.
    ACCEL shortcuts[] = {{FCONTROL | FVIRTKEY, 'S', 101}};
    m_frame->m_hAccelTable = ::CreateAcceleratorTableW(shortcuts, 1);
    // Hidden bars are not updated.
    m_frame->ShowWindow(SW_SHOWNOACTIVATE);
    create(m_frame);
  }
  void TearDown() override {
    ToolBarTest::TearDown();
    ::DestroyAcceleratorTable(m_frame->m_hAccelTable);
    // The handle is cleared as soon as the table is gone, so the frame does not keep a dead handle
    // while it is destroyed.
    m_frame->m_hAccelTable = nullptr;
    m_frame->DestroyWindow();
    CDovoKeyboardManager::CleanUp();
  }
  // The tip over button `index`, or "-1" when there is none.
  CString tipOver(int index) {
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    // On a hit the text comes back in memory from malloc, as MFC's tooltips expect, and the caller
    // has to free it. It is copied into the CString first.
    if (m_bar.OnToolHitTest(centreOf(index), &info) == -1) return L"-1";
    CString text = info.lpszText;
    free(info.lpszText);
    return text;
  }

  UpdatingFrame* m_frame = nullptr;
};

TEST_F(ToolBarCommandTest, WithTooltipsOffThereIsNoTool) {
  add(101, L"Save");
  EXPECT_EQ(m_bar.OnToolHitTest(centreOf(0), nullptr), 101);
  // The flag is static and would carry over into later tests, so it is put back before the result
  // is checked.
  CDovoToolBar::m_bShowToolTips = FALSE;
  const INT_PTR hit = m_bar.OnToolHitTest(centreOf(0), nullptr);
  CDovoToolBar::m_bShowToolTips = TRUE;
  EXPECT_EQ(hit, -1);
}

TEST_F(ToolBarCommandTest, ATipEndsWithTheShortcutInParentheses) {
  CString shortcut;
  // The expected shortcut text is asked for and not written out, so the test does not depend on
  // how key names are spelled.
  ASSERT_TRUE(CDovoKeyboardManager::FindDefaultAccelerator(101, shortcut, m_frame, TRUE));
  ASSERT_FALSE(shortcut.IsEmpty());
  add(101, L"&Save");
  add(102, L"Open");
  add(0);
  add<bartest::DroppedDownButton>(103, L"Recent");
  // The ampersand that marks the access key is dropped from the tip: "&Save" shows as "Save" with
  // the shortcut behind it.
  EXPECT_EQ(tipOver(0), L"Save (" + shortcut + L")");
  EXPECT_EQ(tipOver(1), L"Open");
  EXPECT_EQ(tipOver(2), L"-1") << "a separator";
  EXPECT_EQ(tipOver(3), L"-1") << "an open menu shows no tip";
  CDovoToolBar::m_bShowShortcutKeys = FALSE;
  const CString plain = tipOver(0);
  CDovoToolBar::m_bShowShortcutKeys = TRUE;
  EXPECT_EQ(plain, L"Save");
}

TEST_F(ToolBarCommandTest, TheToolCoversTheButton) {
  add(101, L"Save");
  add(102, L"Open");
  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  ASSERT_EQ(m_bar.OnToolHitTest(centreOf(1), &info), 102);
  free(info.lpszText);
  EXPECT_EQ(CRect(info.rect), m_bar.GetButton(1)->m_rect);
  EXPECT_EQ(info.uId, 102u);
  EXPECT_EQ(info.hwnd, m_bar.GetSafeHwnd());
}

TEST_F(ToolBarCommandTest, HandlersEnableCheckAndRenameTheButtons) {
  add(kDisable, L"Delete");
  add(kCheck, L"Bold");
  // Starts out checked, to show that the indeterminate state replaces the checked one and is not
  // added to it.
  add(kIndeterminate, L"Italic", TBBS_CHECKBOX | TBBS_CHECKED);
  add(kRename, L"Send");
  add(0);
  add(kHandled, L"Print");
  add(kUnhandled, L"Fax");
  // A system command: the frame's map does not mention it, yet the button must stay enabled,
  // unlike kUnhandled.
  add(SC_CLOSE, L"Close");
  // The WPARAM tells the bar to disable commands without a handler; it is the second argument of
  // OnUpdateCmdUI in the next test.
  m_bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  const struct {
    int index;
    UINT style;
  } expected[] = {
      {0, TBBS_DISABLED},
      {1, TBBS_CHECKBOX | TBBS_CHECKED},
      {2, TBBS_CHECKBOX | TBBS_INDETERMINATE},
      {3, 0},
      {4, TBBS_SEPARATOR},
      {5, 0},
      {6, TBBS_DISABLED},
      {7, 0},
  };
  for (const auto& test : expected) EXPECT_EQ(m_bar.GetButton(test.index)->m_nStyle, test.style) << test.index;
  EXPECT_EQ(m_bar.GetButton(3)->m_strText, L"Send now");
}

TEST_F(ToolBarCommandTest, WithoutDisablingForMissingHandlersUnhandledButtonsStayEnabled) {
  add(kUnhandled, L"Fax");
  m_bar.OnUpdateCmdUI(m_frame, FALSE);
  EXPECT_EQ(m_bar.GetButton(0)->m_nStyle, 0u);
  m_bar.OnUpdateCmdUI(m_frame, TRUE);
  EXPECT_EQ(m_bar.GetButton(0)->m_nStyle, static_cast<UINT>(TBBS_DISABLED));
}

TEST_F(ToolBarCommandTest, IgnoredTextUpdatesLeaveTheText) {
  add(kRename, L"Send");
  m_bar.m_bIgnoreUpdateText = TRUE;
  m_bar.OnUpdateCmdUI(m_frame, TRUE);
  m_bar.m_bIgnoreUpdateText = FALSE;
  EXPECT_EQ(m_bar.GetButton(0)->m_strText, L"Send");
}

TEST_F(ToolBarCommandTest, AReleaseOnAButtonItsHandlerDisabledSendsNothing) {
  add(kDisable, L"Delete");
  // The press alone settles it: the bar runs the update handler first, finds the button disabled,
  // and neither records a press nor takes the capture.
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  EXPECT_EQ(m_bar.m_pressedIndex, -1) << "the press updates the button first";
  EXPECT_EQ(m_bar.GetButton(0)->m_nStyle, static_cast<UINT>(TBBS_DISABLED));
  EXPECT_NE(::GetCapture(), m_bar.GetSafeHwnd());
}

}  // namespace
