/*
 * Makes the same calls on a 2010 look and a 2007 look that are both out of their scheme, and
 * compares the answers and the pixels they leave. Rows() holds the calls as a table, Parts owns
 * the controls they are made on, and WithoutScheme brings both looks into the same starting state.
 * The comparison runs inside the callback given to ForEachSchemelessState, with new looks and new
 * parts at each run. Within a run the looks and parts are shared by the whole table, so a row has
 * to undo what it changes on them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/office2010/tests/SchemelessStates.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// The canvas is larger than kRect by 6 pixels at left and right and 4 at top and bottom, so
// drawing that spills over the rectangle is compared as well.
constexpr SIZE kCell = {100, 36};
const CRect kRect(6, 4, 94, 32);
// Differs from pure white, so a white fill cannot pass for a pixel that was left alone.
constexpr COLORREF kPaper = RGB(251, 250, 253);

// Has the backstage, highlighted and checked flags set together, so OnDrawPushButton is asked
// about the combination and not about one flag at a time.
class BackstageButton : public CDovoButton {
 public:
  BackstageButton() {
    m_bBackstageMode = TRUE;
    m_bHighlighted = TRUE;
    m_bChecked = TRUE;
  }
};

// The control handed to OnDrawEtchedSeparator, with backstage mode as its one difference from a
// plain static.
class BackstageStatic : public CDovoStatic {
 public:
  BackstageStatic() { m_bBackstageMode = TRUE; }
};

// OnFillListBoxItem gets this list with both flags set, so a branch that tests either one or the
// two together is reached.
class SheetList : public CDovoListBox {
 public:
  SheetList() {
    m_bBackstageMode = TRUE;
    m_bPropertySheetNavigator = TRUE;
  }
};

// Serves the five caption bar rows. It carries a bar colour of its own, whose three channels
// differ so that a mix-up between them would show.
class ColouredMessageBar : public CDovoCaptionBar {
 public:
  ColouredMessageBar() {
    m_clrBarBackground = RGB(100, 80, 60);
    m_bIsMessageBarMode = TRUE;
  }
};

// The controls the overrides are asked about, in the states where the 2010 look differs.
struct Parts {
  // The members are already constructed when this body runs, so frame has its window before the
  // two bars are created in it.
  Parts() {
    CreateBar(ribbon, frame.wnd(), CRect(0, 40, 100, 76), 2);
    // The two rectangles meet at x = 60 and form one strip from 20 to 70, inside the 100-pixel
    // bar.
    ribbon.m_bQuickAccessToolbarOnTop = TRUE;
    ribbon.m_rectQAT = CRect(20, 6, 60, 28);
    ribbon.m_rectQATCustomize = CRect(60, 6, 70, 28);
    ribbon.m_nQATElements = 3;
    // Points at a sibling member, as outlookButton.m_pWndParent does below. A copied or moved
    // Parts would still point into the source object, so keep it where it was built.
    ribbon.m_pActiveCategory = &category;
    category.m_rect = CRect(0, 20, 100, 36);
    CreateBar(menu, frame.wnd(), CRect(0, 0, 100, 36));
    outlookButton.m_pWndParent = &outlookBar;
    outlookButton.m_nStyle = TBBS_CHECKED;
    SetUpRibbon();
  }
  // Ribbon parts in the states where the 2010 look draws its own skins.
  void SetUpRibbon() {
    ribbonBar.m_nTabSeparatorPercentage = 60;
    redCategory.GetTab().SetRect(kRect);
    redPanel.m_bIsHighlighted = TRUE;
    groupedButton.m_rect = kRect;
    groupedButton.m_nGroupPosition = 2;
    splitButton.m_rect = kRect;
    // The command half runs from x = 6 to 70 and the menu half from 70 to 94, so together they
    // cover kRect with no gap or overlap. Move both numbers together.
    splitButton.m_rectCommand = CRect(kRect.left, kRect.top, 70, kRect.bottom);
    splitButton.m_rectMenu = CRect(70, kRect.top, kRect.right, kRect.bottom);
    // Makes the handle non-null so that the button counts as having a menu. It names no real menu,
    // so nothing in a row may open or query it.
    splitButton.m_hMenu = reinterpret_cast<HMENU>(1);
    splitButton.m_bIsHighlighted = TRUE;
    splitButton.m_bIsCommandHighlighted = TRUE;
    backstageCommand.m_rect = kRect;
    backstageCommand.SetCommandButtonMode();
    backstageCommand.m_bIsHighlighted = TRUE;
    // The command area fills the whole element, which leaves no room for a label or image beside
    // it.
    popupEdit.m_rect = popupEdit.m_rectCommand = kRect;
    popupEdit.m_bPanelPopupOption = TRUE;
    galleryIcon.m_bIsDisabled = TRUE;
    minimizeButton.SetRect(kRect);
  }
  // Must stay ahead of redCategory and redPanel: initialisers run in declaration order, and each
  // of those two takes the address of the member before it.
  CDovoRibbonBar ribbonBar;
  CDovoRibbonCategory redCategory{&ribbonBar, 1};
  CDovoRibbonPanel redPanel{L"Panel", &redCategory};
  CDovoRibbonButton groupedButton;
  CDovoRibbonButton splitButton;
  CDovoRibbonButton backstageCommand;
  CDovoRibbonEdit popupEdit;
  CDovoRibbonPaletteIcon galleryIcon;
  CDovoBaseRibbonElement minimizeButton;
  // Declared before ribbon and menu, whose bars are created in its window. Members are destroyed
  // in reverse order, so the frame outlives both.
  HostWindow<CWnd> frame;
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory category;
  CDovoPopupMenuBar menu;
  CDovoToolBar toolBar;
  BackstageStatic line;
  BackstageButton button;
  SheetList list;
  ColouredMessageBar messageBar;
  CDovoOutlookBarToolBar outlookBar;
  CDovoToolbarButton outlookButton;
  CDovoGridCtrl grid;
  CDovoPlannerViewDay day;
};

// A row: the override as a control calls it, with its answer folded into a number.
struct Row {
  // Printed when a comparison fails, so it should tell apart two rows that call the same override.
  const char* name;
  // Takes the look as the 2007 base class, so one stored lambda serves both looks and virtual
  // dispatch picks the override under test.
  std::function<COLORREF(CDovoVisualManager2007& look, CDC& dc, Parts& parts)> call;
};

// Shifts each colour by a different number of bits before the XOR, so that equal colours in two
// fields do not cancel and swapped ones tend to show. With background 1, text 2 and the rest 0 the
// result is 1 ^ 4 = 5; swapped, it is 2 ^ 2 = 0. The number has no meaning beyond comparison.
COLORREF Fold(const CDovoGridColors::ColorData& data) {
  return data.m_clrBackground ^ (data.m_clrText << 1) ^ (data.m_clrGradient << 2) ^ (data.m_clrBorder << 3) ^
         static_cast<COLORREF>(data.m_nGradientAngle);
}

// The table is built on the first call and kept for later runs. Its lambdas capture no locals,
// since look, canvas and parts come in as arguments, so it can outlive the Parts of a run. A row
// that returns 0u has no answer to compare and is decided by its pixels.
const std::vector<Row>& Rows() {
  using State = CDovoVisualManager::CDovoButtonState;
  static const std::vector<Row> rows = {
      {"OnFillRibbonMainButton",
       [](auto& l, auto& dc, auto& p) {
         // Built inside the row, so the highlighted and dropped-down flags vanish with it and
         // cannot reach the next call.
         CDovoRibbonApplicationButton button(&p.ribbon);
         button.SetRect(kRect);
         button.m_bIsHighlighted = TRUE;
         button.m_bIsDroppedDown = TRUE;
         l.OnFillRibbonMainButton(&dc, &button);
         return 0u;
       }},
      {"OnFillRibbonMainButton coloured",
       [](auto& l, auto& dc, auto& p) {
         CDovoRibbonApplicationButton button(&p.ribbon);
         button.SetRect(kRect);
         l.SetMainButtonColor(RGB(200, 40, 40));
         l.OnFillRibbonMainButton(&dc, &button);
         // The look goes on to the rows after this one, so the red must be taken off again. The
         // value -1 cannot be mistaken for a colour, because RGB() leaves the top byte zero.
         l.SetMainButtonColor(static_cast<COLORREF>(-1));
         return 0u;
       }},
      {"OnDrawRibbonCaption",
       [](auto& l, auto& dc, auto& p) {
         p.frame.wnd().SetWindowText(L"Mailbox Viewer");
         CRect text = kRect;
         // The rectangle's edges are folded in after the call, so a change made to them counts as
         // a difference. Left untouched they give 6 ^ (94 << 8) = 24070.
         l.OnDrawRibbonCaption(&dc, &p.ribbon, kRect, text);
         return static_cast<COLORREF>(text.left ^ (text.right << 8));
       }},
      {"OnDrawRibbonContextCaption",
       [](auto& l, auto& dc, auto& p) {
         CDovoRibbonContextCaption caption(&p.ribbon, 2, 80);
         caption.SetRect(CRect(6, 4, 94, 18));
         return l.OnDrawRibbonContextCaption(&dc, &caption);
       }},
      {"OnDrawRibbonContextCaptionText",
       [](auto& l, auto& dc, auto& p) {
         CDovoRibbonContextCaption caption(&p.ribbon, 2, 80);
         l.OnDrawRibbonContextCaptionText(&dc, &caption, L"Tools", kRect, FALSE, TRUE);
         return 0u;
       }},
      {"OnDrawSeparator menu",
       [](auto& l, auto& dc, auto& p) {
         // This row and the next call one override with different bars and directions: a popup
         // menu bar with bIsHoriz FALSE, then a toolbar with it TRUE.
         l.OnDrawSeparator(&dc, &p.menu, kRect, FALSE);
         return 0u;
       }},
      {"OnDrawSeparator toolbar",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawSeparator(&dc, &p.toolBar, kRect, TRUE);
         return 0u;
       }},
      {"OnDrawEtchedSeparator",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawEtchedSeparator(&dc, &p.line, kRect, TRUE);
         return 0u;
       }},
      {"OnDrawPushButton",
       [](auto& l, auto& dc, auto& p) {
         COLORREF text = RGB(9, 9, 9);
         return l.OnDrawPushButton(&dc, kRect, &p.button, text) ^ (text << 1);
       }},
      {"OnFillListBoxItem",
       [](auto& l, auto& dc, auto& p) { return l.OnFillListBoxItem(&dc, &p.list, 0, kRect, TRUE, TRUE); }},
      {"OnFillBarBackground",
       [](auto& l, auto& dc, auto& p) {
         l.OnFillBarBackground(&dc, &p.messageBar, kRect, kRect);
         return 0u;
       }},
      {"GetCaptionBarTextColor", [](auto& l, auto&, auto& p) { return l.GetCaptionBarTextColor(&p.messageBar); }},
      {"OnDrawCaptionBarInfoArea",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawCaptionBarInfoArea(&dc, &p.messageBar, kRect);
         return 0u;
       }},
      {"OnFillCaptionBarButton",
       [](auto& l, auto& dc, auto& p) {
         // A highlighted system button; the border row below asks about a highlighted ordinary
         // one.
         return l.OnFillCaptionBarButton(&dc, &p.messageBar, kRect, FALSE, TRUE, FALSE, FALSE, TRUE);
       }},
      {"OnDrawCaptionBarButtonBorder",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawCaptionBarButtonBorder(&dc, &p.messageBar, kRect, FALSE, TRUE, FALSE, FALSE, FALSE);
         return 0u;
       }},
      {"OnDrawMenuLabel", [](auto& l, auto& dc, auto&) { return l.OnDrawMenuLabel(&dc, kRect); }},
      {"OnFillButtonInterior",
       [](auto& l, auto& dc, auto& p) {
         // The button is checked through its style in Parts while the state passed here says
         // highlighted, so both conditions hold at once.
         l.OnFillButtonInterior(&dc, &p.outlookButton, kRect, State::ButtonsIsHighlighted);
         return 0u;
       }},
      {"OnFillOutlookPageButton",
       [](auto& l, auto& dc, auto&) {
         COLORREF text = RGB(9, 9, 9);
         l.OnFillOutlookPageButton(&dc, kRect, TRUE, FALSE, text);
         // Read in a statement of its own after the call, so a colour the override stored is what
         // gets compared; RGB(9, 9, 9) comes back if it stored none.
         return text;
       }},
      {"OnDrawOutlookPageButtonBorder",
       [](auto& l, auto& dc, auto&) {
         // kRect is const, so the override gets a copy that it is free to alter.
         CRect rect = kRect;
         l.OnDrawOutlookPageButtonBorder(&dc, rect, TRUE, TRUE);
         return 0u;
       }},
      {"OnDrawOutlookBarFrame",
       [](auto& l, auto& dc, auto&) {
         l.OnDrawOutlookBarFrame(&dc, kRect);
         return 0u;
       }},
      {"GetTreeControlFillColor",
       [](auto& l, auto&, auto&) { return l.GetTreeControlFillColor(nullptr, TRUE, FALSE, FALSE); }},
      {"GetTreeControlTextColor",
       [](auto& l, auto&, auto&) { return l.GetTreeControlTextColor(nullptr, TRUE, TRUE, FALSE); }},
      {"GetCalendarColors",
       [](auto& l, auto&, auto&) {
         CDovoCalendarColors colors;
         l.GetCalendarColors(nullptr, colors);
         return colors.clrSelectedText ^ (colors.clrSelected << 1);
       }},
      {"OnFillGridItem",
       [](auto& l, auto& dc, auto& p) { return l.OnFillGridItem(&p.grid, &dc, kRect, TRUE, FALSE, FALSE); }},
      {"OnFillReportCtrlRowBackground",
       [](auto& l, auto& dc, auto& p) { return l.OnFillReportCtrlRowBackground(&p.grid, &dc, kRect, TRUE, FALSE); }},
      {"GetGridColors",
       [](auto& l, auto&, auto&) {
         CDovoGridColors colors;
         return l.GetGridColors(nullptr, colors) ^ Fold(colors.m_SelColors);
       }},
      {"OnFillPlannerCaption",
       [](auto& l, auto& dc, auto& p) {
         // With all three of today, selected and no-border off, this is the ordinary caption. The
         // "today" row further down changes the first flag alone.
         return l.OnFillPlannerCaption(&dc, &p.day, kRect, FALSE, FALSE, FALSE, TRUE);
       }},
      {"OnFillPlanner",
       [](auto& l, auto& dc, auto& p) {
         l.OnFillPlanner(&dc, &p.day, kRect);
         return 0u;
       }},
      {"GetShadowBrush",
       [](auto& l, auto&, auto&) {
         // Seeded with the same value for both looks, so an override that leaves the colour alone
         // still gives equal answers.
         COLORREF colour = RGB(9, 9, 9);
         l.GetShadowBrush(nullptr, &colour);
         return colour;
       }},
      {"OnFillPlannerCaption today",
       [](auto& l, auto& dc, auto& p) { return l.OnFillPlannerCaption(&dc, &p.day, kRect, TRUE, FALSE, FALSE, TRUE); }},
      {"OnDrawRibbonCategoryTabsBackground",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawRibbonCategoryTabsBackground(&dc, &p.redCategory, kRect);
         return 0u;
       }},
      {"OnDrawRibbonCategoryTab",
       [](auto& l, auto& dc, auto& p) { return l.OnDrawRibbonCategoryTab(&dc, &p.redCategory.GetTab(), TRUE); }},
      {"OnDrawRibbonPanel",
       [](auto& l, auto& dc, auto& p) { return l.OnDrawRibbonPanel(&dc, &p.redPanel, kRect, CRect(6, 24, 94, 32)); }},
      {"OnFillRibbonPanelCaption",
       [](auto& l, auto& dc, auto& p) { return l.OnFillRibbonPanelCaption(&dc, &p.redPanel, CRect(6, 24, 94, 32)); }},
      {"OnFillRibbonButton grouped",
       [](auto& l, auto& dc, auto& p) { return l.OnFillRibbonButton(&dc, &p.groupedButton); }},
      {"OnFillRibbonButton split",
       [](auto& l, auto& dc, auto& p) { return l.OnFillRibbonButton(&dc, &p.splitButton); }},
      {"OnFillRibbonButton backstage",
       [](auto& l, auto& dc, auto& p) { return l.OnFillRibbonButton(&dc, &p.backstageCommand); }},
      {"GetRibbonEditBackgroundColor",
       [](auto& l, auto&, auto& p) { return l.GetRibbonEditBackgroundColor(&p.popupEdit, TRUE, FALSE, FALSE); }},
      {"OnDrawRibbonPaletteButtonIcon",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawRibbonPaletteButtonIcon(&dc, &p.galleryIcon, 0, kRect);
         return 0u;
       }},
      {"GetRibbonPopupBorderSize",
       [](auto& l, auto&, auto&) { return static_cast<COLORREF>(l.GetRibbonPopupBorderSize(nullptr)); }},
      {"OnDrawRibbonMinimizeButtonImage",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawRibbonMinimizeButtonImage(&dc, &p.minimizeButton, TRUE);
         const CSize size = l.GetRibbonMinimizeButtonImageSize();
         // Packs both sides into one number: 16 by 8 would give 16008. Width and height stay apart
         // as long as the height is below 1000.
         return static_cast<COLORREF>(size.cx * 1000 + size.cy);
       }},
      {"OnDrawRibbonButtonsGroupSeparator",
       [](auto& l, auto& dc, auto&) {
         l.OnDrawRibbonButtonsGroupSeparator(&dc, kRect);
         return 0u;
       }},
      {"OnDrawRibbonTabsBackground",
       [](auto& l, auto& dc, auto& p) {
         l.OnDrawRibbonTabsBackground(&dc, &p.ribbonBar, kRect);
         return 0u;
       }},
  };
  return rows;
}

// Puts the look out of its scheme as a failed load leaves it.
void WithoutScheme(CDovoVisualManager2007& look) {
  look.m_bLoaded = FALSE;
  look.ResetStyleColors();
  // The qualified name runs the 2003 version itself and bypasses overrides in the derived looks. A
  // virtual call could take a different path for each look, and they would no longer start from
  // the same colours.
  look.CDovoVisualManager2003::OnUpdateSystemColors();
}

// Out of its scheme, every override of the 2010 look draws and answers as
// the 2007 look does without a style.
TEST(UnstyledLookTest, WithoutASchemeEveryOverrideIsThe2007LooksUnstyledOne) {
  ForEachSchemelessState([] {
    CDovoVisualManager2010 office2010;
    CDovoVisualManager2007 office2007;
    WithoutScheme(office2010);
    WithoutScheme(office2007);
    // Without this the table could end up comparing styled drawing. A failed ASSERT leaves just
    // this lambda, so it does not stop the calls for other states.
    ASSERT_FALSE(office2010.CanDrawImage());
    Parts parts;
    for (const Row& row : Rows()) {
      // New canvases for each row keep one row's drawing out of the next comparison.
      wintest::MemoryCanvas drawn(kCell);
      wintest::MemoryCanvas expected(kCell);
      // FromHandle gives a wrapper that does not own the DC. The canvas keeps it, so the canvas
      // has to live as long as the reference is used.
      CDC& drawnDc = *CDC::FromHandle(drawn.dc());
      CDC& expectedDc = *CDC::FromHandle(expected.dc());
      drawnDc.FillSolidRect(0, 0, kCell.cx, kCell.cy, kPaper);
      expectedDc.FillSolidRect(0, 0, kCell.cx, kCell.cy, kPaper);
      // Both calls work on the same parts, and the order in which the two arguments are evaluated
      // is not fixed. A row must therefore give the same result whichever look goes first.
      EXPECT_EQ(row.call(office2010, drawnDc, parts), row.call(office2007, expectedDc, parts)) << row.name;
      // Tested in both loop conditions, so the scan of up to 3600 pixels stops at the first
      // difference and a row reports one pixel failure at most.
      bool same = true;
      for (int y = 0; y < kCell.cy && same; ++y) {
        for (int x = 0; x < kCell.cx && same; ++x) same = drawn.pixel(x, y) == expected.pixel(x, y);
      }
      EXPECT_TRUE(same) << row.name;
    }
  });
}

}  // namespace
