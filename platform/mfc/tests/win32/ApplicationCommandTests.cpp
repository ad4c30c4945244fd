/*
 * Drives a small document application through the commands its user would give: new, open, recent
 * files and exit. Commands reach it through ProcessShellCommand or as messages to the main frame,
 * and LedgerApp notes the paths it is asked to open. The fixture gives each test its own
 * application object, sets a registry key and a current directory, and undoes both afterwards. The
 * last tests need no application and check how a CRecentFileList shortens paths.
 */
#include <afxadv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CStringPrinting.h"
#include "../FrameResourceIds.h"

namespace {

constexpr wchar_t kRegistryKey[] = L"MailMigration Command Tests";

class LedgerDocument : public CDocument {
  DECLARE_DYNCREATE(LedgerDocument)
};

IMPLEMENT_DYNCREATE(LedgerDocument, CDocument)

class LedgerView : public CView {
  DECLARE_DYNCREATE(LedgerView)

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(LedgerView, CView)

// An application with one document type and no command handlers of its
// own: everything below comes from the standard maps.
class LedgerApp : public CWinApp {
 public:
  LedgerApp() : CWinApp(L"LedgerTests") {}

  CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override {
    // The path is noted before the existence check, so a failed attempt counts too.
    m_opened.push_back(lpszFileName);
    // A missing file would get the load error box; it simply fails here.
    if (::GetFileAttributes(lpszFileName) == INVALID_FILE_ATTRIBUTES) return nullptr;
    return CWinApp::OpenDocumentFile(lpszFileName);
  }

  std::vector<CString> m_opened;
};

// Destroying the main window posts WM_QUIT, which would otherwise stay in the thread's queue for
// the next test.
void DiscardQuitMessage() {
  MSG msg;
  while (::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

CString CurrentDirectory() {
  wchar_t directory[MAX_PATH] = {};
  ::GetCurrentDirectory(MAX_PATH, directory);
  return directory;
}

class ApplicationCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    m_app.SetRegistryKey(kRegistryKey);
    // Up to four recent files are kept, under the registry key set just before.
    m_app.LoadStdProfileSettings(4);
    // The application takes the template over and deletes it.
    m_app.AddDocTemplate(new CSingleDocTemplate(IDR_PANES_FRAME, RUNTIME_CLASS(LedgerDocument),
                                                RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(LedgerView)));
    // Saved before the change so that TearDown can go back. The new current directory matters to
    // the menu test: a recent file in it appears by name alone.
    m_previousDirectory = CurrentDirectory();
    const CString directory = CString(TEST_OUTPUT_DIR) + L"\\ledgers";
    ::CreateDirectory(directory, nullptr);
    ::SetCurrentDirectory(directory);
    // As the system spells it, the way opened documents record it.
    m_directory = CurrentDirectory();
  }
  void TearDown() override {
    // The exit test has already closed the window and left m_pMainWnd null. The quit message is
    // discarded after the window goes, since its end posts one.
    if (m_app.m_pMainWnd != nullptr) m_app.m_pMainWnd->DestroyWindow();
    DiscardQuitMessage();
    ::SetCurrentDirectory(m_previousDirectory);
    ::RegDeleteTree(HKEY_CURRENT_USER, (CString(L"Software\\") + kRegistryKey).GetString());
  }

  CString MakeFile(LPCTSTR name) {
    const CString path = m_directory + L"\\" + name;
    HANDLE hFile = ::CreateFile(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(hFile, INVALID_HANDLE_VALUE);
    ::CloseHandle(hFile);
    return path;
  }

  // A default CCommandLineInfo asks for a new file, which creates document, view and frame.
  void StartWithNewDocument() {
    CCommandLineInfo info;
    ASSERT_TRUE(m_app.ProcessShellCommand(info));
    ASSERT_NE(m_app.m_pMainWnd, nullptr);
  }

  CFrameWnd* Frame() { return static_cast<CFrameWnd*>(m_app.m_pMainWnd); }

  LedgerApp m_app;
  CString m_directory;
  CString m_previousDirectory;
};

TEST_F(ApplicationCommands, ShellCommandsGoThroughTheDocumentLayer) {
  StartWithNewDocument();
  ASSERT_TRUE(m_app.m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
  CDocument* pDocument = Frame()->GetActiveDocument();
  ASSERT_NE(pDocument, nullptr);
  EXPECT_TRUE(pDocument->IsKindOf(RUNTIME_CLASS(LedgerDocument)));
  EXPECT_EQ(pDocument->GetTitle(), L"Untitled");

  // The single-document template reuses its frame: the one made above now shows the opened file.
  const CString path = MakeFile(L"march.pns");
  CCommandLineInfo open;
  open.m_nShellCommand = CCommandLineInfo::FileOpen;
  open.m_strFileName = path;
  ASSERT_TRUE(m_app.ProcessShellCommand(open));
  EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName().CompareNoCase(path), 0);
  EXPECT_EQ((*m_app.m_pRecentFileList)[0].CompareNoCase(path), 0) << "an opened file is a recent file";

  // LedgerApp returns null for the missing file, which makes the command fail without a message
  // box.
  open.m_strFileName = m_directory + L"\\missing.pns";
  EXPECT_FALSE(m_app.ProcessShellCommand(open));
}

// The texts and commands of a menu, item by item.
std::vector<std::wstring> Items(HMENU hMenu) {
  std::vector<std::wstring> items;
  for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
    wchar_t text[128] = {};
    ::GetMenuString(hMenu, i, text, 128, MF_BYPOSITION);
    const UINT state = ::GetMenuState(hMenu, i, MF_BYPOSITION);
    // A separator gives id 0 and no text, and its grayed bit is ignored below.
    std::wstring item = std::to_wstring(::GetMenuItemID(hMenu, i)) + L" " + text;
    if ((state & MF_GRAYED) && !(state & MF_SEPARATOR)) item += L" (grayed)";
    items.push_back(item);
  }
  return items;
}

// Spells an expected item the way Items does.
std::wstring Item(UINT nID, const wchar_t* text) { return std::to_wstring(nID) + L" " + text; }

TEST_F(ApplicationCommands, RecentFilesFillTheFileMenuEachTimeItOpens) {
  StartWithNewDocument();
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, L"Recent File");
  popup.AppendMenu(MF_SEPARATOR);
  popup.AppendMenu(MF_STRING, ID_APP_EXIT, L"E&xit");
  // Stands in for the user opening the menu: the frame updates the items on WM_INITMENUPOPUP.
  auto openPopup = [&] { Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup.m_hMenu), 0); };

  openPopup();
  EXPECT_EQ(Items(popup), (std::vector<std::wstring>{Item(ID_FILE_MRU_FILE1, L"Recent File (grayed)"), Item(0, L""),
                                                     Item(ID_APP_EXIT, L"E&xit")}))
      << "no files: the placeholder stays, disabled";

  // New entries go to the front, so the last one added is number 1.
  m_app.AddToRecentFileList(L"C:\\Mailboxes\\Archive\\2019\\Quarterly\\Reports\\summary.pns");
  m_app.AddToRecentFileList(L"C:\\R&D.pns");
  m_app.AddToRecentFileList(m_directory + L"\\april.pns");
  openPopup();
  // The file in the current directory loses its path, the ampersand is doubled so that the menu
  // shows it, and the long path gives up its middle folders.
  const std::vector<std::wstring> threeFiles = {
      Item(ID_FILE_MRU_FILE1, L"&1 april.pns"), Item(ID_FILE_MRU_FILE2, L"&2 C:\\R&&D.pns"),
      Item(ID_FILE_MRU_FILE3, L"&3 C:\\...\\Reports\\summary.pns"), Item(0, L""), Item(ID_APP_EXIT, L"E&xit")};
  EXPECT_EQ(Items(popup), threeFiles);
  openPopup();
  EXPECT_EQ(Items(popup), threeFiles) << "a second update replaces the items instead of adding more";

  // Removing place 0 moves the rest up, so three rounds empty the list.
  for (int i = 0; i < 3; ++i) m_app.m_pRecentFileList->Remove(0);
  openPopup();
  EXPECT_EQ(Items(popup)[0], Item(ID_FILE_MRU_FILE1, L"Recent File (grayed)"));
  EXPECT_EQ(popup.GetMenuItemCount(), 3);
}

TEST_F(ApplicationCommands, ChoosingARecentFileOpensItOrDropsIt) {
  StartWithNewDocument();
  const CString march = MakeFile(L"march.pns");
  const CString gone = m_directory + L"\\gone.pns";
  m_app.AddToRecentFileList(march);
  // Added last, gone.pns is first and march.pns second, the place ID_FILE_MRU_FILE2 opens.
  m_app.AddToRecentFileList(gone);

  Frame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE2);
  ASSERT_EQ(m_app.m_opened.size(), 1u);
  EXPECT_EQ(m_app.m_opened[0].CompareNoCase(march), 0);
  EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName().CompareNoCase(march), 0);
  EXPECT_EQ((*m_app.m_pRecentFileList)[0].CompareNoCase(march), 0) << "opened again, it moves up";

  // The same command now means gone.pns, which march.pns has pushed to second place.
  Frame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE2);
  ASSERT_EQ(m_app.m_opened.size(), 2u);
  EXPECT_EQ(m_app.m_opened[1].CompareNoCase(gone), 0);
  EXPECT_TRUE((*m_app.m_pRecentFileList)[1].IsEmpty()) << "a file that no longer opens leaves the list";
  EXPECT_EQ((*m_app.m_pRecentFileList)[0].CompareNoCase(march), 0);
}

TEST_F(ApplicationCommands, ExitClosesTheMainWindow) {
  StartWithNewDocument();
  // Kept because the main window pointer is null after the command.
  const HWND hWndMain = m_app.m_pMainWnd->m_hWnd;
  m_app.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_EXIT);
  EXPECT_FALSE(::IsWindow(hWndMain));
  EXPECT_EQ(m_app.m_pMainWnd, nullptr);
  MSG msg;
  EXPECT_TRUE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the message loop is told to end";
}

struct DisplayNameCase {
  const wchar_t* path;
  const wchar_t* currentDirectory;
  int maxLength;
  BOOL atLeastName;
  const wchar_t* expected;
};

// Folders are kept from the end of the path. With Projects the shortened path has exactly 25
// characters and fits a limit of 25; at 20 Projects goes too, leaving 16. The long name has 35: it
// is shown whole when atLeastName is set and not at all otherwise. A file in a folder below the
// current directory keeps its full path.
const DisplayNameCase displayNameCases[] = {
    {L"C:\\Mail\\inbox.mbx", L"C:\\Mail\\", 30, TRUE, L"inbox.mbx"},
    {L"C:\\Mail\\Old\\inbox.mbx", L"C:\\Mail\\", 30, TRUE, L"C:\\Mail\\Old\\inbox.mbx"},
    {L"c:\\MAIL\\inbox.mbx", L"C:\\Mail\\", 30, TRUE, L"inbox.mbx"},
    {L"C:\\Mail\\inbox.mbx", L"D:\\Other\\", 30, TRUE, L"C:\\Mail\\inbox.mbx"},
    {L"C:\\Accounts\\Work\\Projects\\inbox.mbx", nullptr, 20, TRUE, L"C:\\...\\inbox.mbx"},
    {L"C:\\Accounts\\Work\\Projects\\inbox.mbx", nullptr, 25, TRUE, L"C:\\...\\Projects\\inbox.mbx"},
    {L"\\\\server\\share\\Work\\Projects\\inbox.mbx", nullptr, 37, TRUE,
     L"\\\\server\\share\\...\\Projects\\inbox.mbx"},
    {L"C:\\Work\\an-uncommonly-long-mailbox-name.mbx", nullptr, 20, TRUE, L"an-uncommonly-long-mailbox-name.mbx"},
    {L"C:\\Work\\an-uncommonly-long-mailbox-name.mbx", nullptr, 20, FALSE, L""},
};

class RecentDisplayName : public ::testing::TestWithParam<DisplayNameCase> {};

TEST_P(RecentDisplayName, ShortensForTheMenu) {
  const DisplayNameCase& test = GetParam();
  // Two places, one filled, so that place 1 can be asked for as an empty one.
  CRecentFileList list(0, L"Recent File List", L"File%d", 2, test.maxLength);
  list[0] = test.path;
  CString name;
  // The length includes the closing backslash; 0 goes with no current directory.
  const int nCurDir = test.currentDirectory != nullptr ? static_cast<int>(wcslen(test.currentDirectory)) : 0;
  // The call must fail exactly when the expected text is empty.
  EXPECT_EQ(list.GetDisplayName(name, 0, test.currentDirectory, nCurDir, test.atLeastName) != FALSE,
            *test.expected != 0);
  EXPECT_EQ(name, test.expected);
  EXPECT_FALSE(list.GetDisplayName(name, 1, nullptr, 0)) << "an empty place has no name";
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentDisplayName, ::testing::ValuesIn(displayNameCases));

}  // namespace
