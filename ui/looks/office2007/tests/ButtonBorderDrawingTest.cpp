/*
 * Checks how the Office 2007 look draws the surroundings of toolbar buttons: the shadow of an open
 * menu, highlight fills, the split line of a menu button, text colours and the pin of menu items.
 * Drawings go through Draw onto a blank canvas, and the result is read by Pixel and AsColour,
 * reduced to the changed area by ChangedBox, or compared whole with another drawing. Several tests
 * alter the look, static switches or global scaling and put them back themselves, because later
 * cases depend on the usual values.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using ButtonBorderDrawingTest = RealStyleFixture;
using State = CDovoVisualManager::CDovoButtonState;

constexpr SIZE kCanvas = {60, 50};
// Light enough for a shadow to darken.
constexpr COLORREF kBlank = RGB(240, 240, 240);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// Rows lie one after another from the top. The mask drops the top byte, leaving red, green and
// blue as 0xRRGGBB, and x and y have to lie on the canvas.
std::uint32_t Pixel(const std::vector<std::uint32_t>& pixels, int x, int y) {
  return pixels[y * kCanvas.cx + x] & 0xFFFFFF;
}

// A COLORREF holds red in its lowest byte and a canvas pixel holds blue there, so the two cannot
// be compared directly: 0x102030 becomes RGB(0x10, 0x20, 0x30).
COLORREF AsColour(std::uint32_t pixel) { return RGB(pixel >> 16, (pixel >> 8) & 0xFF, pixel & 0xFF); }

// The box of the pixels a drawing changed on the blank canvas.
CRect ChangedBox(const std::vector<std::uint32_t>& drawn) {
  // Starts inside out, so the first changed pixel sets all four sides, and a drawing that changed
  // nothing leaves a box that IsRectEmpty reports as empty. Right and bottom are exclusive: a
  // single pixel at 3,4 gives CRect(3, 4, 4, 5).
  CRect box(kCanvas.cx, kCanvas.cy, 0, 0);
  // The blank colour in the byte order of the canvas, as Pixel returns it.
  const std::uint32_t blank = (GetRValue(kBlank) << 16) | (GetGValue(kBlank) << 8) | GetBValue(kBlank);
  for (int y = 0; y < kCanvas.cy; ++y) {
    for (int x = 0; x < kCanvas.cx; ++x) {
      if (Pixel(drawn, x, y) == blank) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box;
}

// A toolbar button whose menu is open below it, on screen.
class DroppedButton {
 public:
  DroppedButton() {
    // The popup needs a real window, since its visibility and extended style are among the
    // conditions tested. It is created and shown without activation, so the test does not take the
    // focus.
    m_menu.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, AfxRegisterWndClass(0), L"", WS_POPUP,
                    CRect(100, 100, 220, 200), nullptr, 0);
    m_menu.ShowWindow(SW_SHOWNOACTIVATE);
    m_menu.m_DropDirection = CDovoPopupMenu::kDropBelow;
    m_button.m_pWndParent = &m_toolBar;
    m_button.m_pPopupMenu = &m_menu;
  }

  CDovoToolBar m_toolBar;
  // A second possible parent for the button, used to show that an item inside a popup menu casts
  // no shadow.
  CDovoPopupMenuBar m_menuItems;
  CDovoPopupMenu m_menu;
  // Declared last and so destroyed first, while the menu and the toolbar it points to still exist.
  CDovoToolbarMenuButton m_button;
};

TEST_F(ButtonBorderDrawingTest, OpenMenuCastsItsShadowBesideTheButtonOnly) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  DroppedButton scene;
  ASSERT_NE(scene.m_menu.GetSafeHwnd(), nullptr);
  const CRect rect(10, 5, 40, 25);
  // The lambda below captures this by reference, so a case that assigns to it changes the next
  // drawing.
  State state = CDovoVisualManager::ButtonsIsHighlighted;
  const auto border = [&] {
    return Draw([&](CDC& dc) { look->OnDrawButtonBorder(&dc, &scene.m_button, rect, state); });
  };

  const CRect shadow = ChangedBox(border());
  ASSERT_FALSE(shadow.IsRectEmpty()) << "no shadow for an open menu";
  // The skins draw the button itself: the shadow falls right of it and below it.
  EXPECT_GT(shadow.left, rect.left);
  EXPECT_GT(shadow.top, rect.top);
  EXPECT_GT(shadow.right, rect.right);
  EXPECT_GT(shadow.bottom, rect.bottom);
  const auto drawn = border();
  // The middle of the button stays blank, so the shadow does not run beneath the button's face.
  EXPECT_EQ(AsColour(Pixel(drawn, rect.CenterPoint().x, rect.CenterPoint().y)), kBlank);
  // Stretched by 4 toward the menu below, so its frame meets the menu's.
  scene.m_menu.m_DropDirection = CDovoPopupMenu::kDropNone;
  // The same scene without a drop direction ends 4 pixels higher, which isolates the stretch from
  // the size of the shadow itself.
  EXPECT_EQ(ChangedBox(border()).bottom + 4, shadow.bottom);
  // The cases below start from a highlighted button with its menu dropped below, so the direction
  // has to be put back first.
  scene.m_menu.m_DropDirection = CDovoPopupMenu::kDropBelow;

  // A case changes one condition of a scene that otherwise casts a shadow, so a missing shadow can
  // be put down to that condition. Its reset has to undo exactly what its set did, or the
  // following cases start from a different scene.
  const struct {
    const char* name;
    std::function<void()> set;
    std::function<void()> reset;
    bool shadow;
  } cases[] = {
      {"pressed", [&] { state = CDovoVisualManager::ButtonsIsPressed; },
       [&] { state = CDovoVisualManager::ButtonsIsHighlighted; }, true},
      {"normal", [&] { state = CDovoVisualManager::ButtonsIsRegular; },
       [&] { state = CDovoVisualManager::ButtonsIsHighlighted; }, false},
      {"menu hidden", [&] { scene.m_menu.ShowWindow(SW_HIDE); }, [&] { scene.m_menu.ShowWindow(SW_SHOWNOACTIVATE); },
       false},
      {"menu hidden while laid out",
       [&] {
         scene.m_menu.ShowWindow(SW_HIDE);
         // A hidden menu with this flag counts as open, so the shadow is there before the window
         // becomes visible.
         scene.m_menu.m_bBeingShown = TRUE;
       },
       [&] {
         scene.m_menu.ShowWindow(SW_SHOWNOACTIVATE);
         scene.m_menu.m_bBeingShown = FALSE;
       },
       true},
      {"menu closed", [&] { scene.m_button.m_pPopupMenu = nullptr; },
       [&] { scene.m_button.m_pPopupMenu = &scene.m_menu; }, false},
      {"owner forbids the shadow", [&] { scene.m_menu.m_bNoButtonShadow = TRUE; },
       [&] { scene.m_menu.m_bNoButtonShadow = FALSE; }, false},
      {"right-to-left menu", [&] { scene.m_menu.ModifyStyleEx(0, WS_EX_LAYOUTRTL); },
       [&] { scene.m_menu.ModifyStyleEx(WS_EX_LAYOUTRTL, 0); }, false},
      {"customize mode", [&] { CDovoToolBar::m_bCustomizeMode = TRUE; },
       [&] { CDovoToolBar::m_bCustomizeMode = FALSE; }, false},
      {"menu shadows off", [&] { CDovoPopupMenu::m_bMenuShadows = FALSE; },
       [&] { CDovoPopupMenu::m_bMenuShadows = TRUE; }, false},
      {"look without button shadows", [&] { look->m_bDroppedButtonShadow = FALSE; },
       [&] { look->m_bDroppedButtonShadow = TRUE; }, false},
      {"item of a popup menu", [&] { scene.m_button.m_pWndParent = &scene.m_menuItems; },
       [&] { scene.m_button.m_pWndParent = &scene.m_toolBar; }, false},
  };
  for (const auto& test : cases) {
    test.set();
    // An expectation that fails does not leave the loop, so reset still runs. An assertion here
    // would leave static switches changed for later tests.
    EXPECT_EQ(!ChangedBox(border()).IsRectEmpty(), test.shadow) << test.name;
    test.reset();
  }
}

TEST_F(ButtonBorderDrawingTest, HighlightBrushesBecomeGradientsDarkAtTheBottomOrLeft) {
  const CRect rect(5, 5, 55, 45);
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    const struct {
      // The brush handed to OnFillHighlightedArea picks the pair of gradient colours. The button
      // only gives the direction.
      CBrush* brush;
      COLORREF dark;
      COLORREF light;
    } cases[] = {
        {&look->m_brHighlight, look->m_clrHighlightGradientDark, look->m_clrHighlightGradientLight},
        {&look->m_brHighlightDn, look->m_clrHighlightDnGradientDark, look->m_clrHighlightDnGradientLight},
        {&look->m_brHighlightChecked, look->m_clrHighlightCheckedGradientDark,
         look->m_clrHighlightCheckedGradientLight},
    };
    for (const auto& test : cases) {
      for (BOOL horizontal : {TRUE, FALSE}) {
        SCOPED_TRACE(testing::Message() << style.name << " horizontal " << horizontal);
        CDovoToolbarButton button;
        button.m_bHorz = horizontal;
        const auto drawn = Draw([&](CDC& dc) { look->OnFillHighlightedArea(&dc, rect, test.brush, &button); });
        // The probes lie on the outermost rows or columns inside the rectangle, halfway along the
        // other direction. For a horizontal button that is row 44 for the dark end and row 5 for
        // the light one, otherwise columns 5 and 54.
        const CPoint darkEnd = horizontal ? CPoint(30, rect.bottom - 1) : CPoint(rect.left, 25);
        const CPoint lightEnd = horizontal ? CPoint(30, rect.top) : CPoint(rect.right - 1, 25);
        // A tolerance of 4 per channel, as the first and last steps of a gradient need not hit the
        // end colours exactly.
        EXPECT_TRUE(NearColour(AsColour(Pixel(drawn, darkEnd.x, darkEnd.y)), test.dark, 4));
        EXPECT_TRUE(NearColour(AsColour(Pixel(drawn, lightEnd.x, lightEnd.y)), test.light, 4));
      }
    }
    // Without a button the gradient runs from the bottom up.
    const auto unowned = Draw([&](CDC& dc) { look->OnFillHighlightedArea(&dc, rect, &look->m_brHighlight, nullptr); });
    EXPECT_TRUE(NearColour(AsColour(Pixel(unowned, 30, rect.bottom - 1)), look->m_clrHighlightGradientDark, 4));
    // Any other brush fills plainly.
    LOGBRUSH bar = {};
    // Supplies the brush's own colour. Finding it at both the top and the bottom rules out a
    // gradient.
    ASSERT_NE(look->m_brBarBkgnd.GetLogBrush(&bar), 0);
    const auto plain = Draw([&](CDC& dc) { look->OnFillHighlightedArea(&dc, rect, &look->m_brBarBkgnd, nullptr); });
    EXPECT_EQ(AsColour(Pixel(plain, 30, rect.top)), bar.lbColor);
    EXPECT_EQ(AsColour(Pixel(plain, 30, rect.bottom - 1)), bar.lbColor);
    // ... but an open customize chevron looks pressed.
    CCustomizeButton chevron;
    CDovoPopupMenu chevronMenu;
    // The menu pointer is enough to make the chevron count as open; this menu has no window. The
    // same background brush that filled plainly above now has to give the pressed gradient.
    chevron.m_pPopupMenu = &chevronMenu;
    const auto chevronFill =
        Draw([&](CDC& dc) { look->OnFillHighlightedArea(&dc, rect, &look->m_brBarBkgnd, &chevron); });
    EXPECT_TRUE(NearColour(AsColour(Pixel(chevronFill, 30, rect.bottom - 1)), look->m_clrHighlightDnGradientDark, 4));
    EXPECT_TRUE(NearColour(AsColour(Pixel(chevronFill, 30, rect.top)), look->m_clrHighlightDnGradientLight, 4));
  }
}

TEST_F(ButtonBorderDrawingTest, SplitLineOfAMenuButtonIsOneHighlightBorderLineInset2) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kSilver);
  ASSERT_NE(look, nullptr);
  const CRect rect(10, 10, 40, 40);
  // The border colour in the byte order of the canvas, to compare with Pixel.
  const std::uint32_t line = (GetRValue(look->m_clrHighlightBorder) << 16) |
                             (GetGValue(look->m_clrHighlightBorder) << 8) | GetBValue(look->m_clrHighlightBorder);
  CDovoToolbarMenuButton button;
  for (BOOL horizontal : {TRUE, FALSE}) {
    SCOPED_TRACE(testing::Message() << "horizontal bar " << horizontal);
    const auto drawn = Draw([&](CDC& dc) {
      look->OnDrawMenuButtonBorder(&dc, &button, rect, CDovoVisualManager::ButtonsIsHighlighted, horizontal);
    });
    const CRect box = ChangedBox(drawn);
    // For CRect(10, 10, 40, 40) a horizontal bar gets a line down the left edge, CRect(10, 12, 11,
    // 38), and a vertical one a line along the top, CRect(12, 10, 38, 11).
    const CRect expected = horizontal ? CRect(rect.left, rect.top + 2, rect.left + 1, rect.bottom - 2)
                                      : CRect(rect.left + 2, rect.top, rect.right - 2, rect.top + 1);
    EXPECT_EQ(box, expected);
    EXPECT_EQ(Pixel(drawn, expected.left, expected.top), line);
  }
}

TEST_F(ButtonBorderDrawingTest, ButtonTextTakesTheColoursOfItsBar) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlack);
  ASSERT_NE(look, nullptr);
  CDovoMenuBar menuBar;
  CDovoToolBar toolBar;
  CDovoPopupMenu openMenu;
  // Colours of their own, so that each answer tells which one was taken.
  const COLORREF menuText = look->m_clrMenuBarBtnText = RGB(1, 0, 0);
  const COLORREF menuHot = look->m_clrMenuBarBtnTextHighlighted = RGB(2, 0, 0);
  const COLORREF menuOff = look->m_clrMenuBarBtnTextDisabled = RGB(3, 0, 0);
  const COLORREF barText = look->m_clrToolBarBtnText = RGB(4, 0, 0);
  const COLORREF barHot = look->m_clrToolBarBtnTextHighlighted = RGB(5, 0, 0);
  const COLORREF barOff = look->m_clrToolBarBtnTextDisabled = RGB(6, 0, 0);
  const struct {
    CWnd* bar;
    UINT style;
    State state;
    // A button with a menu attached takes the highlighted colour even in the regular state.
    bool dropped;
    // Customize mode sets aside the highlight on a menu bar and the disabled style on a toolbar:
    // the first falls back to the plain text colour, the second shows the highlighted one.
    BOOL customizing;
    COLORREF expected;
  } cases[] = {
      {&menuBar, 0, CDovoVisualManager::ButtonsIsRegular, false, FALSE, menuText},
      {&menuBar, 0, CDovoVisualManager::ButtonsIsHighlighted, false, FALSE, menuHot},
      {&menuBar, 0, CDovoVisualManager::ButtonsIsPressed, false, FALSE, menuHot},
      {&menuBar, 0, CDovoVisualManager::ButtonsIsRegular, true, FALSE, menuHot},
      {&menuBar, TBBS_DISABLED, CDovoVisualManager::ButtonsIsRegular, false, FALSE, menuOff},
      {&menuBar, 0, CDovoVisualManager::ButtonsIsHighlighted, false, TRUE, menuText},
      {&toolBar, 0, CDovoVisualManager::ButtonsIsRegular, false, FALSE, barText},
      {&toolBar, 0, CDovoVisualManager::ButtonsIsHighlighted, false, FALSE, barHot},
      {&toolBar, 0, CDovoVisualManager::ButtonsIsRegular, true, FALSE, barHot},
      {&toolBar, TBBS_DISABLED, CDovoVisualManager::ButtonsIsHighlighted, false, FALSE, barOff},
      {&toolBar, TBBS_DISABLED, CDovoVisualManager::ButtonsIsHighlighted, false, TRUE, barHot},
      {nullptr, 0, CDovoVisualManager::ButtonsIsPressed, false, FALSE, barHot},
  };
  int index = 0;
  for (const auto& test : cases) {
    CDovoToolbarMenuButton button;
    button.m_pWndParent = test.bar;
    button.m_nStyle = test.style;
    button.m_pPopupMenu = test.dropped ? &openMenu : nullptr;
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    EXPECT_EQ(look->GetToolbarButtonTextColor(&button, test.state), test.expected) << "case " << index++;
  }
  // The last case may have left the static switched on, and the check below needs the usual mode.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  CDovoToolbarButton plain;
  // A look that is not loaded has no colours of its own to offer, so the answer has to be that of
  // the XP look. The flag is put back afterwards because this look stays current.
  look->m_bLoaded = FALSE;
  EXPECT_EQ(look->GetToolbarButtonTextColor(&plain, CDovoVisualManager::ButtonsIsRegular),
            look->CDovoVisualManagerXP::GetToolbarButtonTextColor(&plain, CDovoVisualManager::ButtonsIsRegular));
  look->m_bLoaded = TRUE;
}

TEST_F(ButtonBorderDrawingTest, HotPinIsTheStylePinAtAlpha100) {
  const CRect rect(5, 5, 55, 45);
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // Image 0 is the unpinned and image 1 the pinned glyph, so both have to be there.
    ASSERT_GE(look->m_imgMenuItemPin.GetCount(), 2) << style.name;
    CSize size;
    look->GetPinSize(size, nullptr);
    EXPECT_EQ(size, look->m_imgMenuItemPin.GetImageSize()) << style.name;
    for (BOOL pinned : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << style.name << " pinned " << pinned);
      // The two calls differ in the last argument alone, which makes the pin hot.
      const auto normal = Draw([&](CDC& dc) { look->OnDrawPin(&dc, rect, pinned, TRUE, FALSE, FALSE, FALSE); });
      const auto hot = Draw([&](CDC& dc) { look->OnDrawPin(&dc, rect, pinned, TRUE, FALSE, FALSE, TRUE); });
      EXPECT_EQ(normal, Draw([&](CDC& dc) { look->m_imgMenuItemPin.DrawEx(&dc, rect, pinned ? 1 : 0, 1, 1); }));
      const CRect glyph = ChangedBox(normal);
      ASSERT_FALSE(glyph.IsRectEmpty());
      const CSize image = look->m_imgMenuItemPin.GetImageSize();
      // The image's place when centred in the 50 x 40 rectangle: an image of 16 x 16 would start
      // at 5 + (50 - 16) / 2 = 22 and 5 + (40 - 16) / 2 = 17.
      const CRect centred(CPoint(rect.left + (rect.Width() - image.cx) / 2, rect.top + (rect.Height() - image.cy) / 2),
                          image);
      CRect inside;
      // An intersection equal to the glyph means that the glyph lies wholly inside. Comparing the
      // boxes directly would fail, as the image may have transparent edges.
      inside.IntersectRect(glyph, centred);
      EXPECT_EQ(inside, glyph) << "the glyph lies in the centred image";
      // Each hot pixel lies 100/255 of the way from the paper to the normal pixel.
      for (int y = glyph.top; y < glyph.bottom; ++y) {
        for (int x = glyph.left; x < glyph.right; ++x) {
          const COLORREF full = AsColour(Pixel(normal, x, y));
          // On paper of 240 a black channel becomes 240 - 24000 / 255 = 240 - 94 = 146. The
          // tolerance of 3 below allows for other ways of rounding.
          const auto blend = [](int paper, int ink) { return paper + (ink - paper) * 100 / 255; };
          const COLORREF expected =
              RGB(blend(GetRValue(kBlank), GetRValue(full)), blend(GetGValue(kBlank), GetGValue(full)),
                  blend(GetBValue(kBlank), GetBValue(full)));
          // An assertion, so that a wrong blend stops at its first pixel and does not report the
          // whole glyph.
          ASSERT_TRUE(NearColour(AsColour(Pixel(hot, x, y)), expected, 3)) << x << "," << y;
        }
      }
    }
    // Guards against a strip whose two images look alike, which the comparisons above would not
    // notice.
    EXPECT_NE(Draw([&](CDC& dc) { look->OnDrawPin(&dc, rect, FALSE, TRUE, FALSE, FALSE, FALSE); }),
              Draw([&](CDC& dc) { look->OnDrawPin(&dc, rect, TRUE, TRUE, FALSE, FALSE, FALSE); }))
        << style.name;
  }
}

// Screens scaled beyond 100 percent get the pin strip resized once, on first use.
TEST_F(ButtonBorderDrawingTest, PinStripFollowsTheScreenScaleOnce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kAqua);
  ASSERT_NE(look, nullptr);
  // Read before the scale changes, as the first GetPinSize call resizes the strip itself.
  const CSize unscaled = look->m_imgMenuItemPin.GetImageSize();
  // The scaling is global and outlives this test, so both values are saved here and restored
  // before the expectations run.
  const double savedScale = dovoGlobalData.m_dpiScale;
  const BOOL savedScaling = dovoGlobalData.m_scaleImagesByDpi;
  dovoGlobalData.m_scaleImagesByDpi = TRUE;
  dovoGlobalData.m_dpiScale = 2.0;
  CSize first;
  look->GetPinSize(first, nullptr);
  // The second call has to find the strip already resized. A strip of 16 x 16 gives 32 x 32 both
  // times, where scaling again would give 64 x 64.
  CSize second;
  look->GetPinSize(second, nullptr);
  dovoGlobalData.m_dpiScale = savedScale;
  dovoGlobalData.m_scaleImagesByDpi = savedScaling;
  EXPECT_EQ(first, CSize(unscaled.cx * 2, unscaled.cy * 2));
  EXPECT_EQ(second, first);
}

}  // namespace
