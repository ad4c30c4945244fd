#include "ui/controls/CDovoDlgImpl.h"

#include <memory>

#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/foundation/CDovoControlsLayout.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const wchar_t kWindowRectValue[] = L"WindowRect";
const wchar_t kFlagsValue[] = L"Flags";
const wchar_t kShowCmdValue[] = L"ShowCmd";

// The stored rectangle: left, top, right, bottom as 32-bit little-endian
// integers, whatever the build's integer layout.
const UINT kStoredRectBytes = 16;

void PutInt32(BYTE* out, LONG value) {
  const auto bits = static_cast<DWORD>(value);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<BYTE>(bits >> (8 * i));
}

LONG GetInt32(const BYTE* in) {
  DWORD bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<DWORD>(in[i]) << (8 * i);
  return static_cast<LONG>(bits);
}

BOOL WriteStoredRect(CDovoRegistry& registry, const CRect& rect) {
  BYTE bytes[kStoredRectBytes];
  const LONG sides[] = {rect.left, rect.top, rect.right, rect.bottom};
  for (int i = 0; i < 4; ++i) PutInt32(bytes + 4 * i, sides[i]);
  return registry.Write(kWindowRectValue, bytes, kStoredRectBytes);
}

BOOL ReadStoredRect(CDovoRegistry& registry, CRect& rect) {
  BYTE* data = nullptr;
  UINT size = 0;
  if (!registry.Read(kWindowRectValue, &data, &size)) return FALSE;
  const std::unique_ptr<BYTE[]> owned(data);
  if (size != kStoredRectBytes) return FALSE;
  rect.SetRect(GetInt32(data), GetInt32(data + 4), GetInt32(data + 8), GetInt32(data + 12));
  return TRUE;
}

// The primary work area, whose top-left is the origin of the workspace
// coordinates a window placement's normal position is given in.
CRect PrimaryWorkArea() {
  CRect workArea;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  return workArea;
}

BOOL IsAnyKindOf(const CWnd& wnd, std::initializer_list<CRuntimeClass*> classes) {
  for (CRuntimeClass* runtimeClass : classes) {
    if (wnd.IsKindOf(runtimeClass)) return TRUE;
  }
  return FALSE;
}

// Empty when the owner keeps no placement.
CString PlacementOwnerName(const CWnd& owner) {
  if (owner.IsKindOf(RUNTIME_CLASS(CDovoDialog))) return static_cast<const CDovoDialog&>(owner).GetTemplateName();
  const CString className(owner.GetRuntimeClass()->m_lpszClassName);
  if (className == L"CDovoDialog" || className == L"CDovoPropertySheet") return CString();
  return className;
}

// An auto-hidden taskbar shows only when the cursor reaches its screen edge,
// so a maximized window leaves that edge free.
void LeaveAutoHideTaskbarEdges(CRect& workArea) {
  if (!dovoGlobalData.m_taskbarEdgesRead) {
    dovoGlobalData.UpdateTaskbarAutoHideEdges();
    dovoGlobalData.m_taskbarEdgesRead = TRUE;
  }
  const DWORD edges = dovoGlobalData.m_taskbarAutoHideEdges;
  if (edges & 8) workArea.bottom -= 2;
  if (edges & 4) workArea.top += 2;
  if (edges & 2) workArea.right -= 2;
  if (edges & 1) workArea.left += 2;
}

BOOL IsTopLevelWindow(const CWnd& wnd) { return wnd.GetSafeHwnd() != nullptr && (wnd.GetStyle() & WS_CHILD) == 0; }

CRect NearestWorkArea(CPoint point) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
  return PrimaryWorkArea();
}

// The key and current placement of an owner whose placement is kept: a
// top-level window with saving on and a key of its own.
BOOL KeptPlacement(const CDovoDlgImpl& impl, LPCTSTR profileName, CString& key, WINDOWPLACEMENT& placement) {
  if (!impl.m_bSavePlacement || !IsTopLevelWindow(impl.m_owner) || !impl.GetPlacementKey(profileName, key)) {
    return FALSE;
  }
  placement = {};
  placement.length = sizeof(placement);
  return impl.m_owner.GetWindowPlacement(&placement);
}

// Gives a fixed dialog frame a sizing border around the same client area;
// answers the new window size.
CSize MakeFrameResizable(CWnd& owner, BOOL lookDrawsFrame) {
  CRect rect;
  owner.GetClientRect(rect);
  owner.ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
  const CMenu* menu = owner.GetMenu();
  const BOOL hasMenu = menu != nullptr && ::IsMenu(menu->GetSafeHmenu());
  ::AdjustWindowRectEx(&rect, owner.GetStyle(), hasMenu, owner.GetExStyle());
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (lookDrawsFrame && look->IsOwnerDrawCaption() && !look->IsDwmCompositionEnabled()) {
    // The look's caption is taller than the system's by about one caption.
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    rect.top -= caption / 2;
    rect.bottom += caption - caption / 2;
  }
  owner.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  return rect.Size();
}

// The maximized window's rectangle, relative to its monitor.
CRect MaximizedArea(const CWnd& owner) {
  CRect window;
  owner.GetWindowRect(window);
  if (owner.IsIconic()) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    owner.GetWindowPlacement(&placement);
    window = placement.rcNormalPosition;
  }
  CRect workArea;
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfoW(::MonitorFromPoint(window.CenterPoint(), MONITOR_DEFAULTTONEAREST), &info)) {
    // The maximized position counts from the monitor's own corner.
    workArea = info.rcWork;
    workArea.OffsetRect(-info.rcMonitor.left, -info.rcMonitor.top);
  } else {
    workArea = PrimaryWorkArea();
  }
  LeaveAutoHideTaskbarEdges(workArea);
  return workArea;
}

}  // namespace

BOOL CDovoDlgImpl::GetPlacementKey(LPCTSTR lpszProfileName, CString& key) const {
  const CString ownerName = PlacementOwnerName(m_owner);
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (ownerName.IsEmpty() || workspace == nullptr) return FALSE;
  // Without a path the key would land at the root of the user's hive.
  const CString path = MakeRegistryPath(workspace->GetRegistryBase(), lpszProfileName);
  if (path.IsEmpty()) return FALSE;
  key.Format(L"%sDOVODialog-%s", static_cast<LPCTSTR>(path), static_cast<LPCTSTR>(ownerName));
  return TRUE;
}

BOOL CDovoDlgImpl::LoadPlacement(LPCTSTR lpszProfileName) {
  CString key;
  WINDOWPLACEMENT placement;
  if (m_bPlacementRestored || !KeptPlacement(*this, lpszProfileName, key, placement)) return FALSE;

  CRect stored;
  // The stored flags must be there, but the window's current ones stay.
  DWORD flags = 0;
  DWORD showCmd = 0;
  {
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, TRUE);
    if (!registry.Open(key) || !ReadStoredRect(registry, stored) || !registry.Read(kFlagsValue, flags) ||
        !registry.Read(kShowCmdValue, showCmd)) {
      return FALSE;
    }
  }

  // A rectangle on a monitor that has gone away would put the window out of sight.
  CRect overlap;
  if (overlap.IntersectRect(stored, NearestWorkArea(stored.TopLeft()))) {
    if (showCmd != SW_SHOWNORMAL) stored.OffsetRect(-PrimaryWorkArea().TopLeft());
    placement.rcNormalPosition = stored;
  }
  placement.showCmd = showCmd;

  m_bPlacementRestored = m_owner.IsKindOf(RUNTIME_CLASS(CDovoDialog))
                             ? static_cast<CDovoDialog&>(m_owner).ApplyWindowPlacement(placement)
                             : ApplyWindowPlacement(placement);
  return TRUE;
}

BOOL CDovoDlgImpl::SavePlacement(LPCTSTR lpszProfileName) {
  CString key;
  WINDOWPLACEMENT placement;
  if (!KeptPlacement(*this, lpszProfileName, key, placement)) return FALSE;

  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.CreateKey(key)) return FALSE;
  m_bPlacementRestored = FALSE;
  CRect normal(placement.rcNormalPosition);
  normal.OffsetRect(PrimaryWorkArea().TopLeft());
  return WriteStoredRect(registry, normal) && registry.Write(kFlagsValue, static_cast<DWORD>(placement.flags)) &&
         registry.Write(kShowCmdValue, static_cast<DWORD>(placement.showCmd));
}

BOOL CDovoDlgImpl::ApplyWindowPlacement(const WINDOWPLACEMENT& placement) {
  if (m_bPlacementRestored) return TRUE;
  if (m_owner.GetSafeHwnd() == nullptr) return FALSE;
  if (placement.showCmd == SW_SHOWNORMAL) {
    const CRect normal(placement.rcNormalPosition);
    // Only a laid-out window can follow a stored size.
    const UINT sizing = m_pLayout != nullptr ? 0 : SWP_NOSIZE;
    m_owner.SetWindowPos(nullptr, normal.left, normal.top, normal.Width(), normal.Height(),
                         sizing | SWP_NOZORDER | SWP_NOOWNERZORDER);
  } else {
    m_owner.SetWindowPlacement(&placement);
  }
  return TRUE;
}

void CDovoDlgImpl::EnableLayout(BOOL enable, CRuntimeClass* layoutClass, BOOL sizeGripper) {
  delete m_pLayout;
  m_pLayout = nullptr;
  if (!enable) return;
  if (layoutClass == nullptr) layoutClass = RUNTIME_CLASS(CDovoStaticLayout);
  if (!layoutClass->IsDerivedFrom(RUNTIME_CLASS(CDovoControlsLayout))) return;
  m_pLayout = static_cast<CDovoControlsLayout*>(layoutClass->CreateObject());
  m_bShowSizeGripper = sizeGripper;
}

int CDovoDlgImpl::OnCreate() {
  if (dovoGlobalData.m_layoutRTL) m_owner.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  const BOOL child = (m_owner.GetStyle() & WS_CHILD) != 0;
  if (child) m_bShowSizeGripper = FALSE;
  if (m_pLayout == nullptr) return 0;
  if (!m_pLayout->Create(&m_owner)) {
    delete m_pLayout;
    m_pLayout = nullptr;
    return -1;
  }
  if (!child && IsAnyKindOf(m_owner, {RUNTIME_CLASS(CDovoDialog), RUNTIME_CLASS(CDovoPropertySheet)})) {
    const CSize size = MakeFrameResizable(m_owner, m_bVisualManagerNCArea);
    if (m_owner.IsKindOf(RUNTIME_CLASS(CDovoDialog))) m_LayoutMMI.ptMinTrackSize = CPoint(size.cx, size.cy);
  }
  if (!IsAnyKindOf(m_owner, {RUNTIME_CLASS(CDovoPropertySheet), RUNTIME_CLASS(CDovoPropertyPage)})) {
    CRect client;
    m_owner.GetClientRect(client);
    m_pLayout->SetMinSize(client.Size());
  }
  return 0;
}

void CDovoDlgImpl::AdjustControlsLayout() {
  if (m_pLayout == nullptr) return;
  BOOL changed = FALSE;
  if (!m_bShowSizeGripper) {
    if (!m_rectGripper.IsRectEmpty()) {
      m_rectGripper.SetRectEmpty();
      changed = TRUE;
    }
  } else {
    if (!m_rectGripper.IsRectEmpty()) m_owner.InvalidateRect(m_rectGripper);
    CRect client;
    m_owner.GetClientRect(client);
    m_rectGripper.SetRect(client.right - ::GetSystemMetrics(SM_CXVSCROLL),
                          client.bottom - ::GetSystemMetrics(SM_CYHSCROLL), client.right, client.bottom);
    if (!m_rectGripper.IsRectEmpty()) m_owner.InvalidateRect(m_rectGripper);
    changed = TRUE;
  }
  if (changed) m_owner.UpdateWindow();
  m_pLayout->AdjustLayout();
}

void CDovoDlgImpl::DrawSizeGripper(CDC* pDC) {
  if (m_rectGripper.IsRectEmpty()) return;
  if (dovoGlobalData.IsHighContrast()) pDC->SetBkMode(TRANSPARENT);
  CDovoVisualManager::GetInstance()->OnDrawDialogSizeGrip(pDC, &m_owner, m_rectGripper);
}

void CDovoDlgImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  // A frame the look draws has no WS_BORDER: the system's maximized size,
  // which pushes a sizing border off the screen, does not suit it.
  if ((m_owner.GetStyle() & WS_BORDER) == 0) {
    const CRect workArea = MaximizedArea(m_owner);
    lpMMI->ptMaxPosition = workArea.TopLeft();
    lpMMI->ptMaxSize = CPoint(workArea.Width(), workArea.Height());
  }
  const POINT minimum = m_LayoutMMI.ptMinTrackSize;
  if (m_pLayout != nullptr && minimum.x > 0 && minimum.y > 0) lpMMI->ptMinTrackSize = minimum;
}
