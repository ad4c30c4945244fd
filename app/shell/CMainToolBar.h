#pragma once
#include "ui/bars/CDovoToolBar.h"

// The main frame's toolbar. The program's 2007 look paints the banner with
// the bar's background; under every other look the bar paints it over the
// look's own background, before its buttons.
class CMainToolBar : public CDovoToolBar {
 protected:
  void OnFillBackground(CDC* pDC) override;
};
