#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoPageTransitionManager.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

// The one panel of the backstage view: its commands in a column, and beside
// them the page of the command chosen. A click may switch pages with the
// ribbon's page transition.
class CDovoRibbonBackstageViewPanel : public CDovoRibbonMainPanel, public CDovoPageTransitionManager {
 public:
  using CDovoRibbonMainPanel::CDovoRibbonMainPanel;

  // Filled through Insert only; plain appending does nothing here.
  void Add(std::unique_ptr<CDovoBaseRibbonElement> /*pElement*/) override {}
  BOOL IsBackstageView() const override { return TRUE; }
  // The index among the panel's pages of the first whose dialog is of the
  // class, or with bDerived of a class derived from it; -1 for none.
  int FindViewByClass(CRuntimeClass* pClass, BOOL bDerived) const;

  // The commands go in a column from the rectangle's top left, as wide as the
  // widest; the page of the chosen command takes the rest. The first layout
  // after the view opens chooses: the page the ribbon asks for when its
  // command is enabled, else the first enabled command with a page.
  void Reposition(CDC* pDC, const CRect& rect) override;
  // Shows the page of an enabled command in place of the one shown; after a
  // press of the pointer, with the ribbon's transition when it has one.
  void OnSelectElement(CDovoBaseRibbonElement* pElement) override;
  // While a transition runs, keys do nothing.
  BOOL OnKey(UINT nChar) override;
  // Over the commands and the page, the running transition's frame.
  void OnDraw(CDC* pDC) override;
  // The pointer pressed in the view: the next switch may be animated; a
  // transition still running ends at once.
  void OnPointerPressed();
  void OnPageTransitionFinished() override;

  // The room the commands column and the chosen page need to show whole.
  CSize GetContentSize() const;
  CRect GetPagesRect() const { return m_rectPages; }
  // The command whose page shows; null before the first layout.
  CDovoBaseRibbonElement* GetActiveView() const { return m_pActiveView; }
  BOOL HasActiveView() const { return m_pActiveView != nullptr; }
  // The command whose page a running transition brings in; null otherwise.
  CDovoBaseRibbonElement* GetIncomingView() const { return m_pIncomingView; }
  BOOL IsTransitionRunning() const { return !m_transitionRect.IsRectEmpty(); }
  // The view closed: its next opening chooses the page again, and the
  // commands no longer click through it.
  void OnViewClosed();

 private:
  // The commands take their states from the frame's handlers before a page is chosen.
  void UpdateCommandStates();
  void ChooseActiveView();
  // TRUE when the switch to the command's page is left to the transition.
  BOOL StartAnimatedSwitch(CDovoBaseRibbonElement* pElement);
  // The view lays out again around the page shown.
  void RelayoutView();

  CDovoBaseRibbonElement* m_pActiveView = nullptr;
  CDovoBaseRibbonElement* m_pIncomingView = nullptr;
  CRect m_rectPages;
  int m_nCommandsHeight = 0;
  // The chosen page's size; none before its dialog is made.
  CSize m_sizePage{0, 0};
  // Set by a press of the pointer, used up by the next switch.
  BOOL m_bAnimateNext = FALSE;
};
