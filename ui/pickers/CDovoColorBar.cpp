#include "ui/pickers/CDovoColorBar.h"

CDovoColorBar::CDovoColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR autoColorLabel,
                             LPCTSTR otherColorLabel, LPCTSTR documentColorsLabel,
                             const CList<COLORREF, COLORREF>& documentColors, int columns, int horzDockRows,
                             int vertDockColumns, COLORREF colorAutomatic, UINT commandId)
    : m_bStandalone(FALSE),
      m_nNumColumns(columns),
      m_nNumRowsHorzDocked(horzDockRows),
      m_nNumColumnsVertDocked(vertDockColumns),
      m_colorSelected(color),
      m_colorAutomatic(colorAutomatic),
      m_strAutoColor(autoColorLabel),
      m_strOtherColor(otherColorLabel),
      m_strDocColors(documentColorsLabel),
      m_nCommandID(commandId) {
  m_colors.Copy(colors);
  m_lstDocColors.AddTail(&documentColors);
}

void CDovoColorBar::SetAutomaticButton(LPCTSTR label, COLORREF colorAutomatic, BOOL redraw) {
  m_strAutoColor = label;
  m_colorAutomatic = colorAutomatic;
  RedrawBar(redraw);
}

void CDovoColorBar::SetOtherButton(LPCTSTR label, BOOL useOwnDialog, BOOL redraw) {
  m_strOtherColor = label;
  m_bStdColorDlg = !useOwnDialog;
  RedrawBar(redraw);
}

void CDovoColorBar::RedrawBar(BOOL redraw) {
  if (redraw && GetSafeHwnd() != nullptr) Invalidate();
}
