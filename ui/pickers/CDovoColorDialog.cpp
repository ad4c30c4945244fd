#include "ui/pickers/CDovoColorDialog.h"

CDovoColorDialog::CDovoColorDialog(COLORREF clrInit, DWORD /*dwFlags*/, CWnd* pParentWnd, CPalette* pPalette)
    : CDovoDialog(IDD, pParentWnd), m_CurrentColor(clrInit), m_NewColor(clrInit), m_pPalette(pPalette) {
  m_bLibraryTemplate = TRUE;
}
