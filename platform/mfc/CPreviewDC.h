#pragma once
#include "platform/mfc/CDC.h"

// The device context a print preview hands to a view's printing steps: the
// view sets its mapping, fonts and colours on the printer (the attribute
// DC) and measures there, so the pages break where they will print, while
// the drawing lands on a screen or memory DC (the output DC), scaled. A
// scale ratio of 1:1 shows the page at its printed size on the screen; the
// top-left offset, in output pixels, is where the printer's device origin
// lands. Neither DC is owned.
class CPreviewDC : public CDC {
  DECLARE_DYNAMIC(CPreviewDC)

 public:
  CPreviewDC();
  ~CPreviewDC() override;

  void SetAttribDC(HDC hDC) override;
  // The output DC keeps its own state: it gets the attribute DC's objects,
  // colours and mapping now and its former state back when released.
  void SetOutputDC(HDC hDC) override;
  void ReleaseOutputDC() override;

  void SetScaleRatio(int nNumerator, int nDenominator);
  void SetTopLeftOffset(CSize sizeTop);
  // Clips the output to the printable area of the page.
  void ClipToPage();
  // A printer pixel position as an output pixel position, without the
  // top-left offset.
  void PrinterDPtoScreenDP(LPPOINT lpPoint) const;

  int SaveDC() override;
  BOOL RestoreDC(int nSavedDC) override;
  using CDC::OffsetViewportOrg;
  using CDC::OffsetWindowOrg;
  using CDC::SetViewportExt;
  using CDC::SetViewportOrg;
  using CDC::SetWindowExt;
  using CDC::SetWindowOrg;
  int SetMapMode(int nMapMode) override;
  CPoint SetViewportOrg(int x, int y) override;
  CPoint OffsetViewportOrg(int nWidth, int nHeight) override;
  CSize SetViewportExt(int cx, int cy) override;
  CPoint SetWindowOrg(int x, int y) override;
  CPoint OffsetWindowOrg(int nWidth, int nHeight) override;
  CSize SetWindowExt(int cx, int cy) override;
  // The page's questions (size, printing offset) are the printer's.
  int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData) override;

 private:
  // Output pixels per printer pixel along one axis, as a fraction.
  struct Scale {
    long long numerator;
    long long denominator;
  };
  Scale HorizontalScale() const;
  Scale VerticalScale() const;
  // The output DC maps logical units as the printer does, then scales.
  void MirrorMappingMode();
  void MirrorAttributes();
  int AttribSaveLevel() const;

  int m_nScaleNumerator;
  int m_nScaleDenominator;
  CSize m_sizeTopLeft;
  CSize m_sizeScreenPPI;
  CSize m_sizePrinterPPI;
  int m_nOutputBaseLevel;    // the output DC's state saved by SetOutputDC
  int m_nOutputLevelOffset;  // output save level less the attribute DC's
};
