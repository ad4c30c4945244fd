/*
 * Saves and loads an outlook bar's state together with the pages the user added. SaveState stores
 * the base bar's state, then each page's own, and last one binary record listing the pages.
 * LoadState goes the same way back: ReadSavedPages parses the record into plain values, panes are
 * made from them, and only then do they join m_lstCustomPages and the page window. Both find the
 * record under the key from CustomPagesKey, so they must be called with the same profile name and
 * IDs.
 */
#include <memory>
#include <set>
#include <vector>

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/DovoArchiveCount.h"
#include "ui/frames/DovoArchiveRegistry.h"

namespace {

constexpr wchar_t kSection[] = L"DOVOOutlookBars";
constexpr wchar_t kPagesValue[] = L"DOVOOutlookCustomPages";
// A control ID and an empty name's length byte.
constexpr UINT kMinSavedPageBytes = 4 + 1;
constexpr DWORD kCustomPageStyle =
    WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;

struct SavedPage {
  UINT id;
  CString name;
};

struct SavedPages {
  std::vector<SavedPage> pages;
  int visiblePageButtons = -1;
  BOOL hasButtonCount = FALSE;
};

// State written between these versions has no count of page buttons.
BOOL StoresPageButtonCount() {
  // Without a workspace the version is unknown, and the record is read as having no count.
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr) return FALSE;
  const int version = workspace->GetDataVersion();
  // For example 0x60710 and 0x70001 pass, while 0x70000 and negative versions do not.
  return version >= 0x60710 && version != 0x70000;
}

// The whole record or nothing: FALSE for one cut short or not of this form.
BOOL ReadSavedPages(BYTE* data, UINT bytes, SavedPages& saved) {
  try {
    CMemFile file(data, bytes);
    CArchive ar(&file, CArchive::load);
    // Each page takes at least 5 bytes, so 50 bytes left could hold no more than 10 pages.
    const int count = ReadBoundedCount(ar, kMinSavedPageBytes);
    // A page id names one pane: a second page under it would be another pane with the same id.
    std::set<DWORD> ids;
    for (int page = 0; page < count; page++) {
      DWORD id = 0;
      CString name;
      ar >> id >> name;
      // Pages read so far stay in saved, so the caller must not use it after FALSE.
      if (!ids.insert(id).second) return FALSE;
      saved.pages.push_back({static_cast<UINT>(id), name});
    }
    if (StoresPageButtonCount()) {
      ar >> saved.visiblePageButtons;
      // -1 shows every page's button; below it the layout would count backwards.
      if (saved.visiblePageButtons < -1) return FALSE;
      saved.hasButtonCount = TRUE;
    }
    return TRUE;
  } catch (CArchiveException* error) {
    error->Delete();
  } catch (CMemoryException* error) {
    error->Delete();
  }
  return FALSE;
}

}  // namespace

// CObList does not delete what it points to, so the pages are freed here.
CDovoOutlookBar::~CDovoOutlookBar() {
  while (!m_lstCustomPages.IsEmpty()) delete m_lstCustomPages.RemoveHead();
}

// An empty result means there is no registry path, and both callers then give up. An ID of -1
// stands for the bar's own control ID: for a bar with ID 5 and no sub-ID the key ends in
// DOVOOutlookBar-5.
CString CDovoOutlookBar::CustomPagesKey(LPCTSTR profileName, int id, UINT subId) const {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  if (id == -1) id = GetDlgCtrlID();
  CString key;
  if (subId == static_cast<UINT>(-1)) {
    key.Format(L"%sDOVOOutlookBar-%d", static_cast<LPCTSTR>(path), id);
  } else {
    key.Format(L"%ssDOVOOutlookBar-%d%x", static_cast<LPCTSTR>(path), id, subId);
  }
  return key;
}

BOOL CDovoOutlookBar::SaveState(LPCTSTR profileName, int id, UINT subId) {
  BOOL saved = CDovoBaseTabbedBar::SaveState(profileName, id, subId);
  for (POSITION position = m_lstCustomPages.GetHeadPosition(); position != nullptr;) {
    auto* page = static_cast<CDovoOutlookBarPane*>(m_lstCustomPages.GetNext(position));
    const int pageId = page->GetDlgCtrlID();
    // The call comes before the && so that a page is still saved after an earlier one has failed.
    saved = page->SaveState(profileName, pageId, static_cast<UINT>(pageId)) && saved;
  }
  const CString key = CustomPagesKey(profileName, id, subId);
  if (!saved || key.IsEmpty()) return FALSE;

  CDovoOutlookWnd* pages = GetUnderlyingWindow();
  // The layout must match ReadSavedPages: a DWORD count, then a DWORD ID and a name for each page,
  // then the number of visible page buttons as an int.
  return SaveArchiveToRegistry(key, kPagesValue, [&](CArchive& ar) {
    ar << static_cast<DWORD>(m_lstCustomPages.GetCount());
    for (POSITION position = m_lstCustomPages.GetHeadPosition(); position != nullptr;) {
      auto* page = static_cast<CWnd*>(m_lstCustomPages.GetNext(position));
      // A wrapped page's name is its wrapper's text.
      CWnd* named = pages != nullptr && pages->GetTabFromHwnd(page->GetSafeHwnd()) >= 0 &&
                            pages->GetTabWnd(pages->GetTabFromHwnd(page->GetSafeHwnd())) != page
                        ? page->GetParent()
                        : page;
      CString name;
      named->GetWindowText(name);
      ar << static_cast<DWORD>(page->GetDlgCtrlID()) << name;
    }
    ar << (pages != nullptr ? pages->m_nVisiblePageButtons : -1);
  });
}

BOOL CDovoOutlookBar::LoadState(LPCTSTR profileName, int id, UINT subId) {
  // The base state is restored first and stays in force even when the pages below cannot be
  // loaded.
  CDovoBaseTabbedBar::LoadState(profileName, id, subId);
  const CString key = CustomPagesKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  BYTE* data = nullptr;
  UINT bytes = 0;
  if (!registry.Open(key) || !registry.Read(kPagesValue, &data, &bytes)) return FALSE;
  SavedPages saved;
  const BOOL read = ReadSavedPages(data, bytes, saved);
  // The buffer can go now, as saved holds its own copies of the IDs and names.
  delete[] data;
  CDovoOutlookWnd* pages = GetUnderlyingWindow();
  if (!read || pages == nullptr) return FALSE;

  // Every page is made before any joins the bar.
  std::vector<std::unique_ptr<CDovoOutlookBarPane>> made;
  for (const SavedPage& page : saved.pages) {
    auto pane = std::make_unique<CDovoOutlookBarPane>();
    if (!pane->Create(this, kCustomPageStyle, page.id, 0)) {
      // The windows are destroyed before the unique_ptrs free their objects on return.
      for (auto& other : made) other->DestroyWindow();
      return FALSE;
    }
    pane->SetOwner(GetOwner());
    pane->LoadState(profileName, static_cast<int>(page.id), page.id);
    made.push_back(std::move(pane));
  }
  for (size_t index = 0; index < made.size(); index++) {
    // From here m_lstCustomPages owns the page. The entries of made and saved.pages run in step,
    // so the index finds the page's name.
    CDovoOutlookBarPane* page = made[index].release();
    m_lstCustomPages.AddTail(page);
    pages->AddTab(page, saved.pages[index].name, static_cast<UINT>(-1), TRUE);
  }
  if (saved.hasButtonCount) pages->m_nVisiblePageButtons = saved.visiblePageButtons;
  return TRUE;
}
