#include "ui/menus/CDovoToolbarDropSource.h"

BOOL CDovoToolbarDropSource::OnBeginDrag(CWnd* pWnd) {
  m_bEscapePressed = FALSE;
  m_bDragStarted = COleDropSource::OnBeginDrag(pWnd);
  return m_bDragStarted;
}

SCODE CDovoToolbarDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  if (m_bDeleteOnDrop) ShowLibraryCursor(kRemoveCursor);
  m_bEscapePressed = bEscapePressed;
  return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CDovoToolbarDropSource::GiveFeedback(DROPEFFECT dropEffect) {
  // Scrolling a target under the cursor changes nothing of what a drop does.
  const DROPEFFECT effect = dropEffect & ~DROPEFFECT_SCROLL;
  UINT cursorId = kRemoveCursor;
  if (effect == DROPEFFECT_COPY) {
    cursorId = kCopyCursor;
  } else if (effect == DROPEFFECT_MOVE) {
    cursorId = kMoveCursor;
  }
  return ShowLibraryCursor(cursorId) ? S_OK : COleDropSource::GiveFeedback(dropEffect);
}

BOOL CDovoToolbarDropSource::ShowLibraryCursor(UINT cursorId) {
  // Cursors of the module's resources are shared: loaded once by the
  // system, never destroyed by us.
  HCURSOR cursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(cursorId));
  if (cursor == nullptr) return FALSE;
  ::SetCursor(cursor);
  return TRUE;
}
