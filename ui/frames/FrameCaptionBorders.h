#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/looks/core/CDovoVisualManager.h"

// A look with thin borders draws 3 pixels of its own in place of the
// system's frame, unless the desktop composes the frame.
inline BOOL LookUsesThinBorders() {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  return look->IsSmallSystemBorder() && !look->IsDwmCompositionEnabled();
}

constexpr int kThinBorder = 3;

// The frame border around an owner-drawn caption; none for a minimized
// frame, nor for a maximized one when `noneWhenMaximized`.
inline CSize CaptionBorder(const CDovoFrameImpl& impl, BOOL noneWhenMaximized) {
  const DWORD style = impl.m_pFrame->GetStyle();
  if ((style & WS_MINIMIZE) != 0 || (noneWhenMaximized && (style & WS_MAXIMIZE) != 0)) return CSize(0, 0);
  if (LookUsesThinBorders() && !impl.m_bIsMDIChild) return CSize(kThinBorder, kThinBorder);
  return CDovoGlobalUtils::GetSystemBorders(impl.m_pFrame);
}

// The screen edges whose taskbar hides itself (left 1, right 2, top 4,
// bottom 8), read from the system once; tests and the settings change set
// them after.
inline DWORD TaskbarAutoHideEdges() {
  if (!dovoGlobalData.m_taskbarEdgesRead) {
    dovoGlobalData.UpdateTaskbarAutoHideEdges();
    dovoGlobalData.m_taskbarEdgesRead = TRUE;
  }
  return dovoGlobalData.m_taskbarAutoHideEdges;
}
