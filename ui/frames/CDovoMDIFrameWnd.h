#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoFrameImpl.h"

// The library's MDI main frame window.
class CDovoMDIFrameWnd : public CMDIFrameWnd {
 public:
  CDovoFrameImpl m_Impl;
};
