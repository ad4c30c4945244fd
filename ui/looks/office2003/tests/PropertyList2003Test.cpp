/*
 * Checks which colours the 2003 look uses for property list rows, depending on the style flags of
 * the list. The fixture replaces the look's highlight and the global brushes and text colours with
 * test colours, then selected rows are painted on a small canvas and compared by pixel and by
 * returned text colour. Group rows are checked only through the colours the look returns for them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/controls/CDovoProperty.h"
#include "ui/looks/classic/tests/StyledPropertyList.h"
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"

namespace {

// These colours all differ, so a matching pixel or text colour tells which source the look used.
constexpr COLORREF kBarFace = RGB(12, 140, 13);
constexpr COLORREF kBarText = RGB(14, 15, 160);
constexpr COLORREF kGrayText = RGB(170, 16, 17);
constexpr COLORREF kSelection = RGB(18, 180, 190);
constexpr COLORREF kSelectionText = RGB(200, 19, 20);
constexpr COLORREF kHot = RGB(210, 220, 21);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The look's own highlight on a list that takes the bar colours; the
// classic selection elsewhere.
class PropertyList2003Test : public Office2003PartsTest {
 protected:
  void SetUp() override {
    Office2003PartsTest::SetUp();
    // The look rewrites the global bar colours when it is made: the test's come after.
    m_look.m_bIsStandardWinXPTheme = FALSE;
    // Differs from the colour of the highlight brush below, so a fill taken from this field
    // instead of the brush would fail the test.
    m_look.m_clrHighlight = RGB(20, 20, 60);
    Remake(m_look.m_brHighlight, kHot);
    CDovoGlobalData& global = dovoGlobalData;
    global.m_colorBarText = kBarText;
    global.m_colorGrayText = kGrayText;
    global.m_colorSelectionText = kSelectionText;
    Remake(global.m_brushBarFace, kBarFace);
    Remake(global.m_brushSelection, kSelection);
  }

  CDovoVisualManager2003 m_look;
};

TEST_F(PropertyList2003Test, SelectedRowsTakeTheHighlightOnlyInBarColours) {
  // The first flag asks for the look's style and the second for the bar colours; the plain list
  // sets neither.
  StyledList plain(FALSE, FALSE), lookStyle(TRUE, FALSE), barColors(FALSE, TRUE);
  CDovoProperty enabled;
  CDovoProperty disabled;
  disabled.Enable(FALSE);
  const struct {
    const char* name;
    CDovoPropertyList* list;
    CDovoProperty* property;
    BOOL focused;
    bool fallback;
    // A focused list with either flag shows the highlight, while the plain list and a missing list
    // show the classic selection. A disabled property changes only the text to grey, and the
    // fallback brings back the classic selection even in bar colours.
    COLORREF fill;
    COLORREF text;
  } cases[] = {
      {"look style, focused", &lookStyle, &enabled, TRUE, false, kHot, kWhite},
      {"bar colours, focused", &barColors, &enabled, TRUE, false, kHot, kWhite},
      {"bar colours, focused, disabled", &barColors, &disabled, TRUE, false, kHot, kGrayText},
      {"bar colours, unfocused", &barColors, &enabled, FALSE, false, kBarFace, kBarText},
      {"bar colours, unfocused, disabled", &barColors, &disabled, FALSE, false, kBarFace, kGrayText},
      {"plain list, focused", &plain, &enabled, TRUE, false, kSelection, kSelectionText},
      {"no list, focused", nullptr, &enabled, TRUE, false, kSelection, kSelectionText},
      {"bar colours at 256 colours, focused", &barColors, &enabled, TRUE, true, kSelection, kSelectionText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Set on every pass rather than only for the fallback row, so no row depends on the state an
    // earlier one left.
    SetFallback(test.fallback);
    ClassicCanvas canvas(30, 20);
    CRect rect(2, 2, 28, 18);
    EXPECT_EQ(m_look.OnFillPropListSelectedItem(canvas.DC(), test.property, test.list, rect, test.focused), test.text);
    EXPECT_EQ(canvas.At(2, 2), test.fill);
    // The rectangle excludes its right and bottom edges, so with (2, 2, 28, 18) the last filled
    // pixel is (27, 17), and (1, 1) must still be paper.
    EXPECT_EQ(canvas.At(27, 17), test.fill);
    EXPECT_EQ(canvas.At(1, 1), ClassicCanvas::kPaper);
  }
}

// Group rows take the classic look's colours, not the Office XP look's; the
// looks built on this one inherit them.
TEST_F(PropertyList2003Test, GroupColoursAreTheClassicLooks) {
  CDovoGlobalData& global = dovoGlobalData;
  // Face and bar face, like the two dark shadows, get different values so that a mix-up between
  // the plain and the bar variant shows.
  global.m_colorFace = RGB(200, 100, 50);
  global.m_colorBarFace = RGB(100, 200, 50);
  global.m_colorDarkShadow = RGB(1, 2, 90);
  global.m_colorBarDarkShadow = RGB(3, 90, 4);
  StyledList plain(FALSE, FALSE), barColors(FALSE, TRUE);
  EXPECT_EQ(m_look.GetPropertyGroupColor(&plain), RGB(200, 100, 50));
  EXPECT_EQ(m_look.GetPropertyGroupColor(&barColors), RGB(100, 200, 50));
  EXPECT_EQ(m_look.GetPropertyGroupTextColor(&plain), RGB(1, 2, 90));
  EXPECT_EQ(m_look.GetPropertyGroupTextColor(&barColors), RGB(3, 90, 4));
}

}  // namespace
