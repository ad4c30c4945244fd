#pragma once
#include <afxole.h>

// The drop source of every toolbar-button drag in customize mode. It notes
// whether the drag really started and whether Escape ended it, and shows the
// remove cursor while the button is over no toolbar.
class CDovoToolbarDropSource : public COleDropSource {
 public:
  BOOL OnBeginDrag(CWnd* pWnd) override;
  SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
  SCODE GiveFeedback(DROPEFFECT dropEffect) override;

  // Set once the mouse left the start rectangle; the bar clears it before each drag.
  BOOL m_bDragStarted = FALSE;
  // The last continue-drag question came with Escape pressed.
  BOOL m_bEscapePressed = FALSE;
  // Set while the dragged button is over no toolbar: dropping it removes it.
  BOOL m_bDeleteOnDrop = FALSE;

 private:
  static constexpr UINT kRemoveCursor = 16133;
  static constexpr UINT kMoveCursor = 16146;
  static constexpr UINT kCopyCursor = 16004;
};
