#pragma once
#include <vector>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

// A popup that shows ribbon elements: its bar is a ribbon bar.
class CDovoRibbonPanelMenu : public CDovoPopupMenu {
 public:
  CDovoRibbonPanelMenu() = default;
  // A collapsed panel's popup.
  explicit CDovoRibbonPanelMenu(CDovoRibbonPanel* pPanel) : m_wndRibbonBar(pPanel) {}
  // A gallery's drop-down, which scrolls and may be resized as the gallery allows.
  explicit CDovoRibbonPanelMenu(CDovoRibbonPaletteButton* pPaletteButton);
  // A copy of a minimized ribbon's category, of the given size.
  CDovoRibbonPanelMenu(CDovoRibbonCategory* pCategory, CSize size);
  // Copies of the elements.
  CDovoRibbonPanelMenu(CDovoRibbonBar* pRibbonBar, const std::vector<CDovoBaseRibbonElement*>& arElements,
                       BOOL bAllCompact = FALSE)
      : m_wndRibbonBar(pRibbonBar, arElements, bAllCompact) {}

  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndRibbonBar; }
  CDovoRibbonPanelMenuBar* GetRibbonBar() { return &m_wndRibbonBar; }
  // A command ran in a sub-menu: this popup closes with it.
  BOOL IsClosedWithChild() const override { return m_bCloseParent || m_wndRibbonBar.IsMainPanel(); }
  BOOL m_bCloseParent = FALSE;

  // Wheel turns add up until they reach a whole step; the rest waits for the
  // next turn the same way.
  static int TakeWheelSteps(int& remainder, int delta);

  // A menu list scrolls by whole elements: up while elements lie above the
  // window, down while the list ends below it.
  BOOL IsScrollUpAvailable() override;
  BOOL IsScrollDnAvailable() override;
  // Scrolls a step at a time until the element shows; an element taller
  // than the window stops with its top at the window's top.
  void ScrollToShow(const CDovoBaseRibbonElement& element);

 protected:
  // Keys go to the bar's panel first, then to the menu's own handling.
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  // A minimized ribbon's category popup gives the focus back to the main window.
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  CDovoRibbonPanelMenuBar m_wndRibbonBar;

 private:
  int m_nWheelRemainder = 0;
  BOOL m_bWheelBusy = FALSE;
};
