#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"

// The library's own dialog for choosing any colour: the new colour over the
// current one, on the library's "Colors" template. Until its standard and
// custom pages exist it hands the choice to the system's colour dialog, as
// it does on screens of fewer than 8 bits per pixel.
class CDovoColorDialog : public CDovoDialog {
 public:
  static constexpr UINT IDD = 16961;

  // Flags are reserved; the palette is the caller's and stays so.
  CDovoColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr, CPalette* pPalette = nullptr);

  COLORREF GetColor() const { return m_NewColor; }

 protected:
  BOOL OnInitDialog() override;

  COLORREF m_CurrentColor;
  COLORREF m_NewColor;
  CPalette* m_pPalette;
};
