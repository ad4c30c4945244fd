#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoColorBar;

// One cell of a colour bar, or one of its text rows: the automatic button,
// the button that opens a colour dialog and the document colours' caption.
// The bar makes, owns and lays out its colour buttons; they are locked.
class CDovoToolBarColorButton : public CDovoToolbarButton {
  DECLARE_SERIAL(CDovoToolBarColorButton)

 public:
  CDovoToolBarColorButton();
  // A cell of the colour (-1 for none) with the text of a text row.
  CDovoToolBarColorButton(COLORREF color, BOOL automatic, BOOL other, LPCTSTR text, BOOL label = FALSE,
                          BOOL document = FALSE, BOOL custom = FALSE);

  void OnChangeParentWnd(CWnd* parent) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;

  // A swatch cell rather than a text row.
  BOOL IsPlainCell() const { return !m_bIsAutomatic && !m_bIsOther && !m_bIsLabel; }

  COLORREF m_Color;
  // Shows the bar's current colour; drawn checked.
  BOOL m_bSelected = FALSE;
  BOOL m_bIsAutomatic;
  BOOL m_bIsOther;
  BOOL m_bIsLabel;
  BOOL m_bIsDocument;
  // Follows the other button with a current colour found nowhere else.
  BOOL m_bIsCustom;
  // Null in a bar that is no colour bar.
  CDovoColorBar* m_pParentBar = nullptr;

 private:
  void DrawTextRow(CDC& dc, const CRect& rect, const CRect& inner, BOOL disabled, BOOL bHorz);
};

// Two etched lines around the rectangle: how a disabled swatch is shown.
void DovoDrawEtchedFrame(CDC& dc, const CRect& rect);
