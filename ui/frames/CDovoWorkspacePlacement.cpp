/*
 * Keeps the main window's placement in the registry and puts it back on a frame. Loading and
 * storing share one key and its value names, and both fail when no registry path can be built.
 * ReloadWindowPlacement applies what was loaded, unless the program was started to serve another
 * one.
 */
#include <afxwin.h>

#include "platform/mfc/CCommandLineInfo.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

constexpr TCHAR kPlacementKey[] = _T("WindowPlacement");
constexpr TCHAR kRectValue[] = _T("MainWindowRect");
constexpr TCHAR kFlagsValue[] = _T("Flags");
constexpr TCHAR kShowCmdValue[] = _T("ShowCmd");

}  // namespace

BOOL CDovoWorkspace::IsStartedToServe() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  CCommandLineInfo commandLine;
  app->ParseCommandLine(commandLine);
  return commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated;
}

BOOL CDovoWorkspace::LoadWindowPlacement(CRect& normalRect, int& flags, int& showCmd) {
  const CString path = GetRegSectionPath(kPlacementKey);
  if (path.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(path)) return FALSE;
  // Reading stops at the first value that fails, so after FALSE some outputs may already have
  // changed; ReloadWindowPlacement then uses none of them.
  return registry.Read(kRectValue, normalRect) && registry.Read(kFlagsValue, flags) &&
         registry.Read(kShowCmdValue, showCmd);
}

BOOL CDovoWorkspace::StoreWindowPlacement(const CRect& normalRect, int flags, int showCmd) {
  const CString path = GetRegSectionPath(kPlacementKey);
  if (path.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  return registry.CreateKey(path) && registry.Write(kRectValue, normalRect) && registry.Write(kFlagsValue, flags) &&
         registry.Write(kShowCmdValue, showCmd);
}

BOOL CDovoWorkspace::ReloadWindowPlacement(CFrameWnd* frame) {
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr || IsStartedToServe()) return FALSE;
  CRect normalRect;
  int flags = 0;
  int showCmd = SW_SHOWNORMAL;
  if (!LoadWindowPlacement(normalRect, flags, showCmd)) return FALSE;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  // The current placement is fetched first so that the minimized and maximized positions go back
  // unchanged.
  frame->GetWindowPlacement(&placement);
  // The placement's normal rectangle is in work-area coordinates; the
  // stored one is in screen coordinates.
  CRect workArea;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  // With a taskbar 40 pixels high at the top of the screen the work area starts at (0, 40), so a
  // stored top of 100 becomes 60.
  normalRect.OffsetRect(-workArea.left, -workArea.top);
  placement.rcNormalPosition = normalRect;
  placement.showCmd = static_cast<UINT>(showCmd);
  frame->SetWindowPlacement(&placement);
  return TRUE;
}
