#pragma once
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

// A popup that shows ribbon elements: its bar is a ribbon bar.
class CDovoRibbonPanelMenu : public CDovoPopupMenu {
 public:
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndRibbonBar; }
  CDovoRibbonPanelMenuBar* GetRibbonBar() { return &m_wndRibbonBar; }

 protected:
  CDovoRibbonPanelMenuBar m_wndRibbonBar;
};
