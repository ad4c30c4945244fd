#pragma once
#include <afxwin.h>

#include <cstdint>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A progress bar element of a ribbon or a ribbon status bar; the library's
// progress control also describes itself to the look with one.
class CDovoRibbonProgressBar : public CDovoBaseRibbonElement {
 public:
  explicit CDovoRibbonProgressBar(BOOL bIsVertical = FALSE) : m_bIsVertical(bIsVertical) {}

  void SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
  }
  void SetPos(int nPos) { m_nPos = nPos; }
  // An infinite bar shows activity without an end: its position only moves the pattern.
  void SetInfiniteMode(BOOL bSet) { m_bInfiniteMode = bSet; }

  int GetRangeMin() const { return m_nMin; }
  int GetRangeMax() const { return m_nMax; }
  int GetPos() const { return m_nPos; }
  BOOL IsVertical() const { return m_bIsVertical; }
  BOOL IsInfiniteMode() const { return m_bInfiniteMode; }

  // The done part of rectProgress: from the left, or up from the bottom when
  // vertical. A position outside the range counts as its nearer end; an
  // empty or reversed range has no done part.
  void CalcProgressRect(const CRect& rectProgress, CRect& rectChunk) const {
    rectChunk = rectProgress;
    if (m_nMax <= m_nMin) {
      rectChunk.SetRectEmpty();
      return;
    }
    const std::int64_t span = static_cast<std::int64_t>(m_nMax) - m_nMin;
    const std::int64_t pos = m_nPos < m_nMin ? m_nMin : (m_nPos > m_nMax ? m_nMax : m_nPos);
    const std::int64_t length = m_bIsVertical ? rectProgress.Height() : rectProgress.Width();
    const int done = static_cast<int>(length * (pos - m_nMin) / span);
    if (m_bIsVertical) {
      rectChunk.top = rectChunk.bottom - done;
    } else {
      rectChunk.right = rectChunk.left + done;
    }
  }

 protected:
  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  BOOL m_bIsVertical;
  BOOL m_bInfiniteMode = FALSE;
};
