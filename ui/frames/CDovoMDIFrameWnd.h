#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameImpl.h"

// The library's MDI main frame window.
class CDovoMDIFrameWnd : public CMDIFrameWnd {
 public:
  CDovoMDIFrameWnd() { m_dockManager.Create(this); }

  CDovoDockManager* GetDockManager() { return &m_dockManager; }

  CDovoFrameImpl m_Impl;
  // Docks the frame's bars.
  CDovoDockManager m_dockManager;
};
