#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoFrameImpl.h"

namespace {

// The notification code of a command that comes from a shortcut key.
constexpr WORD kFromAccelerator = 1;

// Runs the user tool of the command; TRUE when the command is a tool's,
// whether the tool started or not.
BOOL RunUserTool(UINT command) {
  CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools == nullptr || tools->FindTool(command) == nullptr) return FALSE;
  tools->InvokeTool(command);
  return TRUE;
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
