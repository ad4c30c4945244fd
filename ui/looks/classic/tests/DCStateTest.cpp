/*
 * Runs a table of the look's drawing operations, each on a canvas whose DC was given unusual
 * settings, and compares the DC's state before and after. Operations() supplies pairs of a name
 * and a callable, so one loop covers them all and a failure names its operation. To cover another
 * operation, add an entry to that table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using Operation = std::function<void(CDovoVisualManager&, CDC*)>;

// The lambdas capture the rectangle by value, since they run after this function has returned.
// Most pass null for the control, so the operations listed that way must cope without one.
std::vector<std::pair<const char*, Operation>> Operations() {
  const CRect rect(2, 2, 30, 20);
  return {
      {"control border", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawControlBorder(dc, rect, nullptr, FALSE); }},
      {"control border on glass",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawControlBorder(dc, rect, nullptr, TRUE); }},
      {"system border",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawControlBorderSysColors(dc, rect, nullptr, FALSE); }},
      {"calculator button", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawCalculatorButton(dc, rect, nullptr, 1); }},
      {"calculator display",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawCalculatorDisplay(dc, rect, CString(L"12"), FALSE); }},
      {"list box", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillListBox(dc, nullptr, rect); }},
      {"list item", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillListBoxItem(dc, nullptr, 0, rect, TRUE, TRUE); }},
      {"combo item", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillComboBoxItem(dc, nullptr, 0, rect, TRUE, FALSE); }},
      {"slider channel",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawSliderChannel(dc, nullptr, FALSE, CRect(2, 5, 30, 7), FALSE); }},
      {"slider thumb",
       [=](CDovoVisualManager& l, CDC* dc) {
         l.OnDrawSliderThumb(dc, nullptr, CRect(0, 0, 10, 20), TRUE, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE);
       }},
      {"slider tic",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawSliderTic(dc, nullptr, CRect(4, 4, 5, 8), FALSE, TRUE, FALSE); }},
      {"select-all marker",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGridSelectAllMarker(nullptr, dc, rect, 0, FALSE); }},
      {"group-by box", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillGridGroupByBoxBackground(dc, rect); }},
      {"column chooser item",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnFillGridColumnChooserItem(nullptr, dc, rect, TRUE); }},
      {"grid selection",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGridSelectionBorder(nullptr, dc, rect, TRUE, FALSE, FALSE); }},
      {"grid data border", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGridDataBorder(nullptr, dc, rect); }},
      {"grid caption row", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGridCaptionRow(nullptr, dc, rect); }},
      {"header border",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGridHeaderItemBorder(nullptr, dc, rect, FALSE); }},
      {"slider pointer",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawSliderPointer(dc, nullptr, rect, TRUE, FALSE, TRUE, FALSE); }},
      {"clear button", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawClearButton(dc, nullptr, rect); }},
      {"app bar border",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawAppBarBorder(dc, nullptr, rect, CRect(4, 4, 4, 4)); }},
      {"outlook caption",
       [=](CDovoVisualManager& l, CDC* dc) {
         // The caption hands a text colour back through this reference; the test needs a variable
         // for it but does not look at the result.
         COLORREF text = 0;
         l.OnFillOutlookBarCaption(dc, rect, text);
       }},
      {"outlook splitter", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawOutlookBarSplitter(dc, rect); }},
      {"gantt header cell", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGanttHeaderCell(nullptr, dc, rect, FALSE); }},
      {"gantt item", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillGanttItem(nullptr, dc, rect, RGB(0, 9, 9)); }},
      {"menu border", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawMenuBorder(dc, nullptr, rect); }},
      {"rarely used items", [=](CDovoVisualManager& l, CDC* dc) { l.OnHighlightRarelyUsedMenuItems(dc, rect); }},
      {"menu resize bar", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawMenuResizeBar(dc, rect, 1); }},
      {"pressed button border",
       [=](CDovoVisualManager& l, CDC* dc) {
         l.OnDrawButtonBorder(dc, nullptr, rect, CDovoVisualManager::ButtonsIsPressed);
       }},
      {"pin", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawPin(dc, rect, TRUE, TRUE, FALSE, FALSE, FALSE); }},
  };
}

using DCStateTest = ClassicLookTest;

TEST_F(DCStateTest, EveryOperationHandsTheDCBackAsItFoundIt) {
  // Pen, brush and font are declared outside the loop so that they outlive each canvas. A GDI
  // object must not be deleted while it is still selected into a DC, and each canvas deletes its
  // DC at the end of its pass.
  CPen pen(PS_SOLID, 1, RGB(0, 200, 0));
  CBrush brush(RGB(0, 0, 200));
  CFont font;
  font.CreatePointFont(90, L"Arial");
  CRgn clip;
  clip.CreateRectRgn(1, 1, 35, 33);
  for (const auto& entry : Operations()) {
    // A new canvas for each entry keeps the state one operation leaves behind from reaching the
    // next.
    ClassicCanvas canvas;
    CDC* dc = canvas.DC();
    dc->SelectObject(&pen);
    dc->SelectObject(&brush);
    dc->SelectObject(&font);
    // These colours have green and blue parts, while the fixture's shades are pure red. A leftover
    // look colour therefore cannot be mistaken for the original.
    dc->SetTextColor(RGB(0, 5, 9));
    dc->SetBkColor(RGB(0, 7, 11));
    dc->SetBkMode(OPAQUE);
    // Selecting a clip region copies it, so the same region serves all the canvases. It is in
    // device units and unaffected by the origin set next.
    dc->SelectClipRgn(&clip);
    // With this origin the common rectangle (2, 2, 30, 20) lands on device pixels (5, 6) to (33,
    // 24), still within the clip region.
    dc->SetViewportOrg(3, 4);
    // The snapshot must come after all the settings above and right before the call, or the setup
    // itself would count as a change.
    const DCState before = DCState::Of(dc);
    entry.second(*m_look, dc);
    EXPECT_TRUE(DCState::Of(dc) == before) << entry.first;
    EXPECT_FALSE(canvas.IsBlank()) << entry.first << " drew nothing";
  }
}

}  // namespace
