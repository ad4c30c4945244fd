/*
 * Runs a colour bar inside a popup menu and manages the popup's lifetime: the caller owns it until
 * Create succeeds, and from then on it goes with its window. A tear-off builds a separate dockable
 * bar from the embedded one.
 */
#include "ui/pickers/CColorPopup.h"

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/pickers/CDovoColorMenuButton.h"

BEGIN_MESSAGE_MAP(CColorPopup, CDovoPopupMenu)
ON_WM_CREATE()
END_MESSAGE_MAP()

CColorPopup::CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR autoColorLabel,
                         LPCTSTR otherColorLabel, LPCTSTR documentColorsLabel,
                         const CList<COLORREF, COLORREF>& documentColors, int columns, int horzDockRows,
                         int vertDockColumns, COLORREF colorAutomatic, UINT commandId)
    : m_wndColorBar(colors, color, autoColorLabel, otherColorLabel, documentColorsLabel, documentColors, columns,
                    horzDockRows, vertDockColumns, colorAutomatic, commandId) {}

BOOL CColorPopup::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) {
  // When OnCreate refuses, the window is destroyed and PostNcDestroy runs inside this call. The
  // flag is still clear then, so this class does not delete the object under its caller.
  if (!CDovoPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage)) return FALSE;
  // Before this, a failed creation leaves the object to the caller.
  m_bDeleteOnDestroy = TRUE;
  return TRUE;
}

int CColorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoToolBar::IsCustomizeMode() && !m_bEnabledInCustomizeMode) return -1;
  return CDovoPopupMenu::OnCreate(lpCreateStruct);
}

void CColorPopup::PostNcDestroy() {
  CDovoPopupMenu::PostNcDestroy();
  // This has to stay the last statement, since no member may be touched once the object is gone.
  if (m_bDeleteOnDestroy) delete this;
}

CDovoControlBar* CColorPopup::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) {
  const auto* button = dynamic_cast<const CDovoColorMenuButton*>(m_pParentBtn);
  if (button == nullptr) return nullptr;
  auto bar = std::make_unique<CDovoColorBar>(m_wndColorBar, button->m_nID);
  if (!bar->Create(pWndMain, WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_HIDE_INPLACE, uiID, nullptr, -1, -1, -1)) {
    bar->DestroyWindow();
    return nullptr;
  }
  bar->SetWindowText(lpszName);
  bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
  bar->EnableDocking(CBRS_ALIGN_ANY);
  // The caller takes over the bar here; the failure path above leaves its deletion to the pointer.
  return bar.release();
}
