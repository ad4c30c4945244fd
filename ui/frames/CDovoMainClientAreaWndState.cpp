/*
 * Saves the MDI client area's windows under a registry value and rebuilds them from it. SaveState
 * and LoadState form the key and run Serialize over the bytes; storing writes the live windows
 * directly, while loading goes to LoadClientRecord. That works in two phases: StateReader parses
 * and checks the record into the Saved structs, then the open children are closed and the Restore
 * functions make windows from those structs. The record does not name its fields, so writer and
 * reader must change together, in the same order and under the same conditions.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoMainClientAreaWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/DovoArchiveCount.h"
#include "ui/frames/DovoArchiveRegistry.h"

namespace {

constexpr wchar_t kSection[] = L"MDIClientArea";
constexpr wchar_t kStateValue[] = L"MDITabsState";
constexpr UINT kArchiveBuffer = 4096;

// The smallest entries a record can hold: empty strings take their length
// byte, every integer four bytes.
constexpr UINT kMinTabEntryBytes = 1 + 4 + 1 + 4 + 4;
// Adds up to 53 bytes. The pane id is left out because a record may lack it, so the minimum holds
// with and without ids.
constexpr UINT kMinChildEntryBytes = 1 + 4 + 4 + 4 + 8 + 8 + 16 + 4 + 4;
// 48 bytes: eight integers and a 16-byte rectangle, which is a group with no tabs and no automatic
// colours.
constexpr UINT kMinTabWindowBytes = 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 16;
// Group sizes are window lengths: beyond this no screen holds them.
constexpr int kMaxGroupLength = 0x7FFF;
// The placement flags a window's own placement carries.
constexpr UINT kPlacementFlags = WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED | WPF_ASYNCWINDOWPLACEMENT;

// State written before this version holds no pane ids.
BOOL StoresPaneIds() {
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  return workspace != nullptr && workspace->GetDataVersion() >= 0x90200;
}

// Null when the parent has no permanent C++ object or is of another class; loading then opens no
// documents.
CDovoMDIFrameWnd* FrameOf(const CWnd& client) {
  return dynamic_cast<CDovoMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(client.GetSafeHwnd())));
}

// An empty path is passed on as it is, and SaveState and LoadState turn it into FALSE. The format
// adds no separator between path and name; number 2 gives a key ending in MDIClientArea-2.
CString StateKey(LPCTSTR profileName, int number) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  CString key;
  key.Format(L"%sMDIClientArea-%d", static_cast<LPCTSTR>(path), number);
  return key;
}

// The pane's control id is what ConvertSavedPane later looks it up by; -1 stands for no pane or a
// pane without a window.
int HostedPaneId(CDovoMDIChildWnd* child) {
  CDovoDockingControlBar* pane = child != nullptr ? child->m_pHostedBar : nullptr;
  return pane != nullptr && pane->GetSafeHwnd() != nullptr ? pane->GetDlgCtrlID() : -1;
}

// Written under the rule the reader reads it by, or a state saved without a
// workspace would not read back.
void WritePaneId(CArchive& ar, CDovoMDIChildWnd* child) {
  if (StoresPaneIds()) ar << HostedPaneId(child);
}

void ThrowBadRecord() { AfxThrowArchiveException(CArchiveException::badIndex); }

// A BOOL is stored as a four-byte int. A value other than 0 or 1 ends the load instead of passing
// for TRUE.
BOOL ReadFlag(CArchive& ar) {
  int value = 0;
  ar >> value;
  if (value != 0 && value != 1) ThrowBadRecord();
  return value;
}

// Both bounds are allowed values.
int ReadInRange(CArchive& ar, int lowest, int highest) {
  int value = 0;
  ar >> value;
  if (value < lowest || value > highest) ThrowBadRecord();
  return value;
}

// Objects handed out by the children while a record is written.
class HandedOutObjects {
 public:
  // CArchive recognises written objects by address. Holding them until the collector goes out of
  // scope keeps a later object in that scope from reusing an address and being stored as a mere
  // back reference.
  ~HandedOutObjects() {
    for (CObject* object : m_objects) delete object;
  }
  void Add(CObject* object) {
    // Two children may hand out the same object; it is kept once, or the destructor would delete
    // it twice.
    if (object != nullptr && std::find(m_objects.begin(), m_objects.end(), object) == m_objects.end()) {
      m_objects.push_back(object);
    }
  }

 private:
  std::vector<CObject*> m_objects;
};

// Writes path, flag and object in the order ReadDocumentStart takes them. A null child still gives
// an empty path and a 0 flag, so the entry keeps its shape.
void WriteDocument(CArchive& ar, CDovoMDIChildWnd* child, HandedOutObjects& objects) {
  CObject* object = nullptr;
  const CString path = child != nullptr ? child->GetDocumentPath(object) : CString();
  // Handed to the collector before the archive is touched, so that an exception while writing
  // still frees it.
  objects.Add(object);
  ar << path << (object != nullptr ? 1 : 0);
  if (object != nullptr) ar.WriteObject(object);
}

// What one entry of a saved record names, read whole before any window is made.
struct SavedDocument {
  CString path;
  std::unique_ptr<CObject> object;
  int paneId = -1;
};

struct SavedTab {
  SavedDocument document;
  CString label;
  int resizeMode = 0;
  COLORREF colour = static_cast<COLORREF>(-1);
};

struct SavedTabWindow {
  std::vector<SavedTab> tabs;
  // A negative index restores no active tab.
  int activeTab = -1;
  BOOL activeInGroup = FALSE;
  BOOL autoColour = FALSE;
  CArray<COLORREF, COLORREF> colours;
  BOOL activeFilesButton = FALSE;
  BOOL swapByDrag = TRUE;
  int borderSize = 1;
  // In screen coordinates, as GetWindowRect gave it; RestoreTabWindow converts it to the parent's.
  CRect rect;
};

struct SavedChild {
  SavedDocument document;
  WINDOWPLACEMENT placement{};
  BOOL active = FALSE;
};

// Reads the records of one state; every object read is of the class the
// frame expects and read once.
class StateReader {
 public:
  StateReader(CArchive& ar, CRuntimeClass* objectClass) : m_ar(ar), m_objectClass(objectClass) {}

  // Reads only the head of an entry. The pane id is stored at the entry's end, after fields that
  // differ between tabs and children, so ReadPaneId has to be called separately there.
  void ReadDocumentStart(SavedDocument& document) {
    m_ar >> document.path;
    if (!ReadFlag(m_ar)) return;
    if (m_objectClass == nullptr) AfxThrowArchiveException(CArchiveException::badClass);
    CObject* object = m_ar.ReadObject(m_objectClass);
    // A reference back to an object already read would be owned twice.
    if (object != nullptr && !m_read.insert(object).second) ThrowBadRecord();
    document.object.reset(object);
  }
  // Without stored ids nothing is consumed and the id keeps its default of -1.
  void ReadPaneId(SavedDocument& document) {
    if (StoresPaneIds()) m_ar >> document.paneId;
  }

  // Mirrors SerializeTabGroup field by field; a field added to one needs its counterpart at the
  // same place in the other.
  void ReadTabWindow(SavedTabWindow& saved) {
    const int count = ReadBoundedCount(m_ar, kMinTabEntryBytes);
    m_ar >> saved.activeTab;
    saved.activeInGroup = ReadFlag(m_ar);
    saved.tabs.resize(static_cast<size_t>(count));
    for (SavedTab& tab : saved.tabs) {
      ReadDocumentStart(tab.document);
      m_ar >> tab.label;
      // The mode belongs to the tab window but is stored with each tab. RestoreTabWindow applies
      // them in turn, so the last one stays.
      tab.resizeMode = ReadInRange(m_ar, CDovoTabWnd::kResizeNone, CDovoTabWnd::kResizeBottom);
      m_ar >> tab.colour;
      ReadPaneId(tab.document);
    }
    saved.autoColour = ReadFlag(m_ar);
    const int colours = ReadBoundedCount(m_ar, sizeof(COLORREF));
    for (int i = 0; i < colours; i++) {
      COLORREF colour = static_cast<COLORREF>(-1);
      m_ar >> colour;
      saved.colours.Add(colour);
    }
    saved.activeFilesButton = ReadFlag(m_ar);
    saved.swapByDrag = ReadFlag(m_ar);
    // A window length too, which the layout doubles.
    saved.borderSize = ReadInRange(m_ar, 0, kMaxGroupLength);
    // EnsureRead throws when the bytes run out, where Read would return a short count and leave
    // the rectangle partly filled.
    m_ar.EnsureRead(&saved.rect, sizeof(RECT));
  }

  void ReadOpenChildren(std::vector<SavedChild>& children) {
    children.resize(static_cast<size_t>(ReadBoundedCount(m_ar, kMinChildEntryBytes)));
    for (SavedChild& child : children) {
      ReadDocumentStart(child.document);
      WINDOWPLACEMENT& placement = child.placement;
      // Flags come before length here, the order SerializeOpenChildren writes, which is not the
      // order of the structure's members.
      m_ar >> placement.flags >> placement.length;
      if (placement.length != sizeof(WINDOWPLACEMENT) || (placement.flags & ~kPlacementFlags) != 0) ThrowBadRecord();
      m_ar.EnsureRead(&placement.ptMaxPosition, sizeof(POINT));
      m_ar.EnsureRead(&placement.ptMinPosition, sizeof(POINT));
      m_ar.EnsureRead(&placement.rcNormalPosition, sizeof(RECT));
      m_ar >> placement.showCmd;
      // A child comes back normal, maximized or minimized: 0 would hide it.
      if (placement.showCmd != SW_SHOWNORMAL && placement.showCmd != SW_SHOWMAXIMIZED &&
          placement.showCmd != SW_SHOWMINIMIZED) {
        ThrowBadRecord();
      }
      child.active = ReadFlag(m_ar);
      ReadPaneId(child.document);
    }
  }

 private:
  CArchive& m_ar;
  CRuntimeClass* m_objectClass;
  // Covers the whole state, as one reader serves each group of a record; an object shared between
  // two groups is caught too.
  std::set<CObject*> m_read;
};

// The docking pane with the id as a new tabbed document. A pane that is a
// tab of a tabbed bar keeps its place there.
CDovoMDIChildWnd* ConvertSavedPane(CDovoMDIFrameWnd& frame, int paneId) {
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(frame.GetDockManager()->FindBarByID(paneId, TRUE));
  // The caller skips the entry on null, so a pane that no longer exists costs only its own tab or
  // child.
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr || pane->GetParentTabbedBar() != nullptr) return nullptr;
  return frame.ConvertBarToTabbedDocument(pane);
}

// A path takes precedence over a pane id. The first tab of a path creates the document window and
// lists the path; a later one finds it there and gets a further window. Two tabs for a.txt thus go
// through CreateDocumentWindow, then CreateNewWindow. This relies on LoadClientRecord having
// emptied the list beforehand.
HWND OpenSavedTab(CDovoMainClientAreaWnd& client, CDovoMDIFrameWnd& frame, SavedDocument& document) {
  CDovoMDIChildWnd* window = nullptr;
  if (!document.path.IsEmpty()) {
    if (client.m_lstOpenedDocuments.Find(document.path) != nullptr) {
      window = frame.CreateNewWindow(document.path, document.object.get());
    } else {
      window = frame.CreateDocumentWindow(document.path, document.object.get());
      client.m_lstOpenedDocuments.AddTail(document.path);
    }
  } else if (document.paneId != -1) {
    window = ConvertSavedPane(frame, document.paneId);
  }
  // The calls above only borrowed the object through get(); it is freed here whether or not a
  // window came back.
  document.object.reset();
  return window != nullptr ? window->GetSafeHwnd() : nullptr;
}

// Keyed by window handle instead of tab index, since the index is looked up afresh each time the
// colours are applied.
struct TabColour {
  HWND window;
  COLORREF colour;
};

// The tabs' own colours, given again once switching the automatic colours
// and the options has reset them.
void RestoreTabColours(CDovoTabWnd& tabWnd, const std::vector<TabColour>& colours) {
  for (const TabColour& tab : colours) {
    const int index = tabWnd.GetTabFromHwnd(tab.window);
    if (index >= 0) tabWnd.SetTabBkColor(index, tab.colour);
  }
}

// Opens the saved tabs in order, then applies the window's options, place and active tab. The
// colours of the tabs that did open are returned, because the caller switches the tabbed mode on
// afterwards and must apply them once more. A null frame opens no tabs but still sets the options.
std::vector<TabColour> RestoreTabWindow(CDovoMainClientAreaWnd& client, CDovoMDIFrameWnd* frame, CDovoTabWnd& tabWnd,
                                        SavedTabWindow& saved, BOOL setRelation) {
  std::vector<TabColour> colours;
  tabWnd.SetActiveInGroup(saved.activeInGroup);
  for (SavedTab& tab : saved.tabs) {
    tabWnd.SetResizeMode(tab.resizeMode);
    const HWND window = frame != nullptr ? OpenSavedTab(client, *frame, tab.document) : nullptr;
    if (window == nullptr || !::IsWindow(window)) continue;
    tabWnd.AddTab(CWnd::FromHandle(window), tab.label, static_cast<UINT>(-1), TRUE);
    if (auto* child = dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(window));
        child != nullptr && setRelation) {
      child->m_pTabGroupWnd = &tabWnd;
    }
    colours.push_back({window, tab.colour});
  }
  tabWnd.EnableAutoColor(saved.autoColour);
  tabWnd.SetAutoColors(saved.colours);
  // Options are set on the tab window and in m_options alike, because the caller next passes
  // m_options to the call that enables the tabbed mode; stale values there would go against the
  // record.
  client.m_options.m_bAutoColor = saved.autoColour;
  tabWnd.EnableActiveFilesButton(saved.activeFilesButton);
  client.m_options.m_bDocumentMenu = saved.activeFilesButton;
  tabWnd.EnableTabSwap(saved.swapByDrag);
  client.m_options.m_bTabsSwapByDrag = saved.swapByDrag;
  RestoreTabColours(tabWnd, colours);
  tabWnd.SetTabBorderSize(saved.borderSize, TRUE);
  client.m_options.m_nTabBorderSize = saved.borderSize;
  CRect rect = saved.rect;
  // SetWindowPos wants parent coordinates. A saved left of 300 under a parent whose client area
  // starts at screen x 100 becomes 200.
  if (CWnd* parent = tabWnd.GetParent()) parent->ScreenToClient(rect);
  tabWnd.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
  if (tabWnd.GetTabsNum() > 0 && saved.activeTab >= 0) {
    // Tabs that did not come back can leave the index past the end: a saved 4 with three tabs left
    // gives min(4, 2), the last tab.
    tabWnd.SetActiveTab(std::min(saved.activeTab, tabWnd.GetTabsNum() - 1));
  }
  return colours;
}

void RestoreOpenChildren(CWnd& mdiClient, CDovoMDIFrameWnd* frame, std::vector<SavedChild>& children) {
  BOOL maximized = FALSE;
  HWND toActivate = nullptr;
  for (SavedChild& saved : children) {
    // Once one child is maximized, those after it are too: normal, maximized, normal comes back as
    // normal, maximized, maximized.
    if (maximized) saved.placement.showCmd = SW_SHOWMAXIMIZED;
    CDovoMDIChildWnd* child = nullptr;
    // Here a pane id wins over a path, the reverse of OpenSavedTab; a child with both is converted
    // from its pane.
    if (frame != nullptr && !saved.document.path.IsEmpty() && saved.document.paneId == -1) {
      child = frame->CreateNewWindow(saved.document.path, saved.document.object.get());
    } else if (frame != nullptr && saved.document.paneId != -1) {
      child = ConvertSavedPane(*frame, saved.document.paneId);
    }
    saved.document.object.reset();
    const HWND window = child != nullptr ? child->GetSafeHwnd() : nullptr;
    if (window == nullptr) continue;
    ::SetWindowPlacement(window, &saved.placement);
    if (saved.placement.showCmd == SW_SHOWMAXIMIZED) {
      ::ShowWindow(window, SW_SHOWMAXIMIZED);
      maximized = TRUE;
    }
    // Only remembered here and activated after the loop, so that windows made later do not take
    // the activation away.
    if (saved.active) toActivate = window;
  }
  if (toActivate != nullptr && ::IsWindow(toActivate)) {
    ::SendMessageW(mdiClient.GetSafeHwnd(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(toActivate), 0);
  }
}

void RestoreTabGroups(CDovoMainClientAreaWnd& client, CDovoMDIFrameWnd* frame,
                      std::vector<std::unique_ptr<SavedTabWindow>>& groups) {
  // Keeps each group's colours until EnableMDITabbedGroups has run for the whole set, after which
  // they are applied a second time.
  std::vector<std::pair<CDovoTabWnd*, std::vector<TabColour>>> restored;
  for (auto& saved : groups) {
    CDovoTabWnd* group = client.CreateTabGroup(nullptr);
    if (group == nullptr) continue;
    // An earlier group that holds the active mark gives it up before this one takes it, and its
    // active tab is repainted to match.
    CDovoTabWnd* marked = saved->activeInGroup ? client.GetActiveTabGroup() : nullptr;
    if (marked != nullptr) {
      marked->SetActiveInGroup(FALSE);
      CDovoMainClientAreaWnd::RepaintActiveTab(*marked);
    }
    std::vector<TabColour> colours = RestoreTabWindow(client, frame, *group, *saved, TRUE);
    if (group->GetTabsNum() == 0) {
      // None of its documents came back.
      group->DestroyWindow();
      delete group;
      continue;
    }
    client.m_lstTabGroups.AddTail(group);
    restored.emplace_back(group, std::move(colours));
  }
  // The tail has no group after it to be resized against. If the third of three saved groups was
  // dropped, the second is now last and loses its saved mode.
  if (!client.m_lstTabGroups.IsEmpty()) client.m_lstTabGroups.GetTail()->SetResizeMode(CDovoTabWnd::kResizeNone);
  client.EnableMDITabbedGroups(TRUE, client.m_options);
  for (const auto& [group, colours] : restored) RestoreTabColours(*group, colours);
}

}  // namespace

void CDovoMainClientAreaWnd::LoadClientRecord(CArchive& ar) {
  CDovoMDIFrameWnd* frame = FrameOf(*this);
  StateReader reader(ar, frame != nullptr ? frame->GetDocumentObjectClass() : nullptr);
  // Read into a copy, so a record rejected further down leaves m_options as it was.
  CDovoMDITabOptions options = m_options;
  options.Serialize(ar);
  if (options.m_nTabLocation != CDovoBaseTabWnd::LOCATION_BOTTOM &&
      options.m_nTabLocation != CDovoBaseTabWnd::LOCATION_TOP) {
    ThrowBadRecord();
  }
  const BOOL mdiTabs = ReadFlag(ar);
  const BOOL tabGroups = ReadFlag(ar);
  const BOOL tabsOn = ReadFlag(ar);
  const int alignment = ReadInRange(ar, 0, 2);
  const int minGroupSize = ReadInRange(ar, 0, kMaxGroupLength);
  const int newGroupMarkerWidth = ReadInRange(ar, 0, kMaxGroupLength);
  // One tabbed mode at a time, and tabs only under one of them.
  if (mdiTabs && tabGroups) ThrowBadRecord();
  if (tabsOn && !mdiTabs && !tabGroups) ThrowBadRecord();
  // The whole record is read before any window changes.
  SavedTabWindow tabs;
  // Held by pointer: the CArray member makes SavedTabWindow neither copyable nor movable, which a
  // vector of values would require for resizing.
  std::vector<std::unique_ptr<SavedTabWindow>> groups;
  std::vector<SavedChild> children;
  // The two mode flags decide which body follows, by the same test Serialize makes when writing.
  if (mdiTabs) {
    reader.ReadTabWindow(tabs);
  } else if (tabGroups) {
    groups.resize(static_cast<size_t>(ReadBoundedCount(ar, kMinTabWindowBytes)));
    for (auto& group : groups) {
      group = std::make_unique<SavedTabWindow>();
      reader.ReadTabWindow(*group);
    }
  } else {
    reader.ReadOpenChildren(children);
  }

  CloseAllWindows(nullptr);
  // Emptied so that the first tab of each path counts as a new document in OpenSavedTab.
  m_lstOpenedDocuments.RemoveAll();
  // Stands while windows are made and modes switched. An exception in between skips the line that
  // lowers it, which is why LoadState lowers it as well.
  m_bBlockUpdates = TRUE;
  m_options = options;
  m_bMDITabs = mdiTabs;
  m_bTabGroups = tabGroups;
  m_bTabsOn = tabsOn;
  m_nGroupAlignment = alignment;
  m_nMinGroupSize = minGroupSize;
  m_nNewGroupMarkerWidth = newGroupMarkerWidth;
  if (mdiTabs) {
    // FALSE because m_wndTab is the single tab window of this mode, so the children get no group
    // to point back to.
    const std::vector<TabColour> colours = RestoreTabWindow(*this, frame, m_wndTab, tabs, FALSE);
    EnableMDITabs(TRUE, m_options);
    RestoreTabColours(m_wndTab, colours);
  } else if (tabGroups) {
    RestoreTabGroups(*this, frame, groups);
  } else {
    RestoreOpenChildren(*this, frame, children);
  }
  m_bBlockUpdates = FALSE;
  if (mdiTabs) {
    UpdateTabs(TRUE);
    m_wndTab.RecalcLayout();
  } else if (tabGroups) {
    UpdateTabGroups(TRUE);
    for (CDovoTabWnd* group : TabGroups()) {
      group->RecalcLayout();
      AdjustGroupChildren(group);
      if (!group->IsActiveInGroup()) continue;
      CWnd* active = group->GetActiveWnd();
      // Posted, not sent, so it is handled when messages are next fetched, after the layout below
      // has run.
      PostMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(active != nullptr ? active->GetSafeHwnd() : nullptr));
    }
  }
  RecalcParentLayout();
}

// A null group stands for the MDI children of the whole client area; otherwise the group's tabs
// are closed, last one first.
void CDovoMainClientAreaWnd::CloseAllWindows(CDovoTabWnd* tabGroup) {
  std::vector<HWND> children;
  if (tabGroup != nullptr) {
    for (int i = tabGroup->GetTabsNum() - 1; i >= 0; i--) {
      CWnd* window = tabGroup->GetTabWnd(i);
      if (dynamic_cast<CDovoMDIChildWnd*>(window) != nullptr) children.push_back(window->GetSafeHwnd());
    }
  } else {
    for (HWND window = ::GetWindow(m_hWnd, GW_CHILD); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
      if (dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(window)) != nullptr) children.push_back(window);
    }
  }
  // Closing may destroy the window and delete its object: only handles are kept.
  for (HWND child : children) {
    // Closing one window may already have taken another with it. WM_CLOSE is a request, so a child
    // that refuses it stays open.
    if (::IsWindow(child)) ::SendMessageW(child, WM_CLOSE, 0, 0);
  }
}

BOOL CDovoMainClientAreaWnd::SaveState(LPCTSTR profileName, int number) {
  const CString key = StateKey(profileName, number);
  if (key.IsEmpty()) return FALSE;
  return SaveArchiveToRegistry(
      key, kStateValue, [this](CArchive& ar) { Serialize(ar); }, kArchiveBuffer);
}

// A missing key or value returns FALSE with the open windows untouched. A record that fails to
// load returns FALSE too, but the open windows are closed, even if the failure came before any of
// them had changed.
BOOL CDovoMainClientAreaWnd::LoadState(LPCTSTR profileName, int number) {
  const CString key = StateKey(profileName, number);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  BYTE* data = nullptr;
  UINT bytes = 0;
  if (!registry.Open(key) || !registry.Read(kStateValue, &data, &bytes)) return FALSE;
  // Takes over the buffer from Read. CMemFile works on it without copying or freeing it, so it has
  // to outlive the file and the archive.
  const std::unique_ptr<BYTE[]> owned(data);
  BOOL loaded = FALSE;
  try {
    CMemFile file(data, bytes);
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    Serialize(ar);
    loaded = TRUE;
  } catch (CArchiveException* error) {
    error->Delete();
  } catch (CMemoryException* error) {
    error->Delete();
  }
  if (!loaded) {
    // Empty rather than half restored.
    m_bBlockUpdates = FALSE;
    CloseAllWindows(nullptr);
  }
  return loaded;
}

void CDovoMainClientAreaWnd::Serialize(CArchive& ar) {
  if (ar.IsLoading()) {
    LoadClientRecord(ar);
    return;
  }
  m_options.Serialize(ar);
  // LoadClientRecord reads these six in the same order, right after the options.
  ar << m_bMDITabs << m_bTabGroups << m_bTabsOn << m_nGroupAlignment << m_nMinGroupSize << m_nNewGroupMarkerWidth;
  if (m_bMDITabs) {
    SerializeTabGroup(ar, m_wndTab, FALSE);
  } else if (m_bTabGroups) {
    ar << static_cast<int>(m_lstTabGroups.GetCount());
    for (CDovoTabWnd* group : TabGroups()) SerializeTabGroup(ar, *group, FALSE);
  } else {
    SerializeOpenChildren(ar);
  }
}

void CDovoMainClientAreaWnd::SerializeTabGroup(CArchive& ar, CDovoTabWnd& tabWnd, BOOL /*setRelation*/) {
  int count = tabWnd.GetTabsNum();
  // The trailing new-tab button is a tab to the control but no document: four tabs ending in it
  // are stored as three.
  if (count > 0 && tabWnd.IsNewTabEnabled() && tabWnd.IsNewTab(count - 1)) count--;
  ar << count << tabWnd.GetActiveTab() << tabWnd.IsActiveInGroup();
  HandedOutObjects objects;
  for (int i = 0; i < count; i++) {
    auto* child = dynamic_cast<CDovoMDIChildWnd*>(tabWnd.GetTabWnd(i));
    // A tab that is no CDovoMDIChildWnd still writes a full entry, so the count above holds; on
    // loading it opens nothing.
    WriteDocument(ar, child, objects);
    CString label;
    tabWnd.GetTabLabel(i, label);
    ar << label << tabWnd.GetResizeMode() << tabWnd.GetTabBkColor(i);
    WritePaneId(ar, child);
  }
  const CArray<COLORREF, COLORREF>& colours = tabWnd.GetAutoColors();
  ar << tabWnd.IsAutoColorEnabled() << static_cast<int>(colours.GetSize());
  for (INT_PTR i = 0; i < colours.GetSize(); i++) ar << colours[i];
  ar << tabWnd.IsActiveFilesButton() << tabWnd.IsTabSwapEnabled() << tabWnd.GetTabBorderSize();
  CRect rect;
  tabWnd.GetWindowRect(rect);
  ar.Write(static_cast<const RECT*>(&rect), sizeof(RECT));
}

void CDovoMainClientAreaWnd::SerializeOpenChildren(CArchive& ar) {
  // Bottom-most first: restoring them in this order rebuilds the z-order.
  std::vector<CDovoMDIChildWnd*> children;
  for (HWND window = ::GetWindow(m_hWnd, GW_CHILD); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
    auto* child = dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(window));
    if (child == nullptr) continue;
    // This walk needs only the path, so the object handed out with it is freed at once;
    // WriteDocument asks for a new one.
    HandedOutObjects walked;
    CObject* object = nullptr;
    const CString path = child->GetDocumentPath(object);
    walked.Add(object);
    // Children with an empty path are left out, which is why the count is taken from the vector
    // after the walk.
    if (!path.IsEmpty()) children.insert(children.begin(), child);
  }
  const HWND active = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  ar << static_cast<int>(children.size());
  HandedOutObjects objects;
  for (CDovoMDIChildWnd* child : children) {
    WriteDocument(ar, child, objects);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    child->GetWindowPlacement(&placement);
    // Set again after the call, because the reader rejects a record whose length is not exactly
    // this size.
    placement.length = sizeof(placement);
    ar << placement.flags << placement.length;
    ar.Write(&placement.ptMaxPosition, sizeof(POINT));
    ar.Write(&placement.ptMinPosition, sizeof(POINT));
    ar.Write(&placement.rcNormalPosition, sizeof(RECT));
    ar << placement.showCmd << (child->GetSafeHwnd() == active ? 1 : 0);
    WritePaneId(ar, child);
  }
}
