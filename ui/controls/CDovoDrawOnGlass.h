#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"

// Sets the library-wide drawing-on-glass flag, which the looks and the image
// drawing read, for the span of one drawing call, and puts the previous value
// back when it ends; scopes nest.
class CDovoDrawOnGlass {
 public:
  explicit CDovoDrawOnGlass(BOOL bSet) : m_bPrevious(CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoToolBarImages::SetDrawingOnGlass(bSet);
  }
  virtual ~CDovoDrawOnGlass() { CDovoToolBarImages::SetDrawingOnGlass(m_bPrevious); }
  CDovoDrawOnGlass(const CDovoDrawOnGlass&) = delete;
  CDovoDrawOnGlass& operator=(const CDovoDrawOnGlass&) = delete;

 private:
  const BOOL m_bPrevious;
};
