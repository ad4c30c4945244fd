#pragma once
#include <afxwin.h>

#include "ui/pickers/CDovoCellObj.h"

// An owner-drawn button that shows and edits one colour: the new and
// current colour swatch, the luminance bar, the hue and saturation picture,
// the hexagon palette, the grey row or the hue bar. Every change goes to
// the parent as a click; a double click on the palettes and pictures as a
// double click. The colour and its hue, lightness and saturation (each 0
// to 1) are kept in step. Nothing is drawn until a palette is set.
class CDovoColorPickerCtrl : public CButton {
 public:
  enum PickerKind { kSwatch = 0, kLuminanceBar = 1, kPicture = 2, kHexagon = 3, kGreys = 4, kHueBar = 5 };

  CDovoColorPickerCtrl() = default;
  ~CDovoColorPickerCtrl() override;

  void SetPickerKind(int kind) { m_kind = kind; }
  int GetPickerKind() const { return m_kind; }
  // Not owned; drops the cached picture.
  void SetPalette(CPalette* palette);
  // Redrawn at once.
  void SetColor(COLORREF color);
  void SetColorRGB(BYTE red, BYTE green, BYTE blue) { SetColor(RGB(red, green, blue)); }
  // Only invalidated.
  void SetColorDeferred(COLORREF color);
  // The swatch's lower half; no redraw.
  void SetReferenceColor(COLORREF color) { m_colorReference = color; }
  // A value of -1 keeps the stored one.
  void SetHLS(double hue, double lightness, double saturation, BOOL redraw = TRUE);
  void GetHLS(double* hue, double* lightness, double* saturation) const;
  // At most three quarters of the client width.
  void SetLuminanceBarWidth(int width);
  COLORREF GetColor() const { return m_color; }
  COLORREF GetReferenceColor() const { return m_colorReference; }
  int GetLuminanceBarWidth() const { return m_luminanceBarWidth; }
  int GetCellCount() const { return static_cast<int>(m_cells.GetSize()); }
  const CDovoCellObj* GetCell(int index) const { return static_cast<const CDovoCellObj*>(m_cells[index]); }

  // The position mark of the luminance bar, the picture and the hue bar.
  virtual void DrawCursor(CDC* pDC, const CRect& rect);

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  CPoint GetCursorPoint() const;
  CRect GetCursorRect() const;
  // Lightness 1 at the inset top of the luminance bar, 0 at its bottom.
  double LuminanceFromY(int y) const;
  int YFromLuminance(double lightness) const;
  // The first cell under the point gives its colour; FALSE when none is.
  BOOL SelectCellAt(CPoint point);

 protected:
  void PreSubclassWindow() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  afx_msg UINT OnGetDlgCode();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateHLSFromColor();
  void UpdateColorFromHLS();
  void NotifyParent(WORD code = BN_CLICKED);
  CRect GetLuminanceRect() const;
  void DeleteCells();
  void BuildHexagon();
  void BuildGreys();
  void DrawCells(CDC& dc);
  void DrawPicture(CDC& dc);
  void DrawLuminanceBar(CDC& dc);
  void DrawSwatch(CDC& dc, const CRect& rect);
  void AddCell(CPoint centre, int size, COLORREF color, int tolerance);
  // The first cell of the control's colour, -1 for none.
  int FindCellOfColor() const;
  BOOL StepValue(double& value, double delta);
  void OnPaletteKey(UINT key);

  int m_kind = kPicture;
  double m_lightness = 0.5;
  double m_saturation = 0.0;
  double m_hue = 0.0;
  COLORREF m_color = RGB(0, 0, 0);
  COLORREF m_colorReference = RGB(0, 0, 0);
  int m_luminanceBarWidth = 20;
  CPalette* m_palette = nullptr;
  CBitmap m_picture;
  // Owned.
  CObArray m_cells;
};
