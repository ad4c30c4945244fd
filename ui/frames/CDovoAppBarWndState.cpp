#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/frames/CDovoAppBarWnd.h"

namespace {

constexpr wchar_t kSection[] = L"DOVOAppBars";

CString StateKey(LPCTSTR profileName, int index) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  CString key;
  key.Format(L"%sDOVOAppBar-%d", static_cast<LPCTSTR>(path), index);
  return key;
}

CString DimsName(int side) {
  CString name;
  name.Format(L"DimsDock%d", side);
  return name;
}

}  // namespace

BOOL CDovoAppBarWnd::LoadState(LPCTSTR profileName, int index) {
  const CString key = StateKey(profileName, index);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(key)) return FALSE;
  registry.Read(L"IsAutoHide", m_bAutoHide);
  registry.Read(L"IsAlwaysOnTop", m_bAlwaysOnTop);
  registry.Read(L"Side", m_uSide);
  registry.Read(L"RectFloat", m_rectFloat);
  for (int side = ABE_LEFT; side <= ABE_BOTTOM; side++) registry.Read(DimsName(side), m_dimsDocked[side]);
  if (GetSafeHwnd() != nullptr) {
    if (m_uSide == kFloating) {
      Float();
    } else {
      SetSide(m_uSide);
    }
  }
  return TRUE;
}

BOOL CDovoAppBarWnd::SaveState(LPCTSTR profileName, int index) {
  const CString key = StateKey(profileName, index);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.CreateKey(key)) return FALSE;
  BOOL written = registry.Write(L"IsAutoHide", m_bAutoHide) && registry.Write(L"IsAlwaysOnTop", m_bAlwaysOnTop) &&
                 registry.Write(L"Side", m_uSide) && registry.Write(L"RectFloat", m_rectFloat);
  for (int side = ABE_LEFT; side <= ABE_BOTTOM && written; side++) {
    written = registry.Write(DimsName(side), m_dimsDocked[side]);
  }
  return written;
}
