/*
 * Checks both ways a menu gets its shadow: drawn inside its own window, or cast by a separate
 * layered window when it belongs to a ribbon element. For the first kind a recording window lies
 * under the menus, and the tests compare the areas it is made to repaint. For the second kind they
 * compare the shadow window's place with the menu's and count red pixels in the image handed to
 * the system. Paint records are cleared before each step, so they hold only what that step caused.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoShadowWnd.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

namespace {

const int kItemsWidth = 80;
const int kShadow = 4;

// A window under the menus that writes down the rectangles it repaints.
class WindowBelow {
 public:
  WindowBelow()
      : m_window(SIZE{500, 300}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
          // The handler may already run while the window is being made. It writes to m_painted,
          // which is declared before m_window and so exists by then.
          if (message != WM_PAINT) return ::DefWindowProcW(window, message, wParam, lParam);
          PAINTSTRUCT paint;
          ::BeginPaint(window, &paint);
          // BeginPaint fills in the bounding rectangle of the area to repaint, in client
          // coordinates, and validates it. Without that the same WM_PAINT would keep coming back.
          m_painted.push_back(paint.rcPaint);
          ::EndPaint(window, &paint);
          return 0;
        }) {
    ::UpdateWindow(m_window.handle());
    // The first paint of the whole window is forced above and dropped here.
    m_painted.clear();
  }
  // FromHandle may give a temporary wrapper that MFC deletes when idle, so it is fetched anew for
  // each use.
  CWnd* Wnd() const { return CWnd::FromHandle(m_window.handle()); }
  // A client rectangle of this window on the screen.
  CRect OnScreen(CRect rect) const {
    ::MapWindowPoints(m_window.handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  CRect FromScreen(CRect rect) const {
    ::MapWindowPoints(nullptr, m_window.handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  std::vector<CRect> m_painted;

 private:
  wintest::TestWindow m_window;
};

class PopupMenuShadowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddRows(m_menu, 2, kItemsWidth);
    m_menu.m_nShadowDepth = kShadow;
    // An empty rectangle serves to bring the single point (100, 100) to the screen.
    const CPoint at = m_below.OnScreen(CRect(100, 100, 100, 100)).TopLeft();
    ASSERT_TRUE(m_menu.Create(m_below.Wnd(), at.x, at.y, nullptr));
    m_window = WindowRectOf(m_menu);
    // What showing the menu has left to repaint is done now, or it would mix with the test's own
    // records.
    m_below.Wnd()->UpdateWindow();
    m_below.m_painted.clear();
  }
  void TearDown() override {
    if (m_menu.GetSafeHwnd() != nullptr) m_menu.DestroyWindow();
  }

  PopupMenuSettings m_settings;
  WindowBelow m_below;
  PlacedPopupMenu m_menu;
  CRect m_window;
};

// The menu's window rectangle includes the 4 shadow pixels on its right and bottom. A rectangle
// from right - 2 to right + 50 is cut at the window's edge, so 2 pixels of width are repainted.
TEST_F(PopupMenuShadowTest, TheWindowsBelowRepaintWhereARectangleMeetsTheShadow) {
  struct Case {
    const char* what;
    CRect rect;
    // What the window below repaints, on the screen; empty for nothing.
    CRect repainted;
  };
  const Case cases[] = {
      {"a rectangle above the menu", CRect(m_window.left, m_window.top - 40, m_window.right, m_window.top), CRect()},
      {"a rectangle over the items only",
       CRect(m_window.left + 5, m_window.top + 5, m_window.left + 20, m_window.top + 20), CRect()},
      {"a rectangle over the right shadow",
       CRect(m_window.right - 2, m_window.top + 10, m_window.right + 50, m_window.top + 12),
       CRect(m_window.right - 2, m_window.top + 10, m_window.right, m_window.top + 12)},
      {"a rectangle over the bottom shadow",
       CRect(m_window.left + 10, m_window.bottom - 2, m_window.left + 12, m_window.bottom + 50),
       CRect(m_window.left + 10, m_window.bottom - 2, m_window.left + 12, m_window.bottom)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_below.m_painted.clear();
    // No messages are pumped afterwards, so the repaint must have happened by the time this
    // returns.
    m_menu.RemoveShadow(&c.rect);
    if (c.repainted.IsRectEmpty()) {
      EXPECT_TRUE(m_below.m_painted.empty());
    } else {
      ASSERT_FALSE(m_below.m_painted.empty());
      EXPECT_EQ(m_below.m_painted.front(), m_below.FromScreen(c.repainted));
    }
    EXPECT_EQ(m_menu.m_nShadowDepth, kShadow) << "the shadow is drawn again";
    // The window must be back at its old place and size, shadow margin included.
    EXPECT_EQ(WindowRectOf(m_menu), m_window);
  }

  m_below.m_painted.clear();
  m_menu.RemoveShadow();
  EXPECT_EQ(m_below.m_painted, std::vector<CRect>{m_below.FromScreen(m_window)})
      << "without a rectangle all that the menu covers is refreshed";
}

TEST_F(PopupMenuShadowTest, EveryMenuOfTheOpenChainRefreshesItsShadowUnderARectangle) {
  PlacedPopupMenu subMenu;
  AddRows(subMenu, 2, kItemsWidth);
  subMenu.m_nShadowDepth = kShadow;
  // The parent button belongs to m_menu, and this is what links the two menus into a chain.
  subMenu.m_pParentBtn = m_menu.GetMenuItem(0);
  // Kept 100 pixels away, so the rectangle below meets only the parent's shadow and a single
  // repaint is expected.
  ASSERT_TRUE(subMenu.Create(m_below.Wnd(), m_window.right + 100, m_window.top, nullptr));
  ASSERT_EQ(subMenu.GetParentPopupMenu(), &m_menu);
  CDovoPopupMenu::SetActiveMenu(&subMenu);

  const CRect overParentShadow(m_window.right - 2, m_window.top + 10, m_window.right, m_window.top + 12);
  m_below.m_painted.clear();
  // The active menu is the submenu, so the parent's shadow is reached only by walking up the
  // chain.
  CDovoPopupMenu::UpdateAllShadows(&overParentShadow);
  EXPECT_EQ(m_below.m_painted, std::vector<CRect>{m_below.FromScreen(overParentShadow)});

  CDovoPopupMenu::SetActiveMenu(nullptr);
  m_below.m_painted.clear();
  CDovoPopupMenu::UpdateAllShadows(&overParentShadow);
  EXPECT_TRUE(m_below.m_painted.empty()) << "without an active menu nothing is refreshed";
  subMenu.DestroyWindow();
}

TEST_F(PopupMenuShadowTest, AResizableMenuIsSizedFromItsBottomEdgeOnly) {
  m_menu.m_nShadowDepth = 0;
  // The window was created with room for the shadow. It has to be laid out again so that its
  // bottom edge is the menu's own edge.
  m_menu.RecalcLayout();
  const CRect rect = WindowRectOf(m_menu);
  // The same point is tested before resizing is enabled, to show that the answer comes from
  // EnableVerticalResizing.
  EXPECT_NE(m_menu.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.left + 5, rect.bottom - 1)), HTBOTTOM);

  m_menu.EnableVerticalResizing(20);
  EXPECT_EQ(m_menu.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.left + 5, rect.bottom - 1)), HTBOTTOM);
  EXPECT_NE(m_menu.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.left + 5, rect.top + 5)), HTBOTTOM);
  MINMAXINFO limits = {};
  m_menu.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.y, 20);
  // Equal minimum and maximum widths keep the window from changing sideways while its height may
  // go down to 20.
  EXPECT_EQ(limits.ptMinTrackSize.x, rect.Width());
  EXPECT_EQ(limits.ptMaxTrackSize.x, rect.Width());

  m_menu.SetWindowPos(nullptr, 0, 0, rect.Width(), 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowRectOf(*m_menu.GetMenuBar()).Height(), 90 - 2 * m_menu.GetBorderSize())
      << "the items bar follows the window inside its border";
}

// A ribbon element's menu, whose shadow is a window of its own.
class RibbonPopupMenu : public PlacedPopupMenu {
 public:
  // m_element is destroyed before the base class part, so the tests destroy the window while the
  // object is still whole.
  RibbonPopupMenu() { m_pParentRibbonElement = &m_element; }
  CDovoBaseRibbonElement m_element;
};

TEST(PopupMenuShadowWindowTest, ARibbonMenuCastsItsShadowThroughALayeredWindow) {
  PopupMenuSettings settings;
  ASSERT_NE(dovoGlobalData.m_pfnSetLayeredWindowAttributes, nullptr) << "the system offers layered windows";
  RibbonPopupMenu menu;
  // Read before Create, which sets the menu's own depth to 0 once the shadow window takes over.
  const int depth = menu.m_nShadowDepth;
  ASSERT_GT(depth, 0);
  AddRows(menu, 2, kItemsWidth);
  ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));

  CDovoShadowWnd* shadow = menu.GetShadowWindow();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(menu.m_nShadowDepth, 0) << "the menu draws none itself";
  EXPECT_NE(shadow->GetExStyle() & WS_EX_LAYERED, 0u);
  EXPECT_TRUE(shadow->IsWindowVisible());
  CRect expected = WindowRectOf(menu);
  // The shadow has the menu's size and is shifted right and down by the depth, so only its right
  // and bottom strips show.
  expected.OffsetRect(depth, depth);
  EXPECT_EQ(WindowRectOf(*shadow), expected);

  const CSize size = WindowRectOf(menu).Size();
  menu.SetWindowPos(nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowRectOf(*shadow), CRect(CPoint(300 + depth, 200 + depth), size)) << "it follows a move";
  menu.SetWindowPos(nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The menu is now 120 by 90 at (300, 200), so it ends at (420, 290) before the shift.
  EXPECT_EQ(WindowRectOf(*shadow), CRect(300 + depth, 200 + depth, 420 + depth, 290 + depth)) << "and a resize";
  menu.ShowWindow(SW_HIDE);
  EXPECT_FALSE(shadow->IsWindowVisible());
  menu.DestroyWindow();
}

TEST(PopupMenuShadowWindowTest, OnAScreenOfEightBitsARibbonMenuHasNoShadowAtAll) {
  PopupMenuSettings settings;
  dovoGlobalData.m_bitsPerPixel = 8;
  RibbonPopupMenu menu;
  AddRows(menu, 2, kItemsWidth);
  ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));
  EXPECT_EQ(menu.GetShadowWindow(), nullptr);
  EXPECT_EQ(menu.m_nShadowDepth, 0);
  // With neither kind of shadow the window has no margin beyond the size the layout worked out.
  EXPECT_EQ(WindowRectOf(menu).Size(), menu.m_FinalSize);
  menu.DestroyWindow();
}

// A look, current for its life, whose menus cast red shadows.
class RedShadowLook : public CDovoVisualManager {
 public:
  // The argument is evaluated before the base constructor runs, so the old look is already gone
  // when this one is constructed.
  RedShadowLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }
  COLORREF GetMenuShadowColor() const override { return RGB(255, 0, 0); }

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

// The pure red pixels of the last image a layered window was given.
int g_redLayerPixels = -1;

BOOL WINAPI CountRedLayerPixels(HWND /*window*/, HDC /*screen*/, POINT* /*position*/, SIZE* size, HDC source,
                                POINT* /*sourcePosition*/, COLORREF /*key*/, BLENDFUNCTION* /*blend*/,
                                DWORD /*flags*/) {
  // Counting starts afresh with each image, so the last one decides. A null size leaves the count
  // at 0.
  g_redLayerPixels = 0;
  for (int y = 0; size != nullptr && y < size->cy; ++y) {
    for (int x = 0; x < size->cx; ++x) {
      const COLORREF pixel = ::GetPixel(source, x, y);
      // Any strength of red counts, as the shadow fades: RGB(40, 0, 0) is counted, while black and
      // grey are not.
      if (GetRValue(pixel) > 0 && GetGValue(pixel) == 0 && GetBValue(pixel) == 0) ++g_redLayerPixels;
    }
  }
  return TRUE;
}

TEST(PopupMenuShadowWindowTest, TheLayeredShadowTakesTheLooksMenuShadowColour) {
  PopupMenuSettings settings;
  const auto updateLayeredWindow = dovoGlobalData.m_pfnUpdateLayeredWindow;
  ASSERT_NE(updateLayeredWindow, nullptr);
  // Replaces the system call for layered images. It is a plain function pointer that can carry no
  // state, hence the global counter, and the real one is put back at the end.
  dovoGlobalData.m_pfnUpdateLayeredWindow = &CountRedLayerPixels;
  const struct {
    const char* what;
    bool redLook;
    bool red;
  } cases[] = {
      {"the base look: the renderer's own colour", false, false},
      {"a look of red shadows", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the menu, so the look is current when the shadow is drawn and outlives the
    // menu.
    std::unique_ptr<RedShadowLook> look;
    if (c.redLook) look = std::make_unique<RedShadowLook>();
    g_redLayerPixels = -1;
    RibbonPopupMenu menu;
    AddRows(menu, 2, kItemsWidth);
    ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));
    ASSERT_NE(menu.GetShadowWindow(), nullptr);
    ASSERT_GE(g_redLayerPixels, 0) << "the shadow was drawn";
    EXPECT_EQ(g_redLayerPixels > 0, c.red);
    menu.DestroyWindow();
    look.reset();
    // The next case must not inherit a look from this one.
    CDovoVisualManager::DestroyInstance(FALSE);
  }
  dovoGlobalData.m_pfnUpdateLayeredWindow = updateLayeredWindow;
}

}  // namespace
