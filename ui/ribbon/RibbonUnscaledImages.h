#pragma once
#include "ui/foundation/CDovoGlobalData.h"

// Switches the images' DPI scaling off for a scope and back to what it was:
// the customization's lists draw and measure images at their stored size.
class RibbonUnscaledImages {
 public:
  RibbonUnscaledImages() : m_saved(dovoGlobalData.m_scaleImagesByDpi) { dovoGlobalData.m_scaleImagesByDpi = FALSE; }
  ~RibbonUnscaledImages() { dovoGlobalData.m_scaleImagesByDpi = m_saved; }
  RibbonUnscaledImages(const RibbonUnscaledImages&) = delete;
  RibbonUnscaledImages& operator=(const RibbonUnscaledImages&) = delete;

 private:
  BOOL m_saved;
};
