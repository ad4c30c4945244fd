#pragma once
#include <afxwin.h>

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
