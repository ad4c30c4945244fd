#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A progress bar element of a ribbon or a ribbon status bar; the library's
// progress control also describes itself to the look with one. It has no
// command and takes no input.
class CDovoRibbonProgressBar : public CDovoBaseRibbonElement {
  DECLARE_DYNCREATE(CDovoRibbonProgressBar)

 public:
  BOOL CanShowImage() const override { return FALSE; }
  CDovoRibbonProgressBar() = default;
  // Width and height at 100 %; a vertical bar fills from the bottom up.
  CDovoRibbonProgressBar(UINT nID, int nWidth, int nHeight = 22, BOOL bIsVertical = FALSE);

  // No check: the range is taken as given.
  void SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
  }
  // Kept within the range; with a minimum above the maximum, the maximum wins.
  void SetPos(int nPos, BOOL bRedraw = TRUE);
  // An infinite bar shows activity without an end: its position only moves a chunk.
  void SetInfiniteMode(BOOL bSet = TRUE) { m_bInfiniteMode = bSet; }

  int GetRangeMin() const { return m_nMin; }
  int GetRangeMax() const { return m_nMax; }
  int GetPos() const { return m_nPos; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  BOOL IsVertical() const { return m_bIsVertical; }
  BOOL IsInfiniteMode() const { return m_bInfiniteMode; }

  // The done part of rectProgress: from the left, or up from the bottom when
  // vertical; in infinite mode the chunk at the position. Empty for an empty
  // or reversed range.
  void CalcProgressRect(const CRect& rectProgress, CRect& rectChunk) const;

  // Only the thickness grows with the DPI scale, by half of what full scaling would add.
  CSize GetRegularSize(CDC* pDC) override;
  BOOL IsTabStop() const override { return FALSE; }
  // A progress bar whose value is its position.
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  // On the status bar the element keeps its own height, centred.
  BOOL CanStretchVertically() const override { return FALSE; }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;

 protected:
  // Laid out along its length: vertical, and not turned on the quick access toolbar.
  BOOL IsDrawnVertical() const { return m_bIsVertical && !m_bQuickAccessMode; }

  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  int m_nWidth = 100;
  int m_nHeight = 22;
  BOOL m_bInfiniteMode = FALSE;
  BOOL m_bIsVertical = FALSE;
};
