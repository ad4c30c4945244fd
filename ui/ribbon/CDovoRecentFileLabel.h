#pragma once
#include "ui/ribbon/CDovoRibbonLabel.h"

// The caption above the recent files of the application menu: bold, with a
// line under it.
class CDovoRecentFileLabel : public CDovoRibbonLabel {
  DECLARE_DYNCREATE(CDovoRecentFileLabel)

 public:
  CDovoRecentFileLabel() = default;
  explicit CDovoRecentFileLabel(LPCTSTR lpszText) : CDovoRibbonLabel(lpszText) {}

  // As tall as a line of text and 7 pixels.
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
  CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
  void OnDraw(CDC* pDC) override;
};
