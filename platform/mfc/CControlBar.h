#pragma once
#include "platform/mfc/CWnd.h"

// The base of the bars a frame lays out around its client window. Only the
// class record is here: the bars themselves are the UI library's, which
// asks windows whether they are bars with IsKindOf.
class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
};
