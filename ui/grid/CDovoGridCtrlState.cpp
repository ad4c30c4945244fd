/*
 * Saves the grid's column layout, sort order and column chooser settings in the registry and
 * restores them. GridStateKey gives SaveState and LoadState the same key, and both use the same
 * value names and encodings, so a change to one side needs the same change on the other. Loading
 * hands the column state to m_Columns first; only if that is accepted are the chooser settings
 * read and the rows rebuilt.
 */
#include <cstring>
#include <memory>

#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridStateValues.h"

namespace {

// These names are the stored format: altering a spelling makes states already saved under it
// unreachable.
const LPCTSTR kGridsSection = L"DOVOGrids";
const LPCTSTR kColumnsValue = L"Columns";
const LPCTSTR kWidthsValue = L"ColumnWidth";
const LPCTSTR kOrderValue = L"ColumnOrder";
const LPCTSTR kGroupsValue = L"Groupping";
const LPCTSTR kChooserRectValue = L"LastFieldChooserPos";
const LPCTSTR kChooserVisibleValue = L"IsFieldChooserVisible";
const LPCTSTR kChooserThemedValue = L"IsFieldChooserThemed";
const LPCTSTR kSortValue = L"SortColumns";

// Four LONGs of four bytes each: left, top, right, bottom.
const size_t kRectBytes = 16;

// The grid's key below the workspace's section, or empty when the
// application keeps no state.
CString GridStateKey(LPCTSTR profileName, int index) {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr) return CString();
  const CString section = workspace->GetRegSectionPath(kGridsSection);
  if (section.IsEmpty()) return CString();
  CString key;
  // No separator is put between the profile name and the grid name: profile "Main" with index 2
  // ends in "MainDOVOGrid-2". Different grids sharing a profile need different indexes.
  key.Format(L"%sDOVOGrid-%d", static_cast<LPCTSTR>(section + (profileName != nullptr ? profileName : L"")), index);
  return key;
}

BOOL WriteBytes(CDovoRegistry& registry, LPCTSTR name, gridstate::Bytes bytes) {
  return registry.Write(name, bytes.data(), static_cast<UINT>(bytes.size()));
}

// The whole value, or nothing when it is missing or cannot be read.
gridstate::Bytes ReadBytes(CDovoRegistry& registry, LPCTSTR name) {
  BYTE* data = nullptr;
  UINT size = 0;
  if (!registry.Read(name, &data, &size)) return {};
  // The buffer from Read belongs to the caller; the owner frees it even if building the copy
  // throws.
  std::unique_ptr<BYTE[]> owned(data);
  return gridstate::Bytes(data, data + size);
}

std::vector<int> ReadIntegers(CDovoRegistry& registry, LPCTSTR name) {
  const gridstate::Bytes bytes = ReadBytes(registry, name);
  std::vector<int> values;
  // Clearing after a failed decode keeps half-read numbers from reaching SetState.
  if (!gridstate::DecodeIntegers(bytes.data(), bytes.size(), values)) values.clear();
  return values;
}

}  // namespace

// Returns FALSE without writing if there is no key or it cannot be created. A later failure also
// gives FALSE, but the values written so far stay in the registry.
BOOL CDovoGridCtrl::SaveState(LPCTSTR profileName, int index) {
  const CString key = GridStateKey(profileName, index);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.CreateKey(key)) return FALSE;

  const GridColumnsState state = m_Columns.GetState();
  // LoadState rebuilds the rectangle from this same order of edges.
  const LONG rect[4] = {m_rectColumnChooser.left, m_rectColumnChooser.top, m_rectColumnChooser.right,
                        m_rectColumnChooser.bottom};
  gridstate::Bytes rectBytes(kRectBytes);
  std::memcpy(rectBytes.data(), rect, kRectBytes);
  // Every value is written, but a state missing one is no saved state.
  BOOL written = WriteBytes(registry, kColumnsValue, gridstate::EncodeIntegers(state.shown));
  written &= WriteBytes(registry, kWidthsValue, gridstate::EncodeIntegers(state.widths));
  written &= WriteBytes(registry, kOrderValue, gridstate::EncodeIntegers(state.order));
  written &= WriteBytes(registry, kGroupsValue, gridstate::EncodeIntegers(state.groups));
  written &= WriteBytes(registry, kChooserRectValue, rectBytes);
  written &= registry.Write(kChooserVisibleValue, static_cast<DWORD>(m_bColumnChooserVisible ? 1 : 0));
  written &= registry.Write(kChooserThemedValue, static_cast<DWORD>(m_bColumnChooserThemed ? 1 : 0));
  written &= WriteBytes(registry, kSortValue, gridstate::EncodePairs(state.sort));
  return written;
}

// The column lists stand or fall together in SetState, while each chooser value is optional: a
// missing one leaves the current setting. On FALSE the chooser settings and the row layout have
// not been touched.
BOOL CDovoGridCtrl::LoadState(LPCTSTR profileName, int index) {
  const CString key = GridStateKey(profileName, index);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(key)) return FALSE;

  GridColumnsState state;
  state.shown = ReadIntegers(registry, kColumnsValue);
  state.widths = ReadIntegers(registry, kWidthsValue);
  state.order = ReadIntegers(registry, kOrderValue);
  state.groups = ReadIntegers(registry, kGroupsValue);
  const gridstate::Bytes sortBytes = ReadBytes(registry, kSortValue);
  if (!gridstate::DecodePairs(sortBytes.data(), sortBytes.size(), state.sort)) state.sort.clear();
  // A state saved for another column set is no state for this one.
  if (!m_Columns.SetState(state)) return FALSE;

  const gridstate::Bytes rectBytes = ReadBytes(registry, kChooserRectValue);
  // A shorter value is ignored, since copying 16 bytes would read past its end; bytes beyond the
  // sixteenth are not used.
  if (rectBytes.size() >= kRectBytes) {
    LONG rect[4] = {};
    std::memcpy(rect, rectBytes.data(), kRectBytes);
    m_rectColumnChooser = CRect(rect[0], rect[1], rect[2], rect[3]);
  }
  DWORD flag = 0;
  if (registry.Read(kChooserVisibleValue, flag)) m_bColumnChooserVisible = flag != 0;
  flag = 0;
  if (registry.Read(kChooserThemedValue, flag)) m_bColumnChooserThemed = flag != 0;
  if (m_bColumnChooserThemed && m_pColumnChooser != nullptr) m_pColumnChooser->SetThemed(TRUE);

  m_Columns.OnColumnsChanged();
  UpdateColumnChooser();
  // Set before the rows are placed, so that they are rebuilt for the loaded sorting and grouping.
  m_bRebuildDisplayList = TRUE;
  ReposRows();
  AdjustLayout();
  return TRUE;
}
