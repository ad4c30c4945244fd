#pragma once
#include "app/shell/CTitleTip.h"
#include "ui/grid/CDovoReportCtrl.h"

// The message list's grid: rows of one fixed height, whatever the font, and
// a tip for the whole text of a cut cell.
class CDovoReportCtrlEx : public CDovoReportCtrl {
 public:
  CDovoReportCtrlEx() : m_titleTip(this) {}

  void SetRowHeight() override;
  // The visual style of the grid's two scroll bars, as CDovoScrollBar
  // numbers them; the grid keeps it for a look without bar colours.
  void SetScrollBarsStyle(int style, BOOL redraw = TRUE);
  // Keys struck while the tip is up go to the tip first.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  int m_nFixedRowHeight = 20;
  CTitleTip m_titleTip;
};
