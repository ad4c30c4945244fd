/*
 * Declares two elements whose public fields FromTag fills and ToTag writes. The position is
 * clamped on reading alone, so code that sets m_nPos, m_nMin or m_nMax directly must keep the
 * position in range itself.
 */
#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonInfoElement.h"

// A slider and a progress bar: elements with a range and a position kept
// within it.
class CDovoBaseRibbonInfo::XElementSlider : public CDovoBaseRibbonInfo::XElement {
 public:
  XElementSlider() : XElement(L"Slider") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  DWORD m_dwStyle = 0;
  int m_nWidth = 100;
  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  BOOL m_bZoomButtons = FALSE;
};

class CDovoBaseRibbonInfo::XElementProgressBar : public CDovoBaseRibbonInfo::XElement {
 public:
  XElementProgressBar() : XElement(L"Progress") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  int m_nWidth = 100;
  int m_nHeight = 22;
  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  BOOL m_bInfinite = FALSE;
  BOOL m_bVertical = FALSE;
};
