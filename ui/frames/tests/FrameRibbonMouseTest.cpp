/*
 * Feeds clicks and wheel turns straight into the frame's routing methods, without a real mouse,
 * and checks what they do to the backstage view and the key tips. The return value says whether
 * the input was consumed or goes on to its window. The last test draws menu images on an
 * off-screen canvas and reads single pixels back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/frames/tests/FrameRibbonTestSupport.h"

namespace ribbontest {
namespace {

using FrameRibbonMouse = RibbonFrameTest;

TEST_F(FrameRibbonMouse, AClickOnTheRibbonClosesTheBackstageViewAndItsOwnButtonTakesTheClick) {
  struct Case {
    const char* name;
    const CDovoBaseRibbonElement* element;  // null: the ribbon's empty right end
    bool onRibbon;
    BOOL consumed;
    bool closed;
  };
  // Closing and consuming are separate results: the close button does both, while a tab closes the
  // view but lets the click through to the ribbon. The last two rows do neither.
  const Case cases[] = {
      {"the close button", &m_ribbon.GetBackstageCloseButton(), true, TRUE, true},
      {"a tab", &m_view->GetTab(), true, FALSE, true},
      {"no element", nullptr, true, FALSE, false},
      {"the frame below", nullptr, false, FALSE, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    OpenBackstage();
    CPoint point;
    if (test.element != nullptr) {
      point = ScreenPointOf(*test.element);
    } else {
      CRect ribbon;
      m_ribbon.GetWindowRect(ribbon);
      // The first point lies 5 pixels inside the ribbon's lower right corner, the second 40 pixels
      // below its bottom edge.
      point = test.onRibbon ? CPoint(ribbon.right - 5, ribbon.bottom - 5) : CPoint(ribbon.left + 5, ribbon.bottom + 40);
    }
    const HWND target = test.onRibbon ? m_ribbon.GetSafeHwnd() : m_backstage.GetSafeHwnd();
    EXPECT_EQ(impl().RouteMouseButton(WM_LBUTTONDOWN, point, target), test.consumed);
    EXPECT_EQ(m_backstage.GetSafeHwnd() == nullptr, test.closed);
    // A row that left the view open must not hand it to the next one, which opens its own.
    if (m_backstage.GetSafeHwnd() != nullptr) m_backstage.DestroyWindow();
  }
}

TEST_F(FrameRibbonMouse, AClickEndsTheKeyTips) {
  m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
  ASSERT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
  CRect client;
  m_frame->GetClientRect(client);
  m_frame->ClientToScreen(client);
  impl().RouteMouseButton(WM_LBUTTONDOWN, client.CenterPoint(), m_window);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
}

TEST_F(FrameRibbonMouse, TheWheelTurnsTheOpenBackstageView) {
  OpenBackstage();
  // The high word holds the rotation and the low word the keys held, so this is one notch with no
  // key down and counts as one turn.
  EXPECT_TRUE(impl().RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), 0));
  EXPECT_EQ(m_backstage.m_wheelTurns, 1);
  m_backstage.DestroyWindow();
  EXPECT_FALSE(impl().RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), 0)) << "the ribbon does not scroll";
  EXPECT_EQ(m_backstage.m_wheelTurns, 1);
}

TEST_F(FrameRibbonMouse, MenuItemsOfRibbonCommandsShowTheElementsImages) {
  struct Case {
    const char* name;
    UINT command;
    UINT style;
    CRect rect;
    BOOL drawn;
    COLORREF centre;
  };
  // Black is what the canvas holds where nothing was drawn, so the two rows that draw nothing
  // expect it at the centre. In the 40 by 30 rectangle the pixel read is (20, 15), in the 12 by 12
  // one (6, 6).
  const Case cases[] = {
      {"Paste", kPasteId, 0, CRect(0, 0, 40, 30), TRUE, kPasteColour},
      {"the edit menu's Paste", static_cast<UINT>(-10004), 0, CRect(0, 0, 40, 30), TRUE, kPasteColour},
      {"a disabled Cut", kCutId, 0x40000, CRect(0, 0, 40, 30), TRUE, kDisabledColour},
      {"a command the ribbon lacks", 0x9C40, 0, CRect(0, 0, 40, 30), FALSE, RGB(0, 0, 0)},
      {"a rectangle too small", kPasteId, 0, CRect(0, 0, 12, 12), FALSE, RGB(0, 0, 0)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarMenuButton item;
    item.m_nID = test.command;
    item.m_nStyle = test.style;
    wintest::MemoryCanvas canvas(SIZE{40, 30});
    EXPECT_EQ(m_frame->OnDrawMenuImage(CDC::FromHandle(canvas.dc()), &item, test.rect), test.drawn);
    EXPECT_EQ(canvas.pixel(test.rect.CenterPoint().x, test.rect.CenterPoint().y), test.centre);
    // Centred: the corners stay untouched.
    EXPECT_EQ(canvas.pixel(2, 2), RGB(0, 0, 0));
  }
  // The menu item's disabled style affected only the drawing of Cut, not the ribbon element that
  // supplied the image.
  EXPECT_FALSE(m_home->GetPanel(0)->GetElement(1)->IsDisabled()) << "the element keeps its own state";
}

}  // namespace
}  // namespace ribbontest
