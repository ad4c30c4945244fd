#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonMainPanel.h"

// The one panel of the backstage view: its commands in a column, and beside
// them the page of the command chosen.
class CDovoRibbonBackstageViewPanel : public CDovoRibbonMainPanel {
 public:
  using CDovoRibbonMainPanel::CDovoRibbonMainPanel;

  BOOL IsBackstageView() const override { return TRUE; }
  // The index among the panel's pages of the first whose dialog is of the
  // class, or with bDerived of a class derived from it; -1 for none.
  int FindViewByClass(CRuntimeClass* pClass, BOOL bDerived) const;

  // The commands go in a column from the rectangle's top left, as wide as the
  // widest; the page of the chosen command takes the rest. The first layout
  // after the view opens chooses: the page the ribbon asks for when its
  // command is enabled, else the first enabled command with a page.
  void Reposition(CDC* pDC, const CRect& rect) override;
  // Shows the page of a command in place of the one shown.
  void OnSelectElement(CDovoBaseRibbonElement* pElement) override;
  // The room the commands column and the chosen page need to show whole.
  CSize GetContentSize() const;
  CRect GetPagesRect() const { return m_rectPages; }
  // The command whose page shows; null before the first layout.
  CDovoBaseRibbonElement* GetActiveView() const { return m_pActiveView; }
  // The view closed: its next opening chooses the page again, and the
  // commands no longer click through it.
  void OnViewClosed();

 private:
  void ChooseActiveView();

  CDovoBaseRibbonElement* m_pActiveView = nullptr;
  CRect m_rectPages;
  int m_nCommandsHeight = 0;
  // The chosen page's size; none before its dialog is made.
  CSize m_sizePage{0, 0};
};
