#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

class CDovoRibbonBar;
class CDovoRibbonCategory;

// The caption above the tabs of a group of context categories, in their
// context colour.
class CDovoRibbonContextCaption : public CDovoBaseRibbonElement {
 public:
  CDovoRibbonContextCaption(CDovoRibbonBar* pRibbonBar, int nColor, int nRightTabX)
      : m_pRibbonBar(pRibbonBar), m_nColor(nColor), m_nRightTabX(nRightTabX) {}

  // 0 none, 1 to 7 red, orange, yellow, green, blue, indigo, violet.
  int GetColor() const { return m_nColor; }
  // Where the group's last tab ends.
  int GetRightTabX() const { return m_nRightTabX; }
  CDovoRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
  // The context whose categories it heads.
  UINT GetContextID() const { return m_uiContextID; }
  void SetContextID(UINT uiContextID) { m_uiContextID = uiContextID; }
  void SetColor(int nColor) { m_nColor = nColor; }
  // The bar's visible categories of its context, in tab order; none while the bar has no window.
  void GetVisibleCategories(std::vector<CDovoRibbonCategory*>& arCategories) const;

  // Activates the first category of its context, on a minimized ribbon too;
  // nothing while one of them shows its panels or when the first is hidden.
  void OnLButtonUp(CPoint point) override;

  // -1 while that tab is shortened.
  void SetRightTabX(int nRightTabX) { m_nRightTabX = nRightTabX; }

 protected:
  CDovoRibbonBar* m_pRibbonBar;
  int m_nColor;
  int m_nRightTabX;
  UINT m_uiContextID = 0;
};
