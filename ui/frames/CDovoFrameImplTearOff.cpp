#include <afxpriv.h>

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

constexpr DWORD kTornOffBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE;
constexpr DWORD kFloatingBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr wchar_t kTearOffKey[] = L"ControlBars-TearOff";
constexpr wchar_t kIdValue[] = L"ID";
constexpr wchar_t kNameValue[] = L"Name";
constexpr wchar_t kStateValue[] = L"State";

// Empty without a workspace that keeps state.
CString TearOffPath() {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr) return CString();
  const CString section = workspace->GetRegSectionPath();
  return section.IsEmpty() ? section : section + kTearOffKey;
}

CString BarKey(const CString& path, int index) {
  CString key;
  key.Format(L"%s-%d", static_cast<LPCTSTR>(path), index);
  return key;
}

// One stored bar's values. The bar object comes back only as the class the
// frame makes its toolbars of: anything else stored there is refused, a kind
// derived from it too, since such a bar is no torn-off menu.
struct StoredBar {
  UINT id = 0;
  CString name;
  std::unique_ptr<CDovoToolBar> bar;
};

std::unique_ptr<CDovoToolBar> ReadBarObject(CDovoRegistry& registry, CRuntimeClass* barClass) {
  BYTE* raw = nullptr;
  UINT length = 0;
  if (barClass == nullptr || !barClass->IsDerivedFrom(RUNTIME_CLASS(CDovoToolBar))) return nullptr;
  if (!registry.Read(kStateValue, &raw, &length)) return nullptr;
  const std::unique_ptr<BYTE[]> bytes(raw);
  if (bytes == nullptr) return nullptr;
  try {
    CMemFile file(bytes.get(), length);
    CArchive archive(&file, CArchive::load);
    UINT schema = 0;
    DWORD objectTag = 0;
    // Checked before a bar is made: making one of another kind is not harmless.
    if (archive.ReadClass(barClass, &schema, &objectTag) != barClass) return nullptr;
    std::unique_ptr<CDovoToolBar> bar(static_cast<CDovoToolBar*>(barClass->CreateObject()));
    if (bar == nullptr) return nullptr;
    archive.MapObject(bar.get());
    archive.SetObjectSchema(schema);
    bar->Serialize(archive);
    return bar;
  } catch (CException* error) {
    error->Delete();
    return nullptr;
  }
}

// FALSE when the key is missing or a value of it cannot be read.
BOOL ReadStoredBar(const CString& key, CRuntimeClass* barClass, StoredBar& stored) {
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  int id = 0;
  if (!registry.Open(key) || !registry.Read(kIdValue, id) || !registry.Read(kNameValue, stored.name)) return FALSE;
  stored.id = static_cast<UINT>(id);
  stored.bar = ReadBarObject(registry, barClass);
  return stored.bar != nullptr;
}

BOOL KeyExists(const CString& key) {
  CDovoRegistryHolder holder;
  return holder.Create(FALSE, TRUE).Open(key);
}

}  // namespace

void CDovoFrameImpl::UnregisterTornOffBar(CDovoControlBar* bar) {
  POSITION position = m_listTearOffToolbars.Find(bar);
  if (position != nullptr) m_listTearOffToolbars.RemoveAt(position);
}

void CDovoFrameImpl::RestoreTornOffBars() {
  while (!m_listTearOffToolbars.IsEmpty()) {
    DestroyBar(m_listTearOffToolbars.RemoveHead());
  }
  const CString path = TearOffPath();
  if (path.IsEmpty() || m_pFrame == nullptr) return;
  for (int index = 0; KeyExists(BarKey(path, index)); ++index) {
    StoredBar stored;
    // A bar whose values are damaged is left out; the others still come back.
    if (!ReadStoredBar(BarKey(path, index), m_pCustomUserToolBarRTC, stored)) continue;
    CDovoToolBar* bar = stored.bar.get();
    if (!bar->Create(m_pFrame, kTornOffBarStyle, stored.id)) return;
    stored.bar.release();
    bar->SetWindowText(stored.name);
    bar->SetBarStyle(bar->GetBarStyle() | kFloatingBarStyle);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    m_listTearOffToolbars.AddTail(bar);
    bar->LoadState(path, index);
    if (m_pDockManager != nullptr) m_pDockManager->DockControlBar(bar);
  }
}

BOOL CDovoFrameImpl::StoreTornOffBars(BOOL thisFrameOnly) {
  const CString path = TearOffPath();
  if (path.IsEmpty()) return FALSE;
  for (int index = 0;; ++index) {
    CDovoRegistryHolder holder;
    if (!holder.Create(FALSE, FALSE).DeleteKey(BarKey(path, index))) break;
  }
  // Stored bars are numbered without gaps: loading stops at the first
  // number missing, so a hidden bar takes none.
  int index = 0;
  BOOL saved = TRUE;
  for (POSITION position = m_listTearOffToolbars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoToolBar*>(m_listTearOffToolbars.GetNext(position));
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr || (bar->GetStyle() & WS_VISIBLE) == 0) continue;
    if (thisFrameOnly && bar->GetTopLevelFrame() != m_pFrame) continue;
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, FALSE);
    if (!registry.CreateKey(BarKey(path, index))) return FALSE;
    CString name;
    bar->GetWindowText(name);
    const BOOL written = registry.Write(kIdValue, bar->GetDlgCtrlID()) &&
                         registry.Write(kNameValue, static_cast<LPCTSTR>(name)) &&
                         registry.Write(kStateValue, static_cast<CObject*>(bar)) && bar->SaveState(path, index);
    if (!written) saved = FALSE;
    ++index;
  }
  return saved;
}
