/*
 * Checks the shadow windows around an owner: where they sit, when they show and which border code
 * a point on them gives. The fixture attaches a CWnd to a real top-level window, and its tests
 * each build their own manager on that. Positions and hit tests are checked after Create and then
 * Reposition.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/foundation/CDovoShadowSideWnd.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using Side = CDovoShadowSideWnd;

TEST(ShadowWindowsTest, SidesSurroundTheOwner) {
  // The left and right strips keep the owner's height, while the top and bottom ones run from 95
  // to 505, 5 pixels past it at both ends, and so cover the corners.
  const CRect owner(100, 100, 500, 400);
  const struct {
    int side;
    CRect place;
  } cases[] = {{Side::kLeft, {95, 100, 100, 400}},
               {Side::kTop, {95, 95, 505, 100}},
               {Side::kRight, {500, 100, 505, 400}},
               {Side::kBottom, {95, 400, 505, 405}}};
  for (const auto& c : cases) EXPECT_EQ(Side::PlaceBeside(owner, CSize(5, 5), c.side), c.place) << c.side;
}

// A top-level owner at (100, 100, 500, 400) with a shadow of 5 x 5 whose
// posted border presses are recorded.
class ShadowOwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_owner.Attach(m_ownerWindow.handle());
    ::SetWindowPos(m_ownerWindow.handle(), nullptr, 100, 100, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Detaching leaves the window to m_ownerWindow; a CWnd that is still attached when it is
  // destroyed would destroy the window too.
  void TearDown() override { m_owner.Detach(); }

  // The hit-test code posted to the owner for a press at a screen point.
  UINT PressAt(CDovoShadowManager& manager, int side, CPoint screen) {
    m_presses.clear();
    // Mouse messages carry client coordinates, while the tests give screen points.
    CPoint client = screen;
    ::ScreenToClient(manager.GetSide(side)->GetSafeHwnd(), &client);
    ::SendMessage(manager.GetSide(side)->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    MSG message;
    // The filter removes only caption and border presses from the owner's queue and leaves other
    // messages alone.
    while (::PeekMessage(&message, m_ownerWindow.handle(), WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE)) {
      m_presses.push_back(static_cast<UINT>(message.wParam));
    }
    // No press and more than one both give 0xFFFF, so a doubled post fails the comparison as well.
    return m_presses.size() == 1 ? m_presses[0] : 0xFFFF;
  }

  wintest::TestWindow m_ownerWindow{SIZE{380, 260}};
  CWnd m_owner;
  std::vector<UINT> m_presses;
};

TEST_F(ShadowOwnerTest, SideWindowsFollowTheOwner) {
  CDovoShadowManager manager(&m_owner, TRUE);
  ASSERT_TRUE(manager.Create(CSize(5, 5)));
  manager.Reposition();
  // Indexed by side below, so the order has to be left, top, right, bottom.
  const CRect expected[] = {{95, 100, 100, 400}, {95, 95, 505, 100}, {500, 100, 505, 400}, {95, 400, 505, 405}};
  for (int side = Side::kLeft; side <= Side::kBottom; ++side) {
    CRect rect;
    ::GetWindowRect(manager.GetSide(side)->GetSafeHwnd(), &rect);
    EXPECT_EQ(rect, expected[side]) << side;
    EXPECT_TRUE(manager.GetSide(side)->IsWindowVisible());
    EXPECT_NE(::GetWindowLong(manager.GetSide(side)->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  }
  ::ShowWindow(m_ownerWindow.handle(), SW_MAXIMIZE);
  // Showing and hiding is checked after Reposition: a maximized owner has no visible shadow, and a
  // restored one gets it back.
  manager.Reposition();
  for (int side = Side::kLeft; side <= Side::kBottom; ++side) EXPECT_FALSE(manager.GetSide(side)->IsWindowVisible());
  ::ShowWindow(m_ownerWindow.handle(), SW_RESTORE);
  manager.Reposition();
  for (int side = Side::kLeft; side <= Side::kBottom; ++side) EXPECT_TRUE(manager.GetSide(side)->IsWindowVisible());
  manager.Show(FALSE);
  for (int side = Side::kLeft; side <= Side::kBottom; ++side) EXPECT_FALSE(manager.GetSide(side)->IsWindowVisible());
}

TEST_F(ShadowOwnerTest, PressesOnTheShadowSizeTheOwner) {
  CDovoShadowManager manager(&m_owner, TRUE);
  ASSERT_TRUE(manager.Create(CSize(5, 5)));
  manager.Reposition();
  // Points near the end of a strip give a corner code. The bottom strip starts at 95: 20 pixels in
  // is still the corner, 30 pixels in is the plain bottom edge.
  const struct {
    int side;
    CPoint point;
    UINT code;
  } cases[] = {
      {Side::kBottom, {95 + 20, 402}, HTBOTTOMLEFT},
      {Side::kBottom, {95 + 30, 402}, HTBOTTOM},
      {Side::kBottom, {504 - 20, 402}, HTBOTTOMRIGHT},
      {Side::kTop, {95 + 25, 97}, HTTOPLEFT},
      {Side::kTop, {300, 97}, HTTOP},
      {Side::kLeft, {97, 110}, HTTOPLEFT},
      {Side::kLeft, {97, 250}, HTLEFT},
      {Side::kRight, {502, 390}, HTBOTTOMRIGHT},
      {Side::kRight, {502, 250}, HTRIGHT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(manager.GetSide(c.side)->HitTest(c.point), c.code) << c.side << " " << c.point.x << "," << c.point.y;
    EXPECT_EQ(PressAt(manager, c.side, c.point), c.code) << c.side << " " << c.point.x << "," << c.point.y;
  }
  // The point (10, 10) lies outside the top strip, which starts at (95, 95).
  EXPECT_EQ(manager.GetSide(Side::kTop)->HitTest(CPoint(10, 10)), static_cast<UINT>(HTNOWHERE));
}

TEST_F(ShadowOwnerTest, AFixedShadowIsABorderEverywhere) {
  CDovoShadowManager manager(&m_owner, FALSE);
  ASSERT_TRUE(manager.Create(CSize(5, 5)));
  manager.Reposition();
  // Near the top, in the middle and near the bottom: with FALSE, neither corner nor edge gives a
  // sizing code.
  for (const CPoint point : {CPoint(97, 110), CPoint(97, 250), CPoint(97, 395)}) {
    EXPECT_EQ(manager.GetSide(Side::kLeft)->HitTest(point), static_cast<UINT>(HTBORDER));
  }
}

TEST_F(ShadowOwnerTest, DefaultsAndDerivedSize) {
  CDovoShadowManager manager(&m_owner, TRUE);
  EXPECT_EQ(manager.GetDarkness(), 0.25);
  // Create accepts these values and puts usable ones in their place: the getters then give a
  // darkness of 0.65, an alpha of 255 and, for the 0 x 0 size, the system borders that go with the
  // owner's style.
  ASSERT_TRUE(manager.Create(CSize(0, 0), -5, 300, 0.0, 0.0));
  EXPECT_EQ(manager.GetDarkness(), 0.65);
  EXPECT_EQ(manager.GetAlpha(), 255);
  EXPECT_EQ(manager.GetShadowSize(), CDovoGlobalUtils::GetSystemBordersByStyle(m_owner.GetStyle()));
}

}  // namespace
