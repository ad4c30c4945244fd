/*
 * Checks the XP look on controls: push, browse and clear buttons, combo and list items, grids,
 * calendars, calculator parts, alert windows and property lists. Most tests set a state, draw one
 * part on a canvas and probe the edge and the pixel inside it; others read back the colours the
 * look returns or fills in. Buttons mostly have no window and carry their state in flags, while
 * focus and disabling need the real window of ButtonWindow. At 8 bits per pixel, m_look supplies
 * the classic result to compare with.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

using XPControlsTest = XPLookTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kOwnText = RGB(1, 1, 1);
const CRect kButton(2, 2, 30, 20);

// Sets the flags from within a subclass, so a test can have any combination without sending mouse
// messages.
struct ButtonInState : CDovoButton {
  ButtonInState(BOOL hot, BOOL pushed, BOOL checked) {
    m_bHighlighted = hot;
    m_bPushed = pushed;
    m_bChecked = checked;
  }
};

// A real button window, so that focus and enabling are the system's.
class ButtonWindow {
 public:
  ButtonWindow() {
    // The popup parent is never shown; it exists to own the button's window.
    m_parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 100, 50), nullptr, 0);
    m_button.Create(L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), &m_parent, 1);
  }
  // Destroying the parent window also destroys its child, the button. This happens while both C++
  // objects still exist, before their own destructors run.
  ~ButtonWindow() { m_parent.DestroyWindow(); }
  ButtonWindow(const ButtonWindow&) = delete;
  ButtonWindow& operator=(const ButtonWindow&) = delete;

  ButtonInState m_button{FALSE, FALSE, FALSE};

 private:
  CWnd m_parent;
};

// Passes kOwnText in as the text colour and returns what the look made of it. A result of kOwnText
// therefore means that the button kept its own colour.
COLORREF DrawPushButton(CDovoVisualManagerXP& look, ClassicCanvas& canvas, CDovoButton& button) {
  COLORREF text = kOwnText;
  EXPECT_TRUE(look.OnDrawPushButton(canvas.DC(), kButton, &button, text));
  return text;
}

// A push counts only while the button is also hot: pushed alone looks normal, as when the mouse
// has been dragged off it. Checked needs no mouse and gets the pressed fill.
TEST_F(XPControlsTest, PushButtonFillFollowsItsState) {
  const struct {
    const char* name;
    BOOL hot;
    BOOL pushed;
    BOOL checked;
    COLORREF fill;
    COLORREF frame;
  } cases[] = {
      {"normal", FALSE, FALSE, FALSE, kBarFace, kBarDarkShadow},
      {"pushed without the mouse over it", FALSE, TRUE, FALSE, kBarFace, kBarDarkShadow},
      {"hot", TRUE, FALSE, FALSE, kHighlight, kHighlightBorder},
      {"pressed", TRUE, TRUE, FALSE, kHighlightDn, kHighlightBorder},
      {"checked", FALSE, FALSE, TRUE, kHighlightDn, kHighlightBorder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonInState button(c.hot, c.pushed, c.checked);
    ClassicCanvas canvas;
    DrawPushButton(*m_xp, canvas, button);
    EXPECT_EQ(canvas.At(kButton.left, kButton.top), c.frame);
    EXPECT_EQ(canvas.At(kButton.right - 1, kButton.bottom - 1), c.frame);
    EXPECT_EQ(canvas.At(kButton.left + 1, kButton.top + 1), c.fill);
    EXPECT_EQ(canvas.At(kButton.right, kButton.bottom), kPaper);
  }
}

TEST_F(XPControlsTest, FocusedPushButtonLooksHotAndDisabledOneIsGreyFramed) {
  ButtonWindow window;
  ASSERT_NE(window.m_button.GetSafeHwnd(), nullptr);
  ::SetFocus(window.m_button.GetSafeHwnd());
  // The assertion stops the test if the system did not grant the focus, as the pixels below would
  // then say nothing about it.
  ASSERT_EQ(::GetFocus(), window.m_button.GetSafeHwnd());
  ClassicCanvas focused;
  DrawPushButton(*m_xp, focused, window.m_button);
  // All the button's flags are FALSE, so the hot colours can come only from the window having the
  // focus.
  EXPECT_EQ(focused.At(kButton.left, kButton.top), kHighlightBorder);
  EXPECT_EQ(focused.At(kButton.left + 1, kButton.top + 1), kHighlight);

  window.m_button.EnableWindow(FALSE);
  ClassicCanvas disabled;
  DrawPushButton(*m_xp, disabled, window.m_button);
  // A disabled button keeps the normal bar face but swaps the dark shadow frame for the lighter
  // kBarShadow.
  EXPECT_EQ(disabled.At(kButton.left, kButton.top), kBarShadow);
  EXPECT_EQ(disabled.At(kButton.left + 1, kButton.top + 1), kBarFace);
}

// A fill counts as light only if each channel is above 128. RGB(200, 210, 129) just passes and
// keeps the button's text, while RGB(200, 128, 220) fails on green alone and turns it white.
TEST_F(XPControlsTest, PushButtonTextTurnsWhiteOnlyOnDarkFills) {
  const struct {
    const char* name;
    COLORREF highlight;
    BOOL hot;
    COLORREF text;
  } cases[] = {
      {"hot on a dark highlight", RGB(0, 40, 0), TRUE, kWhite},
      {"hot on a light highlight", RGB(200, 210, 129), TRUE, kOwnText},
      {"hot with one channel at 128", RGB(200, 128, 220), TRUE, kWhite},
      {"normal on a dark bar face", RGB(200, 210, 220), FALSE, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The normal case gets a light highlight but still expects white, which shows that the text is
    // judged by the fill actually drawn, here the bar face.
    SetHighlight(c.highlight);
    ButtonInState button(c.hot, FALSE, FALSE);
    ClassicCanvas canvas;
    EXPECT_EQ(DrawPushButton(*m_xp, canvas, button), c.text);
  }
  // Light fills everywhere keep the button's own colour, pressed included.
  SetHighlight(RGB(200, 210, 220));
  // The brush and the colour value are changed together, because one paints the fill and the other
  // decides the text.
  Paint(m_xp->m_brHighlightDn, m_xp->m_clrHighlightDn, RGB(180, 190, 200));
  ButtonInState pressed(TRUE, TRUE, FALSE);
  ClassicCanvas canvas;
  EXPECT_EQ(DrawPushButton(*m_xp, canvas, pressed), kOwnText);
}

// The button asks for glass drawing, which is a global flag. Whatever the look does with it while
// drawing, the flag has to be off again afterwards, or later controls would be drawn for glass as
// well.
TEST_F(XPControlsTest, PushButtonOnGlassKeepsTheCallersGlassSetting) {
  struct GlassButton : ButtonInState {
    GlassButton() : ButtonInState(TRUE, FALSE, FALSE) { m_bOnGlass = TRUE; }
  } button;
  ASSERT_FALSE(CDovoToolBarImages::IsDrawingOnGlass());
  ClassicCanvas canvas;
  DrawPushButton(*m_xp, canvas, button);
  EXPECT_FALSE(CDovoToolBarImages::IsDrawingOnGlass());
  EXPECT_EQ(canvas.At(kButton.left, kButton.top), kHighlightBorder);
  EXPECT_EQ(canvas.At(kButton.left + 1, kButton.top + 1), kHighlight);
}

// When hot or pressed, the frame grows by one pixel at the top, right and bottom to cover the
// edit's border, but not to the left. For (10, 5)-(24, 20) it therefore passes through (10, 4) and
// (24, 20), while x = 9 stays untouched.
TEST_F(XPControlsTest, BrowseButtonOfAStyledEditFramesOverTheEditBorder) {
  struct StyledEdit : CDovoEdit {
    StyledEdit() { m_bVisualManagerStyle = TRUE; }
  } edit;
  const CRect rect(10, 5, 24, 20);
  const struct {
    const char* name;
    int state;
    COLORREF fill;
    COLORREF frame;
    COLORREF text;
  } cases[] = {
      {"pressed", 1, kHighlightDn, kHighlightBorder, kWindow},
      {"hot", 2, kHighlight, kHighlightBorder, kOwnText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    // A known text colour in the DC shows that the pressed case reports its text only through the
    // reference argument and leaves the DC as it was.
    canvas.DC()->SetTextColor(kOwnText);
    COLORREF text = kOwnText;
    EXPECT_TRUE(m_xp->OnDrawBrowseButton(canvas.DC(), rect, &edit, c.state, text));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(canvas.DC()->GetTextColor(), kOwnText);
    EXPECT_EQ(canvas.At(rect.left, rect.top - 1), c.frame);
    EXPECT_EQ(canvas.At(rect.right, rect.bottom), c.frame);
    EXPECT_EQ(canvas.At(rect.left + 1, rect.top + 1), c.fill);
    EXPECT_EQ(canvas.At(rect.left - 1, rect.top), kPaper);
  }
  // An idle button does not grow: its light edge starts on row 5, inside the rectangle, and row 4
  // stays paper.
  ClassicCanvas idle;
  COLORREF text = kOwnText;
  m_xp->OnDrawBrowseButton(idle.DC(), rect, &edit, 0, text);
  EXPECT_EQ(idle.At(rect.left, rect.top), kBarHighlight);
  EXPECT_EQ(idle.At(rect.left, rect.top - 1), kPaper);
  EXPECT_EQ(idle.At(rect.left + 1, rect.top + 1), kBarFace);
}

// The function fills the item and returns the text colour for it. Focus and selection each have a
// fill of their own, and together they give the pressed one.
TEST_F(XPControlsTest, ComboListItemsAreFilledByFocusAndSelection) {
  const struct {
    const char* name;
    BOOL focused;
    BOOL selected;
    COLORREF fill;
    COLORREF edge;
    COLORREF text;
  } cases[] = {
      {"idle", FALSE, FALSE, kWindow, kWindow, kWindowText},
      {"focused", TRUE, FALSE, kHighlight, kHighlightBorder, kBtnText},
      {"selected", FALSE, TRUE, kHighlightChecked, kHighlightBorder, kBtnText},
      {"focused and selected", TRUE, TRUE, kHighlightDn, kHighlightBorder, kBtnText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    EXPECT_EQ(m_xp->OnFillComboBoxItem(canvas.DC(), nullptr, 0, kButton, c.focused, c.selected), c.text);
    EXPECT_EQ(canvas.At(kButton.left, kButton.top), c.edge);
    EXPECT_EQ(canvas.At(kButton.left + 1, kButton.top + 1), c.fill);
  }
  ClassicCanvas list;
  // For an idle list box item the look paints nothing and returns -1 in place of a colour, whereas
  // an idle combo item is filled with the window colour.
  EXPECT_EQ(m_xp->OnFillListBoxItem(list.DC(), nullptr, 0, kButton, FALSE, FALSE), static_cast<COLORREF>(-1));
  EXPECT_TRUE(list.IsBlank());
}

// The limit here is lower than for push buttons: a channel of 100 makes the text white, while 101
// still leaves it black.
TEST_F(XPControlsTest, GridSelectionTextFollowsTheHighlightDarkness) {
  const struct {
    COLORREF highlight;
    COLORREF text;
  } cases[] = {{RGB(200, 100, 200), kWhite}, {RGB(101, 200, 200), RGB(0, 0, 0)}};
  for (const auto& c : cases) {
    SetHighlight(c.highlight);
    CDovoGridColors colors;
    EXPECT_TRUE(m_xp->GetGridColors(nullptr, colors));
    EXPECT_EQ(colors.m_SelColors.m_clrBackground, c.highlight);
    EXPECT_EQ(colors.m_SelColors.m_clrText, c.text);
    EXPECT_EQ(colors.m_SelColors.m_clrBorder, kHighlightBorder);
    EXPECT_EQ(colors.m_EvenColors.m_clrBackground, kBarBkgnd);
    EXPECT_EQ(colors.m_OddColors.m_clrBackground, kMenuLight);
    EXPECT_EQ(colors.m_OddColors.m_clrText, kBarText);
  }
}

// For the 20 x 20 square the diagonal runs where x + y is about 20. The probe (12, 18) lies below
// it and is filled; (2, 10) lies above it and stays paper.
TEST_F(XPControlsTest, SelectAllMarkerFillsTheLowerRightTriangleAndGivesTheCallersClipBack) {
  const CRect rect(0, 0, 20, 20);
  for (BOOL selected : {FALSE, TRUE}) {
    SCOPED_TRACE(selected ? "selected" : "unselected");
    ClassicCanvas canvas;
    CRgn clip;
    // The clip is narrower than the marker, so a look that set its own clip and then merely
    // removed it would leave a different clip box behind.
    clip.CreateRectRgn(0, 0, 15, 40);
    canvas.DC()->SelectClipRgn(&clip);
    m_xp->OnDrawGridSelectAllMarker(nullptr, canvas.DC(), rect, 0, selected);
    const COLORREF fill = selected ? kHighlightDn : kBarShadow;
    EXPECT_EQ(canvas.At(12, 18), fill);
    EXPECT_EQ(canvas.At(2, 10), kPaper);
    CRect box;
    EXPECT_EQ(canvas.DC()->GetClipBox(box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 15, 40));
  }
}

// Only the selected colour is the look's own; the caption and text colours asked about here must
// equal the classic ones.
TEST_F(XPControlsTest, CalendarSelectionTakesTheHighlightAboveLowColour) {
  CDovoCalendarColors classic;
  m_look->GetCalendarColors(nullptr, classic);
  CDovoCalendarColors xp;
  m_xp->GetCalendarColors(nullptr, xp);
  EXPECT_EQ(xp.clrSelected, kHighlight);
  EXPECT_EQ(xp.clrCaption, classic.clrCaption);
  EXPECT_EQ(xp.clrText, classic.clrText);
}

// At 8 bits per pixel the grid, calendar and alert parts are the classic look's.
TEST_F(XPControlsTest, LowColourDrawsTheClassicGridCalendarAndAlertParts) {
  dovoGlobalData.m_bitsPerPixel = 8;
  const CRect rect(2, 2, 30, 24);
  // One pair of canvases for each part, so that a difference points to the part it came from.
  ClassicCanvas classicMarker, xpMarker, classicBorder, xpBorder, classicBack, xpBack;
  m_look->OnDrawGridSelectAllMarker(nullptr, classicMarker.DC(), rect, 0, TRUE);
  m_xp->OnDrawGridSelectAllMarker(nullptr, xpMarker.DC(), rect, 0, TRUE);
  m_look->OnDrawPopupWindowBorder(classicBorder.DC(), rect);
  m_xp->OnDrawPopupWindowBorder(xpBorder.DC(), rect);
  m_look->OnErasePopupWindowBackground(classicBack.DC(), rect);
  m_xp->OnErasePopupWindowBackground(xpBack.DC(), rect);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      // ASSERT ends the test at the first differing pixel instead of reporting up to 1600 of them.
      ASSERT_EQ(xpMarker.At(x, y), classicMarker.At(x, y)) << x << "," << y;
      ASSERT_EQ(xpBorder.At(x, y), classicBorder.At(x, y)) << x << "," << y;
      ASSERT_EQ(xpBack.At(x, y), classicBack.At(x, y)) << x << "," << y;
    }
  }
  CDovoCalendarColors classic;
  m_look->GetCalendarColors(nullptr, classic);
  CDovoCalendarColors xp;
  m_xp->GetCalendarColors(nullptr, xp);
  EXPECT_EQ(xp.clrSelected, classic.clrSelected);
  CDovoGridColors untouched;
  EXPECT_TRUE(m_xp->GetGridColors(nullptr, untouched));
  // The call still returns TRUE at low colour, but the selection background stays at -1, so the
  // return value does not tell whether colours were set.
  EXPECT_EQ(untouched.m_SelColors.m_clrBackground, static_cast<COLORREF>(-1));
}

// The border is two rings, kMenuBorder outside and kMenuLight inside it, and leaves the interior
// unpainted.
TEST_F(XPControlsTest, AlertWindowIsFramedInMenuColours) {
  const CRect rect(2, 2, 30, 24);
  ClassicCanvas canvas;
  m_xp->OnDrawPopupWindowBorder(canvas.DC(), rect);
  EXPECT_EQ(canvas.At(2, 2), kMenuBorder);
  EXPECT_EQ(canvas.At(29, 23), kMenuBorder);
  EXPECT_EQ(canvas.At(3, 3), kMenuLight);
  EXPECT_EQ(canvas.At(10, 10), kPaper);
  COLORREF back = 0;
  COLORREF border = 0;
  m_xp->GetSmartDockingBaseMarkerColors(back, border);
  EXPECT_EQ(back, kBarBkgnd);
  EXPECT_EQ(border, kMenuBorder);
}

// Parts that are a frame round a fill: the colour at the edge and one pixel in.
TEST_F(XPControlsTest, FramedPartsTakeTheLookColours) {
  const CRect rect(2, 2, 30, 24);
  ButtonInState hot(TRUE, FALSE, FALSE);
  ButtonInState hotPushed(TRUE, TRUE, FALSE);
  // Each entry holds its drawing call as a lambda that refers to the locals above, so the table
  // must not outlive this test. An inside colour of kPaper means that the part draws a frame only.
  const struct {
    const char* name;
    std::function<void(CDC*)> draw;
    COLORREF edge;
    COLORREF inside;
  } cases[] = {
      {"splitter border", [&](CDC* dc) { m_xp->OnDrawSplitterBorder(dc, nullptr, rect); }, kBarShadow, kBarFace},
      {"splitter box",
       [&](CDC* dc) {
         // The splitter box takes its rectangle by reference and may change it, so it gets a copy.
         CRect box = rect;
         m_xp->OnDrawSplitterBox(dc, nullptr, box);
       },
       kBarFace, kPaper},
      {"idle calculator key", [&](CDC* dc) { m_xp->OnDrawCalculatorButton(dc, rect, nullptr, 0, 0, nullptr); },
       kHighlightBorder, kPaper},
      {"hot calculator key", [&](CDC* dc) { m_xp->OnDrawCalculatorButton(dc, rect, nullptr, 2, 0, nullptr); },
       kHighlightBorder, kHighlight},
      {"calculator display", [&](CDC* dc) { m_xp->OnDrawCalculatorDisplay(dc, rect, L"12", FALSE, nullptr); },
       kHighlightBorder, kWindow},
      {"hot clear button", [&](CDC* dc) { m_xp->OnDrawClearButton(dc, &hot, rect); }, kHighlightBorder, kHighlight},
      {"pressed clear button", [&](CDC* dc) { m_xp->OnDrawClearButton(dc, &hotPushed, rect); }, kHighlightBorder,
       kHighlightDn},
      {"hot alert button", [&](CDC* dc) { m_xp->OnErasePopupWindowButton(dc, rect, &hot); }, kHighlight, kHighlight},
      {"pressed alert button", [&](CDC* dc) { m_xp->OnErasePopupWindowButton(dc, rect, &hotPushed); }, kHighlightDn,
       kHighlightDn},
      {"hot alert button border", [&](CDC* dc) { m_xp->OnDrawPopupWindowButtonBorder(dc, rect, &hot); },
       kHighlightBorder, kPaper},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    c.draw(canvas.DC());
    EXPECT_EQ(canvas.At(rect.left, rect.top), c.edge);
    EXPECT_EQ(canvas.At(rect.right - 1, rect.bottom - 1), c.edge);
    EXPECT_EQ(canvas.At(rect.left + 1, rect.top + 1), c.inside);
    EXPECT_EQ(canvas.At(rect.right, rect.bottom), kPaper);
  }
}

// The selection is drawn one pixel inside its rectangle: for (2, 2)-(30, 24) the frame runs from
// (3, 3) to (28, 22). An inactive selection leaves no mark.
TEST_F(XPControlsTest, ActiveGridSelectionAndChosenColumnAreHighlightedOnePixelIn) {
  const CRect rect(2, 2, 30, 24);
  ClassicCanvas inactive;
  m_xp->OnDrawGridSelectionBorder(nullptr, inactive.DC(), rect, FALSE, FALSE, FALSE);
  EXPECT_TRUE(inactive.IsBlank());
  ClassicCanvas active;
  m_xp->OnDrawGridSelectionBorder(nullptr, active.DC(), rect, TRUE, FALSE, FALSE);
  EXPECT_EQ(active.At(2, 2), kPaper);
  EXPECT_EQ(active.At(3, 3), kHighlightBorder);
  EXPECT_EQ(active.At(28, 22), kHighlightBorder);
  EXPECT_EQ(active.At(5, 5), kHighlight);
  ClassicCanvas chooser;
  // An unselected column returns -1 instead of a text colour; a selected one must return a real
  // colour and be filled.
  EXPECT_EQ(m_xp->OnFillGridColumnChooserItem(nullptr, chooser.DC(), rect, FALSE), static_cast<COLORREF>(-1));
  ClassicCanvas chosen;
  EXPECT_NE(m_xp->OnFillGridColumnChooserItem(nullptr, chosen.DC(), rect, TRUE), static_cast<COLORREF>(-1));
  EXPECT_EQ(chosen.At(5, 5), kHighlight);
}

// The flag on the list chooses between bar and window colours for both the group background and
// its text. The background is the chosen face colour scaled to 94 percent.
TEST_F(XPControlsTest, PropertyGroupColoursFollowTheBarColoursFlag) {
  struct BarList : CDovoPropertyList {
    BarList() { m_bControlBarColors = TRUE; }
  } barList;
  CDovoPropertyList plain;
  EXPECT_EQ(m_xp->GetPropertyGroupColor(&barList), CDovoDrawManager::ScaleColorPercent(kBarFace, 94));
  EXPECT_EQ(m_xp->GetPropertyGroupColor(&plain), CDovoDrawManager::ScaleColorPercent(kFace, 94));
  EXPECT_EQ(m_xp->GetPropertyGroupTextColor(&barList), kBarShadow);
  EXPECT_EQ(m_xp->GetPropertyGroupTextColor(&plain), kShadow);
  dovoGlobalData.m_bitsPerPixel = 8;
  // At 8 bits the classic colour wins even for a list that asks for bar colours.
  EXPECT_EQ(m_xp->GetPropertyGroupColor(&barList), m_look->GetPropertyGroupColor(&barList));
}

}  // namespace
