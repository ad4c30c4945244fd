/*
 * Checks how a dialog's frame passes between the system and the look: the caption style, window
 * region, client area, soft shadow and activation state. A test either sets the look's fields and
 * opens a dialog, or changes them on an open one and sends DOVO_WM_CHANGEVISUALMANAGER, which
 * makes the dialog decide again. Outcomes are read from the window itself, from m_Impl and from
 * the calls the look recorded. The shadow tests use a derived fixture that switches window shadows
 * on in the global data before a dialog can open.
 */
#include <afxwin.h>
#include <afxpriv.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/tests/DialogCaptionTest.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/foundation/CDovoShadowSideWnd.h"

namespace {

// GetWindowRgn copies into a region that must already exist and returns ERROR if the window has
// none. The copy belongs to the caller, so it is deleted here.
BOOL HasRegion(const CWnd& window) {
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  const int kind = ::GetWindowRgn(window.GetSafeHwnd(), region);
  ::DeleteObject(region);
  return kind != ERROR;
}

TEST_F(DialogCaptionTest, MenuBarKeepsTheSystemCaption) {
  struct Case {
    const char* name;
    BOOL withMenu;
    BOOL lookCaption;
  };
  const Case cases[] = {
      {"without a menu bar", FALSE, TRUE},
      {"with a menu bar", TRUE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_look->clear();
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU | WS_MINIMIZEBOX, 0, c.withMenu);
    // Forces the frame to be painted at once, so that the OnNcPaint count below does not depend on
    // pending messages.
    dialog.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(c.lookCaption, dialog.m_Impl.IsOwnerDrawCaption());
    // WS_CAPTION includes WS_BORDER. With that bit cleared the system no longer draws a caption,
    // so the bit tells whose caption it is.
    EXPECT_EQ(!c.lookCaption, (dialog.GetStyle() & WS_BORDER) != 0);
    EXPECT_EQ(c.lookCaption, !ButtonHits(dialog.m_Impl).empty());
    EXPECT_EQ(c.lookCaption, m_look->count("OnNcPaint") > 0);
  }
}

TEST_F(DialogCaptionTest, FrameGoesToTheLookAndBack) {
  // Set before opening, so the look is asked for a region as soon as it takes over the frame.
  m_look->m_setWindowRegion = TRUE;
  CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU);
  CRect window;
  dialog.GetWindowRect(window);
  EXPECT_EQ(0u, dialog.GetStyle() & WS_BORDER);
  EXPECT_TRUE(HasRegion(dialog));
  EXPECT_EQ(wintest::RecordingLook::describe(&dialog) + " " + std::to_string(window.Width()) + "x" +
                std::to_string(window.Height()),
            m_look->lastArguments("OnSetWindowRegion"));

  // The look gives the caption up while the dialog is open: the border style must return and the
  // region must go, or the system frame would stay clipped.
  m_look->m_ownerDrawCaption = FALSE;
  dialog.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  EXPECT_NE(0u, dialog.GetStyle() & WS_BORDER);
  EXPECT_FALSE(HasRegion(dialog));
  dialog.GetWindowRect(window);
  CPoint origin = ClientOrigin(dialog);
  // Subtracting the left border from the top offset leaves the caption alone. With a border of 3
  // and the client area starting 26 down, 26 - 3 = 23.
  EXPECT_EQ(::GetSystemMetrics(SM_CYCAPTION), origin.y - window.top - (origin.x - window.left));

  m_look->m_ownerDrawCaption = TRUE;
  dialog.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  EXPECT_EQ(0u, dialog.GetStyle() & WS_BORDER);
  EXPECT_TRUE(HasRegion(dialog));
}

TEST_F(DialogCaptionTest, ClientAreaStartsBelowTheLookCaption) {
  struct Case {
    const char* name;
    int show;
    BOOL frameAround;
  };
  const Case cases[] = {
      {"normal", SW_SHOWNORMAL, TRUE},
      {"maximized", SW_MAXIMIZE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX);
    dialog.ShowWindow(c.show);
    CRect window;
    dialog.GetWindowRect(window);
    CRect client;
    dialog.GetClientRect(client);
    dialog.ClientToScreen(client);
    const int side = client.left - window.left;
    // A maximized dialog has no frame at its sides, so the client area begins at the window's left
    // edge.
    EXPECT_EQ(c.frameAround, side > 0);
    // The same width serves as top and bottom frame. When maximized it is 0, so only the caption
    // separates the client area from the window's top.
    EXPECT_EQ(::GetSystemMetrics(SM_CYCAPTION) + side, client.top - window.top);
    EXPECT_EQ(window.bottom - side, client.bottom);
  }
}

// Counts the look changes it hears.
class ListeningChild : public CWnd {
 public:
  int m_changes = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counts and still passes the message on, so the child behaves as any other CWnd would.
    if (message == DOVO_WM_CHANGEVISUALMANAGER) ++m_changes;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(DialogCaptionTest, LookChangeReachesDirectChildrenWithObjectsOnly) {
  CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU);
  const LPCTSTR childClass = AfxRegisterWndClass(0);
  ListeningChild child;
  ASSERT_TRUE(child.CreateEx(0, childClass, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &dialog, 1));
  ListeningChild grandchild;
  // A child of the child, to show that the message is not handed down beyond the first level.
  ASSERT_TRUE(grandchild.CreateEx(0, childClass, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &child, 2));
  int plainChanges = 0;
  // A direct child made without a CWnd object, so only the lack of an object can explain that it
  // hears nothing.
  wintest::TestWindow plain(dialog.GetSafeHwnd(), RECT{60, 0, 110, 50},
                            [&plainChanges](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                              if (message == DOVO_WM_CHANGEVISUALMANAGER) ++plainChanges;
                              return ::DefWindowProcW(window, message, wParam, lParam);
                            });

  // The children were made after OpenDialog sent its own look change, so exactly one message is
  // expected from here.
  dialog.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  EXPECT_EQ(1, child.m_changes);
  EXPECT_EQ(0, grandchild.m_changes);
  EXPECT_EQ(0, plainChanges);
}

// Soft shadows available, as on every system the program runs on.
class DialogCaptionShadowTest : public DialogCaptionTest {
 protected:
  // Switched on before any dialog opens, because the shadow is decided while the dialog takes up
  // the look.
  void SetUp() override {
    DialogCaptionTest::SetUp();
    m_savedShadows = dovoGlobalData.m_windowShadows;
    dovoGlobalData.m_windowShadows = TRUE;
  }
  // The base class destroys the dialogs first, so they go while the setting they were opened with
  // still holds; only then is the old value restored.
  void TearDown() override {
    DialogCaptionTest::TearDown();
    dovoGlobalData.m_windowShadows = m_savedShadows;
  }

 private:
  BOOL m_savedShadows = FALSE;
};

TEST_F(DialogCaptionShadowTest, SoftShadowOnlyWithSmallBordersAndTheLookCaption) {
  struct Case {
    const char* name;
    BOOL smallBorder;
    BOOL lookCaption;
    DWORD style;
    BOOL shadow;
  };
  // The first two cases meet both conditions and differ in their frame; each of the others breaks
  // just one condition.
  const Case cases[] = {
      {"small borders, sizable", TRUE, TRUE, WS_SYSMENU | WS_THICKFRAME, TRUE},
      {"small borders, fixed", TRUE, TRUE, WS_SYSMENU, TRUE},
      {"system caption", TRUE, FALSE, WS_SYSMENU, FALSE},
      {"normal borders", FALSE, TRUE, WS_SYSMENU, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_look->m_smallSystemBorder = c.smallBorder;
    m_look->m_ownerDrawCaption = c.lookCaption;
    CaptionTestDialog& dialog = OpenDialog(c.style);
    // Stops the test on a mismatch, since the shadow is dereferenced below.
    ASSERT_EQ(c.shadow, dialog.m_Impl.m_pShadow != nullptr);
    if (c.shadow) {
      // Only a dialog with a sizing frame gets a shadow that can be used for resizing.
      EXPECT_EQ((c.style & WS_THICKFRAME) != 0, dialog.m_Impl.m_pShadow->IsResizable() != FALSE);
      // Losing the small borders must remove the shadow from an open dialog too. The next case
      // sets the field again at the top of the loop.
      m_look->m_smallSystemBorder = FALSE;
      dialog.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
      EXPECT_EQ(nullptr, dialog.m_Impl.m_pShadow);
    }
  }
}

TEST_F(DialogCaptionShadowTest, MinimizeCommandsHideTheSoftShadow) {
  m_look->m_smallSystemBorder = TRUE;
  struct Case {
    const char* name;
    // The system uses the low four bits of a WM_SYSCOMMAND value itself, so they must be masked
    // before comparing: 0xF02F & 0xFFF0 gives 0xF020, SC_MINIMIZE.
    UINT command;
    BOOL hidden;
  };
  const Case cases[] = {
      {"minimize", SC_MINIMIZE, TRUE},
      {"minimize from the keyboard", SC_MINIMIZE | 0xF, TRUE},
      {"move", SC_MOVE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU);
    CDovoShadowManager* shadow = dialog.m_Impl.m_pShadow;
    ASSERT_NE(nullptr, shadow);
    // Settled first: a late move of the dialog would show its shadow again.
    wintest::pumpPendingMessages();
    shadow->Reposition();
    // Confirms that the shadow was visible beforehand; otherwise the check for hiding would pass
    // without proving anything.
    ASSERT_TRUE(shadow->GetSide(0)->IsWindowVisible());
    dialog.m_Impl.OnSysCommand(c.command, 0);
    EXPECT_EQ(c.hidden, !shadow->GetSide(0)->IsWindowVisible());
  }
}

TEST_F(DialogCaptionTest, DisabledDialogDrawsAnInactiveCaption) {
  struct Case {
    const char* name;
    BOOL enabled;
    BOOL activate;
    const char* state;
  };
  const Case cases[] = {
      {"enabled, activated", TRUE, TRUE, " active"},
      {"enabled, deactivated", TRUE, FALSE, " inactive"},
      {"disabled, activated", FALSE, TRUE, " inactive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU);
    dialog.EnableWindow(c.enabled);
    // Enabling or disabling may record calls of its own, so the record is cleared just before the
    // message under test.
    m_look->clear();
    // Sent directly, so the result does not depend on which window really has the focus while the
    // tests run.
    dialog.SendMessage(WM_NCACTIVATE, c.activate);
    EXPECT_EQ(wintest::RecordingLook::describe(&dialog) + c.state, m_look->lastArguments("OnNcActivate"));
  }
}

TEST_F(DialogCaptionTest, CaptionStaysActiveWhileItsPaletteIs) {
  struct Case {
    const char* name;
    LRESULT paletteAnswer;
    BOOL stayActive;
  };
  const Case cases[] = {
      {"a floating palette of the dialog", 1, TRUE},
      {"another window", 0, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU);
    wintest::TestWindow other(SIZE{80, 60}, [&c](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      // The dialog asks the window being activated whether its owner should keep an active
      // caption. A nonzero answer means yes, as a floating palette would reply.
      if (message == WM_FLOATSTATUS && (wParam & FS_SYNCACTIVE) != 0) return c.paletteAnswer;
      return ::DefWindowProcW(window, message, wParam, lParam);
    });
    // The dialog is told that it loses activation to the other window, without any real change of
    // activation.
    dialog.m_Impl.OnActivate(WA_INACTIVE, CWnd::FromHandle(other.handle()));
    EXPECT_EQ(c.stayActive, (dialog.m_nFlags & WF_STAYACTIVE) != 0);
    // Activation painting leaves the flag as it found it.
    BOOL active = FALSE;
    dialog.m_Impl.OnNcActivate(active);
    EXPECT_EQ(c.stayActive, (dialog.m_nFlags & WF_STAYACTIVE) != 0);
  }
}

}  // namespace
