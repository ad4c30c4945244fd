#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace ribbontest {

// A frame that keeps the commands its ribbon's elements send it and counts
// the element menus it is told of before they open.
template <class Frame>
class RecordingFrame : public Frame {
 public:
  std::vector<UINT> m_commands;
  int m_menusAnnounced = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && lParam == 0) {
      m_commands.push_back(LOWORD(wParam));
      return 0;
    }
    if (message == DOVO_WM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU) ++m_menusAnnounced;
    return Frame::WindowProc(message, wParam, lParam);
  }
};

}  // namespace ribbontest
