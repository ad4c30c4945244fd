/*
 * Exercises a popup that hosts a dialog created from a runtime class and a template, both built
 * directly and through the edit's browse button. The fixture supplies a host window with an edit
 * in it, and each popup opens at the edit's lower left corner. The tests follow the size from the
 * dialog to the popup's bar and side band and back again on a resize, then check that closing the
 * popup clears the edit's pointer to the dialog. Classes or templates that yield no dialog must
 * leave the popup without a window.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/pickers/CDovoDlgPopupMenu.h"
#include "ui/pickers/CDovoDlgPopupMenuBar.h"

namespace {

const UINT kTemplate = 17900;
const UINT kMissingTemplate = 17999;

// Keeps the font it is given.
class PopupDialog : public CDovoDialog {
  DECLARE_DYNCREATE(PopupDialog)

 public:
  WPARAM m_font = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETFONT) m_font = wParam;
    return CDovoDialog::WindowProc(message, wParam, lParam);
  }
};
IMPLEMENT_DYNCREATE(PopupDialog, CDovoDialog)

// Makes something that is no dialog.
class NotADialog : public CObject {
  DECLARE_DYNCREATE(NotADialog)
};
IMPLEMENT_DYNCREATE(NotADialog, CObject)

class DlgPopupMenuTest : public testing::Test {
 protected:
  // m_host is declared before m_edit, so its window already exists when the edit is created here
  // as its child.
  DlgPopupMenuTest() : m_host(SIZE{400, 300}) {
    EXPECT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 34),
                              CWnd::FromHandle(m_host.handle()), 160));
  }
  // The members are destroyed after this body, so messages still queued are handled while the host
  // window is there.
  ~DlgPopupMenuTest() override {
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.DestroyWindow();
    wintest::pumpPendingMessages();
    AfxDeleteTempMaps();
  }

  // Screen coordinates, as GetWindowRect gives them and as the tests pass them to Create.
  CPoint Below() const {
    CRect rect;
    m_edit.GetWindowRect(rect);
    return CPoint(rect.left, rect.bottom);
  }

  wintest::TestWindow m_host;
  CDovoEdit m_edit;
};

TEST_F(DlgPopupMenuTest, TheDialogFillsThePopupWhoseBarAndBandTakeItsSize) {
  auto* popup = new CDovoDlgPopupMenu(&m_edit, RUNTIME_CLASS(PopupDialog), kTemplate);
  ASSERT_NE(popup->GetDialog(), nullptr);
  ASSERT_TRUE(popup->Create(&m_edit, Below().x, Below().y, nullptr));
  // Saved now because after WM_CLOSE the test may no longer touch the popup object, only ask
  // whether this handle is still a window.
  const HWND window = popup->GetSafeHwnd();
  auto* dialog = dynamic_cast<PopupDialog*>(popup->GetDialog());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(::IsWindow(dialog->GetSafeHwnd()));
  EXPECT_EQ(dialog->GetParent(), popup);
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_FALSE(popup->GetBar().IsWindowVisible()) << "the bar only gives the popup its width";
  EXPECT_EQ(dialog->m_font, reinterpret_cast<WPARAM>(dovoGlobalData.m_fontMain.GetSafeHandle()));

  CRect rectDialog;
  dialog->GetWindowRect(rectDialog);
  // The dialog's width goes to the hidden bar and its height to a band at the bottom, so together
  // they give the popup its size.
  EXPECT_EQ(popup->GetBar().m_nMinBarWidth, rectDialog.Width());
  EXPECT_EQ(popup->m_nSideBandSize, rectDialog.Height());
  EXPECT_EQ(popup->m_nSideBandSide, CDovoPopupMenu::kBandBottom);
  CRect client;
  popup->GetClientRect(client);
  popup->ClientToScreen(client);
  const int border = popup->GetBorderSize();
  EXPECT_EQ(rectDialog.TopLeft(), client.TopLeft() + CSize(border, border));
  // The shadow takes room on the right and bottom only, so those two edges lie further in than the
  // left and top ones.
  EXPECT_EQ(rectDialog.right, client.right - border - popup->m_nShadowDepth);
  EXPECT_EQ(rectDialog.bottom, client.bottom - border - popup->m_nShadowDepth);

  CRect area;
  EXPECT_EQ(popup->GetParentArea(area), &m_edit) << "the popup keeps off the edit";
  // The edit was created from (10, 10) to (150, 34), hence 140 by 24.
  EXPECT_EQ(area.Size(), CSize(140, 24));

  // Set by hand, since this popup was not opened through OnBrowse and the check below needs a
  // pointer to be cleared.
  m_edit.m_pWndPopupDlg = dialog;
  popup->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(m_edit.m_pWndPopupDlg, nullptr) << "the edit forgets the dialog as the popup goes";
}

// The hidden bar claims no room of its own: the dialog alone sizes the popup.
TEST(DlgPopupMenuBarTest, TheHiddenBarHasNoSmallestSize) {
  CDovoDlgPopupMenuBar bar;
  CSize least(-1, -1);
  bar.GetMinSize(least);
  EXPECT_EQ(least, CSize(0, 0));
}

TEST_F(DlgPopupMenuTest, ResizingThePopupResizesTheDialogsShare) {
  auto* popup = new CDovoDlgPopupMenu(&m_edit, RUNTIME_CLASS(PopupDialog), kTemplate);
  ASSERT_TRUE(popup->Create(&m_edit, Below().x, Below().y, nullptr));
  const int width = popup->GetBar().m_nMinBarWidth;
  const int band = popup->m_nSideBandSize;
  CRect rect;
  popup->GetWindowRect(rect);
  // This flag marks the size change as the user's; only then do the bar width and the band follow
  // the window.
  popup->m_bResizing = TRUE;
  popup->SetWindowPos(nullptr, 0, 0, rect.Width() + 20, rect.Height() + 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  popup->m_bResizing = FALSE;
  EXPECT_EQ(popup->GetBar().m_nMinBarWidth, width + 20);
  EXPECT_EQ(popup->m_nSideBandSize, band + 10);
  // A move that is no resize of the user's changes neither.
  popup->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The window is back at its first size, yet the width keeps the 20 gained before because the
  // flag was off.
  EXPECT_EQ(popup->GetBar().m_nMinBarWidth, width + 20);
  popup->SendMessage(WM_CLOSE);
}

TEST_F(DlgPopupMenuTest, APopupWithoutAUsableDialogHasNoWindow) {
  const struct {
    const char* name;
    CRuntimeClass* dialogClass;
    UINT templateId;
  } cases[] = {
      {"no class", nullptr, kTemplate},
      {"a class of something else", RUNTIME_CLASS(NotADialog), kTemplate},
      {"no such template", RUNTIME_CLASS(PopupDialog), kMissingTemplate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A stack object will do here: Create fails in each case, so no window is left that refers to
    // it.
    CDovoDlgPopupMenu popup(&m_edit, c.dialogClass, c.templateId);
    EXPECT_FALSE(popup.Create(&m_edit, Below().x, Below().y, nullptr));
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
  }
}

TEST_F(DlgPopupMenuTest, TheEditsBrowseButtonOpensTheDialogAndASecondPressClosesIt) {
  m_edit.EnablePopupDialog(RUNTIME_CLASS(PopupDialog), kTemplate);
  m_edit.OnBrowse();
  auto* dialog = dynamic_cast<PopupDialog*>(m_edit.m_pWndPopupDlg);
  ASSERT_NE(dialog, nullptr);
  auto* popup = dynamic_cast<CDovoDlgPopupMenu*>(dialog->GetParent());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetDialog(), dialog);
  ASSERT_NE(dialog->m_pParentEdit, nullptr);
  CRect rectPopup;
  popup->GetWindowRect(rectPopup);
  EXPECT_EQ(rectPopup.TopLeft(), Below());

  const HWND window = popup->GetSafeHwnd();
  // The second press clears the edit's pointer at once, but the window may go only when messages
  // are pumped. The wait therefore captures the handle and not the popup.
  m_edit.OnBrowse();
  EXPECT_EQ(m_edit.m_pWndPopupDlg, nullptr);
  EXPECT_TRUE(wintest::pumpMessagesUntil([window] { return !::IsWindow(window); }));
}

}  // namespace
