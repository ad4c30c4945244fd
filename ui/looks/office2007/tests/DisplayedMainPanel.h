#pragma once
#include "ui/ribbon/CDovoRibbonMainPanel.h"

// An application menu panel that may be in display mode, as panels derived
// from the plain one answer.
class DisplayedMainPanel : public CDovoRibbonMainPanel {
 public:
  explicit DisplayedMainPanel(BOOL displayMode) : m_displayMode(displayMode) {}
  BOOL IsDisplayMode() const override { return m_displayMode; }

 private:
  BOOL m_displayMode;
};
