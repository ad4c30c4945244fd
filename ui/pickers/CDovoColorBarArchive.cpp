// How a colour bar keeps itself in a saved toolbar state, and how it learns
// from its command's handler whether it is enabled.
#include <afxpriv.h>

#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoColorCCmdUI.h"
#include "ui/pickers/CDovoToolBarColorButton.h"
#include "ui/pickers/StoredColors.h"

void CDovoColorBar::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CDovoPopupMenuBar::Serialize(ar);
    ar << m_nNumColumns << m_nNumRowsHorzDocked << m_nNumColumnsVertDocked << m_colorAutomatic;
    ar << m_strAutoColor << m_strOtherColor << m_strDocColors;
    ar << m_bStandalone << m_nCommandID << m_bStdColorDlg;
    DovoWriteStoredColors(ar, m_colors);
    return;
  }
  // Everything is read before anything is taken.
  int columns = 0;
  int horzDockRows = 0;
  int vertDockColumns = 0;
  COLORREF automatic = 0;
  CString automaticLabel;
  CString otherLabel;
  CString documentLabel;
  BOOL standalone = FALSE;
  UINT command = 0;
  BOOL systemDialog = FALSE;
  CArray<COLORREF, COLORREF> colors;
  // The toolbar's part comes first and takes effect as it is read. A colour
  // bar is locked, so that part is only its alignment and visibility: a record
  // cut short after it puts those two back.
  const DWORD barStyle = m_dwBarStyle;
  const BOOL restoredVisible = GetRestoredVisible();
  try {
    CDovoPopupMenuBar::Serialize(ar);
    ar >> columns >> horzDockRows >> vertDockColumns >> automatic;
    ar >> automaticLabel >> otherLabel >> documentLabel;
    ar >> standalone >> command >> systemDialog;
    DovoReadStoredColors(ar, colors);
  } catch (CException*) {
    m_dwBarStyle = barStyle;
    SetRestoredVisible(restoredVisible);
    throw;
  }

  m_nNumColumns = columns;
  m_nNumRowsHorzDocked = horzDockRows;
  m_nNumColumnsVertDocked = vertDockColumns;
  m_colorAutomatic = automatic;
  m_strAutoColor = automaticLabel;
  m_strOtherColor = otherLabel;
  m_strDocColors = documentLabel;
  m_bStandalone = standalone;
  m_nCommandID = command;
  m_bStdColorDlg = systemDialog;
  m_colors.Copy(colors);
  m_Palette.DeleteObject();
  Rebuild();
  AdjustLocations();
}

void CDovoColorBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  if (m_nCommandID != 0 && m_nCommandID != static_cast<UINT>(-1)) {
    CDovoColorCCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = 1;
    state.m_nID = m_nCommandID;
    // A target that is no command target of its own leaves the state as it is.
    if (pTarget != nullptr) state.DoUpdate(pTarget, bDisableIfNoHndler);
    if (state.m_bEnabled != m_bIsEnabled) {
      m_bIsEnabled = state.m_bEnabled;
      for (int index = 0; index < GetCount(); ++index) {
        CDovoToolBarColorButton* cell = GetColorButton(index);
        if (cell == nullptr) continue;
        cell->m_nStyle = m_bIsEnabled ? cell->m_nStyle & ~TBBS_DISABLED : cell->m_nStyle | TBBS_DISABLED;
      }
      Invalidate();
      UpdateWindow();
    }
  }
  CDovoPopupMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}
