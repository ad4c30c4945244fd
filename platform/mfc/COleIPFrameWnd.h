#pragma once
#include <ole2.h>

#include "platform/mfc/CFrameWnd.h"

class COleCntrFrameWnd;

// The frame around a server's view while the server's document is edited in
// place in a container. This program is no OLE server, so nothing activates
// one in place; derived frames are made and driven as any frame is.
class COleIPFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(COleIPFrameWnd)

 public:
  COleIPFrameWnd();
  ~COleIPFrameWnd() override;

  // Makes the frame's bars in the container's frame window (and document
  // window, when the container has one); TRUE when they are made. This
  // frame has none to make.
  virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);

  BOOL m_bUIActive = FALSE;
  // The container's frame window and document window, as objects this
  // frame owns over windows that are the container's.
  COleCntrFrameWnd* m_pMainFrame = nullptr;
  COleCntrFrameWnd* m_pDocFrame = nullptr;
  // The container frame's interface; an owned reference.
  LPOLEINPLACEFRAME m_lpFrame = nullptr;
  CRect m_rectPos;   // the object's place in the container's window
  CRect m_rectClip;  // the part of it the container shows
};
