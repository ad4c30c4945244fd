#pragma once
#include <afxole.h>

// The drop source of every toolbar-button drag in customize mode, one for
// the whole process. It notes whether the drag really started and whether
// Escape ended it, and shows the library's move, copy and remove cursors.
class CDovoToolbarDropSource : public COleDropSource {
 public:
  BOOL OnBeginDrag(CWnd* pWnd) override;
  // While the button is over no toolbar the remove cursor shows.
  SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
  // Copy and move show their cursors; any other effect means the button is
  // removed when it is let go, and shows the remove cursor.
  SCODE GiveFeedback(DROPEFFECT dropEffect) override;

  // Set once the mouse left the start rectangle; the bar clears it before each drag.
  BOOL m_bDragStarted = FALSE;
  // The last continue-drag question came with Escape pressed.
  BOOL m_bEscapePressed = FALSE;
  // Set while the dragged button is over no toolbar: dropping it removes it.
  // The toolbars clear it as a drag enters them and set it as it leaves.
  BOOL m_bDeleteOnDrop = TRUE;

 private:
  static constexpr UINT kRemoveCursor = 16133;
  static constexpr UINT kMoveCursor = 16146;
  static constexpr UINT kCopyCursor = 16004;
  // A program without the library's cursors shows the system's: FALSE then.
  static BOOL ShowLibraryCursor(UINT cursorId);
};
