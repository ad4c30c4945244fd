#pragma once
#include "platform/mfc/CControlBar.h"

// Only the class record, for IsKindOf; the bar itself is the UI library's.
class CDialogBar : public CControlBar {
  DECLARE_DYNAMIC(CDialogBar)
};
