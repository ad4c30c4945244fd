/*
 * Reads screen, menu, taskbar and common control settings from Windows into members that the rest
 * of the library can use without asking again. UpdateSysMetrics refreshes the screen and menu
 * values together, while the hand cursor and the control version are fetched on first use and
 * kept. The version in turn decides the structure sizes that GetNonClientMetrics and
 * GetRebarBandInfoSize report.
 */
#include "ui/foundation/CDovoGlobalData.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstddef>

namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  CRect& area = *reinterpret_cast<CRect*>(data);
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
  const CRect work(info.rcWork);
  // A null rectangle means no monitor has been added yet. Taking the minimum with it would wrongly
  // pull in the point (0, 0). Work areas (0, 0, 1920, 1040) and (1920, 0, 3840, 1080) join to (0,
  // 0, 3840, 1080).
  if (area.IsRectNull()) {
    area = work;
  } else {
    area.left = std::min(area.left, work.left);
    area.top = std::min(area.top, work.top);
    area.right = std::max(area.right, work.right);
    area.bottom = std::max(area.bottom, work.bottom);
  }
  return TRUE;
}

BOOL SystemFlag(UINT action) {
  BOOL value = FALSE;
  ::SystemParametersInfoW(action, 0, &value, 0);
  return value;
}

}  // namespace

void CDovoGlobalData::UpdateSysMetrics() {
  m_updatingMetrics = TRUE;
  m_taskbarEdgesRead = FALSE;
  m_smallIconSize = CSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));

  // The origin can be negative, when a monitor stands left of or above the primary one.
  m_virtualScreen = CRect(CPoint(::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN)),
                          CSize(::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN)));
  // AddWorkArea extends what it finds, so the result of the last update must go first.
  m_workArea.SetRectEmpty();
  if (!::EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&m_workArea))) {
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &m_workArea, 0);
  }
  m_iconApplication = ::LoadIconW(nullptr, IDI_APPLICATION);

  m_menuAnimation = m_menuFade = FALSE;
  if (!m_remoteSession && m_isWin2000Plus) {
    m_menuAnimation = SystemFlag(SPI_GETMENUANIMATION);
    // Fading is a kind of menu animation, so it is asked for only when animation is on.
    if (m_menuAnimation) m_menuFade = SystemFlag(SPI_GETMENUFADE);
  }
  m_keyboardCuesAlways = m_isWin9x || SystemFlag(SPI_GETKEYBOARDCUES);
  m_showKeyboardCues = m_keyboardCuesAlways;
  m_updatingMetrics = FALSE;
}

void CDovoGlobalData::UpdateTaskbarAutoHideEdges() {
  m_taskbarAutoHideEdges = 0;
  if (m_isWin9x || m_isNT4) return;
  // The bits are not the ABE_ values, hence the table. Auto-hide bars at the bottom and left give
  // 8 | 1 = 9.
  const struct {
    UINT edge;
    DWORD bit;
  } edges[] = {{ABE_BOTTOM, 8}, {ABE_TOP, 4}, {ABE_LEFT, 1}, {ABE_RIGHT, 2}};
  for (const auto& entry : edges) {
    APPBARDATA data = {};
    data.cbSize = sizeof(data);
    data.uEdge = entry.edge;
    if (::SHAppBarMessage(ABM_GETAUTOHIDEBAR, &data) != 0) m_taskbarAutoHideEdges |= entry.bit;
  }
}

HCURSOR CDovoGlobalData::GetHandCursor() {
  if (m_cursorHand == nullptr) m_cursorHand = ::LoadCursorW(nullptr, IDC_HAND);
  return m_cursorHand;
}

DWORD CDovoGlobalData::GetComCtlVersion() {
  // 0xFFFFFFFF means not read yet. The major version goes in the high word, so 5.82 is 0x50052 and
  // 6.10 is 0x6000A; 4.0 stands in when the library gives no answer.
  if (m_comCtlVersion != 0xFFFFFFFF) return m_comCtlVersion;
  DLLGETVERSIONPROC getVersion = nullptr;
  const HMODULE comCtl = ::GetModuleHandleW(L"COMCTL32");
  if (comCtl != nullptr) {
    getVersion =
        reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void (*)()>(::GetProcAddress(comCtl, "DllGetVersion")));
  }
  DLLVERSIONINFO info = {};
  info.cbSize = sizeof(info);
  if (getVersion != nullptr && SUCCEEDED(getVersion(&info))) {
    m_comCtlVersion = (info.dwMajorVersion << 16) | (info.dwMinorVersion & 0xFFFF);
  } else {
    m_comCtlVersion = 0x40000;
  }
  return m_comCtlVersion;
}

UINT CDovoGlobalData::NonClientMetricsSize(DWORD comCtlVersion) {
  // Before 6.1 the structure ends before its padded border width.
  return comCtlVersion >= 0x60001 ? sizeof(NONCLIENTMETRICS) : offsetof(NONCLIENTMETRICS, iPaddedBorderWidth);
}

BOOL CDovoGlobalData::GetNonClientMetrics(NONCLIENTMETRICS& info) {
  // Fields beyond the shorter size are not filled by Windows and so stay zero.
  ZeroMemory(&info, sizeof(info));
  info.cbSize = NonClientMetricsSize(GetComCtlVersion());
  return ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);
}

UINT CDovoGlobalData::GetRebarBandInfoSize() {
  // Before 6.1 the structure ends before its chevron fields.
  return GetComCtlVersion() >= 0x60001 ? sizeof(REBARBANDINFO) : REBARBANDINFO_V6_SIZE;
}
