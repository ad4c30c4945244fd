/*
 * Opens the recent files page of a ribbon's backstage view in a real frame window and checks its
 * rows, pins, keyboard and mouse handling, layout and printed captions. The fixture points the
 * application at a recent file list and a document manager of its own, so that what the page shows
 * and what it opens can both be controlled and recorded. A test stores files and pins first, then
 * opens the page, because the lists are filled from them on opening. Choosing an entry only posts
 * the work that follows, so results are read after the pending messages have been pumped. A page
 * pointer is good only until its view closes, which is why tests keep the view's window handle for
 * the checks after that.
 */
#include <afxadv.h>
#include <dlgs.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRecentFilesListBox.h"
#include "ui/ribbon/CDovoRibbonBackstagePageRecent.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

// The recent file at index n carries this command plus n, counted over the whole recent list. The
// third file has 0xE112 even when an earlier one is left out of the rows because it is pinned.
constexpr UINT kFirstRecentFileCommand = 0xE110;

// Hears which documents the application is asked to open.
class RecordingDocManager : public CDocManager {
 public:
  // Returning null keeps any real document from being made; the path alone is recorded. Paths add
  // up over calls, so a test that opens several in turn clears the vector in between.
  CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override {
    m_opened.push_back(lpszFileName);
    return nullptr;
  }
  std::vector<CString> m_opened;
};

// A shown frame whose ribbon's backstage view has one page, the recent files
// page; the application's recent files and the workspace's pins are the test's.
class RibbonBackstagePageRecentTest : public testing::Test {
 protected:
  void SetUp() override {
    // The application's own list and document manager are set aside before the replacements go in.
    // TearDown has to put them back, as the replacements are members of the fixture and end with
    // it.
    m_app = AfxGetApp();
    ASSERT_NE(nullptr, m_app);
    m_savedList = m_app->m_pRecentFileList;
    m_app->m_pRecentFileList = &m_recent;
    m_savedDocManager = m_app->m_pDocManager;
    m_app->m_pDocManager = &m_documents;
    m_frame = new wintest::RibbonRecordingFrame<wintest::CommandOfferingFrame<CFrameWnd>>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Recent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 760, 560)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_ribbon.AddCategory(L"Home");
    m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
    m_ribbon.SetBackstageMode(TRUE);
    CDovoRibbonBackstageViewPanel* panel = m_ribbon.AddBackstageCategory(L"File");
    auto command = std::make_unique<CDovoRibbonButton>(0x9003, L"Recent");
    command->SetCommandButtonMode();
    auto form = std::make_unique<CDovoRibbonBackstageViewItemForm>(CDovoRibbonBackstagePageRecent::IDD,
                                                                   RUNTIME_CLASS(CDovoRibbonBackstagePageRecent));
    // Taken before the form is moved into the command. The command, and through it the panel, then
    // owns the form, and this pointer only observes it.
    m_form = form.get();
    command->AddSubItem(std::move(form));
    panel->Insert(std::move(command), -1);
  }
  void TearDown() override {
    // The handle is tested rather than the frame pointer, since the frame deletes itself with its
    // window. Messages left over are pumped while the application still points at the test's list
    // and document manager, and only then are its own restored.
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
    m_app->m_pRecentFileList = m_savedList;
    m_app->m_pDocManager = m_savedDocManager;
  }
  // The files as the application's profile holds them, newest first.
  void Remember(const std::vector<CString>& paths) {
    // All eight entries are written, the spare ones empty, so a shorter list leaves nothing of a
    // longer one behind. Two paths fill File1 and File2 and blank File3 to File8; a ninth path
    // would be ignored. ReadList then loads the result into the list the application uses.
    for (size_t index = 0; index < 8; ++index) {
      CString entry;
      entry.Format(_T("File%d"), static_cast<int>(index) + 1);
      const CString path = index < paths.size() ? paths[index] : CString();
      ASSERT_TRUE(m_app->WriteProfileString(_T("Recent File List"), entry, path));
    }
    m_recent.ReadList();
  }
  void Pin(BOOL files, const std::vector<CString>& paths) {
    // TRUE for files pins documents, FALSE pins folders. Pins are added to those already in the
    // workspace, so a test with several cases must empty them itself.
    for (const CString& path : paths) m_application.m_workspace->PinPath(files, path, TRUE);
  }
  // The view open at the recent page, made with the flags.
  CDovoRibbonBackstagePageRecent* OpenPage(UINT flags) {
    // The flags go to the form before the menu opens, as the page is made with them during the
    // opening. Null comes back if the menu does not open or the form's window is not a recent
    // files page.
    m_form->SetRecentPageFlags(flags);
    if (!m_mainButton.ShowMainMenu()) return nullptr;
    return dynamic_cast<CDovoRibbonBackstagePageRecent*>(m_form->GetFormWnd());
  }
  // The backstage view is found as the parent of the form's page, so there is none to return while
  // the form has no window.
  CWnd* View() const { return m_form->GetFormWnd() != nullptr ? m_form->GetFormWnd()->GetParent() : nullptr; }
  void CloseView() {
    // Does nothing but pump when the view has already gone. Pumping after the close lets posted
    // messages run before the next case opens a new view.
    if (CWnd* view = View()) {
      if (view->GetSafeHwnd() != nullptr) view->SendMessage(WM_CLOSE);
    }
    wintest::pumpPendingMessages();
  }
  void SaveShot(const char* name) {
    wintest::pumpPendingMessages();
    // Repaints the frame and all its children at once, so the capture does not depend on paint
    // messages still to come.
    m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const wintest::MemoryCanvas shot = wintest::captureWindow(m_frame->GetSafeHwnd());
    EXPECT_TRUE(wintest::savePng(shot, (std::string(TEST_OUTPUT_DIR "/") + name).c_str()));
  }

  // A row as a test compares it: its text with the line feed as '|', its item data and pin mark.
  struct Row {
    CString text;
    DWORD_PTR data;
    BOOL pinned;
    bool operator==(const Row& other) const {
      return text == other.text && data == other.data && pinned == other.pinned;
    }
  };
  static std::vector<Row> Rows(CDovoRecentFilesListBox& list) {
    std::vector<Row> rows;
    for (int index = 0; index < list.GetCount(); ++index) {
      CString text;
      list.GetText(index, text);
      text.Replace(L"\n", L"|");
      // A separator is given a fixed text and zero data here, so a test can expect it like any
      // other row. An ordinary row reads as name, bar, folder: "a.eml|C:\m\".
      if (list.IsCaptionItem(index)) text = L"---";
      rows.push_back({text, list.IsCaptionItem(index) ? 0 : list.GetItemData(index), list.IsItemPinned(index)});
    }
    return rows;
  }

  // As the first member, the application is built before and destroyed after everything declared
  // below it.
  SandboxedApplication m_application;
  CWinApp* m_app = nullptr;
  // Section, entry format and size must match what Remember writes to the profile, or ReadList
  // would miss entries.
  CRecentFileList m_recent{0, _T("Recent File List"), _T("File%d"), 8};
  CRecentFileList* m_savedList = nullptr;
  RecordingDocManager m_documents;
  CDocManager* m_savedDocManager = nullptr;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonMainButton m_mainButton{&m_ribbon};
  CDovoRibbonBackstageViewItemForm* m_form = nullptr;
  wintest::RibbonRecordingFrame<wintest::CommandOfferingFrame<CFrameWnd>>* m_frame =
      nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonBackstagePageRecentTest, PinnedEntriesComeFirstAndOnceAboveASeparatorThatNeverEndsTheList) {
  using R = Row;
  // A pinned row has item data 0 instead of a command. In the second case b.eml moves above the
  // separator and c.eml, at index 2, still has the first command plus 2. In the third, pins and
  // recent files match although their case differs, the pin's spelling is shown, and with nothing
  // left below it the separator is dropped.
  const struct {
    const char* what;
    std::vector<CString> pinned;
    std::vector<CString> recent;
    std::vector<R> rows;
  } cases[] = {
      {"no pins, no separator",
       {},
       {L"C:\\m\\a.eml", L"C:\\m\\b.eml"},
       {{L"a.eml|C:\\m\\", kFirstRecentFileCommand, FALSE}, {L"b.eml|C:\\m\\", kFirstRecentFileCommand + 1, FALSE}}},
      {"a pinned recent file, once, above the separator",
       {L"C:\\m\\b.eml"},
       {L"C:\\m\\a.eml", L"C:\\m\\b.eml", L"C:\\n\\c.eml"},
       {{L"b.eml|C:\\m\\", 0, TRUE},
        {L"---", 0, FALSE},
        {L"a.eml|C:\\m\\", kFirstRecentFileCommand, FALSE},
        {L"c.eml|C:\\n\\", kFirstRecentFileCommand + 2, FALSE}}},
      {"every recent file pinned, no separator after them",
       {L"C:\\m\\a.eml", L"C:\\m\\B.EML"},
       {L"c:\\M\\A.eml", L"C:\\m\\b.eml"},
       {{L"a.eml|C:\\m\\", 0, TRUE}, {L"B.EML|C:\\m\\", 0, TRUE}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The workspace outlives each case, so the last case's document pins are removed first;
    // Remember replaces the recent files by itself.
    m_application.m_workspace->GetPinnedPaths(TRUE).RemoveAll();
    Pin(TRUE, c.pinned);
    Remember(c.recent);
    // With every bit set, both the folders column and the pins are on.
    CDovoRibbonBackstagePageRecent* page = OpenPage(0xFFFF);
    ASSERT_NE(nullptr, page);
    const std::vector<Row> rows = Rows(page->GetDocumentsList());
    std::wstring shown;
    for (const Row& row : rows) shown += std::wstring(row.text.GetString()) + L"; ";
    // The size must agree before the rows are indexed. A failure here prints the rows that were
    // shown.
    ASSERT_EQ(c.rows.size(), rows.size()) << std::string(shown.begin(), shown.end());
    for (size_t index = 0; index < rows.size(); ++index) {
      EXPECT_EQ(c.rows[index].text, rows[index].text) << index;
      EXPECT_EQ(c.rows[index].data, rows[index].data) << index;
      EXPECT_EQ(c.rows[index].pinned, rows[index].pinned) << index;
    }
    CloseView();
  }
}

TEST_F(RibbonBackstagePageRecentTest, TheFoldersListShowsEachFolderOnceAndADriveRootByItsDrive) {
  // Four files give three folders, in the order they first appear: both files in Work share one
  // row. A file in a drive's root has no folder name, so the drive stands for it, and the forward
  // slashes of the last path stay as they were given.
  Remember({L"C:\\Work\\a.eml", L"C:\\Work\\b.eml", L"C:\\c.eml", L"D:/Mail/Old/d.eml"});
  CDovoRibbonBackstagePageRecent* page = OpenPage(0xFFFF);
  ASSERT_NE(nullptr, page);
  CDovoRecentFilesListBox& folders = page->GetFoldersList();
  EXPECT_TRUE(folders.IsFoldersMode());
  const std::vector<Row> rows = Rows(folders);
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ(CString(L"Work|C:\\Work\\"), rows[0].text);
  EXPECT_EQ(CString(L"C:|C:\\"), rows[1].text);
  EXPECT_EQ(CString(L"Old|D:/Mail/Old/"), rows[2].text);
  EXPECT_EQ(CString(L"C:\\Work\\"), folders.GetItemPath(0));
  EXPECT_EQ(CString(L"C:\\"), folders.GetItemPath(1));
  EXPECT_EQ(CString(L"C:\\Work\\a.eml"), page->GetDocumentsList().GetItemPath(0));
  SaveShot("ribbon-backstage-recent-page.png");
  CloseView();
}

TEST_F(RibbonBackstagePageRecentTest, RowsHoldTheScaledIconAndBothLines) {
  TCHAR windows[MAX_PATH] = {};
  ::GetWindowsDirectory(windows, MAX_PATH);
  // A program that exists on disk, so that the shell has an icon to give for the first row.
  const CString notepad = CString(windows) + L"\\notepad.exe";
  Remember({notepad, L"C:\\m\\a.eml"});
  // The screen's own scale comes back however the test ends.
  struct ScaleRestorer {
    double saved = dovoGlobalData.m_dpiScale;
    ~ScaleRestorer() { dovoGlobalData.m_dpiScale = saved; }
  } restorer;
  // The icon is 32 pixels times the scale, so 48 at 1.5, and the least height is the icon plus 4.
  const struct {
    double scale;
    int icon;
    int leastHeight;
  } cases[] = {{1.0, 32, 36}, {1.5, 48, 52}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    CDovoRibbonBackstagePageRecent* page = OpenPage(0xFFFF);
    ASSERT_NE(nullptr, page);
    CDovoRecentFilesListBox& list = page->GetDocumentsList();
    // Opening the view measures the screen again; the list is filled anew at the scale.
    dovoGlobalData.m_dpiScale = c.scale;
    list.FillList();
    EXPECT_EQ(c.icon, list.GetIconSize());
    const int height = list.GetItemHeight(0);
    EXPECT_GE(height, c.leastHeight);
    // The row is as high as two and a half text lines or the least height, whichever is more. A
    // text height of 15 gives 37 in integer arithmetic, which wins over 36 at scale 1.0 and loses
    // to 52 at 1.5.
    EXPECT_EQ(std::max(dovoGlobalData.m_textHeight * 5 / 2, c.leastHeight), height);
    EXPECT_NE(nullptr, list.GetItemIcon(0)) << "the shell's icon of a file it knows";
    CloseView();
  }
}

// Enter opens the selected entry; the view closes once the handler has
// returned, the list left alone after it.
TEST_F(RibbonBackstagePageRecentTest, EnterOnARecentEntryPostsItsCommandAndOnAPinnedOneOpensIt) {
  // Pinned once for all cases. The rows are then p.eml at 0, the separator at 1, a.eml at 2 and
  // b.eml at 3, which the row numbers below count on.
  Pin(TRUE, {L"C:\\m\\p.eml"});
  Remember({L"C:\\m\\a.eml", L"C:\\m\\b.eml"});
  const struct {
    const char* what;
    int row;
    std::vector<UINT> commands;
    std::vector<CString> opened;
  } cases[] = {
      {"the second recent file", 3, {kFirstRecentFileCommand + 1}, {}},
      {"the first recent file", 2, {kFirstRecentFileCommand}, {}},
      {"the pinned file", 0, {}, {L"C:\\m\\p.eml"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->m_commands.clear();
    m_documents.m_opened.clear();
    CDovoRibbonBackstagePageRecent* page = OpenPage(0xFFFF);
    ASSERT_NE(nullptr, page);
    // Kept as a handle, because neither the page nor its parent may be touched once the view has
    // closed.
    const HWND view = View()->GetSafeHwnd();
    CDovoRecentFilesListBox& list = page->GetDocumentsList();
    list.SetCurSel(c.row);
    list.SetFocus();
    ASSERT_EQ(&list, CWnd::GetFocus());
    MSG enter{list.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    // The key message is handed straight to the list, without the message loop, so the checks that
    // follow see the state between the handler's return and the posted work.
    EXPECT_TRUE(list.PreTranslateMessage(&enter));
    EXPECT_TRUE(::IsWindow(view)) << "the close is posted";
    EXPECT_TRUE(m_frame->m_commands.empty()) << "the command is posted";
    wintest::pumpPendingMessages();
    // The whole vectors are compared, so a second command or a file opened as well as posted fails
    // too. A recent entry goes through the frame's command, a pinned one directly to the document
    // manager.
    EXPECT_EQ(c.commands, m_frame->m_commands);
    EXPECT_EQ(c.opened, m_documents.m_opened);
    EXPECT_FALSE(::IsWindow(view)) << "the view closed";
    EXPECT_FALSE(m_ribbon.IsBackstageViewActive());
  }
}

// A click on a row does what Enter does.
TEST_F(RibbonBackstagePageRecentTest, AClickOnARecentEntryPostsItsCommandAndClosesTheView) {
  Remember({L"C:\\m\\a.eml", L"C:\\m\\b.eml"});
  // No flags means no pins, so row 1 is the second recent file.
  CDovoRibbonBackstagePageRecent* page = OpenPage(0);
  ASSERT_NE(nullptr, page);
  const HWND view = View()->GetSafeHwnd();
  CDovoRecentFilesListBox& list = page->GetDocumentsList();
  CRect row;
  list.GetItemRect(1, row);
  // Near the left edge, well away from the right end of the row where a pin would be.
  const LPARAM at = MAKELPARAM(row.left + 20, row.CenterPoint().y);
  list.SendMessage(WM_MOUSEMOVE, 0, at);
  list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  list.SendMessage(WM_LBUTTONUP, 0, at);
  EXPECT_TRUE(::IsWindow(view)) << "the close is posted";
  wintest::pumpPendingMessages();
  EXPECT_EQ(std::vector<UINT>{kFirstRecentFileCommand + 1}, m_frame->m_commands);
  EXPECT_FALSE(::IsWindow(view));
}

BOOL HasPinAt(CDovoRecentFilesListBox& list, int index) {
  CRect row;
  list.GetItemRect(index, row);
  BOOL pin = FALSE;
  // The point lies 3 pixels inside the row's right edge, where the list draws its pin. HitTest
  // reports through the flag whether the point is on one.
  list.HitTest(CPoint(row.right - 3, row.CenterPoint().y), &pin);
  return pin;
}

BOOL IsShownAndEnabled(CWnd& page, UINT id) {
  CWnd* control = page.GetDlgItem(id);
  // The control's own style is read, not IsWindowVisible, which would also depend on every parent
  // being visible. A control that does not exist counts as not shown.
  return control != nullptr && (control->GetStyle() & WS_VISIBLE) != 0 && control->IsWindowEnabled();
}

TEST_F(RibbonBackstagePageRecentTest, ThePageFlagsChooseTheColumnsAndThePins) {
  Remember({L"C:\\m\\a.eml"});
  // Bit 1 turns on the folders column and bit 2 the pins, each without the other, so 3 gives both.
  const struct {
    UINT flags;
    BOOL folders;
    BOOL pins;
  } cases[] = {{0, FALSE, FALSE}, {1, TRUE, FALSE}, {2, FALSE, TRUE}, {3, TRUE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    CDovoRibbonBackstagePageRecent* page = OpenPage(c.flags);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(c.flags, page->GetPageFlags());
    // These controls belong to the folders column and must appear and disappear together with it.
    for (UINT id : {17232u, 17234u, 17235u, 17237u}) EXPECT_EQ(c.folders, IsShownAndEnabled(*page, id)) << id;
    EXPECT_EQ(c.pins, HasPinAt(page->GetDocumentsList(), 0));
    CRect documents;
    // Both lists are measured in screen coordinates, so their edges can be compared directly. The
    // client rectangle serves only for its width.
    page->GetDocumentsList().GetWindowRect(documents);
    CRect folders;
    page->GetFoldersList().GetWindowRect(folders);
    CRect client;
    page->GetClientRect(client);
    if (c.folders) {
      EXPECT_EQ(1, page->GetFoldersList().GetCount());
      EXPECT_EQ(c.pins, HasPinAt(page->GetFoldersList(), 0));
      EXPECT_LT(documents.right, folders.left) << "two columns";
    } else {
      EXPECT_EQ(0, page->GetFoldersList().GetCount()) << "the folders are never filled";
      EXPECT_GT(documents.Width(), client.Width() * 3 / 4) << "one column over the page";
    }
    if (c.flags == 0) SaveShot("ribbon-backstage-recent-one-column.png");
    CloseView();
  }
}

// The pin of a folder's row pins the folder; the workspace saves it among
// its pinned folders, as the system's registry tool reads them back.
TEST_F(RibbonBackstagePageRecentTest, APinInTheFoldersListPinsTheFolder) {
  Remember({L"C:\\Work\\a.eml", L"C:\\Old\\b.eml"});
  CDovoRibbonBackstagePageRecent* page = OpenPage(0xFFFF);
  ASSERT_NE(nullptr, page);
  CDovoRecentFilesListBox& folders = page->GetFoldersList();
  ASSERT_EQ(2, folders.GetCount());
  CRect row;
  // Row 1 is C:\Old\, the second folder in the list; the clicked point is on its pin, not on its
  // name, so the view stays open.
  folders.GetItemRect(1, row);
  const LPARAM pin = MAKELPARAM(row.right - 3, row.CenterPoint().y);
  folders.SendMessage(WM_MOUSEMOVE, 0, pin);
  folders.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, pin);
  folders.SendMessage(WM_LBUTTONUP, 0, pin);

  const CStringArray& pinned = m_application.m_workspace->GetPinnedPaths(FALSE);
  ASSERT_EQ(1, pinned.GetSize());
  EXPECT_EQ(CString(L"C:\\Old\\"), pinned[0]);
  EXPECT_EQ(0, m_application.m_workspace->GetPinnedPaths(TRUE).GetSize()) << "no document pinned";
  const std::vector<Row> rows = Rows(folders);
  // Two folders and the separator: the list has been filled again within the click itself, with no
  // messages pumped.
  ASSERT_EQ(3u, rows.size()) << "the pinned folder moved to the top";
  EXPECT_EQ(CString(L"Old|C:\\Old\\"), rows[0].text);
  EXPECT_TRUE(rows[0].pinned);
  EXPECT_EQ(CString(L"---"), rows[1].text);
  EXPECT_EQ(CString(L"Work|C:\\Work\\"), rows[2].text);
  EXPECT_EQ(0, folders.GetCurSel()) << "the pinned row stays selected";
  SaveShot("ribbon-backstage-recent-folder-pinned.png");
  CloseView();

  // Saving writes the pins to the registry, where a separate tool reads them, so the check does
  // not rely on the workspace's own reading code.
  ASSERT_TRUE(m_application.m_workspace->SaveState(nullptr));
  const std::string output =
      wintest::querySystemRegistry(L"HKEY_CURRENT_USER\\" + std::wstring(m_application.WorkspacePath()) + L"Pinned");
  // C:\Old\ in UTF-16, as the list of pinned folders holds it.
  const std::string folder = "43003A005C004F006C0064005C00";
  const size_t foldersLine = output.find("PinnedFolders");
  ASSERT_NE(std::string::npos, foldersLine) << output;
  // Only the line of this value is searched, so the folder under another value would not count. If
  // it is the last line without a line feed, substr simply stops at the end of the output.
  const std::string line = output.substr(foldersLine, output.find('\n', foldersLine) - foldersLine);
  EXPECT_NE(std::string::npos, line.find(folder)) << output;
  const size_t filesLine = output.find("PinnedFiles");
  ASSERT_NE(std::string::npos, filesLine) << output;
  const std::string files = output.substr(filesLine, output.find('\n', filesLine) - filesLine);
  EXPECT_EQ(std::string::npos, files.find(folder)) << output;
}

// The file dialog makes the folder it opened in the current one, and the
// tests write their outputs into the current folder: it is put back.
class CurrentFolderKept {
 public:
  CurrentFolderKept() { ::GetCurrentDirectory(MAX_PATH, m_path); }
  ~CurrentFolderKept() { ::SetCurrentDirectory(m_path); }
  CurrentFolderKept(const CurrentFolderKept&) = delete;
  CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

 private:
  TCHAR m_path[MAX_PATH] = {};
};

// A click on a folder asks for a document in that folder; the dialog's own
// message loop closes the view meanwhile, and the document chosen opens.
TEST_F(RibbonBackstagePageRecentTest, AClickOnAFolderOpensTheDocumentChosenInItsFileDialog) {
  // Made before the dialog can change the current folder; its destructor restores it even when an
  // assertion leaves the test early.
  const CurrentFolderKept current;
  TCHAR temp[MAX_PATH] = {};
  ::GetTempPath(MAX_PATH, temp);
  const CString folder = CString(temp) + L"RecentFolderPage\\";
  ::CreateDirectory(folder, nullptr);
  // The braces around the file close it as soon as it is made, so no open handle stands in the way
  // of the deletion at the end.
  const CString document = folder + L"chosen.eml";
  { CFile file(document, CFile::modeCreate | CFile::modeWrite); }
  Remember({document});
  CDovoRibbonBackstagePageRecent* page = OpenPage(0xFFFF);
  ASSERT_NE(nullptr, page);
  const HWND view = View()->GetSafeHwnd();
  CDovoRecentFilesListBox& folders = page->GetFoldersList();
  ASSERT_EQ(1, folders.GetCount());
  CString firstType;
  // The driver has to be waiting before the click, since sending the button release does not
  // return until the dialog has ended. Its callback fills in the dialog from within the dialog's
  // own loop.
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND dialog) {
    TCHAR text[64] = {};
    // A text of up to 63 characters fits the buffer with its terminating null; a longer one is not
    // fetched and leaves the text empty.
    if (::SendDlgItemMessage(dialog, cmb1, CB_GETLBTEXTLEN, 0, 0) < 64) {
      ::SendDlgItemMessage(dialog, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    }
    // The file name field may be a combo box or an edit control, so both IDs are set and the one
    // that is absent is ignored. OK is posted, which lets this callback return before the dialog
    // closes.
    firstType = text;
    // The name alone: the dialog opens in the folder of the row.
    ::SetDlgItemText(dialog, cmb13, L"chosen.eml");
    ::SetDlgItemText(dialog, edt1, L"chosen.eml");
    ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
  });
  CRect row;
  folders.GetItemRect(0, row);
  const LPARAM at = MAKELPARAM(row.left + 20, row.CenterPoint().y);
  folders.SendMessage(WM_MOUSEMOVE, 0, at);
  folders.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  folders.SendMessage(WM_LBUTTONUP, 0, at);
  EXPECT_TRUE(driver.ran());
  EXPECT_EQ(CString(L"All Files (*.*)"), firstType) << "no template gives a type of its own";
  EXPECT_FALSE(::IsWindow(view)) << "closed while the dialog was up";
  wintest::pumpPendingMessages();
  ASSERT_EQ(1u, m_documents.m_opened.size());
  // Windows paths ignore case, and this one has come back through the dialog, so the comparison
  // ignores it too.
  EXPECT_EQ(0, document.CompareNoCase(m_documents.m_opened[0])) << static_cast<LPCTSTR>(m_documents.m_opened[0]);
  EXPECT_TRUE(m_frame->m_commands.empty());
  ::DeleteFile(document);
  ::RemoveDirectory(folder);
}

// A page printed into a DC, as a page transition captures it, shows its
// captions; the folders caption only with the folders column.
TEST_F(RibbonBackstagePageRecentTest, ThePagePrintsItsCaptionsIntoAGivenDC) {
  for (const UINT flags : {0u, 1u}) {
    SCOPED_TRACE(flags);
    CDovoRibbonBackstagePageRecent* page = OpenPage(flags);
    ASSERT_NE(nullptr, page);
    CRect client;
    page->GetClientRect(client);
    // The canvas has the size of the page's client area and starts out all white, so any pixel of
    // another colour was put there by the page.
    wintest::MemoryCanvas canvas(SIZE{client.Width(), client.Height()});
    ASSERT_TRUE(canvas.valid());
    ::FillRect(canvas.dc(), client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(0, page->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT));
    for (const UINT id : {17231u, 17232u}) {
      CRect caption;
      page->GetDlgItem(id)->GetWindowRect(caption);
      // The canvas begins at the client area's corner, so the caption's screen rectangle is
      // converted before it is used there.
      page->ScreenToClient(caption);
      // Only the top two text heights of the control are examined.
      caption.bottom = caption.top + dovoGlobalData.m_textHeight * 2;
      const int white = canvas.countPixels(RGB(255, 255, 255), caption);
      // One pixel that is not white is enough. A caption 200 wide with a text height of 16 covers
      // 6400 pixels, and 6399 white ones already count as drawn.
      const bool drawn = white < caption.Width() * caption.Height();
      // Caption 17231 is expected with either flag value, 17232 only when the folders column is
      // on.
      EXPECT_EQ(id == 17231u || flags == 1u, drawn) << id;
    }
    CloseView();
  }
}

}  // namespace
