#include "ui/docking/CDovoDockingControlBar.h"

#include "ui/docking/CDovoSlider.h"

CDovoSlider* CDovoDockingControlBar::GetDefaultSlider() const {
  return dynamic_cast<CDovoSlider*>(CWnd::FromHandlePermanent(m_hDefaultSlider));
}
