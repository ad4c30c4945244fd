#pragma once
#include <afxwin.h>

class CDovoBaseRibbonElement;

// The small pop-up that shows one key tip beside its element. The element
// says where the tip goes and paints it; the window keeps it on the work
// area, never takes the activation and hides for an element scrolled out of
// its popup.
class CDovoRibbonKeyTip : public CWnd {
 public:
  // bIsMenu: the tip shows the element's menu key tip.
  CDovoRibbonKeyTip(CDovoBaseRibbonElement* pElement, BOOL bIsMenu);

  // Creates the window on first use; with bRepos an existing one moves to
  // where the element's tip is now. FALSE when there is no tip to show.
  BOOL Show(BOOL bRepos = FALSE);
  void Hide();

  CDovoBaseRibbonElement* GetElement() const { return m_pElement; }
  BOOL IsMenuKey() const { return m_bIsMenu; }

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDestroy();
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  // The element's tip in screen coordinates, inside the work area; empty for none.
  CRect ScreenRect() const;
  BOOL CreateAt(const CRect& rect);
  // Open popup menus draw their shadows again where the tip was.
  void RepairPopupShadows() const;

  // Not owned.
  CDovoBaseRibbonElement* m_pElement;
  CRect m_rectScreen;
  BOOL m_bIsMenu;
};
