/*
 * Wraps an ordinary window in a docking pane, keeps it as large as the pane's client area, and
 * saves the caption beside the pane's own state. SetWrappedWnd adopts the window but does not size
 * it; OnSize does that. SaveState and LoadState find the caption through the same WrapperKey, so
 * both need the same profile, index and id.
 */
#include "ui/docking/CDovoDockingCBWrapper.h"

#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"

IMPLEMENT_SERIAL(CDovoDockingCBWrapper, CDovoDockingControlBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CDovoDockingCBWrapper, CDovoDockingControlBar)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr wchar_t kSection[] = L"REDIvozazoZizs";
constexpr wchar_t kNameValue[] = L"BarName";

// Empty when the application keeps no state.
CString WrapperKey(LPCTSTR profileName, int index, UINT id, const CWnd& wrapper) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  if (index == -1) index = wrapper.GetDlgCtrlID();
  CString key;
  // An index of -1 has become the control ID by now. An id of -1 adds nothing; otherwise it
  // follows in hexadecimal, so index 12 with id 26 ends the key in "-121a".
  if (id == static_cast<UINT>(-1)) {
    key.Format(L"%sDOVODockingCBWrapper-%d", static_cast<LPCTSTR>(path), index);
  } else {
    key.Format(L"%sDOVODockingCBWrapper-%d%x", static_cast<LPCTSTR>(path), index, id);
  }
  return key;
}

}  // namespace

BOOL CDovoDockingCBWrapper::SetWrappedWnd(CWnd* pWnd) {
  // The window must not be null, as it is used here without a test.
  pWnd->SetParent(this);
  m_wrappedWnd = pWnd;
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(pWnd);
  if (bar == nullptr) {
    SetEnabledAlignment(m_defaultAlignment);
    return TRUE;
  }
  SetEnabledAlignment(bar->GetEnabledAlignment());
  SetRestoredVisible(bar->GetRestoredVisible());
  SetStateLoaded(bar->IsStateLoaded());
  if (auto* controlBar = dynamic_cast<CDovoControlBar*>(pWnd))
    m_rectSavedDockedRect = controlBar->m_rectSavedDockedRect;
  return TRUE;
}

void CDovoDockingCBWrapper::OnSize(UINT nType, int cx, int cy) {
  CDovoDockingControlBar::OnSize(nType, cx, cy);
  // GetSafeHwnd also answers null for a null pointer, so sizes that arrive before SetWrappedWnd
  // stop here.
  if (m_wrappedWnd->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  m_wrappedWnd->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDovoDockingCBWrapper::SaveState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = WrapperKey(profileName, id, subId, *this);
  BOOL nameSaved = FALSE;
  {
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, FALSE);
    CString caption;
    GetWindowText(caption);
    nameSaved = !key.IsEmpty() && registry.CreateKey(key) && registry.Write(kNameValue, caption);
  }
  // The pane's own values are saved even when the caption could not be, but
  // a save that lost the caption is no success.
  const BOOL paneSaved = CDovoDockingControlBar::SaveState(profileName, id, subId);
  return nameSaved && paneSaved;
}

BOOL CDovoDockingCBWrapper::LoadState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = WrapperKey(profileName, id, subId, *this);
  {
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, FALSE);
    // Without the key the load fails before the pane's own values are read. A missing or empty
    // caption is no failure: the present text stays.
    if (key.IsEmpty() || !registry.Open(key)) return FALSE;
    CString caption;
    if (registry.Read(kNameValue, caption) && !caption.IsEmpty()) SetWindowText(caption);
  }
  return CDovoDockingControlBar::LoadState(profileName, id, subId);
}
