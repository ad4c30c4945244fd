#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"
#include "ui/menus/CImagePaintArea.h"

// The "Edit Button Image" dialog: one bitmap edited in place, pixel by pixel.
class CDovoImageEditDlg : public CDovoDialog {
 public:
  // The bitmap must outlive the dialog; -1 takes the bitmap's own depth.
  CDovoImageEditDlg(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel = -1);
  ~CDovoImageEditDlg() override = default;

  // The colour pick tool chose a pixel's colour: it becomes the drawing
  // colour and the pencil the tool again.
  BOOL OnPickColor(COLORREF color);

  static constexpr UINT IDD = 16133;

  CImagePaintArea m_wndPaintArea;
  // Not owned.
  CBitmap* m_pBitmap;
  CSize m_sizeImage = CSize(0, 0);
  int m_nBitsPerPixel;
};
