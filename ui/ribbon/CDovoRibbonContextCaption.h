#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"

class CDovoRibbonBar;
class CDovoRibbonCategory;

// The caption above the tabs of a group of context categories, in their
// context colour. For accessibility its children are the visible tabs of
// its context, numbered from 1.
class CDovoRibbonContextCaption : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonContextCaption)

 public:
  explicit CDovoRibbonContextCaption(CDovoRibbonBar* pRibbonBar = nullptr, int nColor = 0, int nRightTabX = -1)
      : m_nColor(nColor), m_nRightTabX(nRightTabX) {
    m_pRibbonBar = pRibbonBar;
  }

  // 0 none, 1 to 7 red, orange, yellow, green, blue, indigo, violet.
  int GetColor() const { return m_nColor; }
  // Where the group's last tab ends.
  int GetRightTabX() const { return m_nRightTabX; }
  // The context whose categories it heads.
  UINT GetContextID() const { return m_uiContextID; }
  void SetContextID(UINT uiContextID) { m_uiContextID = uiContextID; }
  void SetColor(int nColor) { m_nColor = nColor; }
  // The bar's visible categories of its context, in tab order; none while the bar has no window.
  void GetVisibleCategories(std::vector<CDovoRibbonCategory*>& arCategories) const;
  // Its place among the captions the bar shows, in tab order; -1 when not shown.
  int GetCaptionIndex() const;

  void OnDraw(CDC* pDC) override;
  // Activates the first category of its context, on a minimized ribbon too;
  // nothing while one of them shows its panels or when the first is hidden.
  void OnLButtonUp(CPoint point) override;

  // -1 while that tab is shortened.
  void SetRightTabX(int nRightTabX) { m_nRightTabX = nRightTabX; }

  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT get_accChildCount(long* pcountChildren) override;
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  HRESULT accDoDefaultAction(VARIANT varChild) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  // Child nIndex's tab described in data; FALSE out of range or without a bar window.
  BOOL GetAccChildData(int nIndex, CDovoAccessibilityRecord& data);

 protected:
  int m_nColor;
  int m_nRightTabX;
  UINT m_uiContextID = 0;
};
