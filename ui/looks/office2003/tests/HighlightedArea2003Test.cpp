/*
 * Checks which fill the Office 2003 look chooses for a highlighted area. The choice depends on the
 * colour depth, on whether the standard Windows XP theme is on, on the brush passed in and on the
 * kind of button. The fixture gives each possible source a colour of its own, and Fill draws one
 * area and returns its top and bottom pixels: equal ones mean a flat fill, different ones a
 * gradient.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <utility>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr COLORREF kMenuItem = RGB(200, 20, 20);
constexpr COLORREF kHotDark = RGB(250, 0, 0);
constexpr COLORREF kHotLight = RGB(0, 0, 250);
constexpr COLORREF kDnDark = RGB(0, 250, 0);
constexpr COLORREF kDnLight = RGB(250, 250, 0);
constexpr COLORREF kBarDark = RGB(100, 50, 200);
constexpr COLORREF kBarLight = RGB(200, 150, 50);
constexpr COLORREF kXPHot = RGB(7, 77, 177);
constexpr COLORREF kXPDn = RGB(17, 87, 187);

class HighlightedArea2003Test : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    // The depth is global and has to be put back; the colours set below belong to the fixture's
    // own look and go away with it.
    dovoGlobalData.m_bitsPerPixel = 32;
    m_look.m_clrHighlightMenuItem = kMenuItem;
    m_look.m_clrHighlightGradientDark = kHotDark;
    m_look.m_clrHighlightGradientLight = kHotLight;
    m_look.m_clrHighlightDnGradientDark = kDnDark;
    m_look.m_clrHighlightDnGradientLight = kDnLight;
    m_look.m_clrToolBarGradientDark = kBarDark;
    m_look.m_clrToolBarGradientLight = kBarLight;
    Remake(m_look.m_brHighlight, kXPHot);
    Remake(m_look.m_brHighlightDn, kXPDn);
    // The popup menu bar as parent is what sets this button apart as a menu item; m_menuButton is
    // of the same class but gets no parent here.
    m_menuItem.m_pWndParent = &m_menuBar;
  }
  void TearDown() override {
    // The button only borrows m_openMenu, which is declared after it and so destroyed before it; a
    // pointer left set would dangle by the time the button goes.
    m_menuButton.m_pPopupMenu = nullptr;
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
  }

  // The old handle goes first, since a CBrush holds one GDI object at a time.
  static void Remake(CBrush& brush, COLORREF colour) {
    brush.DeleteObject();
    brush.CreateSolidBrush(colour);
  }

  // Fills a tall area, so that a gradient's end rows lie close to its colours; returns their middle pixels.
  std::pair<COLORREF, COLORREF> Fill(CBrush* brush, CDovoToolbarButton* button) {
    wintest::MemoryCanvas canvas({30, 210});
    m_look.OnFillHighlightedArea(CDC::FromHandle(canvas.dc()), CRect(5, 5, 25, 205), brush, button);
    // These two pixels touch the area's corners from outside and must keep the black of the fresh
    // canvas.
    EXPECT_EQ(canvas.pixel(4, 4), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(25, 205), RGB(0, 0, 0));
    // Rows 5 and 204 are the first and last of 200. A channel that changes by 250 moves about 1.25
    // a row, so the end rows stay well within the tolerance of 8 used by the callers.
    return {canvas.pixel(15, 5), canvas.pixel(15, 204)};
  }

  CDovoVisualManager2003 m_look;
  CDovoPopupMenuBar m_menuBar;
  CDovoToolbarMenuButton m_menuItem;
  CDovoToolbarMenuButton m_menuButton;
  CDovoToolbarButton m_button;
  CDovoPopupMenu m_openMenu;
  int m_savedBits = 32;
};

// Menu items are flat, toolbar buttons run from the dark colour at the bottom to the light one at the top.
TEST_F(HighlightedArea2003Test, StandardThemeFillsMenuItemsFlatAndButtonsWithGradients) {
  m_look.m_bIsStandardWinXPTheme = TRUE;
  m_menuButton.m_pPopupMenu = &m_openMenu;
  const struct {
    const char* name;
    CBrush* brush;
    CDovoToolbarButton* button;
    COLORREF top;
    COLORREF bottom;
  } cases[] = {
      {"hot menu item", &m_look.m_brHighlight, &m_menuItem, kMenuItem, kMenuItem},
      {"hot toolbar button", &m_look.m_brHighlight, &m_button, kHotLight, kHotDark},
      {"hot area without button", &m_look.m_brHighlight, nullptr, kHotLight, kHotDark},
      {"pressed menu item", &m_look.m_brHighlightDn, &m_menuItem, kDnLight, kDnLight},
      {"pressed toolbar button", &m_look.m_brHighlightDn, &m_button, kDnLight, kDnDark},
      {"open menu button, hot brush", &m_look.m_brHighlight, &m_menuButton, kHotLight, kHotDark},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto filled = Fill(test.brush, test.button);
    EXPECT_TRUE(NearColour(filled.first, test.top, 8)) << std::hex << filled.first;
    EXPECT_TRUE(NearColour(filled.second, test.bottom, 8)) << std::hex << filled.second;
  }
}

TEST_F(HighlightedArea2003Test, WithoutStandardThemeOnlyAnOpenMenuButtonGetsTheBarGradient) {
  m_look.m_bIsStandardWinXPTheme = FALSE;
  m_menuButton.m_pPopupMenu = &m_openMenu;
  // The bar colours are brightened for the open button; as plain percentages, 200 at 110 gives 220
  // and 200 at 120 gives 240, so no channel passes 255.
  const COLORREF openTop = CDovoDrawManager::ScaleColorPercent(kBarLight, 110);
  const COLORREF openBottom = CDovoDrawManager::ScaleColorPercent(kBarDark, 120);
  const struct {
    const char* name;
    CBrush* brush;
    CDovoToolbarButton* button;
    COLORREF top;
    COLORREF bottom;
  } cases[] = {
      {"hot menu item", &m_look.m_brHighlight, &m_menuItem, kMenuItem, kMenuItem},
      {"pressed menu item", &m_look.m_brHighlightDn, &m_menuItem, kXPDn, kXPDn},
      {"hot toolbar button", &m_look.m_brHighlight, &m_button, kXPHot, kXPHot},
      {"open menu button", &m_look.m_brHighlightDn, &m_menuButton, openTop, openBottom},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto filled = Fill(test.brush, test.button);
    EXPECT_TRUE(NearColour(filled.first, test.top, 8)) << std::hex << filled.first;
    EXPECT_TRUE(NearColour(filled.second, test.bottom, 8)) << std::hex << filled.second;
  }
  // The same button and brush with the popup gone get the plain brush, which shows that the open
  // menu alone brings in the gradient.
  m_menuButton.m_pPopupMenu = nullptr;
  const auto closed = Fill(&m_look.m_brHighlightDn, &m_menuButton);
  EXPECT_EQ(closed.first, kXPDn);
  EXPECT_EQ(closed.second, kXPDn);
}

// At 256 colours every highlight is the Office XP brush fill.
TEST_F(HighlightedArea2003Test, FallbackFillsWithTheBrush) {
  // The standard theme stays on, so the depth alone must be what turns the gradients off.
  m_look.m_bIsStandardWinXPTheme = TRUE;
  dovoGlobalData.m_bitsPerPixel = 8;
  for (CDovoToolbarButton* button : {static_cast<CDovoToolbarButton*>(&m_menuItem), &m_button}) {
    const auto filled = Fill(&m_look.m_brHighlight, button);
    EXPECT_EQ(filled.first, kXPHot);
    EXPECT_EQ(filled.second, kXPHot);
  }
}

}  // namespace
