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

  // The commands go in a column at the left, as wide as the widest; the
  // pages take the rest.
  void Reposition(CDC* pDC, const CRect& rect) override;
  // The least width that shows the column of commands and beside it the
  // widest page whole. Measuring lays the commands out; a Reposition follows.
  int GetMinimumWidth(CDC* pDC);
  CRect GetPagesRect() const { return m_rectPages; }

 private:
  CRect m_rectPages;
};
