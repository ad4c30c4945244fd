/*
 * Starts an in-place frame with empty rectangles and, on destruction, deletes its two container
 * window objects and releases the container's interface.
 */
#include "platform/mfc/COleIPFrameWnd.h"

#include "platform/mfc/COleCntrFrameWnd.h"

IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd)

COleIPFrameWnd::COleIPFrameWnd() : m_rectPos(0, 0, 0, 0), m_rectClip(0, 0, 0, 0) {}

COleIPFrameWnd::~COleIPFrameWnd() {
  delete m_pDocFrame;
  delete m_pMainFrame;
  if (m_lpFrame != nullptr) m_lpFrame->Release();
}

BOOL COleIPFrameWnd::OnCreateControlBars(CFrameWnd*, CFrameWnd*) { return TRUE; }
