#pragma once
#include "platform/mfc/COleIPFrameWnd.h"

// The in-place frame of a server whose document keeps a frame of its own
// in the container, beside the container's frame window.
class COleDocIPFrameWnd : public COleIPFrameWnd {
  DECLARE_DYNCREATE(COleDocIPFrameWnd)
};
