/*
 * Checks a toolbar button that embeds an edit control: how its stored contents, the edit's text
 * and other buttons of the same command keep in step, and which notifications are heard. EditBox
 * builds a button that has no edit yet; placing it on the bar creates the edit. Type then sends
 * characters straight to that edit, and pumping messages lets the change settle before the tests
 * compare. Further tests cover Ctrl+Z against a frame's accelerator and the change to an image on
 * a vertical bar.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/HeldKeys.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"

namespace {

using embeddedtest::EmbeddedButtonTest;

constexpr UINT kGoTo = 310;
constexpr UINT kUndoCommand = 311;

std::unique_ptr<CDovoToolbarEditBoxButton> EditBox(LPCTSTR contents = L"") {
  auto edit = std::make_unique<CDovoToolbarEditBoxButton>();
  edit->m_nID = kGoTo;
  edit->OnSize(90);
  // Set while there is no edit, so the button has to keep the contents itself and hand them to the
  // edit once that is created.
  edit->SetContents(contents);
  return edit;
}

// Asks the control itself, where GetContents asks the button, so the tests can check that the two
// agree.
CString TextOf(const CDovoToolbarEditBoxButton& edit) {
  CString text;
  edit.GetEditBox()->GetWindowText(text);
  return text;
}

// Typed at the end of what the edit holds.
void Type(CWnd& edit, LPCTSTR text) {
  const int end = edit.GetWindowTextLength();
  edit.SendMessage(EM_SETSEL, end, end);
  for (LPCTSTR c = text; *c != 0; ++c) edit.SendMessage(WM_CHAR, *c, 1);
}

// The message loop's walk: each window from the message's own up to the
// top gets PreTranslateMessage, until one takes the message.
BOOL PreTranslateAsTheLoopDoes(MSG& msg) {
  for (HWND hWnd = msg.hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    // Null for a window that has no lasting MFC object; such a window is stepped over, and the
    // walk goes on with its parent.
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd != nullptr && wnd->PreTranslateMessage(&msg)) return TRUE;
  }
  return FALSE;
}

using EditBoxButtonTest = EmbeddedButtonTest;

TEST_F(EditBoxButtonTest, TheEditShowsTheContentsTheButtonHadAndKeepsThemAcrossBars) {
  CDovoToolbarEditBoxButton& edit = place(EditBox(L"page 12"), 90);
  ASSERT_NE(edit.GetEditBox(), nullptr);
  EXPECT_EQ(TextOf(edit), L"page 12");
  Type(*edit.GetEditBox(), L"3");
  wintest::pumpPendingMessages();
  wintest::TestWindow otherHost(m_host.handle(), RECT{0, 40, 300, 70});
  CWnd other;
  ASSERT_TRUE(
      other.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), CWnd::FromHandle(otherHost.handle()), 1));
  // The move must carry over what was typed, giving "page 123"; going back to the contents first
  // set would show "page 12".
  edit.OnChangeParentWnd(&other);
  EXPECT_EQ(edit.GetContents(), L"page 123");
  EXPECT_EQ(TextOf(edit), L"page 123");
  edit.OnChangeParentWnd(nullptr);
  EXPECT_EQ(edit.GetEditBox(), nullptr);
  other.DestroyWindow();
}

TEST_F(EditBoxButtonTest, TypingKeepsEveryEditOfTheCommandInStepWithOneNotification) {
  CDovoToolbarEditBoxButton& first = place(EditBox(), 90);
  CDovoToolbarEditBoxButton& second = place(EditBox(), 90);
  // Forgets what placing the buttons may have caused, so that only the typing is counted.
  m_heard.clear();
  Type(*first.GetEditBox(), L"42");
  wintest::pumpPendingMessages();
  EXPECT_EQ(first.GetContents(), L"42");
  EXPECT_EQ(second.GetContents(), L"42");
  EXPECT_EQ(TextOf(second), L"42");
  // One update for each character typed, all from the edit typed in.
  const auto updates = heard(EN_UPDATE);
  ASSERT_EQ(updates.size(), 2u);
  for (const auto& update : updates) EXPECT_EQ(LOWORD(update.wParam), kGoTo);
  // No other notification came, so bringing the second edit up to date raised none of its own.
  EXPECT_EQ(m_heard.size(), 2u);
}

TEST_F(EditBoxButtonTest, SetContentsTellsNobody) {
  CDovoToolbarEditBoxButton& first = place(EditBox(), 90);
  CDovoToolbarEditBoxButton& second = place(EditBox(), 90);
  m_heard.clear();
  first.SetContents(L"chapter 7");
  wintest::pumpPendingMessages();
  EXPECT_EQ(TextOf(first), L"chapter 7");
  // The other button of the command follows here too, though nothing is sent, unlike the case of
  // typing.
  EXPECT_EQ(second.GetContents(), L"chapter 7");
  EXPECT_TRUE(m_heard.empty());
}

TEST_F(EditBoxButtonTest, CtrlZUndoesInTheEditDespiteAnAcceleratorOnIt) {
  // On the heap, as a CFrameWnd deletes itself once its window is destroyed.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240)));
  ACCEL undo[] = {{FCONTROL | FVIRTKEY, 'Z', kUndoCommand}};
  frame->m_hAccelTable = ::CreateAcceleratorTableW(undo, 1);
  frame->ShowWindow(SW_SHOWNOACTIVATE);
  // Makes the frame a parent of the edit, so the walk up from the edit could reach the frame's
  // accelerator for Ctrl+Z. The edit has to take the key before that.
  m_bar.SetParent(frame);
  CDovoToolbarEditBoxButton& edit = place(EditBox(L"draft"), 90);
  CDovoToolbarEditCtrl& box = *edit.GetEditBox();
  box.SetFocus();
  ASSERT_EQ(::GetFocus(), box.GetSafeHwnd());
  box.SetSel(-1, -1);
  Type(box, L"s");
  ASSERT_EQ(TextOf(edit), L"drafts");
  MSG keyDown = {box.GetSafeHwnd(), WM_KEYDOWN, 'Z', 0x002C0001, 0, {0, 0}};
  BOOL handled = FALSE;
  {
    const wintest::HeldKeys control(false, true);
    handled = PreTranslateAsTheLoopDoes(keyDown);
  }
  EXPECT_TRUE(handled);
  EXPECT_EQ(TextOf(edit), L"draft");
  // Destroying a window destroys its children, so the bar returns to its owner before the frame
  // goes.
  m_bar.SetParent(CWnd::FromHandle(m_owner->handle()));
  ::DestroyAcceleratorTable(frame->m_hAccelTable);
  frame->m_hAccelTable = nullptr;
  frame->DestroyWindow();
}

TEST_F(EditBoxButtonTest, OnAVerticalBarTheEditHidesAndTheButtonShowsItsImage) {
  CDovoToolbarEditBoxButton& edit = place(EditBox(L"x"), 90);
  CDovoToolbarButton plain;
  CClientDC dc(&m_bar);
  // Measuring also switches the edit: TRUE, for a horizontal bar, gives 90 by 22 and shows it,
  // while FALSE gives the size of a plain button and hides it. OnClick follows suit, as a hidden
  // edit has nothing to click.
  EXPECT_EQ(edit.OnCalculateSize(&dc, CSize(23, 22), TRUE), CSize(90, 22));
  EXPECT_TRUE(edit.IsEmbeddedWindowVisible());
  EXPECT_TRUE(edit.OnClick(&m_bar, FALSE));
  EXPECT_EQ(edit.OnCalculateSize(&dc, CSize(23, 22), FALSE), plain.OnCalculateSize(&dc, CSize(23, 22), FALSE));
  EXPECT_FALSE(edit.IsEmbeddedWindowVisible());
  EXPECT_FALSE(edit.OnClick(&m_bar, FALSE));
  EXPECT_TRUE(edit.HasBorder());
}

}  // namespace
