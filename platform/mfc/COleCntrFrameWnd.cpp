/*
 * Borrows a container's window: the destructor detaches the handle, and the empty PostNcDestroy
 * keeps the object from deleting itself.
 */
#include "platform/mfc/COleCntrFrameWnd.h"

#include "platform/mfc/COleIPFrameWnd.h"

IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd)

COleCntrFrameWnd::COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : m_pInPlaceFrame(pInPlaceFrame) {}

COleCntrFrameWnd::~COleCntrFrameWnd() {
  if (m_hWnd != nullptr) Detach();
}

void COleCntrFrameWnd::PostNcDestroy() {}
