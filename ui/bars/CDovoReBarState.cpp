#include "ui/bars/CDovoReBarState.h"

#include <afxcmn.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ui/bars/CDovoReBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"

namespace {

constexpr wchar_t kBandsValue[] = L"RBI";
constexpr wchar_t kIdsValue[] = L"IDs";
constexpr wchar_t kLockedValue[] = L"Locked";

constexpr UINT kReadMask =
    RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_IDEALSIZE | RBBIM_HEADERSIZE;
// A stored band names no child, so applying it leaves each band its window;
// the mask also keeps a tampered record from passing pointers to the rebar.
constexpr UINT kStoredMask = kReadMask & ~RBBIM_CHILD;
// A fixed-size band's child gets back the room the rebar takes from it.
constexpr UINT kFixedSizeMinimumGrowth = 4;

CString RebarKey(LPCTSTR path, const CWnd& rebar) {
  CString key;
  key.Format(L"%sZAVRebar-%ld", path, static_cast<long>(::GetWindowLongW(rebar.GetSafeHwnd(), GWL_ID)));
  return key;
}

CDovoReBar* RebarOf(HWND window) { return dynamic_cast<CDovoReBar*>(CWnd::FromHandlePermanent(window)); }

int BandCount(CDovoReBar& rebar) { return static_cast<int>(rebar.SendMessage(RB_GETBANDCOUNT)); }

REBARBANDINFOW EmptyBand(UINT mask) {
  REBARBANDINFOW band{};
  band.cbSize = dovoGlobalData.GetRebarBandInfoSize();
  band.fMask = mask;
  return band;
}

// The path to save under, and whether every rebar's state was written.
struct RebarSave {
  LPCTSTR path;
  BOOL saved;
};

BOOL CALLBACK SaveRebarState(HWND window, LPARAM lParam) {
  CDovoReBar* rebar = RebarOf(window);
  if (rebar == nullptr) return TRUE;
  auto& save = *reinterpret_cast<RebarSave*>(lParam);
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  // One rebar whose state cannot be kept must not cost the others theirs.
  if (!registry.CreateKey(RebarKey(save.path, *rebar))) {
    save.saved = FALSE;
    return TRUE;
  }

  const UINT recordSize = dovoGlobalData.GetRebarBandInfoSize();
  std::vector<BYTE> records;
  std::vector<DWORD> ids;
  for (int index = 0; index < BandCount(*rebar); ++index) {
    REBARBANDINFOW band = EmptyBand(kReadMask);
    rebar->SendMessage(RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
    if ((band.fStyle & RBBS_FIXEDSIZE) != 0) band.cxMinChild += kFixedSizeMinimumGrowth;
    ids.push_back(band.hwndChild != nullptr ? static_cast<DWORD>(::GetDlgCtrlID(band.hwndChild)) : 0);
    band.hwndChild = nullptr;
    band.fMask = kStoredMask;
    const auto* bytes = reinterpret_cast<const BYTE*>(&band);
    records.insert(records.end(), bytes, bytes + recordSize);
  }
  if (ids.empty()) return TRUE;
  const BOOL written =
      registry.Write(kBandsValue, records.data(), static_cast<UINT>(records.size())) &&
      registry.Write(kIdsValue, reinterpret_cast<LPBYTE>(ids.data()), static_cast<UINT>(ids.size() * sizeof(DWORD))) &&
      registry.Write(kLockedValue, static_cast<DWORD>(rebar->m_bLocked));
  if (!written) save.saved = FALSE;
  return TRUE;
}

std::vector<BYTE> ReadBinary(CDovoRegistry& registry, LPCTSTR name, bool& found) {
  BYTE* data = nullptr;
  UINT bytes = 0;
  found = registry.Read(name, &data, &bytes) != FALSE;
  const std::unique_ptr<BYTE[]> owned(data);
  return data != nullptr ? std::vector<BYTE>(data, data + bytes) : std::vector<BYTE>();
}

// Brings the band whose child has `id` to `position`, searching from there
// on, and gives it the stored record; a child that is gone is passed over.
void RestoreBand(CDovoReBar& rebar, int position, UINT id, REBARBANDINFOW record) {
  for (int index = position; index < BandCount(rebar); ++index) {
    REBARBANDINFOW band = EmptyBand(RBBIM_CHILD);
    if (!rebar.SendMessage(RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&band))) continue;
    if (band.hwndChild == nullptr || static_cast<UINT>(::GetDlgCtrlID(band.hwndChild)) != id) continue;
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(CWnd::FromHandlePermanent(band.hwndChild));
    if (pane != nullptr && (record.fStyle & RBBS_HIDDEN) == 0) pane->SetRestoredVisible(TRUE);
    if (index != position) rebar.SendMessage(RB_MOVEBAND, index, position);
    rebar.SendMessage(RB_SETBANDINFOW, position, reinterpret_cast<LPARAM>(&record));
    return;
  }
}

BOOL CALLBACK LoadRebarState(HWND window, LPARAM lParam) {
  CDovoReBar* rebar = RebarOf(window);
  if (rebar == nullptr) return TRUE;
  const auto path = reinterpret_cast<LPCTSTR>(lParam);
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  // A rebar added since the state was saved has none; the others still do.
  if (!registry.Open(RebarKey(path, *rebar))) return TRUE;

  bool haveRecords = false;
  bool haveIds = false;
  const std::vector<BYTE> records = ReadBinary(registry, kBandsValue, haveRecords);
  const std::vector<BYTE> idBytes = ReadBinary(registry, kIdsValue, haveIds);
  if (!haveRecords || !haveIds || idBytes.size() % sizeof(DWORD) != 0) return TRUE;
  const size_t count = idBytes.size() / sizeof(DWORD);
  if (count == 0 || count != static_cast<size_t>(BandCount(*rebar))) return TRUE;
  // Records of another system's band size cannot be told apart safely.
  const UINT recordSize = dovoGlobalData.GetRebarBandInfoSize();
  if (records.size() != count * recordSize) return TRUE;

  for (size_t position = 0; position < count; ++position) {
    DWORD id = 0;
    memcpy(&id, idBytes.data() + position * sizeof(DWORD), sizeof(id));
    REBARBANDINFOW record{};
    memcpy(&record, records.data() + position * recordSize, recordSize);
    record.cbSize = recordSize;
    record.fMask &= kStoredMask;
    RestoreBand(*rebar, static_cast<int>(position), id, record);
  }
  DWORD locked = 0;
  if (registry.Read(kLockedValue, locked)) rebar->m_bLocked = locked != 0;
  return TRUE;
}

}  // namespace

BOOL SaveRebarStates(LPCTSTR path, CWnd* frame) {
  if (path == nullptr || frame == nullptr || frame->GetSafeHwnd() == nullptr) return FALSE;
  RebarSave save{path, TRUE};
  ::EnumChildWindows(frame->GetSafeHwnd(), SaveRebarState, reinterpret_cast<LPARAM>(&save));
  return save.saved;
}

void LoadRebarStates(LPCTSTR path, CWnd* frame) {
  if (path == nullptr || frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  ::EnumChildWindows(frame->GetSafeHwnd(), LoadRebarState, reinterpret_cast<LPARAM>(path));
}
