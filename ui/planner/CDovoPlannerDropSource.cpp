/*
 * Shows the application's own cursors during a drag and records whether the drag began and the
 * last Escape state. A cursor that is not set leaves the feedback to the base class. The
 * destructor frees the cursors, passing over those that belong to the system.
 */
#include "ui/planner/CDovoPlannerDropSource.h"

namespace {

// Shared cursors of the system, which no one may destroy.
bool IsSystemCursor(HCURSOR cursor) {
  static const LPCWSTR kSystemCursors[] = {IDC_ARROW,    IDC_IBEAM,    IDC_WAIT,        IDC_CROSS,  IDC_UPARROW,
                                           IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE,      IDC_SIZENS, IDC_SIZEALL,
                                           IDC_NO,       IDC_HAND,     IDC_APPSTARTING, IDC_HELP};
  for (LPCWSTR id : kSystemCursors) {
    // Loading a system cursor again yields the same shared handle, so comparing handles is enough.
    if (::LoadCursorW(nullptr, id) == cursor) return true;
  }
  return false;
}

void Release(HCURSOR& cursor) {
  if (cursor != nullptr && !IsSystemCursor(cursor)) ::DestroyCursor(cursor);
  cursor = nullptr;
}

}  // namespace

CDovoPlannerDropSource::~CDovoPlannerDropSource() {
  Release(moveCursor);
  Release(copyCursor);
}

SCODE CDovoPlannerDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  escapePressed = bEscapePressed;
  return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CDovoPlannerDropSource::GiveFeedback(DROPEFFECT dropEffect) {
  HCURSOR cursor = nullptr;
  if (dropEffect == DROPEFFECT_COPY) cursor = copyCursor;
  if (dropEffect == DROPEFFECT_MOVE) cursor = moveCursor;
  // The base class asks OLE for its default cursors, while S_OK below tells OLE that the cursor is
  // already set.
  if (cursor == nullptr) return COleDropSource::GiveFeedback(dropEffect);
  ::SetCursor(cursor);
  return S_OK;
}

BOOL CDovoPlannerDropSource::OnBeginDrag(CWnd* pWnd) {
  dragStarted = COleDropSource::OnBeginDrag(pWnd);
  return dragStarted;
}

void CDovoPlannerDropSource::Empty() {
  escapePressed = FALSE;
  dragStarted = FALSE;
}
