#include "ui/menus/CDovoImageEditDlg.h"

CDovoImageEditDlg::CDovoImageEditDlg(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel)
    : CDovoDialog(IDD, pParent), m_wndPaintArea(this), m_pBitmap(pBitmap), m_nBitsPerPixel(nBitsPerPixel) {
  BITMAP info = {};
  if (pBitmap != nullptr && pBitmap->GetBitmap(&info) != 0) {
    m_sizeImage = CSize(info.bmWidth, info.bmHeight);
    if (m_nBitsPerPixel == -1) m_nBitsPerPixel = info.bmBitsPixel;
  }
}

BOOL CDovoImageEditDlg::OnPickColor(COLORREF color) {
  m_wndPaintArea.SetColor(color);
  m_wndPaintArea.m_nMode = CImagePaintArea::kPencil;
  return TRUE;
}
