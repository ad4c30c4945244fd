/*
 * Puts a close request to the hook of the top-level frame over the dock site and returns the
 * hook's answer. Both questions share one lookup, which answers TRUE when no frame with hooks is
 * found.
 */
#include "ui/docking/DovoFrameCloseCheck.h"

#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameHooks.h"

namespace {

// The hooks of the single-document and in-place frames, or of the MDI frame.
template <typename Ask>
BOOL AskTopLevelFrame(CWnd* dockSite, Ask ask) {
  if (dockSite == nullptr) return TRUE;
  CWnd* top = dovoGlobalUtils.GetTopLevelFrame(*dockSite);
  // A null `top` fails both casts and so ends in TRUE as well.
  if (auto* frame = dynamic_cast<CDovoFrameHooks<CFrameWnd>*>(top)) return ask(*frame);
  if (auto* frame = dynamic_cast<CDovoFrameHooks<CMDIFrameWnd>*>(top)) return ask(*frame);
  return TRUE;
}

}  // namespace

BOOL DovoFrameLetsMiniFrameClose(CWnd* dockSite, CDovoMiniFrameWnd* miniFrame) {
  return AskTopLevelFrame(dockSite, [miniFrame](auto& frame) { return frame.OnCloseMiniFrame(miniFrame); });
}

BOOL DovoFrameLetsPaneClose(CWnd* dockSite, CDovoDockingControlBar* pane) {
  return AskTopLevelFrame(dockSite, [pane](auto& frame) { return frame.OnCloseDockingBar(pane); });
}
