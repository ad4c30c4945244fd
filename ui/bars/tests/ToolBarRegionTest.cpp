/*
 * Checks that a toolbar in a dock bar gets a window region with rounded corners under each of
 * three looks, and that the region follows its size and goes away outside the dock bar. Each test
 * loops over the looks, sets one as default before creating the bar, resizes the bar and then
 * probes its region with single points. The bar object is reused, so its window is destroyed at
 * the end of each round.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace {

// The looks that round toolbars.
CRuntimeClass* const kRoundingLooks[] = {
    RUNTIME_CLASS(CDovoVisualManager2003),
    RUNTIME_CLASS(CDovoVisualManager2007),
    RUNTIME_CLASS(CDovoVisualManager2010),
};

// Whether the window has a region, and whether it shows the point (window
// coordinates); a window without a region shows every point.
struct Shape {
  bool hasRegion;
  // Borrowed from the fixture, which has a single region: the next CurrentShape call overwrites
  // what an earlier Shape shows.
  HRGN region;
  bool shows(CPoint point) const { return !hasRegion || ::PtInRegion(region, point.x, point.y); }
};

class ToolBarRegionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dockBar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 340, 60), Host(),
                                   0xE81B, DWORD{0}));
    m_dockBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // GetWindowRgn copies into an existing region, so an empty one must be there beforehand.
    m_region = ::CreateRectRgn(0, 0, 0, 0);
  }
  void TearDown() override {
    ::DeleteObject(m_region);
    // The bar is a child of the dock bar, so it goes first; the look is dropped once no window
    // uses it.
    m_bar.DestroyWindow();
    m_dockBar.DestroyWindow();
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager::DestroyInstance(TRUE);
    AfxDeleteTempMaps();
  }

  CWnd* Host() { return CWnd::FromHandle(m_host.handle()); }
  void CreateIn(CWnd* parent) { ASSERT_TRUE(m_bar.Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x81)); }
  void Resize(int width, int height) {
    m_bar.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Shape CurrentShape() {
    const bool hasRegion = ::GetWindowRgn(m_bar.GetSafeHwnd(), m_region) != ERROR;
    return Shape{hasRegion, m_region};
  }

  wintest::TestWindow m_host{SIZE{360, 120}};
  CDovoDockBar m_dockBar;
  CDovoToolBar m_bar;
  HRGN m_region = nullptr;
};

TEST_F(ToolBarRegionTest, ADockedBarsRoundedCornersFollowEveryChangeOfItsSize) {
  for (CRuntimeClass* look : kRoundingLooks) {
    SCOPED_TRACE(look->m_lpszClassName);
    CDovoVisualManager::SetDefaultManager(look);
    CreateIn(&m_dockBar);
    // Starting small makes the next step a growth: a region left at 20 x 10 would hide the point
    // (296, 26).
    Resize(20, 10);

    Resize(300, 30);
    Shape shape = CurrentShape();
    ASSERT_TRUE(shape.hasRegion);
    EXPECT_FALSE(shape.shows(CPoint(0, 0))) << "a rounded corner";
    EXPECT_TRUE(shape.shows(CPoint(150, 15)));
    EXPECT_TRUE(shape.shows(CPoint(296, 26))) << "the grown bar shows whole";

    Resize(40, 20);
    shape = CurrentShape();
    EXPECT_TRUE(shape.shows(CPoint(36, 16)));
    EXPECT_FALSE(shape.shows(CPoint(100, 15))) << "the region shrinks with the bar";
    m_bar.DestroyWindow();
  }
}

TEST_F(ToolBarRegionTest, ABarOutsideADockBarHasNoRegion) {
  for (CRuntimeClass* look : kRoundingLooks) {
    SCOPED_TRACE(look->m_lpszClassName);
    CDovoVisualManager::SetDefaultManager(look);
    CreateIn(Host());
    Resize(200, 26);
    EXPECT_FALSE(CurrentShape().hasRegion) << "made outside any dock bar";
    m_bar.DestroyWindow();

    CreateIn(&m_dockBar);
    Resize(200, 26);
    ASSERT_TRUE(CurrentShape().hasRegion);
    m_bar.SetParent(Host());
    // The width changes from 200 to 220 so that the bar really gets a size change under its new
    // parent.
    Resize(220, 26);
    EXPECT_FALSE(CurrentShape().hasRegion) << "out of its dock bar";
    m_bar.DestroyWindow();
  }
}

}  // namespace
