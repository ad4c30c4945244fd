#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

// A toolbar or menu button whose drop-down is a colour bar. It paints the
// last colour chosen as a strip under its image; every button and colour
// bar of its command shows the same colour.
class CDovoColorMenuButton : public CDovoToolbarMenuButton {
  DECLARE_SERIAL(CDovoColorMenuButton)

 public:
  CDovoColorMenuButton();
  CDovoColorMenuButton(UINT id, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE);

  // The menu button, then the palette and settings; the colour is not kept
  // but taken from the other buttons of the command. A record read short or
  // holding more colours than its bytes leaves the settings as they were.
  void Serialize(CArchive& ar) override;
  void CopyFrom(const CDovoToolbarButton& source) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  void OnChangeParentWnd(CWnd* parent) override;
  // The entry of the customization list carries the sub-menu mark.
  int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
  CDovoPopupMenu* CreatePopupMenu() override;
  BOOL OpensWithoutItems() const override { return TRUE; }

  // With `notify` the other buttons and the colour bars of the command
  // follow.
  virtual void SetColor(COLORREF color, BOOL notify = TRUE);
  // The system's dialog or the library's; FALSE when cancelled.
  virtual BOOL OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes);

  // Every colour menu button of the command, on any toolbar.
  template <typename Visit>
  static void ForEachOfCommand(UINT command, Visit visit);

  void SetColors(const CArray<COLORREF, COLORREF>& colors) { m_Colors.Copy(colors); }
  void EnableAutomaticButton(LPCTSTR label, COLORREF colorAutomatic, BOOL enable = TRUE);
  void EnableOtherButton(LPCTSTR label, BOOL useSystemDialog = FALSE, BOOL enable = TRUE);
  void EnableDocumentColors(LPCTSTR label, BOOL enable = TRUE);
  void SetColumnsNumber(int columns) { m_nColumns = columns; }

  COLORREF GetColor() const { return m_Color; }
  COLORREF GetAutomaticColor() const { return m_colorAutomatic; }
  const CArray<COLORREF, COLORREF>& GetColors() const { return m_Colors; }
  BOOL IsSystemColorDialog() const { return m_bStdColorDlg; }
  const CString& GetAutomaticLabel() const { return m_strAutomaticButtonLabel; }
  const CString& GetOtherLabel() const { return m_strOtherButtonLabel; }
  const CString& GetDocumentLabel() const { return m_strDocumentColorsLabel; }
  int GetColumns() const { return m_nColumns; }

 private:
  // The colour the strip shows, relative to the palette on 8-bit displays.
  void DrawColorStrip(CDC& dc, CDovoToolBarImages& images, BOOL bHighlight, BOOL bCustomizeMode);

  COLORREF m_Color = static_cast<COLORREF>(-1);
  COLORREF m_colorAutomatic = RGB(0, 0, 0);
  CArray<COLORREF, COLORREF> m_Colors;
  CPalette m_Palette;
  int m_nColumns = -1;
  int m_nVertDockColumns = -1;
  int m_nHorzDockRows = -1;
  BOOL m_bIsAutomaticButton = FALSE;
  BOOL m_bIsOtherButton = FALSE;
  BOOL m_bIsDocumentColors = FALSE;
  CString m_strAutomaticButtonLabel;
  CString m_strOtherButtonLabel;
  CString m_strDocumentColorsLabel;
  BOOL m_bStdColorDlg = FALSE;
};

#include "ui/bars/CDovoToolBar.h"

template <typename Visit>
void CDovoColorMenuButton::ForEachOfCommand(UINT command, Visit visit) {
  CList<CDovoToolbarButton*, CDovoToolbarButton*> buttons;
  CDovoToolBar::GetCommandButtons(command, buttons);
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    if (auto* button = dynamic_cast<CDovoColorMenuButton*>(buttons.GetNext(position))) visit(*button);
  }
}
