/*
 * Prints the page window into a memory canvas with WM_PRINTCLIENT and judges the drawing by
 * counting pixels of known colours. Printed fills the canvas with a marker colour first, so that
 * what the window left alone can be told from what it drew. The tests take button rectangles from
 * GetTabRect and look only inside them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"
#include "ui/frames/tests/OutlookWndTestSupport.h"

namespace {

constexpr COLORREF kUntouched = RGB(255, 0, 255);

// The page window printed into a canvas first filled with a colour it never uses.
wintest::MemoryCanvas Printed(CWnd& window, LPARAM flags = PRF_CLIENT) {
  CRect client;
  window.GetClientRect(client);
  wintest::MemoryCanvas canvas(SIZE{client.Width(), client.Height()});
  HBRUSH untouched = ::CreateSolidBrush(kUntouched);
  ::FillRect(canvas.dc(), client, untouched);
  ::DeleteObject(untouched);
  window.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), flags);
  return canvas;
}

// The left edge of the label text in the button: the first column holding text colour.
int LabelLeft(const wintest::MemoryCanvas& canvas, const CRect& button) {
  for (int x = button.left; x < button.right; x++) {
    // Two pixels at the top and the bottom are left out so that edge lines there are not taken for
    // text. The result is -1 when no column holds the text colour.
    if (canvas.countPixels(dovoGlobalData.m_colorBarText, CRect(x, button.top + 2, x + 1, button.bottom - 2)) > 0) {
      return x;
    }
  }
  return -1;
}

TEST_F(OutlookWndTest, PrintingTheClientDrawsThePageButtonsAndNothingElseIsAskedOf) {
  CRect button;
  ASSERT_TRUE(m_pages.GetTabRect(1, button));
  const struct {
    LPARAM flags;
    bool drawn;
  } cases[] = {{PRF_CLIENT, true}, {PRF_CLIENT | PRF_NONCLIENT, true}, {PRF_NONCLIENT, false}, {0, false}};
  for (const auto& c : cases) {
    const wintest::MemoryCanvas canvas = Printed(m_pages, c.flags);
    // A button counts as drawn only when no marker pixel is left in it.
    EXPECT_EQ(canvas.countPixels(kUntouched, button) == 0, c.drawn) << "flags " << c.flags;
  }
}

TEST_F(OutlookWndTest, ClassicLabelsFollowTheChosenAlignment) {
  CRect button;
  ASSERT_TRUE(m_pages.GetTabRect(1, button));
  int left[3] = {};
  const int aligns[3] = {TA_LEFT, TA_CENTER, TA_RIGHT};
  for (int i = 0; i < 3; i++) {
    // The next print picks this up without a new layout.
    m_pages.m_nPageButtonTextAlign = aligns[i];
    left[i] = LabelLeft(Printed(m_pages), button);
  }
  EXPECT_EQ(left[0], button.left + 8) << "left aligned, 8 pixels in";
  EXPECT_GT(left[1], left[0] + 8) << "centred";
  EXPECT_GT(left[2], left[1] + 8) << "right aligned";
}

TEST_F(OutlookWndNavigationPaneTest, AClassicDetachablePageHasAGripperAtTheRightOfItsButton) {
  // In a navigation pane no page is detachable, so the mode has to be off first.
  m_bar.m_bNavigationPaneMode = FALSE;
  pages()->RecalcLayout();
  CRect button;
  ASSERT_TRUE(pages()->GetTabRect(0, button));
  // For a button that ends at 160 this is the strip from 153 to 156, three pixels wide.
  const CRect gripper(button.right - 11 + 4, button.top + 2, button.right - 4, button.bottom - 2);
  const COLORREF face = dovoGlobalData.m_colorBarFace;
  const int area = gripper.Width() * gripper.Height();
  // The strip has to be plain face colour first, or the later drop in the count would not show a
  // gripper.
  EXPECT_EQ(Printed(*pages()).countPixels(face, gripper), area) << "no gripper on a page that stays";
  ASSERT_TRUE(pages()->SetTabDetachable(0, TRUE));
  EXPECT_LT(Printed(*pages()).countPixels(face, gripper), area) << "a gripper on a page that may float";
}

}  // namespace
