/*
 * Saves a toolbar's buttons, caption and width to the registry, brings them back, and can return
 * the bar to its toolbar resource. SaveState has Serialize write the bar into memory and stores
 * the bytes as one value; LoadState feeds them back through Serialize, which replaces the buttons
 * once the whole archive was read. Two more lists sit beside that value: the reset buttons, and a
 * snapshot of the resource's buttons, by which MergeResourceItems finds what the resource has
 * gained or lost since. LoadState must take them in that order, since merging edits both the bar
 * and the reset list.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/DovoHeldImageRegistrations.h"
#include "ui/bars/DovoResourceMessage.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/frames/CDovoWorkspace.h"

IMPLEMENT_SERIAL(CDovoToolBar, CDovoBaseToolBar, VERSIONABLE_SCHEMA | 1)

namespace {

using ButtonList = CList<CDovoToolbarButton*, CDovoToolbarButton*>;

constexpr wchar_t kSection[] = L"DIDAzarAdus";
constexpr wchar_t kNameValue[] = L"Name";
constexpr wchar_t kButtonsValue[] = L"Buttons";
constexpr wchar_t kOriginalItemsValue[] = L"OriginalItems";
constexpr wchar_t kResetItemsValue[] = L"OrigResetItems";
// Archives older than this end after the bar's name.
constexpr int kFirstVersionWithMruLength = 0x60200;
constexpr UINT kGrowBytes = 1024;
constexpr int kArchiveBuffer = 4096;
constexpr UINT kUntitledString = 16104;
constexpr UINT kResetPromptString = 16111;

// A memory file's detached bytes, which come from malloc.
struct FreeBytes {
  void operator()(BYTE* bytes) const { std::free(bytes); }
};
using DetachedBytes = std::unique_ptr<BYTE, FreeBytes>;

// Owns the buttons of a list read from outside until they are handed on.
struct OwnedButtons {
  OwnedButtons() = default;
  OwnedButtons(const OwnedButtons&) = delete;
  OwnedButtons& operator=(const OwnedButtons&) = delete;
  ~OwnedButtons() {
    while (!list.IsEmpty()) delete list.RemoveHead();
  }
  // Taking the buttons out of the list is what hands them on; whatever is left in it gets deleted.
  ButtonList list;
};

// Everything a toolbar archive holds after the base bar's part, read whole
// before any of it is applied.
struct StoredToolBar {
  OwnedButtons buttons;
  int textLabels = 0;
  CString name;
  int mruLength = 0;
  // Tells a stored width of 0 from an archive that has none, for which the bar keeps its own.
  BOOL hasMruLength = FALSE;
};

BOOL WorkspaceTracksResources() {
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  return workspace != nullptr && workspace->IsResourceTracking();
}

BOOL ArchiveHasMruLength() {
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  return workspace != nullptr && workspace->GetDataVersion() >= kFirstVersionWithMruLength;
}

// The bar's key, empty when the application keeps no state.
CString ToolBarStateKey(LPCTSTR profileName, int id, UINT subId) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  CString key;
  // A subId of -1 adds nothing; another follows the ID in hex, so ID 59392 with subId 26 ends in
  // -593921a.
  if (subId == static_cast<UINT>(-1)) {
    key.Format(L"%sDIDAzarAdu-%d", static_cast<LPCTSTR>(path), id);
  } else {
    key.Format(L"%sDIDAzarAdu-%d%x", static_cast<LPCTSTR>(path), id, subId);
  }
  return key;
}

// Only buttons that can be stored are written: the chevron never is.
void WriteStorableButtons(CArchive& ar, const ButtonList& buttons) {
  ButtonList storable;
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* button = buttons.GetNext(position);
    if (button->CanBeStored()) storable.AddTail(button);
  }
  CDovoToolbarButton::WriteStoredList(ar, storable);
}

// A button list as a binary value; FALSE when it could not be written.
BOOL WriteButtonList(CDovoRegistry& registry, LPCTSTR name, const ButtonList& buttons) {
  try {
    CMemFile file(kGrowBytes);
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    WriteStorableButtons(ar, buttons);
    // Flushes the archive's buffer into the file; before that, the length could fall short.
    ar.Close();
    // Read before Detach, which leaves the file empty.
    const UINT length = static_cast<UINT>(file.GetLength());
    const DetachedBytes bytes(file.Detach());
    return registry.Write(name, bytes.get(), length);
  } catch (CException* error) {
    error->Delete();
    return FALSE;
  }
}

// FALSE unless the whole list could be read; `buttons` then stays empty.
BOOL ReadButtonList(CDovoRegistry& registry, LPCTSTR name, OwnedButtons& buttons) {
  BYTE* raw = nullptr;
  UINT length = 0;
  if (!registry.Read(name, &raw, &length)) return FALSE;
  const std::unique_ptr<BYTE[]> bytes(raw);
  if (bytes == nullptr) return FALSE;
  try {
    DovoHeldImageRegistrations registrations;
    // The file reads straight from the bytes without owning them, so they must outlive it.
    CMemFile file(bytes.get(), length);
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    if (CDovoToolbarButton::ReadStoredList(ar, buttons.list)) {
      registrations.Keep();
      return TRUE;
    }
  } catch (CException* error) {
    error->Delete();
  }
  // Buttons read before the failure move to an owner that deletes them on return, which leaves the
  // caller's list empty.
  OwnedButtons refused;
  refused.list.AddTail(&buttons.list);
  buttons.list.RemoveAll();
  return FALSE;
}

// Looks for presence, not number: two equal buttons in one list can both match a single one in the
// other.
const CDovoToolbarButton* FindEqual(const ButtonList& buttons, const CDovoToolbarButton& button) {
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* candidate = buttons.GetNext(position);
    if (candidate->CompareWith(button)) return candidate;
  }
  return nullptr;
}

}  // namespace

void CDovoToolBar::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CDovoBaseToolBar::Serialize(ar);
    // Loading stops at the same point, so a bar must have the same m_locked when it is loaded as
    // when it was saved.
    if (m_locked) return;
    WriteStorableButtons(ar, m_Buttons);
    CString name;
    if (GetSafeHwnd() != nullptr) GetWindowText(name);
    ar << m_bTextLabels << name << m_nMRUWidth;
    return;
  }

  // Read whole first: a value cut short or garbled throws before the bar
  // has lost a single button, taken on its stored alignment, or given its
  // commands the images of the buttons read.
  const DWORD barStyle = m_dwBarStyle;
  StoredToolBar stored;
  DovoHeldImageRegistrations registrations;
  try {
    CDovoBaseToolBar::Serialize(ar);
    if (m_locked) return;
    if (!CDovoToolbarButton::ReadStoredList(ar, stored.buttons.list)) {
      // Turns a refused list into an exception, so that it takes the same way out as a short
      // archive and LoadState returns FALSE.
      AfxThrowArchiveException(CArchiveException::badIndex);
    }
    ar >> stored.textLabels >> stored.name;
    if (ArchiveHasMruLength()) {
      ar >> stored.mruLength;
      stored.hasMruLength = TRUE;
    }
  } catch (...) {
    // The base bar's part may already have set the stored style when a later read fails.
    m_dwBarStyle = barStyle;
    throw;
  }
  registrations.Keep();

  // The chevron sits in m_Buttons but not in the archive, so a copy is made before the bar is
  // emptied and goes back in at the end.
  std::unique_ptr<CDovoToolbarButton> chevron;
  if (m_customizeButton != nullptr) {
    chevron = std::make_unique<CCustomizeButton>();
    chevron->CopyFrom(*m_customizeButton);
  }
  RemoveAllButtons();
  while (!stored.buttons.list.IsEmpty()) {
    CDovoToolbarButton* button = stored.buttons.list.RemoveHead();
    button->m_nStyle &= ~(TBBS_CHECKED | TBBS_PRESSED);
    button->OnChangeParentWnd(this);
    m_Buttons.AddTail(button);
  }
  if (AllowChangeTextLabels()) m_bTextLabels = stored.textLabels != 0;
  if (chevron != nullptr) {
    m_customizeButton = static_cast<CCustomizeButton*>(chevron.release());
    m_Buttons.AddTail(m_customizeButton);
    m_customizeButton->OnChangeParentWnd(this);
  }
  AdjustLocations();
  if (GetSafeHwnd() != nullptr) SetWindowText(stored.name);
  for (POSITION position = m_unpermittedCommands.GetHeadPosition(); position != nullptr;) {
    const int index = CommandToIndex(m_unpermittedCommands.GetNext(position));
    if (index >= 0) RemoveButton(index);
  }
  if (stored.hasMruLength) m_nMRUWidth = stored.mruLength;
}

BOOL CDovoToolBar::SaveState(LPCTSTR profileName, int id, UINT subId) {
  if (id == -1) id = GetDlgCtrlID();
  const CString key = ToolBarStateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  BOOL written = FALSE;
  try {
    CMemFile file(kGrowBytes);
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    // The archive is complete in memory before the registry is opened, so an exception here leaves
    // the stored buttons as they were.
    Serialize(ar);
    ar.Close();
    const UINT length = static_cast<UINT>(file.GetLength());
    const DetachedBytes bytes(file.Detach());
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, FALSE);
    if (registry.CreateKey(key)) {
      if (GetSafeHwnd() != nullptr) {
        CString name;
        GetWindowText(name);
        registry.Write(kNameValue, static_cast<LPCTSTR>(name));
      }
      written = registry.Write(kButtonsValue, bytes.get(), length);
      // Skipped if the buttons were not written: a snapshot newer than the stored buttons would
      // hide the resource's changes from the next merge.
      if (written && WorkspaceTracksResources()) SaveResourceItems(registry);
      SaveResetItems(registry);
    }
  } catch (CException* error) {
    error->Delete();
  }
  const BOOL baseSaved = CDovoBaseToolBar::SaveState(profileName, id, subId);
  return written && baseSaved;
}

BOOL CDovoToolBar::LoadState(LPCTSTR profileName, int id, UINT subId) {
  if (id == -1) id = GetDlgCtrlID();
  const CString key = ToolBarStateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  BYTE* raw = nullptr;
  UINT length = 0;
  if (!registry.Open(key) || !registry.Read(kButtonsValue, &raw, &length)) return FALSE;
  const std::unique_ptr<BYTE[]> bytes(raw);
  if (bytes == nullptr) return FALSE;
  try {
    CMemFile file(bytes.get(), length);
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    Serialize(ar);
  } catch (CException* error) {
    error->Delete();
    return FALSE;
  }
  // Comes before the merge, which edits the reset list: loaded afterwards, the stored list would
  // replace those edits.
  LoadResetItems(registry);
  if (WorkspaceTracksResources()) LoadResourceItems(registry);
  const BOOL baseLoaded = CDovoBaseToolBar::LoadState(profileName, id, subId);
  AdjustLayout();
  FitDockRowToButtons();
  return baseLoaded;
}

BOOL CDovoToolBar::RemoveStateFromRegistry(LPCTSTR profileName, int id, UINT subId) {
  if (id == -1) id = GetDlgCtrlID();
  const CString key = ToolBarStateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  return holder.Create(FALSE, FALSE).DeleteKey(key);
}

void CDovoToolBar::SaveResourceItems(CDovoRegistry& registry) {
  if (!m_originalButtons.IsEmpty()) WriteButtonList(registry, kOriginalItemsValue, m_originalButtons);
}

BOOL CDovoToolBar::LoadResourceItems(CDovoRegistry& registry) {
  OwnedButtons stored;
  if (!ReadButtonList(registry, kOriginalItemsValue, stored)) return FALSE;
  return MergeResourceItems(stored.list);
}

void CDovoToolBar::SaveResetItems(CDovoRegistry& registry) {
  if (!m_resetButtons.IsEmpty()) WriteButtonList(registry, kResetItemsValue, m_resetButtons);
}

// A missing, unreadable or empty list leaves the current reset buttons in place, and the result is
// TRUE either way.
BOOL CDovoToolBar::LoadResetItems(CDovoRegistry& registry) {
  OwnedButtons stored;
  if (ReadButtonList(registry, kResetItemsValue, stored) && !stored.list.IsEmpty()) {
    DeleteButtons(m_resetButtons);
    m_resetButtons.AddTail(&stored.list);
    // AddTail copied the pointers; if they stayed here too, the buttons now in m_resetButtons
    // would be deleted on return.
    stored.list.RemoveAll();
  }
  return TRUE;
}

// Compares the snapshot with m_originalButtons, the resource's present buttons, and applies the
// differences alone, so the user's other changes stay. If the snapshot has Save, Cut, Paste and
// the resource has Save, Cut, Copy, then Paste is removed and Copy goes in at index 2. Returns
// TRUE when the two lists differ.
BOOL CDovoToolBar::MergeResourceItems(const ButtonList& stored) {
  m_customizedState = FALSE;
  // Commands the resource lost leave the bar.
  for (POSITION position = stored.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* button = stored.GetNext(position);
    if (FindEqual(m_originalButtons, *button) != nullptr) continue;
    m_customizedState = TRUE;
    const int index = CommandToIndex(button->m_nID);
    if (index >= 0) RemoveButton(index);
    if (m_customizeOptions.quickCustomize) RemoveResetItem(button->m_nID);
  }
  // Commands the resource gained join it where the resource has them.
  int resourceIndex = 0;
  for (POSITION position = m_originalButtons.GetHeadPosition(); position != nullptr; ++resourceIndex) {
    const CDovoToolbarButton* button = m_originalButtons.GetNext(position);
    if (FindEqual(stored, *button) != nullptr) continue;
    m_customizedState = TRUE;
    // A bar with fewer buttons takes it at its end: resource position 7 on a bar of 5 gives index
    // 5.
    const int index = std::min(resourceIndex, GetCount());
    if (button->m_nID != 0) {
      const CDovoToolbarButton added(button->m_nID, GetDefaultImage(button->m_nID), nullptr, FALSE, m_locked);
      InsertButtonCopy(added, index);
      if (m_customizeOptions.quickCustomize) InsertResetItem(added, index);
    } else {
      InsertSeparator(index);
    }
  }
  // Catches repeated buttons, which FindEqual can match to the same entry. Equal counts also keep
  // the walk below from running off the shorter list.
  if (stored.GetCount() != m_originalButtons.GetCount()) {
    m_customizedState = TRUE;
    return m_customizedState;
  }
  // Finds a pure change of order: Cut, Copy against Copy, Cut passes both loops above, but the
  // pairs differ.
  POSITION storedPosition = stored.GetHeadPosition();
  for (POSITION position = m_originalButtons.GetHeadPosition(); position != nullptr;) {
    if (!m_originalButtons.GetNext(position)->CompareWith(*stored.GetNext(storedPosition))) m_customizedState = TRUE;
  }
  return m_customizedState;
}

void CDovoToolBar::RemoveResetItem(UINT command) {
  for (POSITION position = m_resetButtons.GetHeadPosition(); position != nullptr;) {
    const POSITION current = position;
    CDovoToolbarButton* button = m_resetButtons.GetNext(position);
    if (button->m_nID != command) continue;
    m_resetButtons.RemoveAt(current);
    delete button;
    return;
  }
}

// Takes an index from -1 to the count; both ends append, since FindIndex has no position for the
// count itself.
BOOL CDovoToolBar::InsertResetItem(const CDovoToolbarButton& button, int index) {
  const int count = static_cast<int>(m_resetButtons.GetCount());
  if (index < -1 || index > count) return FALSE;
  // The list needs a copy of its own, because RemoveResetItem deletes what it takes out.
  auto copy = std::make_unique<CDovoToolbarButton>();
  copy->CopyFrom(button);
  if (index == -1 || index == count) {
    m_resetButtons.AddTail(copy.release());
  } else {
    m_resetButtons.InsertBefore(m_resetButtons.FindIndex(index), copy.release());
  }
  return TRUE;
}

// The row's thickness is the bar's height when horizontal and its width when vertical: a
// horizontal bar of 200x26 gives 26. A bar without a dock row is left alone.
void CDovoToolBar::FitDockRowToButtons() {
  CDovoDockBar* pDockBar = GetParentDockBar();
  CDovoDockBarRow* pRow = pDockBar != nullptr ? pDockBar->FindRowByBar(this) : nullptr;
  if (pRow == nullptr) return;
  const BOOL bHorz = IsHorizontal();
  const CSize size = CalcFixedLayout(FALSE, bHorz);
  pDockBar->ResizeRow(pRow, bHorz ? size.cy : size.cx);
}

// With m_resourceId already set, LoadToolBarEx keeps the loaded strips and rebuilds the button
// list, so the zero image IDs load nothing. A bar without a toolbar resource returns FALSE
// unchanged.
BOOL CDovoToolBar::ResetToResource() {
  if (m_resourceId == 0) return FALSE;
  const BOOL loaded = LoadToolBar(m_resourceId, 0, 0, FALSE, 0, 0, 0);
  AdjustLayout();
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  return loaded;
}

BOOL CDovoToolBar::RestoreOriginalState() { return CanBeRestored() && ResetToResource(); }

// A blank caption is replaced by a fallback text in the prompt. Cancel leaves the bar as it is,
// and the result is 0 either way.
LRESULT CDovoToolBar::OnPromptReset(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CString name;
  GetWindowText(name);
  name.Trim();
  if (name.IsEmpty()) name.LoadString(kUntitledString);
  CString prompt;
  FormatResourceMessage(prompt, kResetPromptString, static_cast<LPCTSTR>(name));
  if (AfxMessageBox(prompt, MB_OKCANCEL | MB_ICONWARNING) == IDOK) ResetToResource();
  return 0;
}
