#pragma once
#include <afxwin.h>

// The popup window of one side marker: it shows the marker's image, lit or
// not. A layered window in alpha mode carries the image's own alpha; else
// the parameters' transparent colour keys it out, or, without layered
// windows, the marker's region shapes it.
class CDovoMarkerBmpWnd : public CWnd {
 public:
  CDovoMarkerBmpWnd() = default;
  ~CDovoMarkerBmpWnd() override = default;

  // A hidden popup over `rect` (screen), owned by `owner`. With `region`
  // the window takes a copy of it as its window region; `layered` makes a
  // layered window, keyed by the transparent colour outside alpha mode.
  BOOL CreateMarker(const CRect& rect, CWnd* owner, const CRgn* region, BOOL layered, BOOL alphaMode, int theme);
  // The image is the marker's; the window only shows it.
  void SetImage(HBITMAP image);
  void SetLit(BOOL lit);
  // Shows the current image and state now.
  void Repaint();

  // What the window shows, drawn into a DC of its client size: the image
  // and, in theme 1 with built-in images, its frame.
  void Paint(CDC& dc, CSize client);
  // The premultiplied 32-bit picture of alpha mode; the caller owns it.
  HBITMAP RenderAlphaPicture(CSize client) const;

  HBITMAP m_hbmpImage = nullptr;
  // Built-in images draw a frame around themselves.
  BOOL m_bFrame = FALSE;
  BOOL m_bLit = FALSE;
  // The look's group border colour; -1 until set.
  COLORREF m_clrFrame = static_cast<COLORREF>(-1);
  // Top and bottom markers.
  BOOL m_bVertical = FALSE;
  // How the window was made: per-pixel alpha, and the theme of its images.
  BOOL m_bAlphaMode = FALSE;
  int m_nTheme = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void UpdateLayered();
};
