/*
 * Keeps the thread's frames in a linked list, newest first; removal walks the links themselves, so
 * unlinking the head needs no special case.
 */
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CFrameWnd.h"

void CFrameWnd::AddToFrameList() {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  m_pNextFrameWnd = pState->m_pFirstFrameWnd;
  pState->m_pFirstFrameWnd = this;
}

void CFrameWnd::RemoveFromFrameList() {
  for (CFrameWnd** ppFrame = &AfxGetThreadState()->m_pFirstFrameWnd; *ppFrame != nullptr;
       ppFrame = &(*ppFrame)->m_pNextFrameWnd) {
    if (*ppFrame == this) {
      *ppFrame = m_pNextFrameWnd;
      return;
    }
  }
}
