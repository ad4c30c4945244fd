#pragma once
#include "platform/mfc/CFrameWnd.h"

class COleIPFrameWnd;

// A container's frame or document window as the in-place frame sees it:
// the window is the container's, so this object lets go of it when it goes
// instead of destroying it, and it is deleted by its in-place frame.
class COleCntrFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(COleCntrFrameWnd)

 public:
  explicit COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
  ~COleCntrFrameWnd() override;

  COleIPFrameWnd* m_pInPlaceFrame;  // not owned; it owns this object

 protected:
  void PostNcDestroy() override;
};
