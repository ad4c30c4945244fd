/*
 * Tries the two frame classes in turn; the result points into the frame's m_Impl, so the frame
 * must outlive it.
 */
#include "ui/ribbon/RibbonFrameFullScreen.h"

#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

CDovoFullScreenImpl* RibbonFrameFullScreen(CWnd* pFrame) {
  if (auto* single = dynamic_cast<CDovoFrameWnd*>(pFrame)) return &single->m_Impl.m_FullScreen;
  if (auto* multiple = dynamic_cast<CDovoMDIFrameWnd*>(pFrame)) return &multiple->m_Impl.m_FullScreen;
  return nullptr;
}
