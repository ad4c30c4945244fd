#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoColorBar.h"

// The popup that hosts a colour bar, under a colour button or a grid's
// colour cell. Once created, it deletes itself when its window goes.
class CColorPopup : public CDovoPopupMenu {
 public:
  // The embedded bar's popup constructor.
  CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR autoColorLabel, LPCTSTR otherColorLabel,
              LPCTSTR documentColorsLabel, const CList<COLORREF, COLORREF>& documentColors, int columns,
              int horzDockRows, int vertDockColumns, COLORREF colorAutomatic, UINT commandId);

  BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndColorBar; }
  CDovoColorBar& GetColorBar() { return m_wndColorBar; }
  // Only the popup of a colour menu button tears off: into a floating
  // colour bar of the button's command. Null for any other popup.
  CDovoControlBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) override;

  // The grid whose colour cell opened the popup; null for other owners.
  // The bar then hands its choice to the popup rather than to an owner.
  CWnd* m_pOwnerGrid = nullptr;
  // The owner grid's cell takes the chosen colour (-1 the automatic one).
  virtual void PassColorToGrid(COLORREF /*color*/) {}
  // Clear: the popup does not open while toolbars are being customized.
  BOOL m_bEnabledInCustomizeMode = FALSE;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  CDovoColorBar m_wndColorBar;
  BOOL m_bDeleteOnDestroy = FALSE;
};
