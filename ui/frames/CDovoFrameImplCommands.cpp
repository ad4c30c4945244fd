#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoFrameImpl.h"

namespace {

// The notification code of a command that comes from a shortcut key.
constexpr WORD kFromAccelerator = 1;

// Runs the user tool of the command; TRUE only when one started, so that a
// tool that did not start leaves the command to the frame.
BOOL RunUserTool(UINT command) {
  CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  return tools != nullptr && tools->InvokeTool(command);
}

}  // namespace

BOOL CDovoFrameImpl::RouteShortcutCommand(WPARAM wParam) {
  if (HIWORD(wParam) != kFromAccelerator) return FALSE;
  const UINT command = LOWORD(wParam);
  CDovoToolBar::AddCommandUsage(command);
  // An open menu, or the backstage view, takes the key as Escape instead.
  if (RouteKeyDown(VK_ESCAPE, nullptr)) return TRUE;
  return RunUserTool(command);
}
