#include "ui/menus/CDovoToolbarDropSource.h"

BOOL CDovoToolbarDropSource::OnBeginDrag(CWnd* pWnd) {
  m_bEscapePressed = FALSE;
  m_bDragStarted = COleDropSource::OnBeginDrag(pWnd);
  return m_bDragStarted;
}

SCODE CDovoToolbarDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  m_bEscapePressed = bEscapePressed;
  return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CDovoToolbarDropSource::GiveFeedback(DROPEFFECT dropEffect) {
  UINT cursorId = kMoveCursor;
  if (m_bDeleteOnDrop) {
    cursorId = kRemoveCursor;
  } else if ((dropEffect & DROPEFFECT_COPY) != 0) {
    cursorId = kCopyCursor;
  } else if ((dropEffect & DROPEFFECT_MOVE) == 0) {
    return DRAGDROP_S_USEDEFAULTCURSORS;
  }
  // A program without the library's cursors shows the system's.
  HCURSOR cursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(cursorId));
  if (cursor == nullptr) return DRAGDROP_S_USEDEFAULTCURSORS;
  ::SetCursor(cursor);
  return S_OK;
}
