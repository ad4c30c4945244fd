#include <afxdlgs.h>
#include <afxres.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/CMBoxPropertySheet.h"
#include "app/shell/CProgressDlg.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "app/shell/tests/win32/ProgramWindowCalls.h"
#include "resources/app/ClientPageResourceIds.h"
#include "resources/app/PathPageResourceIds.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

using wintest::ModalDriver;

const wchar_t kProfile[] = L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders";

CString Sample(const CString& relative) {
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(CString(TESTDATA_DIR) + L"\\shell-sources\\" + relative, MAX_PATH, full, nullptr);
  return full;
}

// Answers the path page's dialogs as a person would.
class Answers : public ShellFileDialogs {
 public:
  std::vector<CString> PickFiles(CWnd*, const CString&, const CString&) override { return files; }
  CString PickFolder(CWnd*, const CString& title, PathBox box) override {
    folderTitles.push_back(title);
    folderBoxes.push_back(box);
    return folder;
  }

  std::vector<CString> files;
  CString folder;
  std::vector<CString> folderTitles;
  std::vector<PathBox> folderBoxes;
};

void Click(HWND page, int id) { ::SendMessageW(::GetDlgItem(page, id), BM_CLICK, 0, 0); }

// The sheet's own buttons act at once on a command; a click would wait for
// the posted button states.
void Press(HWND sheet, int id) { ::SendMessageW(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

class SourceWizardSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    state_.FolderTree = &frame_->Tree();
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->Close();
  }

  // Runs the wizard as the frame does, with the action on the sheet.
  INT_PTR Run(const std::function<void(HWND sheet)>& action) {
    CMBoxPropertySheet wizard(state_, answers_);
    wizard.m_psh.dwFlags |= PSH_WIZARD;
    wizard.m_psh.hInstance = AfxGetInstanceHandle();
    wizard.EnableVisualManagerStyle(TRUE, FALSE);
    wizard_ = &wizard;
    ModalDriver driver(ModalDriver::Awaited::dialog, action, std::chrono::seconds(10));
    const INT_PTR result = wizard.DoModal();
    wizard_ = nullptr;
    EXPECT_TRUE(driver.ran());
    return result;
  }

  // Each item as indent, text, kind and path, with the samples' folder cut
  // to "~".
  std::vector<std::wstring> TreeShape(HTREEITEM parent = TVI_ROOT, int depth = 0) {
    CMyNewTreeCtl& tree = frame_->Tree();
    std::vector<std::wstring> lines;
    const CString base = Sample(L"");
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item)) {
      const auto* record = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(item));
      CString text = tree.GetItemText(item);
      CString path = record != nullptr ? record->path : CString(L"(no record)");
      text.Replace(base, L"~");
      path.Replace(base, L"~");
      lines.push_back(std::wstring(depth * 2, L' ') + text.GetString() + L" " +
                      std::to_wstring(record != nullptr ? record->kind : 0) + L" " + path.GetString() +
                      (tree.GetCheck(item) ? L"" : L" unticked"));
      for (const std::wstring& line : TreeShape(item, depth + 1)) lines.push_back(line);
    }
    return lines;
  }

  FolderViewTestFrame* frame_ = nullptr;
  SourceWizardFrameState state_;
  Answers answers_;
  CMBoxPropertySheet* wizard_ = nullptr;
};

// Next leads to the path page with the client chosen; Back keeps the rows
// for the way back; Finish fills the frame's tree from them.
TEST_F(SourceWizardSheet, NextBackAndFinishGoThroughBothPages) {
  answers_.files = {Sample(CString(kProfile) + L"\\Inbox"), Sample(CString(kProfile) + L"\\My.Mail\\Work")};
  HWND clientPage = nullptr;
  HWND pathPage = nullptr;
  int listedOnReturn = -1;
  const INT_PTR result = Run([&](HWND sheet) {
    clientPage = CurrentPage(sheet);
    Click(clientPage, IDC_CLIENT_THUNDERBIRD);
    Press(sheet, ID_WIZNEXT);
    pathPage = CurrentPage(sheet);
    if (pathPage == clientPage || pathPage == nullptr) return Press(sheet, IDCANCEL);
    EXPECT_EQ(std::wstring(wizard_->m_pathPage.m_strClientCode), L"Thunderbird");
    Click(pathPage, IDC_PATH_PAGE_ADD_FILES);
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(CurrentPage(sheet), clientPage);
    listedOnReturn = wizard_->m_clientPage.m_nListedFiles;
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(CurrentPage(sheet), pathPage);
    EXPECT_EQ(wizard_->m_pathPage.m_wndFileList.GetItemCount(), 2);
    Press(sheet, ID_WIZFINISH);
  });

  ASSERT_NE(pathPage, clientPage) << "Next stayed on the client page";
  EXPECT_EQ(result, ID_WIZFINISH);
  EXPECT_EQ(listedOnReturn, 2);
  const std::wstring root = std::wstring(L"~") + kProfile;
  const std::wstring work = root + L"\\My.Mail";
  EXPECT_EQ(TreeShape(), (std::vector<std::wstring>{root + L" 10241 " + root, L"  Inbox 10243 " + root + L"\\Inbox",
                                                    work + L" 10241 " + work, L"  Work 10243 " + work + L"\\Work"}));
  EXPECT_EQ(std::wstring(state_.CurrentClient), L"Thunderbird");
  EXPECT_EQ(state_.SourceIsFolder, 0);
}

// Add Folder hides the wizard, scans on a worker with the progress dialog
// up, and closes the wizard once the tree is filled.
TEST_F(SourceWizardSheet, AddFolderScansTheFolderAndClosesTheWizard) {
  CProgressDlg progress(nullptr);
  ASSERT_TRUE(progress.Create(IDD_ADD_FOLDER_PROGRESS, nullptr));
  progress.ShowWindow(SW_HIDE);
  ScanProgressDialog = &progress;
  answers_.folder = Sample(kProfile);
  bool hiddenDuringScan = false;
  bool progressShown = false;
  const INT_PTR result = Run([&](HWND sheet) {
    Click(CurrentPage(sheet), IDC_CLIENT_THUNDERBIRD);
    Press(sheet, ID_WIZNEXT);
    const HWND pathPage = CurrentPage(sheet);
    // The scan is held at its end until the click returns: its report is
    // a message to this thread.
    Click(pathPage, IDC_PATH_PAGE_ADD_FOLDER);
    hiddenDuringScan = ::IsWindow(sheet) && !::IsWindowVisible(sheet);
    progressShown = progress.IsWindowVisible() != FALSE;
    if (!hiddenDuringScan) Press(sheet, IDCANCEL);  // no scan will close it
  });
  ScanProgressDialog = nullptr;
  progress.DestroyWindow();

  EXPECT_EQ(result, 0);
  EXPECT_TRUE(hiddenDuringScan);
  EXPECT_TRUE(progressShown);
  EXPECT_FALSE(progress.IsWindowVisible());
  const std::wstring root = std::wstring(L"~") + kProfile;
  EXPECT_EQ(TreeShape(), (std::vector<std::wstring>{
                             root + L" 10241 " + root,
                             L"  Archive.2019 10243 " + root + L"\\Archive.2019",
                             L"  Archive.2020 10243 " + root + L"\\Archive.2020",
                             L"  Inbox 10243 " + root + L"\\Inbox",
                             L"    Sub 10243 " + root + L"\\Inbox.sbd\\Sub",
                             L"  My.Mail 10242 " + root + L"\\My.Mail",
                             L"    Work 10243 " + root + L"\\My.Mail\\Work",
                         }));
  EXPECT_EQ(std::wstring(state_.CurrentClient), L"Thunderbird");
  EXPECT_EQ(state_.SourceIsFolder, 1);
}

// A scan that finds nothing says so before the wizard closes; one that finds
// mailboxes says nothing.
TEST_F(SourceWizardSheet, AddFolderSaysWhenTheFolderHoldsNoMailbox) {
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(CString(TEST_OUTPUT_DIR) + L"\\add-folder-no-mailbox", MAX_PATH, full, nullptr);
  const CString empty = full;
  ::CreateDirectoryW(empty, nullptr);
  const struct {
    CString folder;
    std::vector<std::wstring> said;
  } scans[] = {
      {empty, {L"No mailbox was found in the folder " + std::wstring(empty) + L"."}},
      {Sample(kProfile), {}},
  };
  for (const auto& scan : scans) {
    SCOPED_TRACE(CStringA(scan.folder).GetString());
    answers_.folder = scan.folder;
    wintest::MessageBoxHook boxes(IDOK);
    ASSERT_TRUE(boxes.installed());
    Run([&](HWND sheet) {
      Click(CurrentPage(sheet), IDC_CLIENT_THUNDERBIRD);
      Press(sheet, ID_WIZNEXT);
      Click(CurrentPage(sheet), IDC_PATH_PAGE_ADD_FOLDER);
    });
    std::vector<std::wstring> said;
    for (const auto& call : boxes.calls()) {
      said.push_back(call.text);
      EXPECT_EQ(call.caption, L"Tavrel VAVI Duvari");
    }
    EXPECT_EQ(said, scan.said);
  }
}

// A folder browser closed without a choice changes nothing.
TEST_F(SourceWizardSheet, AddFolderWithoutAChoiceKeepsTheListAndTheWizard) {
  answers_.files = {Sample(CString(kProfile) + L"\\Inbox")};
  int rows = -1;
  bool visible = false;
  Run([&](HWND sheet) {
    Click(CurrentPage(sheet), IDC_CLIENT_THUNDERBIRD);
    Press(sheet, ID_WIZNEXT);
    Click(CurrentPage(sheet), IDC_PATH_PAGE_ADD_FILES);
    Click(CurrentPage(sheet), IDC_PATH_PAGE_ADD_FOLDER);
    rows = wizard_->m_pathPage.m_wndFileList.GetItemCount();
    visible = ::IsWindowVisible(sheet) != FALSE;
    Press(sheet, IDCANCEL);
  });
  EXPECT_EQ(answers_.folderTitles, std::vector<CString>{L"Select folder containing MBOX file(s)..."});
  // A path can be typed or pasted as well as picked.
  EXPECT_EQ(answers_.folderBoxes, std::vector<ShellFileDialogs::PathBox>{ShellFileDialogs::PathBox::shown});
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(visible);
  EXPECT_EQ(frame_->Tree().GetCount(), 0u);
  EXPECT_EQ(state_.SourceIsFolder, 0);
}

// The path page's buttons and the wizard's Finish carry their icons; the
// page is saved for a person to look at.
TEST_F(SourceWizardSheet, PathPageButtonsShowTheirIcons) {
  Run([&](HWND sheet) {
    Press(sheet, ID_WIZNEXT);
    wintest::pumpPendingMessages();  // the posted button states
    const HWND page = CurrentPage(sheet);
    ::UpdateWindow(sheet);
    wintest::savePng(wintest::captureWindow(sheet), TEST_OUTPUT_DIR "/source-wizard-path-page.png");
    const HWND buttons[] = {::GetDlgItem(page, IDC_PATH_PAGE_ADD_FILES), ::GetDlgItem(page, IDC_PATH_PAGE_ADD_FOLDER),
                            ::GetDlgItem(page, IDC_PATH_PAGE_REMOVE_FILES), ::GetDlgItem(sheet, ID_WIZFINISH)};
    for (const HWND button : buttons) {
      EXPECT_TRUE(::IsWindowVisible(button));
      const wintest::MemoryCanvas picture = wintest::captureWindow(button);
      // Each icon holds a colour that no button face or text has: its figure's.
      int coloured = 0;
      for (int y = 0; y < picture.size().cy; ++y) {
        for (int x = 0; x < picture.size().cx; ++x) {
          const COLORREF pixel = picture.pixel(x, y);
          const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
          coloured += std::max({r, g, b}) - std::min({r, g, b}) > 80 ? 1 : 0;
        }
      }
      EXPECT_GT(coloured, 4) << ::GetDlgCtrlID(button);
    }
    Press(sheet, IDCANCEL);
  });
}

// The path page draws its own banner at (2, 0); over its right part the
// pointer is a hand.
TEST_F(SourceWizardSheet, PathPageShowsItsBannerWithTheLink) {
  // The program's own look, whose colours the banner is drawn in.
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CBroviDOVOVisualManager2007));
  const COLORREF edge = RGB(101, 109, 122);
  Run([&](HWND sheet) {
    Press(sheet, ID_WIZNEXT);
    const HWND page = CurrentPage(sheet);
    ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const wintest::MemoryCanvas canvas = wintest::captureClient(page);
    // The envelope's edge and paper, and the banner's bottom edge.
    EXPECT_EQ(canvas.pixel(14, 33), edge);
    EXPECT_EQ(canvas.pixel(41, 48), RGB(255, 255, 255));
    EXPECT_EQ(canvas.pixel(721, 65), edge);
    EXPECT_NE(canvas.pixel(0, 65), edge);
    const HCURSOR hand = ::LoadCursor(nullptr, IDC_HAND);
    for (const POINT point : {POINT{600, 30}, POINT{600, 80}, POINT{400, 30}}) {
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      ::SendMessageW(page, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
      EXPECT_EQ(::GetCursor() == hand, point.x == 600 && point.y == 30) << point.x << "," << point.y;
    }
    Press(sheet, IDCANCEL);
  });
}

// The progress dialog's Stop asks the scan to end and puts the wait text
// in the dialog's place.
TEST_F(SourceWizardSheet, StopFromTheProgressDialogHidesItAndShowsTheWaitText) {
  CProgressDlg progress(nullptr);
  ASSERT_TRUE(progress.Create(IDD_ADD_FOLDER_PROGRESS, nullptr));
  ScanProgressDialog = &progress;
  LRESULT answer = 0;
  bool waitTextShown = false;
  bool progressShown = true;
  Run([&](HWND sheet) {
    Press(sheet, ID_WIZNEXT);
    const HWND page = CurrentPage(sheet);
    progress.ShowWindow(SW_SHOWNA);
    answer = ::SendMessageW(page, UWM_STOP_SCAN, 0, 0);
    waitTextShown = ::IsWindowVisible(::GetDlgItem(page, IDC_PATH_PAGE_WAIT_TEXT)) != FALSE;
    progressShown = progress.IsWindowVisible() != FALSE;  // Cancel would hide it too
    EXPECT_EQ(wizard_->m_pathPage.m_nStop, 1);
    Press(sheet, IDCANCEL);
  });
  ScanProgressDialog = nullptr;
  EXPECT_EQ(answer, 1);
  EXPECT_TRUE(waitTextShown);
  EXPECT_FALSE(progressShown);
  progress.DestroyWindow();
}

}  // namespace
