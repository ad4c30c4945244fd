#pragma once
#include <ole2.h>

#include "platform/mfc/COleDocument.h"

class COleIPFrameWnd;

// A server's document, which the container's in-place frame shows.
class COleServerDoc : public COleDocument {
  DECLARE_DYNAMIC(COleServerDoc)

 public:
  // Asks lpUIWindow (the container's frame window when bFrame, else its
  // document window) for the room the in-place frame's bars take inside
  // lpRectBorder (the window's border rectangle when NULL) and places the
  // bars there; a container that refuses the room gets none asked of it.
  void OnResizeBorder(LPCRECT lpRectBorder, LPOLEINPLACEUIWINDOW lpUIWindow, BOOL bFrame);

  COleIPFrameWnd* m_pInPlaceFrame = nullptr;  // not owned; set while active in place
};
