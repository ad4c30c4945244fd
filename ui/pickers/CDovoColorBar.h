#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The colour picker's bar of colour buttons, in a popup or standing alone.
// It holds what a popup is opened with: the palette, the current and the
// automatic colour, and the labels of its automatic and further-colours
// buttons (an empty label leaves the button out).
class CDovoColorBar : public CDovoPopupMenuBar {
 public:
  CDovoColorBar() = default;
  // The bar of a popup: the palette, the colour shown as chosen (-1 the
  // automatic one), the three labels (null for none), the document colours
  // and the column counts (0 or less: the bar chooses).
  CDovoColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR autoColorLabel,
                LPCTSTR otherColorLabel, LPCTSTR documentColorsLabel, const CList<COLORREF, COLORREF>& documentColors,
                int columns, int horzDockRows, int vertDockColumns, COLORREF colorAutomatic, UINT commandId);

  // An empty label removes the button.
  void SetAutomaticButton(LPCTSTR label, COLORREF colorAutomatic, BOOL redraw = TRUE);
  // useOwnDialog FALSE makes the button open the system's colour dialog.
  void SetOtherButton(LPCTSTR label, BOOL useOwnDialog = TRUE, BOOL redraw = TRUE);

  const CArray<COLORREF, COLORREF>& GetColors() const { return m_colors; }
  COLORREF GetColor() const { return m_colorSelected; }
  COLORREF GetAutomaticColor() const { return m_colorAutomatic; }
  const CString& GetAutomaticLabel() const { return m_strAutoColor; }
  const CString& GetOtherLabel() const { return m_strOtherColor; }
  BOOL IsSystemColorDialog() const { return m_bStdColorDlg; }
  int GetColumns() const { return m_nNumColumns; }

  // Cleared for the popup of a colour button, which is drawn as a menu.
  BOOL m_bStandalone = TRUE;

 private:
  void RedrawBar(BOOL redraw);

  int m_nNumColumns = 0;
  int m_nNumRowsHorzDocked = 0;
  int m_nNumColumnsVertDocked = 0;
  CArray<COLORREF, COLORREF> m_colors;
  COLORREF m_colorSelected = static_cast<COLORREF>(-1);
  COLORREF m_colorAutomatic = static_cast<COLORREF>(-1);
  CString m_strAutoColor;
  CString m_strOtherColor;
  CString m_strDocColors;
  CList<COLORREF, COLORREF> m_lstDocColors;
  UINT m_nCommandID = 0;
  BOOL m_bStdColorDlg = FALSE;
};
