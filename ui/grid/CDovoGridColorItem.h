#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/controls/CDovoMaskEdit.h"
#include "ui/grid/CDovoGridItem.h"

// A cell whose value is a colour (-1 the automatic one): a swatch before
// six hexadecimal digits, a hexadecimal editor, and a colour popup behind
// its drop-down button. The value is the colour as VT_I4.
class CDovoGridColorItem : public CDovoGridItem {
  DECLARE_SERIAL(CDovoGridColorItem)

 public:
  CDovoGridColorItem();
  ~CDovoGridColorItem() override;

  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_Color; }

  CString FormatItem() override;
  void OnDrawValue(CDC* dc, CRect rect) override;
  void OnPrintValue(CDC* dc, CRect rect) override;
  CRect GetTooltipRect() const override;

  // Editing runs only where the cell may be edited, and the owner hears of
  // it before the editor exists and after it has gone.
  BOOL OnEdit(LPPOINT point) override;
  BOOL OnEndEdit() override;
  // Refuses text that is no colour; a colour that differs is a change.
  BOOL OnUpdateValue() override;
  CWnd* GetInPlaceWnd() const override;
  void OnClickButton(CPoint point) override;
  // While the popup is open, the focus may go into it without ending the
  // edit; with no popup open any focus change ends it.
  BOOL OnKillFocus(CWnd* newFocus) override;
  BOOL OnEditKillFocus() override;
  // The editor's place: past the swatch, before the button.
  CRect GetInPlaceEditRect();
  // The open popup's window; null when none is open.
  HWND GetPopupWnd() const;
  // The popup has closed: the button comes up.
  void ForgetPopup();

  BOOL ReadFromArchive(CArchive& ar, BOOL testOnly) override;
  void WriteToArchive(CArchive& ar) override;

  COLORREF m_ColorAutomatic = 0;
  CString m_strAutoColor;
  BOOL m_bStdColorDlg = FALSE;
  CString m_strOtherColor;
  CArray<COLORREF, COLORREF> m_Colors;
  int m_nColumnsNumber = 5;

 private:
  // The swatch square of a cell rectangle.
  static CRect SwatchRect(const CRect& cell);
  COLORREF SwatchColor() const;
  // The base text drawing (or printing) right of the swatch; the automatic
  // colour shows its label only while it is drawn.
  void DrawTextBesideSwatch(CDC* dc, CRect rect, BOOL print);

  COLORREF m_Color = static_cast<COLORREF>(-1);
  BOOL m_bShowAutoLabel = FALSE;
  BOOL m_bOpeningPopup = FALSE;
  // The popup deletes itself when it closes, so only its window is kept.
  HWND m_hPopup = nullptr;
  CDovoMaskEdit m_wndEdit;
};
