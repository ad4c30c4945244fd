#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

// The grid's painting calls these steps of the strips, the merged cells and
// the row parts; their own drawing code gives them bodies. Until it does they
// draw nothing, so that the rest of the grid paints around them.

void CDovoGridCtrl::OnFillRowHeaderArea(CDC* /*dc*/, CRect /*rect*/) {}
void CDovoGridCtrl::OnDrawRowHeaderItem(CDC* /*dc*/, CDovoGridRow* /*row*/) {}
void CDovoGridCtrl::OnDrawFilterBar(CDC* /*dc*/) {}
void CDovoGridCtrl::OnDrawGroupByBox(CDC* /*dc*/, CRect /*rect*/) {}
void CDovoGridCtrl::OnDrawSelectAllArea(CDC* /*dc*/) {}
void CDovoGridCtrl::OnDrawHeader(CDC* /*dc*/) {}
void CDovoGridCtrl::OnDrawMergedItems(CDC* /*dc*/) {}

void CDovoGridRow::OnDrawName(CDC* /*dc*/, CRect /*rect*/) {}
void CDovoGridRow::OnDrawExpandBox(CDC* /*dc*/, CRect /*rect*/) {}
void CDovoGridRow::OnDrawRowMarker(CDC* /*dc*/, CRect /*rect*/) {}
void CDovoGridRow::OnDrawItems(CDC* /*dc*/, CRect /*rect*/) {}
