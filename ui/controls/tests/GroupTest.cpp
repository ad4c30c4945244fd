/*
 * Prints a group box through WM_PRINTCLIENT and checks whether the recording look was asked to
 * draw it, and with which rectangle, caption and text colour. Each table row creates the control,
 * sets its colour and both modes, prints it into a memory canvas and destroys its window, so that
 * the next row can create it again.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/controls/tests/LookControlTest.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

class GroupTest : public controltest::LookControlTest<CDovoGroup> {
 protected:
  void create() {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_control.Create(L"Sources", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 10, 170, 110),
                                 CWnd::FromHandle(m_host.handle()), 100));
  }
};

struct PrintCase {
  const char* name;
  BOOL lookMode;
  BOOL onGlass;
  LPARAM flags;
  COLORREF ownColour;
  bool drawnByLook;
};

TEST_F(GroupTest, LookDrawsTheBoxWhenPrintedInLookModeOrOnGlass) {
  const COLORREF none = static_cast<COLORREF>(-1);
  const PrintCase cases[] = {
      {"look mode", TRUE, FALSE, PRF_CLIENT, none, true},
      {"look mode, own colour", TRUE, FALSE, PRF_CLIENT, RGB(0, 128, 0), true},
      {"on glass", FALSE, TRUE, PRF_CLIENT, none, true},
      {"look mode, frame only", TRUE, FALSE, PRF_NONCLIENT, none, false},
      {"system mode", FALSE, FALSE, PRF_CLIENT, none, false},
  };
  for (const PrintCase& print : cases) {
    SCOPED_TRACE(print.name);
    create();
    m_control.m_clrText = print.ownColour;
    ASSERT_EQ(m_control.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, print.lookMode), 0);
    ASSERT_EQ(m_control.SendMessage(DOVO_WM_ONSETCONTROLAERO, print.onGlass), 0);
    // Drops what creation and the two mode messages may have recorded, so that an OnDrawGroup
    // found below comes from the print.
    m_look->clear();
    wintest::MemoryCanvas canvas(SIZE{160, 100});
    m_control.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), print.flags);
    // A colour of -1 means the control has none of its own: RGB(0, 128, 0) is expected unchanged,
    // -1 gives m_colorBarText.
    const COLORREF textColour = print.ownColour != none ? print.ownColour : dovoGlobalData.m_colorBarText;
    const std::string expected = wintest::RecordingLook::describe(&m_control) +
                                 " 0,0,160,100 Sources text=" + wintest::RecordingLook::describe(textColour);
    EXPECT_EQ(m_look->lastArguments("OnDrawGroup"), print.drawnByLook ? expected : "");
    m_control.DestroyWindow();
  }
}

}  // namespace
