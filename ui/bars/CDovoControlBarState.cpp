/*
 * Saves a control bar's identity, last floating and docked places, width and pin state under a
 * registry key, and reads them back. SaveState and LoadState build the same key with
 * ControlBarKey, so a load finds a save only when profile, index and id match. Saving first
 * refreshes the remembered places from the live window, then writes them. Loading only fills
 * fields and leaves those without a usable value as they were. Both hand over to the base class at
 * the end.
 */
#include <cstring>
#include <memory>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"

namespace {

constexpr wchar_t kSection[] = L"REDIvozazoZizs";
constexpr wchar_t kIdValue[] = L"ID";
constexpr wchar_t kFloatRectValue[] = L"RectRecentFloat";
constexpr wchar_t kDockedRectValue[] = L"RectRecentDocked";
constexpr wchar_t kAlignmentValue[] = L"RecentFrameAlignment";
constexpr wchar_t kRowIndexValue[] = L"RecentRowIndex";
constexpr wchar_t kFloatingValue[] = L"IsFloating";
constexpr wchar_t kWidthValue[] = L"MRUWidth";
constexpr wchar_t kPinValue[] = L"PinState";

// Left, top, right and bottom as 32-bit little-endian integers.
constexpr UINT kRectBytes = 4 * sizeof(LONG);

// An index of -1 stands for the bar's own control ID, and an id of -1 leaves the suffix off. The
// index is written in decimal and the id in hexadecimal right behind it: index 5 with id 255 ends
// in "-5ff", index 5 alone in "-5". An empty path comes back as an empty key, which both callers
// take as failure.
CString ControlBarKey(LPCTSTR profileName, int index, UINT id, const CWnd& bar) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  if (index == -1) index = bar.GetDlgCtrlID();
  CString key;
  if (id == static_cast<UINT>(-1)) {
    key.Format(L"%sDOVOControlBar-%d", static_cast<LPCTSTR>(path), index);
  } else {
    key.Format(L"%sDOVOControlBar-%d%x", static_cast<LPCTSTR>(path), index, id);
  }
  return key;
}

// The sides go through a plain array, so the stored value is 16 bytes in a fixed order, the length
// ReadRect insists on. The cast only drops const for Write's parameter.
BOOL WriteRect(CDovoRegistry& registry, LPCTSTR name, const CRect& rect) {
  const LONG sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
  return registry.Write(name, reinterpret_cast<LPBYTE>(const_cast<LONG*>(sides)), kRectBytes);
}

// A value of any other length is not a rectangle, and half of one would
// leave the field a shape nobody saved: the field then keeps its value.
void ReadRect(CDovoRegistry& registry, LPCTSTR name, CRect& rect) {
  BYTE* data = nullptr;
  UINT bytes = 0;
  registry.Read(name, &data, &bytes);
  // Takes over the buffer at once, so the early return below frees it too; a null pointer is fine
  // here.
  const std::unique_ptr<BYTE[]> owned(data);
  if (data == nullptr || bytes != kRectBytes) return;
  LONG sides[4];
  memcpy(sides, data, kRectBytes);
  rect.SetRect(sides[0], sides[1], sides[2], sides[3]);
}

// Casting to DWORD and back keeps negative numbers: -1 is stored as 4294967295 and returns as -1.
// When the read fails, the field is not touched.
template <typename Field>
void ReadNumber(CDovoRegistry& registry, LPCTSTR name, Field& field) {
  DWORD value = static_cast<DWORD>(field);
  if (registry.Read(name, value)) field = static_cast<Field>(value);
}

// The index of the bar's row among the rows of its dock bar; 0 outside one.
int RowIndexOf(const CDovoDockBar& dockBar, const CDovoBaseControlBar& bar) {
  // A bar in no row gives null, which matches no list entry, so the loop runs out and the answer
  // is 0, the same as for the first row. A bar in the third row gives 2.
  const CDovoDockBarRow* row = dockBar.FindRowByBar(&bar);
  int index = 0;
  for (POSITION position = dockBar.m_lstRows.GetHeadPosition(); position != nullptr; ++index) {
    if (dockBar.m_lstRows.GetNext(position) == row) return index;
  }
  return 0;
}

}  // namespace

BOOL CDovoControlBar::SaveState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = ControlBarKey(profileName, id, subId, *this);
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  // With an empty key CreateKey is not called and nothing is written here, but the base class
  // still gets its turn below.
  BOOL written = !key.IsEmpty() && registry.CreateKey(key);
  if (written) {
    // Only the place that fits the present state is refreshed. A floating bar keeps its last
    // docked rectangle, alignment and row, and a docked bar its last floating rectangle, so both
    // are written each time.
    if (IsFloating()) {
      if (CDovoMiniFrameWnd* frame = GetParentMiniFrame())
        frame->GetWindowRect(m_recentDockInfo.m_rectRecentFloatingRect);
    } else {
      StoreRecentDockedRect();
      if (CDovoDockBar* dockBar = GetParentDockBar()) {
        m_recentDockInfo.m_dwRecentAlignmentToFrame = dockBar->GetCurrentAlignment();
        m_recentDockInfo.m_nRecentRowIndex = RowIndexOf(*dockBar, *this);
      }
    }
    // Every value is tried; one that could not be written fails the save.
    const BOOL values[] = {
        registry.Write(kIdValue, static_cast<DWORD>(m_nID)),
        WriteRect(registry, kFloatRectValue, m_recentDockInfo.m_rectRecentFloatingRect),
        WriteRect(registry, kDockedRectValue, m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect),
        registry.Write(kAlignmentValue, m_recentDockInfo.m_dwRecentAlignmentToFrame),
        registry.Write(kRowIndexValue, static_cast<DWORD>(m_recentDockInfo.m_nRecentRowIndex)),
        registry.Write(kFloatingValue, static_cast<DWORD>(IsFloating() ? 1 : 0)),
        registry.Write(kWidthValue, static_cast<DWORD>(m_nMRUWidth)),
        registry.Write(kPinValue, static_cast<DWORD>(m_nPinState)),
    };
    for (const BOOL value : values) written = written && value;
  }
  // The base state is saved even after a failure here.
  const BOOL baseSaved = CDovoBaseControlBar::SaveState(profileName, id, subId);
  return written && baseSaved;
}

BOOL CDovoControlBar::LoadState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = ControlBarKey(profileName, id, subId, *this);
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  // Without a key this returns before any field changes and before the base class loads.
  if (key.IsEmpty() || !registry.Open(key)) return FALSE;
  ReadNumber(registry, kIdValue, m_nID);
  ReadRect(registry, kFloatRectValue, m_recentDockInfo.m_rectRecentFloatingRect);
  ReadRect(registry, kDockedRectValue, m_rectSavedDockedRect);
  // Both fields get the same rectangle. If the value was missing, this copies what the saved field
  // already held.
  m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect = m_rectSavedDockedRect;
  ReadNumber(registry, kAlignmentValue, m_recentDockInfo.m_dwRecentAlignmentToFrame);
  ReadNumber(registry, kRowIndexValue, m_recentDockInfo.m_nRecentRowIndex);
  // Recorded as the recent state only; nothing in this method floats or docks the window.
  ReadNumber(registry, kFloatingValue, m_bRecentFloatingState);
  ReadNumber(registry, kWidthValue, m_nMRUWidth);
  ReadNumber(registry, kPinValue, m_nPinState);
  // A missing value does not fail the load; once the key is open, the result is the base class's
  // alone.
  return CDovoBaseControlBar::LoadState(profileName, id, subId);
}
