#include <afxpriv.h>

#include "ui/bars/CDovoBaseControlBar.h"

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/foundation/DovoRegistryPath.h"

namespace {

constexpr int kUnboundedLength = 32767;
constexpr wchar_t kSection[] = L"DOVOBaseControlBars";
constexpr wchar_t kVisibleValue[] = L"IsVisible";

}  // namespace

BEGIN_MESSAGE_MAP(CDovoBaseControlBar, CDovoWnd)
ON_WM_SETTINGCHANGE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

void CDovoBaseControlBar::OnSettingChange(UINT flags, LPCTSTR section) {
  CDovoWnd::OnSettingChange(flags, section);
  dovoGlobalData.UpdateSysMetrics();
}

CDovoMiniFrameWnd* CDovoBaseControlBar::GetParentMiniFrame() const {
  for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
    if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(parent)) return frame;
  }
  return nullptr;
}

CSize CDovoBaseControlBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
  if (!stretch) return CSize(0, 0);
  return horizontal ? CSize(kUnboundedLength, 0) : CSize(0, kUnboundedLength);
}

void CDovoBaseControlBar::ShowControlBar(BOOL show, BOOL delay, BOOL activate) {
  (void)delay;
  (void)activate;
  const int command = show ? SW_SHOWNOACTIVATE : SW_HIDE;
  ShowWindow(command);
  CDovoMiniFrameWnd* frame = GetParentMiniFrame();
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  frame->ShowWindow(command);
  frame->PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
}

CString CDovoBaseControlBar::StateKey(LPCTSTR profileName, int id, UINT subId) const {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  if (id == -1) id = GetDlgCtrlID();
  CString key;
  if (subId == static_cast<UINT>(-1)) {
    key.Format(L"%sDOVOBaseControlBar-%d", static_cast<LPCTSTR>(path), id);
  } else {
    key.Format(L"%sDOVOBaseControlBar-%d%x", static_cast<LPCTSTR>(path), id, subId);
  }
  return key;
}

BOOL CDovoBaseControlBar::LoadState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = StateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(key)) return FALSE;
  DWORD visible = 0;
  if (registry.Read(kVisibleValue, visible)) m_restoredVisible = visible != 0;
  m_stateLoaded = TRUE;
  return TRUE;
}

BOOL CDovoBaseControlBar::SaveState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = StateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  return registry.CreateKey(key) && registry.Write(kVisibleValue, static_cast<DWORD>(IsVisible()));
}
