#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <map>

#include "ui/menus/CDovoPopupMenuBar.h"

class CColorPopup;
class CDovoColorMenuButton;
class CDovoToolBarColorButton;

// The colour chooser: a grid of colour cells, optionally headed by an
// automatic button and closed by a button that opens a colour dialog. The
// same bar serves inside a popup, as a toolbar and as a dialog control; a
// chosen colour goes to its owner as a WM_COMMAND with the bar's command ID.
class CDovoColorBar : public CDovoPopupMenuBar {
  DECLARE_DYNCREATE(CDovoColorBar)

 public:
  // Every colour bar is a locked toolbar: its cells are never customized.
  CDovoColorBar() { m_locked = TRUE; }
  // The bar of a popup: the palette, the colour shown as chosen (-1 the
  // automatic one), the three labels (null for none), the document colours
  // and the column counts (0 or less: the bar chooses).
  CDovoColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR autoColorLabel,
                LPCTSTR otherColorLabel, LPCTSTR documentColorsLabel, const CList<COLORREF, COLORREF>& documentColors,
                int columns, int horzDockRows, int vertDockColumns, COLORREF colorAutomatic, UINT commandId);
  // A torn-off copy of the source bar, in toolbar mode, with the command.
  CDovoColorBar(const CDovoColorBar& source, UINT commandId);

  // The toolbar part, then the counts, labels, command and colours; the
  // current and document colours are not kept. A record read short or
  // holding more colours than its bytes leaves the bar as it was.
  void Serialize(CArchive& ar) override;

  // A bar without colours takes the counts and the palette's colours (the
  // system's default palette without one); one that has colours keeps them.
  using CDovoPopupMenuBar::Create;
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette, int nColumns, int nRowsDockHorz,
                      int nColDockVert);
  // A child control filling the rectangle; columns below 1 are chosen to
  // fit the palette into it.
  virtual BOOL CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns = -1,
                             CPalette* pPalette = nullptr);
  // The chosen colour of a colour dialog: the library's own or the system's.
  virtual BOOL OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes);
  // Makes the buttons again from the colours and labels.
  virtual void Rebuild();

  // The palette's entries (20 of the system's default palette without one)
  // as colours; answers their count.
  static int InitColorsFromPalette(CArray<COLORREF, COLORREF>& colors, CPalette* pPalette);

  // An empty label removes the button.
  void SetAutomaticButton(LPCTSTR label, COLORREF colorAutomatic, BOOL show = TRUE);
  // useOwnDialog FALSE makes the button open the system's colour dialog.
  void SetOtherButton(LPCTSTR label, BOOL useOwnDialog = TRUE, BOOL show = TRUE);
  void SetVertMargin(int nVertMargin);
  void SetHorzMargin(int nHorzMargin);
  // Selects the colour's cell, or shows it in the custom cell.
  void SetColor(COLORREF color);

  const CArray<COLORREF, COLORREF>& GetColors() const { return m_colors; }
  COLORREF GetColor() const { return m_colorSelected; }
  COLORREF GetAutomaticColor() const { return m_colorAutomatic; }
  const CString& GetAutomaticLabel() const { return m_strAutoColor; }
  const CString& GetOtherLabel() const { return m_strOtherColor; }
  BOOL IsSystemColorDialog() const { return m_bStdColorDlg; }
  void SetSystemColorDialog(BOOL useSystemDialog) { m_bStdColorDlg = useSystemDialog; }
  int GetColumns() const { return m_nNumColumns; }
  UINT GetCommandID() const { return m_nCommandID; }
  CSize GetCellSize() const { return CSize(m_nBoxWidth, m_nBoxHeight); }
  // The colour button at the index, null for a separator or past the end.
  CDovoToolBarColorButton* GetColorButton(int index) const;

  // Layout.
  CSize CalcSize(BOOL bVertical) const override;
  void AdjustLocations() override;
  // Grows or shrinks the cells until the bar fills its client area.
  void FitCellsToClient(BOOL bSquare, BOOL bCenter);
  void GetColumnsAndRows(BOOL bVert, int& nColumns, int& nRows) const;
  int GetExtraHeight(int nColumns) const;

  // A choice: the cell's colour, or a colour dialog for the other button.
  BOOL OnSendCommand(CDovoToolbarButton* pButton) override;
  // Under a grid the bar holds the mouse: Escape, a system key, a context
  // menu or a click outside closes the popup.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Enter chooses the hot cell.
  BOOL OnKey(UINT nChar) override;
  // The status bar shows the bar's own command, whatever cell is hot.
  void ShowCommandPrompt(UINT nID) override;
  // The colour of a plain cell as its tip.
  BOOL OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const override;
  void DoPaint(CDC* pDC) override;
  // In toolbar mode the command's handler enables or disables every cell.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  BOOL IsEnabled() const { return m_bIsEnabled; }
  // On 8-bit displays the bar's palette, selected and realized; answers the
  // previous one, for the caller to select back. Null elsewhere.
  CPalette* SelectPalette(CDC* pDC);
  // A palette of the colours for 8-bit displays; FALSE on others.
  static BOOL BuildPalette(const CArray<COLORREF, COLORREF>& colors, CPalette& palette);

  // Names of colours, shown by the ribbon's colour boxes in their tips; the
  // program fills it, the library never does.
  static inline std::map<COLORREF, CString> m_ColorNames;

  // Cleared for the popup of a colour button, which is drawn as a menu.
  BOOL m_bStandalone = TRUE;
  // The bar answers the mouse while toolbars are customized.
  BOOL m_bEnabledInCustomizeMode = FALSE;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  // A bar of its own has a toolbar's borders and gripper; in a popup the
  // popup draws the frame and the bar's window is all client.
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  DECLARE_MESSAGE_MAP()

 private:
  // The mouse is ignored while toolbars are customized, unless allowed.
  BOOL IgnoresMouse() const { return CDovoToolBar::IsCustomizeMode() && !m_bEnabledInCustomizeMode; }
  BOOL ShowsDocumentColors() const;
  void UpdateTextButtonHeight() { m_nTextButtonHeight = m_nBoxHeight * 3 / 2; }
  void RebuildAndLayOut();
  // The other button was chosen: a colour from the dialog, FALSE when none was.
  BOOL ChooseOtherColor(COLORREF& color);
  void FocusFrame();
  // The colour menu button whose popup the bar sits in, if any.
  CDovoColorMenuButton* GetParentColorButton() const;
  // The popup the bar sits in when a grid's colour cell opened it, if any.
  CColorPopup* GetGridPopup() const;

  int m_nNumColumns = 0;
  int m_nNumRowsHorzDocked = 0;
  int m_nNumColumnsVertDocked = 0;
  CArray<COLORREF, COLORREF> m_colors;
  CPalette m_Palette;
  int m_nBoxWidth = 0;
  int m_nBoxHeight = 0;
  int m_nTextButtonHeight = 0;
  COLORREF m_colorSelected = static_cast<COLORREF>(-1);
  COLORREF m_colorAutomatic = static_cast<COLORREF>(-1);
  CString m_strAutoColor;
  CString m_strOtherColor;
  CString m_strDocColors;
  CList<COLORREF, COLORREF> m_lstDocColors{10};
  UINT m_nCommandID = 0;
  BOOL m_bStdColorDlg = FALSE;
  BOOL m_bShowDocColorsWhenDocked = FALSE;
  BOOL m_bIsEnabled = TRUE;
  int m_nHorzOffset = 0;
  int m_nVertOffset = 0;
  int m_nVertMargin = 4;
  int m_nHorzMargin = 4;
};
