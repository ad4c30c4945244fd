#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonTab.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBar;
class CDovoRibbonPanelMenu;
class CDovoRibbonPanelMenuBar;

// One page of the ribbon: its tab and its panels. A context category shows
// only while its context is current and wears its context colour.
class CDovoRibbonCategory : public CObject {
 public:
  explicit CDovoRibbonCategory(CDovoRibbonBar* pParentRibbonBar = nullptr, int nContextColor = 0)
      : m_nContextColor(nContextColor), m_Tab(this), m_pParentRibbonBar(pParentRibbonBar) {
    m_Tab.m_pRibbonBar = pParentRibbonBar;
  }

  // 0 none, 1 to 7 red, orange, yellow, green, blue, indigo, violet.
  int GetTabColor() const { return m_nContextColor; }
  CDovoRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
  CDovoRibbonTab& GetTab() { return m_Tab; }
  // The area of its panels.
  CRect GetRect() const { return m_rect; }
  // The menu element whose popup shows this category, or null.
  CDovoBaseRibbonElement* GetParentMenuElement() const { return m_pParentMenuElement; }
  // The popup that shows the category, or null on the ribbon itself.
  CDovoRibbonPanelMenu* GetParentMenu() const { return m_pParentMenu; }

  CRect m_rect;
  int m_nContextColor;
  // A plain gradient instead of the style's background, as for a category shown alone.
  BOOL m_bIsPlainGradient = FALSE;
  // Not owned.
  CDovoBaseRibbonElement* m_pParentMenuElement = nullptr;
  CDovoRibbonPanelMenu* m_pParentMenu = nullptr;

  // The popup bar that shows the category outside a popup menu, as the backstage view does; null otherwise.
  CDovoRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
  // Not owned.
  CDovoRibbonPanelMenuBar* m_pParentMenuBar = nullptr;

  // The name its tab shows.
  CString GetName() const { return m_Tab.m_strText; }
  void SetName(LPCTSTR lpszName) { m_Tab.m_strText = lpszName; }
  BOOL IsVisible() const { return m_bIsVisible; }
  BOOL m_bIsVisible = TRUE;
  // The bar's own category of the print preview's commands; it stays out of
  // the order the user gives the categories.
  BOOL m_bIsPrintPreview = FALSE;
  // The category owns its panels, left to right.
  CDovoRibbonPanel* AddPanel(LPCTSTR lpszName);
  // A panel of a class of its own, made with this category as its parent.
  CDovoRibbonPanel* AddPanel(std::unique_ptr<CDovoRibbonPanel> pPanel);
  int GetPanelCount() const { return static_cast<int>(m_arPanels.size()); }
  CDovoRibbonPanel* GetPanel(int nIndex) const;
  // Every element of its panels, in panel order.
  std::vector<CDovoBaseRibbonElement*> GetElements() const;
  // The first element of its panels, or of their elements' own children, that sends the command.
  CDovoBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = FALSE, BOOL bNonCustom = FALSE) const;
  void GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) const;
  // The element of its panels whose popup is open; null for none.
  CDovoBaseRibbonElement* GetDroppedDown() const;
  // The element of its panels under a point of the bar; null for none.
  CDovoBaseRibbonElement* HitTest(CPoint point) const;
  // The strip its buttons take their small images from; panels size their rows by it.
  CDovoToolBarImages& GetSmallImages() { return m_SmallImages; }
  CSize GetSmallImageSize() const { return m_SmallImages.GetImageSize(); }
  // FALSE minimizes the ribbon to its tabs; TRUE shows the panels again.
  void ShowElements(BOOL bShow = TRUE);

 protected:
  CDovoRibbonTab m_Tab;
  CDovoRibbonBar* m_pParentRibbonBar;
  std::vector<std::unique_ptr<CDovoRibbonPanel>> m_arPanels;
  CDovoToolBarImages m_SmallImages;
};
