#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"

namespace {

constexpr COLORREF kChevronDark = RGB(220, 0, 0);
constexpr COLORREF kChevronLight = RGB(255, 60, 60);
constexpr COLORREF kHotDark = RGB(0, 0, 200);
constexpr COLORREF kHotLight = RGB(90, 90, 255);
constexpr int kCanvasWidth = 70;
constexpr int kCanvasHeight = 70;

// A toolbar 60 by 26 pixels (outside) with a two-pixel sunken edge, so that
// its window reaches past its client area, and its chevron at the client's end.
class ChevronButton2003Test : public Office2003PartsTest {
 protected:
  void SetUp() override {
    Office2003PartsTest::SetUp();
    m_look.m_clrCustomizeButtonGradientDark = kChevronDark;
    m_look.m_clrCustomizeButtonGradientLight = kChevronLight;
    m_look.m_clrHighlightGradientDark = kHotDark;
    m_look.m_clrHighlightGradientLight = kHotLight;
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    Office2003PartsTest::TearDown();
  }

  // Docks the toolbar along the top (horizontal) or the left edge.
  void Dock(BOOL horizontal) {
    const CRect outside = horizontal ? CRect(0, 0, 60, 26) : CRect(0, 0, 26, 60);
    ASSERT_TRUE(m_bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, outside, CWnd::FromHandle(m_frame.handle()), 4));
    m_bar.m_dwBarStyle = horizontal ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
    // Edges of 2 pixels all round, which the chevron is drawn out over.
    m_bar.SetBorders(2, 2, 2, 2);
    m_bar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    m_chevron.m_pWndParent = &m_bar;
    m_chevron.m_rect = horizontal ? CRect(44, 0, 56, 22) : CRect(0, 44, 22, 56);
    m_chevron.m_uiCustomizeCmdId = 100;
    m_chevron.m_lstInvisibleButtons.AddTail(&m_hidden);
  }

  CDovoVisualManager2003 m_look;
  wintest::TestWindow m_frame{SIZE{120, 120}};
  CDovoToolBar m_bar;
  CCustomizeButton m_chevron;
  CDovoToolbarButton m_hidden;
};

// The chevron reaches past its rectangle to the window's far edge (two
// pixels of sunken edge) and by its extra size across the bar; it is shaded
// by state and carries both glyphs, which the button then leaves to the look.
TEST_F(ChevronButton2003Test, ADockedChevronIsDrawnOutToTheBarsEdge) {
  const struct {
    const char* name;
    BOOL horizontal;
    CSize extra;
    CDovoVisualManager::CDovoButtonState state;
    CRect drawn;
  } cases[] = {
      {"horizontal", TRUE, CSize(0, 3), CDovoVisualManager::ButtonsIsRegular, CRect(44, 0, 58, 25)},
      {"horizontal, hot", TRUE, CSize(0, 3), CDovoVisualManager::ButtonsIsHighlighted, CRect(44, 0, 58, 25)},
      {"vertical, pressed", FALSE, CSize(4, 0), CDovoVisualManager::ButtonsIsPressed, CRect(0, 44, 26, 58)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Dock(test.horizontal);
    m_chevron.m_sizeExtra = test.extra;
    m_chevron.m_bDefaultDraw = TRUE;
    ClassicCanvas canvas(kCanvasWidth, kCanvasHeight);
    ClassicCanvas expected(kCanvasWidth, kCanvasHeight);
    m_look.OnFillButtonInterior(canvas.DC(), &m_chevron, m_chevron.m_rect, test.state);
    m_look.OnDrawToolBarCustomizeButton(expected.DC(), test.drawn, test.horizontal, test.state, TRUE, TRUE);
    EXPECT_TRUE(SamePixels(canvas, expected, kCanvasWidth, kCanvasHeight));
    EXPECT_FALSE(expected.IsBlank());
    EXPECT_FALSE(m_chevron.m_bDefaultDraw);
    m_bar.DestroyWindow();
  }
}

// The look draws no border around its own chevron, whatever the state.
TEST_F(ChevronButton2003Test, ADockedChevronHasNoBorder) {
  Dock(TRUE);
  for (auto state : {CDovoVisualManager::ButtonsIsPressed, CDovoVisualManager::ButtonsIsHighlighted}) {
    ClassicCanvas canvas(kCanvasWidth, kCanvasHeight);
    m_look.OnDrawButtonBorder(canvas.DC(), &m_chevron, m_chevron.m_rect, state);
    EXPECT_TRUE(canvas.IsBlank()) << state;
  }
}

// A chevron in a rebar or kept from the look's own chevron, at 256 colours, and any other button: filled and
// framed as the Office XP look does it, glyphs left to the button. A chevron
// without its toolbar or the toolbar's window has no orientation: the Office
// XP fill, and no border as for every chevron outside a rebar.
TEST_F(ChevronButton2003Test, OtherButtonsAndTheFallbackAreTheOfficeXPLooks) {
  Dock(TRUE);
  CCustomizeButton onRebar;
  onRebar.m_pWndParent = &m_bar;
  onRebar.m_bOnRebar = TRUE;
  CCustomizeButton plainLook;
  plainLook.m_pWndParent = &m_bar;
  plainLook.m_bExtendedLook = FALSE;
  CCustomizeButton withoutBar;
  CDovoToolBar unmade;
  CCustomizeButton onUnmadeBar;
  onUnmadeBar.m_pWndParent = &unmade;
  CDovoToolbarButton plain;
  plain.m_pWndParent = &m_bar;
  const struct {
    const char* name;
    CDovoToolbarButton* button;
    bool fallback;
    bool border;
  } cases[] = {{"in a rebar", &onRebar, false, true},
               {"not to be drawn reaching past the bar", &plainLook, false, true},
               {"without a toolbar", &withoutBar, false, false},
               {"on a toolbar without a window", &onUnmadeBar, false, false},
               {"a plain button", &plain, false, true},
               {"docked, at 256 colours", &m_chevron, true, true}};
  const auto state = CDovoVisualManager::ButtonsIsHighlighted;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    SetFallback(test.fallback);
    test.button->m_rect = CRect(40, 2, 56, 22);
    ClassicCanvas canvas(kCanvasWidth, kCanvasHeight);
    ClassicCanvas expected(kCanvasWidth, kCanvasHeight);
    m_look.OnFillButtonInterior(canvas.DC(), test.button, test.button->m_rect, state);
    m_look.OnDrawButtonBorder(canvas.DC(), test.button, test.button->m_rect, state);
    m_look.CDovoVisualManagerXP::OnFillButtonInterior(expected.DC(), test.button, test.button->m_rect, state);
    EXPECT_FALSE(expected.IsBlank());
    if (test.border) {
      m_look.CDovoVisualManagerXP::OnDrawButtonBorder(expected.DC(), test.button, test.button->m_rect, state);
      EXPECT_NE(expected.At(40, 2), canvas.At(41, 3));
    }
    EXPECT_TRUE(SamePixels(canvas, expected, kCanvasWidth, kCanvasHeight));
    if (auto* chevron = dynamic_cast<CCustomizeButton*>(test.button)) {
      EXPECT_TRUE(chevron->m_bDefaultDraw);
    }
  }
}

}  // namespace
