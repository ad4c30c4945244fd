/*
 * Checks what a dialog does with a right-button release on its caption icon, depending on whether
 * the current look draws the caption. Open sets up a recording look, creates the dialog from an
 * in-memory template and starts recording its messages. The tests then hand a WM_NCRBUTTONUP
 * straight to the dialog's PreTranslateMessage while a ModalDriver waits for a menu. The
 * look-drawn case is disabled, so a default run covers only the system caption.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/ModalDriver.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using dialogtest::CommandDialog;
using dialogtest::DialogTemplate;
using dialogtest::kDialogRect;
using dialogtest::pointParam;

// The system menu over a look-drawn caption: the dialog comes up under a
// recording look that draws captions or not.
class DialogSystemMenuTest : public ::testing::Test {
 protected:
  void Open(BOOL lookDrawsCaption) {
    m_look = std::make_unique<wintest::RecordingLook>();
    m_look->m_ownerDrawCaption = lookDrawsCaption;
    m_dialog.EnableVisualManagerStyle(TRUE, TRUE);
    ASSERT_TRUE(m_dialog.CreateIndirect(m_template.get()));
    m_dialog.MoveWindow(kDialogRect);
    m_dialog.SetForegroundWindow();
    m_recorder.watch(m_dialog.GetSafeHwnd(), wintest::WindowRole::parent);
  }
  void TearDown() override {
    // The window goes first, while the look it was created under still exists. The handle test
    // covers a creation that failed.
    if (m_dialog.GetSafeHwnd() != nullptr) m_dialog.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  // Over the caption's icon.
  CPoint IconPoint() const {
    CRect rectWindow;
    m_dialog.GetWindowRect(rectWindow);
    // With the window at (100, 100), 3-pixel frames and a 22-pixel caption this gives (107, 114).
    return CPoint(rectWindow.left + ::GetSystemMetrics(SM_CXFIXEDFRAME) + 4,
                  rectWindow.top + ::GetSystemMetrics(SM_CYFIXEDFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2);
  }
  bool SystemCommandSent(WPARAM command) const {
    for (const auto& recorded : m_recorder.messages()) {
      // The system uses the low four bits of wParam itself, so they are masked off: 0xF063 still
      // counts as SC_CLOSE, 0xF060.
      if (recorded.message == WM_SYSCOMMAND && (recorded.wParam & 0xFFF0) == command) return true;
    }
    return false;
  }

  DialogTemplate m_template;
  std::unique_ptr<wintest::RecordingLook> m_look;
  CommandDialog m_dialog;
  wintest::MessageRecorder m_recorder;
};

// Needs the look-drawn caption's hit test and owner-draw answer.
TEST_F(DialogSystemMenuTest, DISABLED_ARightClickOnTheCaptionIconShowsTheSystemMenu) {
  Open(TRUE);
  ASSERT_TRUE(m_dialog.m_Impl.IsOwnerDrawCaption());
  struct Case {
    const char* choice;
    wintest::ModalDriver::Action action;
    bool closeSent;
  };
  const Case cases[] = {{"Close", wintest::ModalDriver::pickMenuCommand(SC_CLOSE), true},
                        {"nothing", wintest::ModalDriver::cancelMenu(), false}};
  for (const Case& test : cases) {
    // Without this the SC_CLOSE recorded in the first case would also be found in the second.
    m_recorder.clear();
    // The driver has to be waiting before the call below, because an open menu runs its own loop
    // and would not return by itself.
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::menu, test.action);
    MSG release = {m_dialog.GetSafeHwnd(), WM_NCRBUTTONUP, HTSYSMENU, pointParam(IconPoint()), 0, {0, 0}};
    EXPECT_TRUE(m_dialog.m_Impl.PreTranslateMessage(&release)) << test.choice;
    EXPECT_TRUE(driver.ran()) << test.choice;
    EXPECT_EQ(test.closeSent, SystemCommandSent(SC_CLOSE)) << test.choice;
  }
}

TEST_F(DialogSystemMenuTest, TheSystemCaptionKeepsItsOwnMenu) {
  Open(FALSE);
  // No menu is expected, so the driver must not run. Its cancel action is there to dismiss a menu
  // that opens after all.
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::menu, wintest::ModalDriver::cancelMenu(),
                              std::chrono::milliseconds(100));
  MSG release = {m_dialog.GetSafeHwnd(), WM_NCRBUTTONUP, HTSYSMENU, pointParam(IconPoint()), 0, {0, 0}};
  EXPECT_FALSE(m_dialog.m_Impl.PreTranslateMessage(&release));
  EXPECT_FALSE(driver.ran());
}

}  // namespace
