/*
 * Checks what an edit's browse button does in calculator, file, folder and search mode. The
 * fixture installs a recording implementation of the browse dialogs, so OnBrowse reaches it
 * instead of opening real ones. A test sets the answer, calls OnBrowse, and then looks at the
 * recorded requests, the edit's text and the notifications collected by the host window. The
 * installed implementation is shared state, set before each test and taken back after it.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "ui/controls/CDovoEditBrowseDialogs.h"
#include "ui/controls/tests/EditTestSupport.h"

namespace {

const UINT kEditId = 150;

// Turns a CString into a type that the test macros can compare with literals and print.
std::wstring text(const CString& value) { return value.GetString(); }

// Keeps how each dialog was asked for and answers as the test says; the
// calculator is a plain popup window that WM_CLOSE destroys.
class RecordingDialogs : public CDovoEditBrowseDialogs {
 public:
  ~RecordingDialogs() override {
    if (m_calculator.GetSafeHwnd() != nullptr) m_calculator.DestroyWindow();
  }

  BOOL OpenFile(CDovoEdit& /*edit*/, const FileRequest& request, CString& path) override {
    m_files.push_back(request);
    // The path is filled in even when m_confirm is FALSE, so the return value alone tells the edit
    // whether to take it.
    path = m_answer;
    return m_confirm;
  }
  BOOL BrowseForFolder(CDovoEdit& /*edit*/, const CString& initialFolder, const CString& title, UINT flags,
                       CString& folder) override {
    // Folder and title are joined so that one comparison checks both, as in "C:\mail|Pick a
    // folder".
    m_folders.push_back(initialFolder + L"|" + title);
    m_folderFlags = flags;
    folder = m_answer;
    return m_confirm;
  }
  CWnd* OpenCalculator(CDovoEdit& /*edit*/, const CalculatorRequest& request) override {
    m_calculatorValues.push_back(request.value);
    m_calculatorAt = request.at;
    // One CWnd serves every request, so its earlier window must be destroyed before the calculator
    // is asked for again. The caller gets a pointer to a member and must not delete it.
    m_calculator.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Calculator", WS_POPUP, CRect(0, 0, 10, 10),
                          nullptr, 0);
    return &m_calculator;
  }

  std::vector<FileRequest> m_files;
  std::vector<CString> m_folders;
  UINT m_folderFlags = 0;
  std::vector<double> m_calculatorValues;
  CPoint m_calculatorAt;
  CWnd m_calculator;
  CString m_answer;
  BOOL m_confirm = TRUE;
};

// An edit that records the file names it refuses instead of showing them.
class RefusingEdit : public CDovoEdit {
 public:
  // Replaces the base class's handling, so neither a balloon nor a message box appears; the test
  // of those uses a plain CDovoEdit.
  BOOL OnIllegalFileName(CString& strFileName) override {
    m_refused.push_back(strFileName);
    return FALSE;
  }
  CWnd* Calculator() const { return m_pCalcPopup; }
  std::vector<CString> m_refused;
};

class EditBrowseActionsTest : public ::testing::Test {
 protected:
  void SetUp() override { CDovoEditBrowseDialogs::SetCurrent(&m_dialogs); }
  void TearDown() override {
    // Taken back before the fixture's members go, so that no pointer to the destroyed m_dialogs
    // stays installed.
    CDovoEditBrowseDialogs::SetCurrent(nullptr);
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.DestroyWindow();
    AfxDeleteTempMaps();
  }

  void create(const wchar_t* initial) {
    ASSERT_TRUE(
        m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 210, 34), &m_host, kEditId));
    m_edit.SetWindowText(initial);
  }

  CString shownText() const {
    CString value;
    m_edit.GetWindowText(value);
    return value;
  }

  // What the owner heard from the edit after the browse, posted messages included.
  std::vector<UINT> notificationsAfter(const std::function<void()>& action) {
    // Messages left over from the set-up are delivered and forgotten first, so that only the
    // action's own remain. The second pump is needed because some notifications are posted and
    // arrive only after the action has returned.
    wintest::pumpPendingMessages();
    m_host.m_commands.clear();
    action();
    wintest::pumpPendingMessages();
    return m_host.codesOf(kEditId);
  }

  controltest::CommandHost m_host;
  RecordingDialogs m_dialogs;
  RefusingEdit m_edit;
};

struct CalculatorCase {
  const wchar_t* text;
  double value;
};

TEST_F(EditBrowseActionsTest, TheCalculatorStartsFromTheNumberInTheText) {
  // Both comma and point count as the decimal separator, and an empty or non-numeric text starts
  // the calculator at 0.
  const CalculatorCase cases[] = {{L"1,5", 1.5}, {L"2.25", 2.25}, {L"", 0.0}, {L"abc", 0.0}, {L"-3", -3.0}};
  for (const CalculatorCase& c : cases) {
    SCOPED_TRACE(CStringA(c.text).GetString());
    create(c.text);
    m_edit.EnableCalculatorButton();
    m_dialogs.m_calculatorValues.clear();
    m_edit.OnBrowse();
    ASSERT_EQ(m_dialogs.m_calculatorValues.size(), 1u);
    EXPECT_DOUBLE_EQ(m_dialogs.m_calculatorValues[0], c.value);
    CRect window;
    m_edit.GetWindowRect(window);
    EXPECT_EQ(m_dialogs.m_calculatorAt, CPoint(window.left, window.bottom)) << "the popup opens under the edit";
    EXPECT_EQ(m_edit.Calculator(), &m_dialogs.m_calculator);
    // As the calculator does when it goes.
    m_dialogs.m_calculator.DestroyWindow();
    // The window was destroyed without going through the edit, so its pointer is cleared by hand;
    // while it is set, the edit takes the calculator for open.
    m_edit.m_pCalcPopup = nullptr;
    // The same edit object is created anew in each round, which needs its old window gone.
    m_edit.DestroyWindow();
  }
}

TEST_F(EditBrowseActionsTest, ASecondClickClosesTheCalculator) {
  create(L"7");
  m_edit.EnableCalculatorButton();
  m_edit.OnBrowse();
  ASSERT_NE(m_dialogs.m_calculator.GetSafeHwnd(), nullptr);
  // With a calculator open, the click closes it instead of asking for another, so the number of
  // recorded requests stays at one.
  m_edit.OnBrowse();
  EXPECT_EQ(m_dialogs.m_calculator.GetSafeHwnd(), nullptr) << "WM_CLOSE destroyed it";
  EXPECT_EQ(m_edit.Calculator(), nullptr);
  EXPECT_EQ(m_dialogs.m_calculatorValues.size(), 1u);
}

struct FileCase {
  const wchar_t* text;
  const wchar_t* folder;
  const wchar_t* fileName;
};

TEST_F(EditBrowseActionsTest, TheFileDialogOpensWhereTheTextPoints) {
  // The Windows directory is a folder sure to exist, which the last case needs.
  wchar_t windows[MAX_PATH] = {};
  ASSERT_GT(::GetWindowsDirectory(windows, MAX_PATH), 0u);
  // A full path is split at its last backslash. A bare name gives no folder, and a name with
  // nothing but a leading backslash stays whole. A text that names an existing folder becomes the
  // starting folder, with no file name.
  const FileCase cases[] = {
      {L"C:\\data\\report.txt", L"C:\\data", L"report.txt"},
      {L"report.txt", L"", L"report.txt"},
      {L"\\report.txt", L"", L"\\report.txt"},
      {L"", L"", L""},
      {windows, windows, L""},
  };
  create(L"");
  m_edit.EnableFileBrowseButton(L"txt", L"Text|*.txt||");
  // Only the requests matter here, so each dialog is answered as cancelled and the empty answer is
  // not taken.
  m_dialogs.m_confirm = FALSE;
  for (const FileCase& c : cases) {
    SCOPED_TRACE(CStringA(c.text).GetString());
    m_edit.SetWindowText(c.text);
    m_dialogs.m_files.clear();
    m_edit.OnBrowse();
    ASSERT_EQ(m_dialogs.m_files.size(), 1u);
    EXPECT_EQ(text(m_dialogs.m_files[0].initialFolder), c.folder);
    EXPECT_EQ(text(m_dialogs.m_files[0].fileName), c.fileName);
    EXPECT_EQ(text(m_dialogs.m_files[0].defaultExt), L"txt");
    EXPECT_EQ(text(m_dialogs.m_files[0].filter), L"Text|*.txt||");
  }
}

TEST_F(EditBrowseActionsTest, AWildcardInTheFileNameIsRefusedWithoutADialog) {
  create(L"a*b");
  m_edit.EnableFileBrowseButton();
  m_edit.OnBrowse();
  // The name is refused before any dialog is asked for, handed over unchanged, and the focus ends
  // up in the edit to be corrected.
  EXPECT_TRUE(m_dialogs.m_files.empty());
  ASSERT_EQ(m_edit.m_refused.size(), 1u);
  EXPECT_EQ(text(m_edit.m_refused[0]), L"a*b");
  EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
}

BOOL CALLBACK FindVisibleTooltip(HWND window, LPARAM found) {
  wchar_t className[64] = {};
  ::GetClassName(window, className, 63);
  // Tooltip windows may exist while hidden, so the class name alone is not enough.
  if (lstrcmpi(className, TOOLTIPS_CLASS) == 0 && ::IsWindowVisible(window)) *reinterpret_cast<bool*>(found) = true;
  // The enumeration goes on after a hit; this does no harm, since the flag is only ever set to
  // true.
  return TRUE;
}

bool balloonShown() {
  bool found = false;
  ::EnumThreadWindows(::GetCurrentThreadId(), FindVisibleTooltip, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The refusal is told in a balloon at the edit, or where the system has no
// balloons, in a message box.
TEST_F(EditBrowseActionsTest, AnIllegalFileNameIsToldInABalloonOrAMessageBox) {
  CDovoEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 210, 64), &m_host, kEditId + 1));
  edit.SetWindowText(L"a<b");
  edit.EnableFileBrowseButton();
  // Must be waiting before OnBrowse, which would not return from a message box until a button is
  // pressed. Where a balloon is shown instead, the driver does not run and balloonShown decides.
  wintest::ModalDriver messageBox(wintest::ModalDriver::Awaited::dialog, wintest::ModalDriver::pressDialogButton(IDOK));
  edit.OnBrowse();
  EXPECT_TRUE(messageBox.ran() || balloonShown());
  EXPECT_TRUE(m_dialogs.m_files.empty());
  edit.DestroyWindow();
}

TEST_F(EditBrowseActionsTest, AChosenFileIsWrittenAndTheOwnerHearsChangeThenUpdate) {
  create(L"C:\\old.txt");
  m_edit.EnableFileBrowseButton();
  m_dialogs.m_answer = L"C:\\new.txt";
  const std::vector<UINT> codes = notificationsAfter([this] { m_edit.OnBrowse(); });
  EXPECT_EQ(text(shownText()), L"C:\\new.txt");
  EXPECT_TRUE(m_edit.GetModify());
  // The edit's own EN_UPDATE and EN_CHANGE come first, then the posted pair.
  ASSERT_GE(codes.size(), 2u);
  // The posted pair comes in the opposite order to the control's own, so the last two codes cannot
  // be mistaken for the first two.
  EXPECT_EQ(std::vector<UINT>(codes.end() - 2, codes.end()), (std::vector<UINT>{EN_CHANGE, EN_UPDATE}));
}

TEST_F(EditBrowseActionsTest, TheSameFileChangesNothingAndTellsNobody) {
  create(L"C:\\same.txt");
  m_edit.EnableFileBrowseButton();
  // The dialog is confirmed, as m_confirm is TRUE by default, but the answer equals the text.
  m_dialogs.m_answer = L"C:\\same.txt";
  const std::vector<UINT> codes = notificationsAfter([this] { m_edit.OnBrowse(); });
  // Zero counts also rule out a rewrite of the same text, since setting the text of a single-line
  // edit raises both notifications by itself.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), static_cast<UINT>(EN_CHANGE)), 0);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), static_cast<UINT>(EN_UPDATE)), 0);
  EXPECT_FALSE(m_edit.GetModify());
}

TEST_F(EditBrowseActionsTest, TheFolderBrowserStartsAtTheTextAndItsAnswerIsWritten) {
  create(L"C:\\mail");
  m_edit.EnableFolderBrowseButton(L"Pick a folder", BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE);
  m_dialogs.m_answer = L"C:\\archive";
  const std::vector<UINT> codes = notificationsAfter([this] { m_edit.OnBrowse(); });
  ASSERT_EQ(m_dialogs.m_folders.size(), 1u);
  // The text goes to the browser as the starting folder, along with the title given when the
  // button was enabled.
  EXPECT_EQ(text(m_dialogs.m_folders[0]), L"C:\\mail|Pick a folder");
  EXPECT_EQ(m_dialogs.m_folderFlags, static_cast<UINT>(BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE));
  EXPECT_EQ(text(shownText()), L"C:\\archive");
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(std::vector<UINT>(codes.end() - 2, codes.end()), (std::vector<UINT>{EN_CHANGE, EN_UPDATE}));
}

TEST_F(EditBrowseActionsTest, SearchModeClearsAFilledEditAndOnlyFocusesAnEmptyOne) {
  create(L"");
  m_edit.EnableSearchMode(TRUE, L"Find");
  m_edit.SetWindowText(L"mail");
  m_edit.OnBrowse();
  EXPECT_EQ(text(shownText()), L"");

  ::SetFocus(m_host.GetSafeHwnd());
  m_edit.OnBrowse();
  EXPECT_EQ(text(shownText()), L"");
  EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
  EXPECT_TRUE(m_dialogs.m_files.empty());
  EXPECT_TRUE(m_dialogs.m_folders.empty());
}

}  // namespace
