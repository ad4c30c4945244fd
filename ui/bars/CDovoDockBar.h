#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The strip along one edge of a frame that holds the docked toolbars and menu bars.
class CDovoDockBar : public CDovoControlBar {
 public:
  using CDovoControlBar::ShowControlBar;
  // Shows or hides one of the bars it holds; the frame lays its bars out
  // again unless `delay`.
  virtual BOOL ShowControlBar(CDovoBaseControlBar* bar, BOOL show, BOOL delay, BOOL activate) {
    bar->ShowWindow(!show ? SW_HIDE : activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    if (!delay) bar->AdjustDockingLayout();
    return TRUE;
  }
};
