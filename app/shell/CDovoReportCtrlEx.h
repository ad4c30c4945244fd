#pragma once
#include "ui/grid/CDovoReportCtrl.h"

// The message list's grid: rows of one fixed height, whatever the font.
class CDovoReportCtrlEx : public CDovoReportCtrl {
 public:
  void SetRowHeight() override;

  int m_nFixedRowHeight = 20;
};
