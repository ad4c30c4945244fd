#pragma once
#include <afxwin.h>

class CDovoImageEditDlg;

// The enlarged pixel grid of the button image editor: every pixel of the
// edited bitmap is a cell the user paints with one of six tools. Each change
// goes straight into the bitmap; the editor's preview is invalidated after it.
class CImagePaintArea : public CButton {
 public:
  enum Tool { kPencil = 0, kFill = 1, kLine = 2, kRectangle = 3, kEllipse = 4, kPickColor = 5, kToolCount = 6 };

  explicit CImagePaintArea(CDovoImageEditDlg* pParentDlg);
  ~CImagePaintArea() override;

  // Null clears the image; otherwise the cells are sized to fit the client.
  void SetBitmap(CBitmap* pBitmap);
  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_rgbColor; }
  CSize GetCellSize() const { return m_sizeCell; }

  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

  // The editor's preview, in its client coordinates.
  CRect m_rectParentPreview;
  // The current tool, set by the editor's tool commands.
  int m_nMode = kPencil;
  // The pencil stores the four standard greys as the current system colours.
  BOOL m_bMapSysColors = TRUE;

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsShapeTool() const { return m_nMode == kLine || m_nMode == kRectangle || m_nMode == kEllipse; }
  CRect GridRect() const;
  CPoint PointToPixel(CPoint point) const;
  CRect PixelRectToClient(const CRect& pixels) const;
  CRect CellRect(int x, int y) const;
  void DrawGrid(CDC& dc, const CRect& grid);
  void DrawCells(CDC& dc);
  void DrawPixel(CPoint point);
  void DrawRubberBand(CDC& dc);
  void FinishShape(CPoint point);
  void FloodFillAt(CPoint pixel);
  void PickColorAt(CPoint pixel);
  void RepaintAfterChange();

  COLORREF m_rgbColor = RGB(0, 0, 0);
  CDC m_memDC;
  CSize m_sizeImage = CSize(0, 0);
  // Not owned.
  CBitmap* m_pBitmap = nullptr;
  // One per tool, in tool order; loaded when the window is subclassed.
  HCURSOR m_hcurTools[kToolCount] = {};
  CSize m_sizeCell = CSize(0, 0);
  CDovoImageEditDlg* m_pParentDlg;
  CPen m_penDraw;
  // The rubber band, as wide as a cell; made by SetBitmap.
  CPen m_penStretch;
  // The start pixel (left, top) and the current end pixel (right, bottom)
  // of a line, rectangle or ellipse.
  CRect m_rectDraw;
};
