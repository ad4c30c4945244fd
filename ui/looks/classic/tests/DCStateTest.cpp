#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using Operation = std::function<void(CDovoVisualManager&, CDC*)>;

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
         COLORREF text = 0;
         l.OnFillOutlookBarCaption(dc, rect, text);
       }},
      {"outlook splitter", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawOutlookBarSplitter(dc, rect); }},
      {"gantt header cell", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGanttHeaderCell(nullptr, dc, rect, FALSE); }},
      {"gantt item", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillGanttItem(nullptr, dc, rect, RGB(0, 9, 9)); }},
      {"gantt header text",
       [=](CDovoVisualManager& l, CDC* dc) {
         CDovoGanttHeaderCell cell;
         cell.m_rectCell = cell.m_rectClip = rect;
         l.OnDrawGanttHeaderText(nullptr, dc, cell, L"Wk 12", TRUE);
       }},
      {"grid item", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillGridItem(nullptr, dc, rect, TRUE, FALSE, FALSE); }},
      {"grid row", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillGridRowBackground(nullptr, dc, rect, TRUE); }},
      {"report row",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnFillReportCtrlRowBackground(nullptr, dc, rect, TRUE, FALSE); }},
      {"group underline", [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGridGroupUnderline(nullptr, dc, rect); }},
      {"data bar", [=](CDovoVisualManager& l, CDC* dc) { l.OnFillGridDataBar(nullptr, dc, rect); }},
      {"expanding box",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawGridExpandingBox(dc, CRect(4, 4, 13, 13), FALSE, RGB(0, 9, 9)); }},
      {"combo drop button",
       [=](CDovoVisualManager& l, CDC* dc) { l.OnDrawComboDropButton(dc, rect, TRUE, TRUE, TRUE, nullptr); }},
      {"task group caption",
       [=](CDovoVisualManager& l, CDC* dc) {
         CDovoTasksPaneGroup group;
         group.m_strName = L"Mail";
         group.m_rect = rect;
         l.OnDrawTasksGroupCaption(dc, &group, TRUE, FALSE, TRUE);
       }},
      {"tool-box caption",
       [=](CDovoVisualManager& l, CDC* dc) {
         CDovoToolBoxEx toolBox;
         CDovoTasksPaneGroup group;
         group.m_pPane = &toolBox;
         group.m_strName = L"Mail";
         group.m_rect = rect;
         l.OnDrawTasksGroupCaption(dc, &group, TRUE, FALSE, TRUE);
       }},
      {"task",
       [=](CDovoVisualManager& l, CDC* dc) {
         CDovoTasksPaneTask task;
         task.m_uiCommandID = 1;
         task.m_strName = L"Send";
         task.m_rect = rect;
         l.OnDrawTask(dc, &task, nullptr, TRUE, FALSE);
       }},
  };
}

using DCStateTest = ClassicLookTest;

TEST_F(DCStateTest, EveryOperationHandsTheDCBackAsItFoundIt) {
  CPen pen(PS_SOLID, 1, RGB(0, 200, 0));
  CBrush brush(RGB(0, 0, 200));
  CFont font;
  font.CreatePointFont(90, L"Arial");
  CRgn clip;
  clip.CreateRectRgn(1, 1, 35, 33);
  for (const auto& entry : Operations()) {
    ClassicCanvas canvas;
    CDC* dc = canvas.DC();
    dc->SelectObject(&pen);
    dc->SelectObject(&brush);
    dc->SelectObject(&font);
    dc->SetTextColor(RGB(0, 5, 9));
    dc->SetBkColor(RGB(0, 7, 11));
    dc->SetBkMode(OPAQUE);
    dc->SelectClipRgn(&clip);
    dc->SetViewportOrg(3, 4);
    const DCState before = DCState::Of(dc);
    entry.second(*m_look, dc);
    EXPECT_TRUE(DCState::Of(dc) == before) << entry.first;
    EXPECT_FALSE(canvas.IsBlank()) << entry.first << " drew nothing";
  }
}

}  // namespace
