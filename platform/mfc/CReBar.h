#pragma once
#include "platform/mfc/CControlBar.h"

// Only the class record, for IsKindOf; the bar itself is the UI library's.
class CReBar : public CControlBar {
  DECLARE_DYNAMIC(CReBar)
};
