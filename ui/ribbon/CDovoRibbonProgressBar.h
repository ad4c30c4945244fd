#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A progress bar element of a ribbon or a ribbon status bar.
class CDovoRibbonProgressBar : public CDovoBaseRibbonElement {
 public:
  explicit CDovoRibbonProgressBar(BOOL bIsVertical = FALSE) : m_bIsVertical(bIsVertical) {}

  void SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
  }
  void SetPos(int nPos) { m_nPos = nPos; }

  int GetRangeMin() const { return m_nMin; }
  int GetRangeMax() const { return m_nMax; }
  int GetPos() const { return m_nPos; }
  BOOL IsVertical() const { return m_bIsVertical; }

 protected:
  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  BOOL m_bIsVertical;
};
