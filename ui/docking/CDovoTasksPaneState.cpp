/*
 * Saves and restores the pane's metrics, active page, page names and caption, as an archive record
 * kept in the registry. Serialize writes the fields directly, but loading goes through
 * LoadOwnRecord, which reads everything into an OwnRecord before the pane takes any of it.
 * SaveState and LoadState wrap that record as bytes under the key from GetStateKey, then let the
 * docking bar handle its own state. Fields must be read in the order they are written, and the
 * stored data version decides which of them are there.
 */
#include <memory>
#include <vector>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoArchiveSnapshot.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

constexpr wchar_t kSection[] = L"DOVOTasksPanes";
constexpr wchar_t kSettingsValue[] = L"Settings";
constexpr UINT kArchiveBuffer = 4096;
constexpr UINT kMemoryGrowth = 1024;

// State written by the version whose records differ from this one's.
constexpr int kOtherFormatVersion = 0x70000;
constexpr int kFirstMetricsVersion = 0x60210;
constexpr int kFirstCaptionVersion = 0x60500;
// The layout metrics are window lengths, or -1 for the look's own.
constexpr int kMaxMetric = 0x7FFF;

int StoredDataVersion() {
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  // Without a workspace the version is -1, which is below both limits, so loading takes only the
  // docking part.
  return workspace != nullptr ? workspace->GetDataVersion() : -1;
}

// Version 0x60210 has metrics but no caption, 0x60500 has both, and 0x70000 has neither although
// it is higher.
BOOL StoresMetrics(int version) { return version >= kFirstMetricsVersion && version != kOtherFormatVersion; }
BOOL StoresCaption(int version) { return version >= kFirstCaptionVersion && version != kOtherFormatVersion; }

// The pane's part of a record, read whole before any of it is taken.
struct OwnRecord {
  // In the order in which Serialize writes them, which the table in LoadOwnRecord repeats.
  int metrics[9] = {};
  int activePage = 0;
  std::vector<CString> names;
  BOOL hasMetrics = FALSE;
  CString caption;
  BOOL hasCaption = FALSE;
};

}  // namespace

void CDovoTasksPane::Serialize(CArchive& ar) {
  if (!ar.IsStoring()) {
    CFile* file = ar.GetFile();
    // The length limits the number of names. Without a file it is 0, and a record with any names
    // is then refused.
    LoadOwnRecord(ar, file != nullptr ? file->GetLength() : 0);
    return;
  }
  CDovoDockingControlBar::Serialize(ar);
  ar << m_nVertMargin << m_nHorzMargin << m_nGroupVertOffset << m_nGroupCaptionHeight << m_nGroupCaptionHorzOffset
     << m_nGroupCaptionVertOffset << m_nTasksHorzOffset << m_nTasksIconHorzOffset << m_nTasksIconVertOffset;
  ar << GetActivePage();
  ar.WriteCount(static_cast<DWORD_PTR>(m_pages.size()));
  for (const auto& page : m_pages) ar << page->m_strName;
  ar << m_caption;
}

void CDovoTasksPane::LoadOwnRecord(CArchive& ar, ULONGLONG recordSize) {
  // The docking pane's record goes first; should the pane's own part prove
  // short, the docking part, the alignment and the visibility to restore are
  // put back as they were.
  const DWORD barStyle = m_dwBarStyle;
  const BOOL restoredVisible = GetRestoredVisible();
  // Taken before anything is read, as it must hold the state from before the load.
  DovoArchiveSnapshot dockingPart([this](CArchive& part) { CDovoDockingControlBar::Serialize(part); });
  const auto putBack = [&]() {
    dockingPart.Restore();
    m_dwBarStyle = barStyle;
    SetRestoredVisible(restoredVisible);
  };
  try {
    CDovoDockingControlBar::Serialize(ar);
  } catch (CException*) {
    putBack();
    // A failure in the docking part goes on to the caller, while one in the pane's own part ends
    // here quietly. Either way the earlier state is put back first.
    throw;
  }
  const int version = StoredDataVersion();
  OwnRecord record;
  try {
    if (StoresMetrics(version)) {
      for (int& metric : record.metrics) {
        ar >> metric;
        // Caught below like a short record, so a single bad metric rejects the whole own part.
        if (metric < -1 || metric > kMaxMetric) AfxThrowArchiveException(CArchiveException::badIndex);
      }
      ar >> record.activePage;
      const DWORD_PTR count = ar.ReadCount();
      // Each name takes at least its length byte.
      if (count > recordSize) AfxThrowArchiveException(CArchiveException::badIndex);
      for (DWORD_PTR i = 0; i < count; ++i) {
        CString name;
        ar >> name;
        record.names.push_back(name);
      }
      record.hasMetrics = TRUE;
    }
    if (StoresCaption(version)) {
      ar >> record.caption;
      record.hasCaption = TRUE;
    }
  } catch (CException* failure) {
    failure->Delete();
    putBack();
    return;
  }

  if (record.hasMetrics) {
    int* const fields[9] = {&m_nVertMargin,
                            &m_nHorzMargin,
                            &m_nGroupVertOffset,
                            &m_nGroupCaptionHeight,
                            &m_nGroupCaptionHorzOffset,
                            &m_nGroupCaptionVertOffset,
                            &m_nTasksHorzOffset,
                            &m_nTasksIconHorzOffset,
                            &m_nTasksIconVertOffset};
    for (int i = 0; i < 9; ++i) *fields[i] = record.metrics[i];
    // Names are taken all together or not at all: three stored names for four pages leave the
    // present names as they are.
    if (record.names.size() == m_pages.size()) {
      for (size_t i = 0; i < m_pages.size(); ++i) m_pages[i]->m_strName = record.names[i];
      RebuildPagesMenu();
    }
    // A page that doesn't exist here becomes 0, since SetActivePage throws on an unknown page.
    const int page = record.activePage >= 0 && record.activePage < GetPageCount() ? record.activePage : 0;
    SetActivePage(page);
    // SetActivePage returns early if the page is already active, so the scroll position and the
    // layout for the new metrics are dealt with here.
    m_scroll.m_pos = 0;
    AdjustLayout();
  }
  if (record.hasCaption) {
    m_caption = record.caption;
    UpdateCaption();
  }
}

// An empty result means there is no key, and both callers test for it. An id of -1 stands for the
// pane's own control id. The sub-id follows in hexadecimal with no separator: id 12 with sub-id 31
// ends in "DOVOTasksPane-121f".
CString CDovoTasksPane::GetStateKey(LPCTSTR profileName, int id, UINT subId) const {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  if (id == -1) id = GetDlgCtrlID();
  CString key;
  if (subId == static_cast<UINT>(-1)) {
    key.Format(L"%sDOVOTasksPane-%d", static_cast<LPCTSTR>(path), id);
  } else {
    key.Format(L"%sDOVOTasksPane-%d%x", static_cast<LPCTSTR>(path), id, subId);
  }
  return key;
}

BOOL CDovoTasksPane::SaveState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = GetStateKey(profileName, id, subId);
  BOOL written = FALSE;
  if (!key.IsEmpty()) {
    try {
      CMemFile file(kMemoryGrowth);
      {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        Serialize(ar);
        // Closing flushes the archive's buffer into the file; the length read below would
        // otherwise miss the last bytes.
        ar.Close();
      }
      const UINT length = static_cast<UINT>(file.GetLength());
      // Detach hands over the memory, which CMemFile allocates with the C run-time functions, so
      // it is released with free.
      const std::unique_ptr<BYTE, void (*)(void*)> bytes(file.Detach(), &free);
      CDovoRegistryHolder holder;
      CDovoRegistry& registry = holder.Create(FALSE, FALSE);
      written = bytes != nullptr && registry.CreateKey(key) && registry.Write(kSettingsValue, bytes.get(), length);
    } catch (CMemoryException* failure) {
      failure->Delete();
    }
  }
  // The docking state is saved even if the pane's own record could not be written, but the result
  // is TRUE only if both were.
  const BOOL docked = CDovoDockingControlBar::SaveState(profileName, id, subId);
  return written && docked;
}

BOOL CDovoTasksPane::LoadState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = GetStateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  // Without a stored record the method stops here, and the docking state isn't loaded either.
  if (!registry.Open(key)) return FALSE;
  BYTE* data = nullptr;
  UINT bytes = 0;
  if (!registry.Read(kSettingsValue, &data, &bytes)) return FALSE;
  // Takes over the buffer before anything can throw, and outlives the file below, which reads
  // straight from it.
  const std::unique_ptr<BYTE[]> owned(data);
  if (data != nullptr) {
    try {
      CMemFile file(data, bytes);
      CArchive ar(&file, CArchive::load, kArchiveBuffer);
      Serialize(ar);
    } catch (CException* failure) {
      // A record that can't be read is dropped, and the docking bar's state is still loaded; its
      // result alone is returned.
      failure->Delete();
    }
  }
  return CDovoDockingControlBar::LoadState(profileName, id, subId);
}
