#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

void CDovoMultiMiniFrameWnd::Serialize(CArchive& ar) {
  // Loading makes the window, and with it the empty tree the record fills.
  CDovoMiniFrameWnd::Serialize(ar);
  GetContainerManager().Serialize(ar);
}
