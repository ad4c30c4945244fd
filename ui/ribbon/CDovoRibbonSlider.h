#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A slider element, usually the zoom of a ribbon status bar: a channel, a
// thumb and optional zoom buttons at its ends.
class CDovoRibbonSlider : public CDovoBaseRibbonElement {
 public:
  enum StyleBits : DWORD {
    kVertical = 0x2,
    kTicksTopLeft = 0x4,
    kTicksBothSides = 0x8,
  };

  explicit CDovoRibbonSlider(DWORD dwStyle = 0) : m_dwStyle(dwStyle) {}

  DWORD GetStyle() const { return m_dwStyle; }

 protected:
  DWORD m_dwStyle;
};
