// An MDI frame keeps its open documents, their tabs and their window places
// in one registry value, and rebuilds its children from it. The value comes
// back from outside: a cut or damaged one opens nothing.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

namespace {

using Bytes = std::vector<BYTE>;

// Unlike WS_OVERLAPPEDWINDOW below, this style has no system menu and no minimize or maximize box.
// It is the frame's default; the tests that restore window placements switch to kPlainChild.
constexpr DWORD kTabbedChild = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME;
constexpr DWORD kPlainChild = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;

// What a document's child stores beside its path.
class DocumentNote : public CObject {
  DECLARE_SERIAL(DocumentNote)

 public:
  // Storing and loading must handle the same fields in the same order, because a CArchive stream
  // holds no field names to find them by.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_text;
    } else {
      ar >> m_text;
    }
  }
  CString m_text;
};
// Schema number 1 is written with the class name. MFC refuses an object stored under another
// schema number, so raising it makes records saved earlier unreadable.
IMPLEMENT_SERIAL(DocumentNote, CObject, 1)

// A storable class that is not the one the frame expects.
class OtherNote : public CObject {
  DECLARE_SERIAL(OtherNote)

 public:
  void Serialize(CArchive&) override {}
};
IMPLEMENT_SERIAL(OtherNote, CObject, 1)

// A child that shows a document by path, without a document object.
class DocumentChild : public CDovoMDIChildWnd {
 public:
  // The object is an out parameter. With an empty note it stays as the caller set it; otherwise it
  // points to a new heap object to which this child keeps no pointer.
  CString GetDocumentPath(CObject*& object) override {
    if (!m_note.IsEmpty()) {
      auto* note = new DocumentNote;
      note->m_text = m_note;
      object = note;
    }
    return m_path;
  }
  CString m_path;
  CString m_note;
};

// Opens documents as the application would and notes each call of the hooks.
class DocumentFrame : public CDovoMDIFrameWnd {
 public:
  // The two hooks differ just in the word they record, so the tests can tell which one a load
  // chose for an entry.
  CDovoMDIChildWnd* CreateDocumentWindow(LPCTSTR documentName, CObject* object) override {
    return Open(L"first", documentName, object);
  }
  CDovoMDIChildWnd* CreateNewWindow(LPCTSTR documentName, CObject* object) override {
    return Open(L"new", documentName, object);
  }
  // May return null: StoredObjectsAreReadOnlyAsTheClassTheFrameExpects sets it so and expects a
  // record with an object to be refused.
  CRuntimeClass* GetDocumentObjectClass() const override { return m_objectClass; }

  // The path doubles as the window title, which is why the tests compare tab labels with paths.
  // The new child is activated, so after several calls the last one opened is the active child.
  // Calling this directly adds nothing to m_calls; that happens in Open.
  DocumentChild* OpenChild(const CString& path, const CString& note = CString()) {
    auto* child = new DocumentChild;
    child->m_path = path;
    child->m_note = note;
    if (!child->Create(nullptr, path, m_childStyle, rectDefault, this)) return nullptr;
    child->MDIActivate();
    return child;
  }

  // Entries read "hook path" or "hook path (note)", in call order. Nothing empties the list by
  // itself, so a test that loads more than once clears it in between.
  std::vector<std::wstring> m_calls;
  // The one path that Open declines. It is compared before the call is recorded, so a declined
  // document leaves no entry in m_calls.
  CString m_missing;
  // Used for children opened by a test and for those a load reopens, as both go through OpenChild.
  DWORD m_childStyle = kTabbedChild;
  CRuntimeClass* m_objectClass = RUNTIME_CLASS(DocumentNote);

 private:
  // Shared by both hooks. For the hook "new", the path C:\mail\a.eml and a note "page 2" it
  // records "new C:\mail\a.eml (page 2)".
  CDovoMDIChildWnd* Open(const CString& hook, LPCTSTR documentName, CObject* object) {
    // A document that is gone opens nothing.
    if (m_missing == documentName) return nullptr;
    CString call = hook + L" " + documentName;
    CString text;
    // The cast gives null for a null object and for an object of another class alike; the call is
    // then recorded without a note.
    if (auto* note = dynamic_cast<DocumentNote*>(object)) {
      text = note->m_text;
      call += L" (" + text + L")";
    }
    m_calls.push_back(static_cast<LPCTSTR>(call));
    // Passing the note on lets the reopened child store it again, so a second save can produce the
    // same bytes as the first.
    return OpenChild(documentName, text);
  }
};

// Tests arrange children, save them, load the value back and compare what the frame shows and
// which hooks were called. Values are kept apart by a number that ends the registry key: the
// frame's own save and load use 0, and tests that go through the client area directly pick other
// numbers.
class MDIStateTest : public testing::Test {
 protected:
  void SetUp() override {
    // The pane id test shows that state of version 9.20 and later carries a pane id per child and
    // 9.10 does not. With 23.0, records written by hand need that field unless a test sets another
    // version.
    SetDataVersion(23, 0);
    m_frame = new DocumentFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
  }
  void TearDown() override {
    // Checked by handle, not through m_frame: the frame object is gone once its window is
    // destroyed, and a test may have closed it already.
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  // Sets the version the workspace reports for its saved data, which decides how a load reads the
  // record. It needs a workspace, so it cannot be called after m_workspace is reset.
  void SetDataVersion(int major, int minor) {
    m_application.m_workspace->m_savedVersionMajor = major;
    m_application.m_workspace->m_savedVersionMinor = minor;
  }
  CDovoMainClientAreaWnd& client() { return m_frame->m_wndClientArea; }
  // The single tab window of the MDI tabs mode. In tab group mode the tabs are in the windows that
  // Groups() returns instead.
  CDovoTabWnd& tabs() { return client().m_wndTab; }
  CString Key(int number) const {
    CString key;
    // ApplicationPath() must end in a backslash, since nothing is put between it and the subkey.
    // Number 3 gives a key ending in MDIClientArea\MDIClientArea-3.
    key.Format(L"%sMDIClientArea\\MDIClientArea-%d", static_cast<LPCTSTR>(m_application.ApplicationPath()), number);
    return key;
  }
  Bytes Stored(int number) const {
    DWORD size = 0;
    // The first call asks for the size alone and the second fills the buffer. A missing value, or
    // one that is not binary, gives an empty vector, so callers that need a saved state check for
    // that.
    if (::RegGetValueW(HKEY_CURRENT_USER, Key(number), L"MDITabsState", RRF_RT_REG_BINARY, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
      return {};
    }
    Bytes bytes(size);
    ::RegGetValueW(HKEY_CURRENT_USER, Key(number), L"MDITabsState", RRF_RT_REG_BINARY, nullptr, bytes.data(), &size);
    return bytes;
  }
  void Store(int number, const Bytes& bytes) {
    HKEY key = nullptr;
    // Opens the key if it exists, so a repeated call replaces the value stored before. ASSERT
    // leaves just this function on failure; the calling test goes on with whatever value is there.
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, Key(number), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(key, L"MDITabsState", 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    ::RegCloseKey(key);
  }
  // Lists the documents' windows from the top of the z-order down, so front() is the topmost
  // child.
  std::vector<DocumentChild*> Children() {
    std::vector<DocumentChild*> children;
    for (HWND window = ::GetWindow(m_frame->m_hWndMDIClient, GW_CHILD); window != nullptr;
         window = ::GetWindow(window, GW_HWNDNEXT)) {
      // Tab group windows are children of the MDI client as well; the cast drops them, along with
      // handles that have no permanent CWnd.
      if (auto* child = dynamic_cast<DocumentChild*>(CWnd::FromHandlePermanent(window))) children.push_back(child);
    }
    return children;
  }
  std::vector<CString> TabLabels() {
    std::vector<CString> labels;
    for (int i = 0; i < tabs().GetTabsNum(); i++) {
      CString label;
      tabs().GetTabLabel(i, label);
      labels.push_back(label);
    }
    return labels;
  }

 public:
  // Three windows of two documents under MDI tabs, the middle one active.
  void ArrangeTabs() {
    client().EnableMDITabs(TRUE, CDovoMDITabOptions());
    m_frame->OpenChild(L"C:\\mail\\a.eml", L"page 2");
    m_frame->OpenChild(L"C:\\mail\\b.eml");
    m_frame->OpenChild(L"C:\\mail\\a.eml");
    // All three children get their tabs in this one update, topmost window first: the a.eml opened
    // last has tab 0, b.eml tab 1, and the a.eml with the note "page 2" tab 2. That is why the
    // load is expected to reopen the noted window last.
    client().UpdateTabs(FALSE);
    tabs().SetTabBkColor(1, RGB(200, 10, 10));
    tabs().SetActiveTab(1);
  }
  // Two groups side by side: a.eml and b.eml on the left, b.eml active;
  // another window of a.eml, coloured, and c.eml on the right.
  void ArrangeGroups() {
    client().EnableMDITabbedGroups(TRUE, CDovoMDITabOptions());
    // Each child gets its tab before the next one opens: the tabs in opening order.
    m_frame->OpenChild(L"C:\\mail\\a.eml");
    client().UpdateTabs(FALSE);
    DocumentChild* b = m_frame->OpenChild(L"C:\\mail\\b.eml");
    client().UpdateTabs(FALSE);
    m_frame->OpenChild(L"C:\\mail\\a.eml", L"page 2");
    client().UpdateTabs(FALSE);
    m_frame->OpenChild(L"C:\\mail\\c.eml");
    client().UpdateTabs(FALSE);
    // The group must have its final size before its windows area is measured for the split.
    m_frame->RecalcLayout(TRUE);
    CDovoTabWnd* left = Groups().front();
    CRect area;
    left->GetWndArea(area);
    left->ClientToScreen(area);
    // The new group is given the right third of the windows area: for an area 300 wide it starts
    // 100 before the right edge.
    area.left = area.right - area.Width() / 3;
    CDovoTabWnd* right = client().CreateNewTabGroup(left, area, TRUE);
    ASSERT_NE(right, nullptr);
    // The left group holds a.eml, b.eml, the noted a.eml and c.eml. Moving tab 2 shifts c.eml from
    // index 3 to 2, so the same call is made twice.
    ASSERT_TRUE(client().MoveTabToGroup(left, right, 2));
    ASSERT_TRUE(client().MoveTabToGroup(left, right, 2));
    right->SetTabBkColor(0, RGB(10, 200, 10));
    m_frame->RecalcLayout(TRUE);
    // Moving tabs leaves a moved child active, so b.eml is activated last to make the left group
    // the active one.
    b->MDIActivate();
  }
  std::vector<CDovoTabWnd*> Groups() {
    std::vector<CDovoTabWnd*> groups;
    const auto& list = client().GetMDITabGroups();
    // GetNext advances the position itself, hence no step in the loop header. The list runs in
    // screen order: front() is the left group and back() the right one.
    for (POSITION position = list.GetHeadPosition(); position != nullptr;) groups.push_back(list.GetNext(position));
    return groups;
  }
  static std::vector<CString> Labels(CDovoTabWnd* tabWnd) {
    std::vector<CString> labels;
    for (int i = 0; i < tabWnd->GetTabsNum(); i++) {
      CString label;
      tabWnd->GetTabLabel(i, label);
      labels.push_back(label);
    }
    return labels;
  }
  // Three plain children, the first kept in a chosen place and active.
  void ArrangePlain() {
    // Set on the frame, not on one child, so the children that a later load reopens are framed the
    // same way.
    m_frame->m_childStyle = kPlainChild;
    DocumentChild* first = m_frame->OpenChild(L"C:\\mail\\a.eml");
    m_frame->OpenChild(L"C:\\mail\\b.eml");
    m_frame->OpenChild(L"C:\\mail\\c.eml");
    first->MoveWindow(10, 20, 200, 150);
    // Opening a, b and c leaves c on top; activating a afterwards makes the z-order a, c, b from
    // the top down. The plain children test relies on this order.
    first->MDIActivate();
  }

 protected:
  // Outlives the frame: TearDown destroys the frame's window before the fixture's members are
  // destroyed.
  SandboxedApplication m_application;
  DocumentFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
};

TEST_F(MDIStateTest, MDITabsComeBackWithTheirDocumentsLabelsColoursAndActiveTab) {
  ArrangeTabs();
  ASSERT_TRUE(m_frame->SaveMDIState(nullptr));
  const Bytes saved = Stored(0);
  // Stops here if nothing was saved, since the comparisons at the end would otherwise have no
  // bytes to work on.
  ASSERT_FALSE(saved.empty());

  ASSERT_TRUE(m_frame->LoadMDIState(nullptr));
  EXPECT_EQ(m_frame->m_calls, (std::vector<std::wstring>{L"first C:\\mail\\a.eml", L"first C:\\mail\\b.eml",
                                                         L"new C:\\mail\\a.eml (page 2)"}))
      << "a second entry of a document makes another window of it";
  EXPECT_EQ(Children().size(), 3u) << "the children saved replace the ones open before";
  EXPECT_TRUE(client().IsMDITabbedMode());
  EXPECT_EQ(TabLabels(), (std::vector<CString>{L"C:\\mail\\a.eml", L"C:\\mail\\b.eml", L"C:\\mail\\a.eml"}));
  EXPECT_EQ(tabs().GetActiveTab(), 1);
  EXPECT_EQ(tabs().GetTabBkColor(1), RGB(200, 10, 10));
  // A tab that was given no colour reports -1, so this shows that the colour of tab 1 did not
  // spread to its neighbour.
  EXPECT_EQ(tabs().GetTabBkColor(0), static_cast<COLORREF>(-1));

  ASSERT_TRUE(m_frame->SaveMDIState(nullptr));
  // The options' border size of -1 comes back as the size the tab window
  // had; everything after the options is the same.
  const Bytes again = Stored(0);
  // Must hold before the bytes are compared: std::equal walks the saved bytes as far as the new
  // ones go and would run past a shorter vector.
  ASSERT_EQ(again.size(), saved.size());
  // The options are eight fields of 4 bytes, 32 in all, with the border size as the last one at
  // offset 28. Starting at 32 skips just the options.
  EXPECT_TRUE(std::equal(again.begin() + 32, again.end(), saved.begin() + 32)) << "saved again, the state is the same";
}

TEST_F(MDIStateTest, TabGroupsComeBackWithTheirDocumentsSizesAndActiveGroup) {
  ArrangeGroups();
  // Taken before the save, because the load closes these children and lays the groups out anew.
  const CRect leftBefore = [&] {
    CRect rect;
    Groups().front()->GetWindowRect(rect);
    return rect;
  }();
  ASSERT_TRUE(m_frame->SaveMDIState(nullptr));
  const Bytes saved = Stored(0);
  std::ofstream(TEST_OUTPUT_DIR "/mdi-state-groups-query.txt", std::ios::binary)
      << wintest::querySystemRegistry(std::wstring(L"HKCU\\") + static_cast<LPCTSTR>(Key(0)));
  m_frame->m_calls.clear();

  ASSERT_TRUE(m_frame->LoadMDIState(nullptr));
  wintest::pumpPendingMessages();
  // Entries are read group by group, left to right. Whether a document was opened before is
  // tracked across groups: a.eml was opened for the left group, so its entry in the right group
  // goes to the "new" hook.
  EXPECT_EQ(m_frame->m_calls, (std::vector<std::wstring>{L"first C:\\mail\\a.eml", L"first C:\\mail\\b.eml",
                                                         L"new C:\\mail\\a.eml (page 2)", L"first C:\\mail\\c.eml"}));
  EXPECT_TRUE(client().IsMDITabbedGroup());
  // Alignment 1 stands for groups side by side; the tab group tests show 2 for groups one above
  // the other and 0 for a single group.
  EXPECT_EQ(client().m_nGroupAlignment, 1);
  const std::vector<CDovoTabWnd*> groups = Groups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(Labels(groups[0]), (std::vector<CString>{L"C:\\mail\\a.eml", L"C:\\mail\\b.eml"}));
  EXPECT_EQ(Labels(groups[1]), (std::vector<CString>{L"C:\\mail\\a.eml", L"C:\\mail\\c.eml"}));
  EXPECT_EQ(groups[1]->GetTabBkColor(0), RGB(10, 200, 10));
  EXPECT_EQ(groups[0]->GetResizeMode(), CDovoTabWnd::kResizeRight);
  EXPECT_EQ(groups[1]->GetResizeMode(), CDovoTabWnd::kResizeNone);
  EXPECT_TRUE(groups[0]->IsActiveInGroup());
  EXPECT_FALSE(groups[1]->IsActiveInGroup());
  EXPECT_EQ(groups[0]->GetActiveTab(), 1);
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(m_frame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0)),
            groups[0]->GetTabWnd(1)->GetSafeHwnd())
      << "the active group's active tab is the active child";
  // The link must hold both ways: the group lists the child as a tab, and the child points back to
  // the group that shows it.
  for (CDovoTabWnd* group : groups) {
    for (int i = 0; i < group->GetTabsNum(); i++) {
      EXPECT_EQ(dynamic_cast<CDovoMDIChildWnd*>(group->GetTabWnd(i))->m_pTabGroupWnd, group);
    }
  }
  CRect leftAfter;
  groups[0]->GetWindowRect(leftAfter);
  // The widths are worked out again from the stored shares, so a few pixels of difference are
  // allowed.
  EXPECT_LE(std::abs(leftAfter.Width() - leftBefore.Width()), 8) << "the groups keep their shares";

  ASSERT_TRUE(m_frame->SaveMDIState(nullptr));
  const Bytes again = Stored(0);
  ASSERT_EQ(again.size(), saved.size()) << "saved again, the state has the same fields";
}

TEST_F(MDIStateTest, AGroupWhoseDocumentsAllFailToOpenDoesNotComeBack) {
  ArrangeGroups();
  // The right group keeps c.eml alone.
  ASSERT_TRUE(client().MoveTabToGroup(Groups().back(), Groups().front(), 0));
  ASSERT_TRUE(m_frame->SaveMDIState(nullptr));
  m_frame->m_missing = L"C:\\mail\\c.eml";
  ASSERT_TRUE(m_frame->LoadMDIState(nullptr));
  wintest::pumpPendingMessages();
  const std::vector<CDovoTabWnd*> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(Labels(groups[0]), (std::vector<CString>{L"C:\\mail\\a.eml", L"C:\\mail\\b.eml", L"C:\\mail\\a.eml"}));
  EXPECT_EQ(groups[0]->GetResizeMode(), CDovoTabWnd::kResizeNone) << "no splitter after the last group";
  // Visible tab windows are counted, not existing ones, since an emptied group's window may stay
  // among the client's children while hidden.
  int shownGroups = 0;
  for (HWND window = ::GetWindow(m_frame->m_hWndMDIClient, GW_CHILD); window != nullptr;
       window = ::GetWindow(window, GW_HWNDNEXT)) {
    if (dynamic_cast<CDovoTabWnd*>(CWnd::FromHandlePermanent(window)) != nullptr && ::IsWindowVisible(window)) {
      shownGroups++;
    }
  }
  EXPECT_EQ(shownGroups, 1);
}

TEST_F(MDIStateTest, PlainChildrenComeBackInTheirPlacesAndZOrderWithTheActiveOne) {
  ArrangePlain();
  ASSERT_TRUE(client().SaveState(nullptr, 2));
  const Bytes saved = Stored(2);
  m_frame->m_calls.clear();

  ASSERT_TRUE(client().LoadState(nullptr, 2));
  // The z-order was a, c, b from the top, so bottom first gives b, c, a. Each child is activated
  // as it opens, which rebuilds the same stack and leaves a.eml on top.
  EXPECT_EQ(m_frame->m_calls,
            (std::vector<std::wstring>{L"new C:\\mail\\b.eml", L"new C:\\mail\\c.eml", L"new C:\\mail\\a.eml"}))
      << "bottom-most first, each opened through the application";
  const std::vector<DocumentChild*> children = Children();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children.front()->m_path, L"C:\\mail\\a.eml") << "the active child is on top again";
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  children.front()->GetWindowPlacement(&placement);
  // MoveWindow took a position and a size; as a rectangle, 10 + 200 gives the right edge 210 and
  // 20 + 150 the bottom edge 170.
  EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 20, 210, 170));
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(m_frame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0)),
            children.front()->GetSafeHwnd());
  std::vector<CString> order;
  for (DocumentChild* child : children) order.push_back(child->m_path);
  EXPECT_EQ(order, (std::vector<CString>{L"C:\\mail\\a.eml", L"C:\\mail\\c.eml", L"C:\\mail\\b.eml"})) << "top first";
}

// The system's registry tool shows what was saved; an independent reader
// decodes it after the test program has run.
TEST_F(MDIStateTest, TheStateIsOneBinaryValueUnderTheClientAreasKey) {
  ArrangeTabs();
  ASSERT_TRUE(m_frame->SaveMDIState(nullptr));
  std::ofstream(TEST_OUTPUT_DIR "/mdi-state-tabs-query.txt", std::ios::binary)
      << wintest::querySystemRegistry(std::wstring(L"HKCU\\") + static_cast<LPCTSTR>(Key(0)));

  // Plain children without documents: nothing to reopen.
  client().EnableMDITabs(FALSE, CDovoMDITabOptions());
  client().CloseAllWindows(nullptr);
  // A child of the base class, without the GetDocumentPath override of DocumentChild, so no path
  // is supplied for its entry.
  auto* viewless = new CDovoMDIChildWnd;
  ASSERT_TRUE(viewless->Create(nullptr, L"Scratch", kPlainChild, CFrameWnd::rectDefault, m_frame));
  ASSERT_TRUE(client().SaveState(nullptr, 1));
  std::ofstream(TEST_OUTPUT_DIR "/mdi-state-plain-query.txt", std::ios::binary)
      << wintest::querySystemRegistry(std::wstring(L"HKCU\\") + static_cast<LPCTSTR>(Key(1)));
  m_frame->m_calls.clear();
  ASSERT_TRUE(client().LoadState(nullptr, 1));
  EXPECT_TRUE(m_frame->m_calls.empty());
  // Stricter than an empty Children(): a null handle means that the client has no child window of
  // any class, hidden ones included.
  EXPECT_EQ(::GetWindow(m_frame->m_hWndMDIClient, GW_CHILD), nullptr) << "the client is left empty";
  EXPECT_EQ(::SendMessageW(m_frame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0), 0);
}

// Without a workspace no data version says whether pane ids are stored: the
// writer leaves them out as the reader does.
TEST_F(MDIStateTest, MDITabsOfTwoDocumentsComeBackWithoutAWorkspace) {
  m_application.m_workspace.reset();
  client().EnableMDITabs(TRUE, CDovoMDITabOptions());
  m_frame->OpenChild(L"C:\\mail\\a.eml");
  // Updating after each child puts a.eml on tab 0 and b.eml on tab 1. The child opened last is
  // active, hence the active tab 1 expected after the load.
  client().UpdateTabs(FALSE);
  m_frame->OpenChild(L"C:\\mail\\b.eml");
  client().UpdateTabs(FALSE);
  ASSERT_TRUE(m_frame->SaveMDIState(nullptr));
  m_frame->m_calls.clear();

  ASSERT_TRUE(m_frame->LoadMDIState(nullptr));
  EXPECT_EQ(m_frame->m_calls, (std::vector<std::wstring>{L"first C:\\mail\\a.eml", L"first C:\\mail\\b.eml"}));
  EXPECT_EQ(Children().size(), 2u);
  EXPECT_TRUE(client().IsMDITabbedMode());
  EXPECT_EQ(TabLabels(), (std::vector<CString>{L"C:\\mail\\a.eml", L"C:\\mail\\b.eml"}));
  EXPECT_EQ(tabs().GetActiveTab(), 1);
}

struct PlainEntry {
  const wchar_t* path;
  UINT showCommand;
  // Null leaves the field out of the record altogether, while a pointer to -1 writes it with the
  // meaning "no pane".
  const int* paneId;
};

// A plain-children record, by hand; the last entry is the active one.
Bytes PlainRecord(const std::vector<PlainEntry>& entries) {
  return wintest::Archived([&](CArchive& ar) {
    // Default options come first and take 32 bytes, so the fields written next start at offset 32.
    CDovoMDITabOptions options;
    options.Serialize(ar);
    // In order: MDI tabs mode, tab groups mode, tabs shown, group alignment, minimum group size
    // and new-group zone, at offsets 32 to 52. Zeros in the first two make this a record of plain
    // children, whose count follows at offset 56.
    ar << 0 << 0 << 0 << 0 << 40 << 40;
    ar << static_cast<int>(entries.size());
    for (size_t i = 0; i < entries.size(); i++) {
      // The 0 after the path says that no document object follows; the records with a DocumentNote
      // write 1 there and then the object.
      ar << CString(entries[i].path) << 0;
      const RECT normal{30, 30, 230, 180};
      const POINT nowhere{-1, -1};
      // The placement is written field by field: flags, length, minimized and maximized positions,
      // normal rectangle, show command. The leading 0 is the flags field, which a later test
      // overwrites.
      ar << 0 << static_cast<int>(sizeof(WINDOWPLACEMENT));
      ar.Write(&nowhere, sizeof(nowhere));
      ar.Write(&nowhere, sizeof(nowhere));
      ar.Write(&normal, sizeof(normal));
      ar << entries[i].showCommand << (i + 1 == entries.size() ? 1 : 0);
      if (entries[i].paneId != nullptr) ar << *entries[i].paneId;
    }
  });
}

TEST_F(MDIStateTest, OnceAChildComesBackMaximizedEveryLaterOneDoes) {
  const int none = -1;
  m_frame->m_childStyle = kPlainChild;
  // The second entry asks for a normal window, so finding b.eml zoomed below shows that the
  // maximized state carried over from a.eml.
  Store(3, PlainRecord({{L"C:\\mail\\a.eml", SW_SHOWMAXIMIZED, &none}, {L"C:\\mail\\b.eml", SW_SHOWNORMAL, &none}}));
  ASSERT_TRUE(client().LoadState(nullptr, 3));
  const std::vector<DocumentChild*> children = Children();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children.front()->m_path, L"C:\\mail\\b.eml");
  EXPECT_TRUE(children.front()->IsZoomed());
}

TEST_F(MDIStateTest, ThePaneIdIsReadOnlyFromStateOfVersionsThatStoreIt) {
  const int none = -1;
  const int pane = 5;
  // Records of 9.10 and of an unknown version (-1, -1) load without the field. From 9.20 on it is
  // read: -1 opens the document, 5 loads but opens no child, and leaving it out makes the record 4
  // bytes too short, so the load fails. Since a load replaces the open children, each count
  // belongs to its own case.
  const struct {
    int major;
    int minor;
    const int* paneId;
    BOOL loads;
    size_t children;
  } cases[] = {
      {9, 10, nullptr, TRUE, 1}, {-1, -1, nullptr, TRUE, 1}, {9, 20, &none, TRUE, 1},
      {23, 0, &none, TRUE, 1},   {9, 20, &pane, TRUE, 0},    {9, 20, nullptr, FALSE, 0},
  };
  m_frame->m_childStyle = kPlainChild;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << (c.paneId != nullptr ? " with" : " without")
                                    << " a pane id");
    SetDataVersion(c.major, c.minor);
    Store(4, PlainRecord({{L"C:\\mail\\a.eml", SW_SHOWNORMAL, c.paneId}}));
    EXPECT_EQ(client().LoadState(nullptr, 4), c.loads);
    EXPECT_EQ(Children().size(), c.children) << "a pane id names a pane, not the document";
  }
}

// Every load starts with a child open that a failed load must close.
class DamagedStateTest : public MDIStateTest {
 protected:
  void ExpectRefused(const Bytes& bytes) {
    m_frame->OpenChild(L"C:\\mail\\open.eml");
    m_frame->m_calls.clear();
    Store(5, bytes);
    // Modes and tab location are noted before the load. A refused value must not have changed
    // them, even when the damage lies behind the options in the record.
    const BOOL modes[] = {client().IsMDITabbedMode(), client().IsMDITabbedGroup()};
    const int location = client().m_options.m_nTabLocation;
    EXPECT_FALSE(client().LoadState(nullptr, 5));
    EXPECT_TRUE(m_frame->m_calls.empty()) << "no document opened";
    EXPECT_EQ(std::vector<BOOL>(std::begin(modes), std::end(modes)),
              (std::vector<BOOL>{client().IsMDITabbedMode(), client().IsMDITabbedGroup()}))
        << "the modes in force stay";
    EXPECT_EQ(client().m_options.m_nTabLocation, location);
    // Emptied tab groups stay, hidden, for reuse: they are no children.
    EXPECT_TRUE(Children().empty()) << "no child left";
  }
  // Random bytes changed: the state loads whole, or opens nothing.
  void FuzzState(const Bytes& whole, size_t savedChildren, int rounds);
  // Bytes of the state saved from `arrange`, read from where it was saved.
  Bytes SavedBy(void (MDIStateTest::*arrange)()) {
    (this->*arrange)();
    // Saved under number 6, since ExpectRefused overwrites number 5. Closing the children
    // afterwards keeps them out of the next arrangement's state.
    EXPECT_TRUE(client().SaveState(nullptr, 6));
    client().CloseAllWindows(nullptr);
    return Stored(6);
  }
};

TEST_F(DamagedStateTest, AValueCutAnywhereOpensNoChild) {
  // A pointer to an inherited method has the type of the base class's member, so these fit the
  // parameter of SavedBy.
  for (auto arrange :
       {&DamagedStateTest::ArrangeTabs, &DamagedStateTest::ArrangePlain, &DamagedStateTest::ArrangeGroups}) {
    const Bytes whole = SavedBy(arrange);
    // Guards the loop below: with an empty or tiny state it would make few or no cuts and still
    // pass.
    ASSERT_GT(whole.size(), 100u);
    // Every cut, those inside the tab window's rectangle and a placement among them.
    for (size_t cut = 0; cut < whole.size(); cut++) {
      SCOPED_TRACE(testing::Message() << "cut at " << cut << " of " << whole.size());
      ExpectRefused(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    }
  }
}

TEST_F(DamagedStateTest, ModesCountsAndObjectsOutsideTheirRangesAreRefused) {
  const Bytes tabsState = SavedBy(&DamagedStateTest::ArrangeTabs);
  const Bytes plainState = SavedBy(&DamagedStateTest::ArrangePlain);
  const Bytes groupsState = SavedBy(&DamagedStateTest::ArrangeGroups);
  const int none = -1;
  const Bytes plainRecord = PlainRecord({{L"C:\\mail\\a.eml", SW_SHOWNORMAL, &none}});
  // Offsets after the eight options fields.
  constexpr size_t kMDITabs = 32, kTabGroups = 36, kTabsOn = 40, kAlignment = 44, kBody = 56;
  // Each case overwrites one 4-byte field. Minimum group size and new-group zone lie 4 and 8 bytes
  // after the alignment, at 48 and 52, and kBody at 56 holds the number of tabs, children or
  // groups. A count of one more than was saved, such as 4 tabs for 3, makes the reader take the
  // bytes behind the last entry for another entry.
  const struct {
    const char* name;
    const Bytes* state;
    size_t offset;
    int value;
  } cases[] = {
      {"tabs mode 2", &tabsState, kMDITabs, 2},
      {"both modes", &tabsState, kTabGroups, 1},
      {"tab groups", &plainState, kTabGroups, 1},
      {"tabs on -1", &plainState, kTabsOn, -1},
      {"tabs on without a tabbed mode", &plainRecord, kTabsOn, 1},
      {"alignment 3", &plainState, kAlignment, 3},
      {"alignment -1", &plainState, kAlignment, -1},
      {"tab location 2", &plainState, 0, 2},
      {"options' tab border past any screen", &plainState, 28, 0x10000},
      {"options' tab border -2", &plainState, 28, -2},
      {"huge tab count", &tabsState, kBody, 0x7FFFFFFF},
      {"negative tab count", &tabsState, kBody, -1},
      {"tab count one more", &tabsState, kBody, 4},
      {"huge child count", &plainState, kBody, 0x10000},
      {"child count beyond memory", &plainState, kBody, 0x7FFFFFFF},
      {"negative child count", &plainState, kBody, -2},
      {"active group 7", &tabsState, kBody + 8, 7},
      {"groups and MDI tabs", &groupsState, kMDITabs, 1},
      {"huge group count", &groupsState, kBody, 0x7FFFFFFF},
      {"group count beyond the bytes", &groupsState, kBody, 40},
      {"negative group count", &groupsState, kBody, -1},
      {"group count one more", &groupsState, kBody, 3},
      {"first group's active flag 2", &groupsState, kBody + 12, 2},
      {"negative minimum group size", &groupsState, kAlignment + 4, -40},
      {"new-group zone past any screen", &groupsState, kAlignment + 8, 0x10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Damages a fresh copy, so each case has a single bad field and cannot be refused for the one
    // before.
    Bytes bytes = *c.state;
    std::memcpy(bytes.data() + c.offset, &c.value, sizeof(c.value));
    ExpectRefused(bytes);
  }
  // The tab window's border width, before its rectangle at the end: the
  // layout doubles it.
  for (const int border : {0x7FFFFFFF, 0x10000, -5}) {
    SCOPED_TRACE(testing::Message() << "border " << border);
    Bytes bytes = tabsState;
    // RECT takes 16 bytes and the width 4, so the field starts 20 bytes from the end. Doubling
    // 0x7FFFFFFF would overflow an int.
    std::memcpy(bytes.data() + bytes.size() - sizeof(RECT) - sizeof(int), &border, sizeof(border));
    ExpectRefused(bytes);
  }
  // A child's placement: a show command other than normal, maximized or
  // minimized (0 would hide it), and flags no placement carries.
  for (const UINT show : {0u, 5u, 11u, 0xFFFFFFFFu, 0x7FFFFFFFu}) {
    SCOPED_TRACE(testing::Message() << "show command " << show);
    ExpectRefused(PlainRecord({{L"C:\\mail\\a.eml", show, &none}}));
  }
  // The flags lead the placement, 52 bytes from the end of a one-child record.
  for (const UINT flags : {0x8u, 0x80000000u}) {
    SCOPED_TRACE(testing::Message() << "placement flags " << flags);
    Bytes bytes = plainRecord;
    // Counted back from the end: flags 4, length 4, two points 16, rectangle 16, show command 4,
    // active flag 4 and pane id 4 make 52.
    std::memcpy(bytes.data() + bytes.size() - 52, &flags, sizeof(flags));
    ExpectRefused(bytes);
  }
}

TEST_F(DamagedStateTest, StoredObjectsAreReadOnlyAsTheClassTheFrameExpects) {
  // Builds a record of one MDI tab around the given object. Everything but the object is the same
  // from call to call, so a different outcome comes from the object or from the class the frame
  // expects.
  const auto record = [](CObject* object) {
    return wintest::Archived([&](CArchive& ar) {
      CDovoMDITabOptions options;
      options.Serialize(ar);
      // MDI tabs mode on, tab groups off, tabs shown, no alignment, then the two group sizes.
      ar << 1 << 0 << 1 << 0 << 40 << 40;
      ar << 1 << 0 << 0 << CString(L"C:\\mail\\a.eml") << 1;
      ar.WriteObject(object);
      ar << CString(L"a.eml") << 0 << -1 << -1;
      ar << 0 << 0 << 0 << 1 << 1;
      const RECT rect{0, 0, 100, 100};
      ar.Write(&rect, sizeof(rect));
    });
  };
  DocumentNote note;
  note.m_text = L"kept";
  OtherNote other;
  const Bytes expected = record(&note);
  const Bytes unexpected = record(&other);

  ExpectRefused(unexpected);
  // Two entries of one object: the second is a reference back to the first,
  // which the first entry's hook is handed and deletes.
  const Bytes twice = wintest::Archived([&](CArchive& ar) {
    CDovoMDITabOptions options;
    options.Serialize(ar);
    ar << 1 << 0 << 1 << 0 << 40 << 40;
    ar << 2 << 0 << 0;
    for (const wchar_t* path : {L"C:\\mail\\a.eml", L"C:\\mail\\b.eml"}) {
      ar << CString(path) << 1;
      // Both entries are written from the same address within one archive, and MFC stores an
      // object it has already written as an index to the earlier one.
      ar.WriteObject(&note);
      ar << CString(path) << 0 << -1 << -1;
    }
    ar << 0 << 0 << 0 << 1 << 1;
    const RECT rect{0, 0, 100, 100};
    ar.Write(&rect, sizeof(rect));
  });
  ExpectRefused(twice);
  // With no expected class even the good record is refused. The same bytes load once the class is
  // set again, so the class alone decides.
  m_frame->m_objectClass = nullptr;
  ExpectRefused(expected);
  m_frame->m_objectClass = RUNTIME_CLASS(DocumentNote);
  Store(7, expected);
  ASSERT_TRUE(client().LoadState(nullptr, 7));
  EXPECT_EQ(m_frame->m_calls, (std::vector<std::wstring>{L"first C:\\mail\\a.eml (kept)"}));
}

TEST_F(DamagedStateTest, FuzzedValuesEitherLoadWholeOrOpenNothing) {
  // The tab arrangement has three children, which a load may not exceed; the 300 rounds bound the
  // running time.
  FuzzState(SavedBy(&DamagedStateTest::ArrangeTabs), 3, 300);
}

TEST_F(DamagedStateTest, FuzzedTabGroupValuesEitherLoadWholeOrOpenNothing) {
  // Emptied groups are taken again: without reuse every load would leave
  // its groups hidden behind, and the rounds would slow down.
  const Bytes whole = SavedBy(&DamagedStateTest::ArrangeGroups);
  client().m_options.m_bReuseRemovedTabGroups = TRUE;
  // Fewer rounds: every byte's cut is tried already, and a round of four
  // documents in two groups takes longer.
  FuzzState(whole, 4, 150);
}

void DamagedStateTest::FuzzState(const Bytes& whole, size_t savedChildren, int rounds) {
  // A fixed seed makes each run draw the same sequence, so a failing round can be found again by
  // its number.
  std::mt19937 random(118);
  for (int round = 0; round < rounds; round++) {
    Bytes bytes = whole;
    const int flips = 1 + static_cast<int>(random() % 4);
    // One to four bytes change. A new byte may equal the old one, or two changes may hit the same
    // place, so a round can also leave the value as it was and load in full.
    for (int i = 0; i < flips; i++) bytes[random() % bytes.size()] = static_cast<BYTE>(random());
    SCOPED_TRACE(testing::Message() << "round " << round);
    m_frame->OpenChild(L"C:\\mail\\open.eml");
    m_frame->m_calls.clear();
    Store(8, bytes);
    if (client().LoadState(nullptr, 8)) {
      // Fewer children than saved are accepted: a changed pane id, for instance, still loads but
      // opens no child for its entry.
      EXPECT_LE(Children().size(), savedChildren);
    } else {
      EXPECT_TRUE(m_frame->m_calls.empty());
      EXPECT_TRUE(Children().empty());
    }
  }
}

}  // namespace
