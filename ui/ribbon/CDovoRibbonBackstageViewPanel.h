#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonMainPanel.h"

// The one panel of the backstage view: its commands in a column, and the
// pages that its view commands show beside it.
class CDovoRibbonBackstageViewPanel : public CDovoRibbonMainPanel {
 public:
  using CDovoRibbonMainPanel::CDovoRibbonMainPanel;

  BOOL IsBackstageView() const override { return TRUE; }
  // The index among the panel's pages of the first whose dialog is of the
  // class, or with bDerived of a class derived from it; -1 for none.
  int FindViewByClass(CRuntimeClass* pClass, BOOL bDerived) const;
};
