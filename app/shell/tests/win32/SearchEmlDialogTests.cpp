/*
 * Drives the EML folder search dialog and checks its control states, its tooltips and the messages
 * it sends its parent. The first fixture creates the dialog without a parent and calls
 * ShowSearchRunning and ShowSearchEnded directly. The second gives it a RecordingFrame, presses
 * buttons through WM_COMMAND and compares the recorded messages with lists built by Sent and
 * Ticked. Message boxes and the folder picker are replaced while a test needs them, so nothing
 * waits for a person. Tests that press several times clear the recorded messages between steps,
 * since the list only grows.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/CSearchEmlContainingFolder.h"
#include "app/shell/ShellFileDialogs.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/tests/TestFiles.h"
#include "resources/app/DialogResourceIds.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

// Control, and whether it is enabled while a search runs, after one that
// found folders, and after one that found none.
const struct {
  int id;
  const char* name;
  bool running;
  bool foundSome;
  bool foundNone;
} kControls[] = {
    {IDC_SEARCH_EML_SEARCH, "Search", false, true, true},
    {IDOK, "OK", false, true, true},
    {IDC_SEARCH_EML_PATH, "path", false, true, true},
    {IDC_SEARCH_EML_BROWSE, "Browse", false, true, true},
    {IDCANCEL, "Cancel", false, true, true},
    {IDC_SEARCH_EML_CHECK_ALL, "Check All", false, true, false},
    {IDC_SEARCH_EML_UNCHECK_ALL, "Uncheck All", false, true, false},
    {IDC_SEARCH_EML_STOP, "Stop", true, false, false},
    {IDC_SEARCH_EML_RESULTS, "results", false, true, true},
};

class SearchEmlDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog_.Create(IDD_SEARCH_EML_FOLDER, nullptr));
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH;
    column.cx = 300;
    dialog_.SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  }
  void TearDown() override { dialog_.DestroyWindow(); }

  void AddResult(const wchar_t* folder) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    // LVITEMW's text pointer is not const because the same structure also receives text; an
    // insertion only reads from it. iItem stays 0, so each new row goes in at the top.
    item.pszText = const_cast<wchar_t*>(folder);
    dialog_.SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  LRESULT Results() { return dialog_.SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_GETITEMCOUNT); }
  bool Enabled(int id) { return dialog_.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // Reads the control's own style bit. IsWindowVisible would also depend on the dialog being
  // shown, and would answer false for a visible control in a hidden dialog.
  bool Visible(int id) { return (dialog_.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

  CSearchEmlContainingFolder dialog_{nullptr};
};

// A new search starts from an empty list, with only Stop to press.
TEST_F(SearchEmlDialog, ARunningSearchOffersOnlyStopOverAnEmptyList) {
  // An old row makes the empty list below a result of ShowSearchRunning and not just the starting
  // state.
  AddResult(L"C:\\mail\\old result");
  dialog_.ShowSearchRunning();
  EXPECT_EQ(Results(), 0);
  for (const auto& control : kControls) EXPECT_EQ(Enabled(control.id), control.running) << control.name;
  EXPECT_TRUE(Visible(IDC_SEARCH_EML_WAIT_TEXT));
}

TEST_F(SearchEmlDialog, AnEndedSearchOffersTheTicksOnlyOverResults) {
  for (const bool found : {true, false}) {
    // Also clears the row left by the first round. Without that the second round, which adds none,
    // would still end with a result in the list.
    dialog_.ShowSearchRunning();
    // Shown by hand, so that finding it hidden below proves ShowSearchEnded hides it.
    dialog_.GetDlgItem(IDC_PROGRESS_BAR)->ShowWindow(SW_SHOW);
    if (found) AddResult(L"C:\\mail\\Sent");
    EXPECT_EQ(dialog_.ShowSearchEnded(), found);
    for (const auto& control : kControls) {
      EXPECT_EQ(Enabled(control.id), found ? control.foundSome : control.foundNone) << control.name << " " << found;
    }
    EXPECT_FALSE(Visible(IDC_SEARCH_EML_WAIT_TEXT)) << found;
    EXPECT_FALSE(Visible(IDC_PROGRESS_BAR)) << found;
  }
}

// What the dialog sent its parent: the message, wParam (as the text it
// points to, for the two messages that carry one) and lParam.
struct SentToFrame {
  UINT message;
  // A copy, because the pointer in wParam need not outlive the send. Messages without text leave
  // this empty.
  std::wstring text;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const SentToFrame& other) const {
    return message == other.message && text == other.text && wParam == other.wParam && lParam == other.lParam;
  }
};

// Lets a failed comparison print readable messages: the number as an offset from WM_USER, the text
// narrowed, then both parameters.
std::ostream& operator<<(std::ostream& os, const SentToFrame& sent) {
  return os << "WM_USER+" << (sent.message - WM_USER) << " \"" << CStringA(sent.text.c_str()).GetString() << "\" "
            << sent.wParam << " " << sent.lParam;
}

class RecordingFrame : public CWnd {
 public:
  std::vector<SentToFrame> sent;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // A range test, so it relies on the numeric order of the UWM_ search messages. One numbered
    // outside these two bounds would go to CWnd and never be recorded.
    if (message >= UWM_START_EML_SEARCH && message <= UWM_CHECK_FOUND_EML_FOLDER) {
      // Only this message has its wParam read as a text pointer. The number recorded for it is 0,
      // as an address could not be compared with an expected value.
      const bool carriesText = message == UWM_CHECK_FOUND_EML_FOLDER;
      sent.push_back(
          {message, carriesText ? reinterpret_cast<LPCWSTR>(wParam) : L"", carriesText ? 0 : wParam, lParam});
      // Each recorded message is answered with 1 and goes no further.
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

SentToFrame Sent(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { return {message, L"", wParam, lParam}; }
// Matches what RecordingFrame stores for a ticked folder: the text, a wParam of 0, and the tick as
// 1 or 0 in lParam.
SentToFrame Ticked(const wchar_t* folder, LPARAM tick) { return {UWM_CHECK_FOUND_EML_FOLDER, folder, 0, tick}; }

// The dialog as the frame owns it, its parent a window that records what
// it is sent.
class SearchEmlDialogWithFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame must exist before the dialog, which takes it as its parent; TearDown destroys them
    // in the opposite order.
    ASSERT_TRUE(frame_.CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(dialog_.Create(IDD_SEARCH_EML_FOLDER, &frame_));
  }
  void TearDown() override {
    // A test may have closed the dialog already, so its handle is checked first.
    if (dialog_.GetSafeHwnd() != nullptr) dialog_.DestroyWindow();
    frame_.DestroyWindow();
  }

  // Sends the click notification straight to the dialog, so the handler has finished when this
  // returns. It works for a disabled button too, which the Stop test uses on an idle dialog, and
  // it does not toggle a check box the way a real click would.
  void Press(int id) { dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  void AddRows(std::initializer_list<std::pair<const wchar_t*, bool>> rows) {
    for (const auto& row : rows) {
      // Inserting at the current count appends, so rows keep the order of the list given and the
      // expected messages can follow it.
      const int at = dialog_.m_resultList.InsertItem(dialog_.m_resultList.GetItemCount(), row.first);
      dialog_.m_resultList.SetCheck(at, row.second);
    }
  }
  std::vector<bool> Ticks() {
    std::vector<bool> ticks;
    for (int row = 0; row < dialog_.m_resultList.GetItemCount(); ++row)
      ticks.push_back(dialog_.m_resultList.GetCheck(row) != FALSE);
    return ticks;
  }
  bool Enabled(int id) { return dialog_.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  bool Visible(int id) { return (dialog_.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

  RecordingFrame frame_;
  CSearchEmlContainingFolder dialog_{nullptr};
};

TEST_F(SearchEmlDialogWithFrame, OpensIdleWithOneCheckedFolderColumn) {
  EXPECT_FALSE(Visible(IDC_PROGRESS_BAR));
  EXPECT_FALSE(Visible(IDC_SEARCH_EML_WAIT_TEXT));
  EXPECT_FALSE(Enabled(IDC_SEARCH_EML_STOP));
  EXPECT_FALSE(Enabled(IDC_SEARCH_EML_CHECK_ALL));
  EXPECT_FALSE(Enabled(IDC_SEARCH_EML_UNCHECK_ALL));
  EXPECT_TRUE(Enabled(IDC_SEARCH_EML_SEARCH));
  // Masking first lets further styles pass, while every bit of 0x1855 must be set.
  EXPECT_EQ(dialog_.m_resultList.GetExtendedStyle() & 0x1855u, 0x1855u);
  LVCOLUMNW column = {};
  wchar_t title[32] = {};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = title;
  column.cchTextMax = 32;
  ASSERT_TRUE(dialog_.m_resultList.SendMessage(LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column)));
  EXPECT_STREQ(title, L"EML Folder");
  EXPECT_EQ(column.cx, 605);
  // Asking for a second column must fail, which proves there is exactly one.
  EXPECT_FALSE(dialog_.m_resultList.SendMessage(LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column)));
}

// The banner, a child static at the top left, shows bitmap 243 at its own
// size, cut at the static's edge.
TEST_F(SearchEmlDialogWithFrame, TheBannerShowsItsBitmapAtTheTopLeft) {
  // The program's own look, whose colours the banner is drawn in.
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CBroviDOVOVisualManager2007));
  dialog_.ShowWindow(SW_SHOWNOACTIVATE);
  CWnd* banner = dialog_.GetDlgItem(0xFFFF);
  ASSERT_NE(banner, nullptr);
  // Ties the window found by its id to the member that is meant to control it.
  EXPECT_EQ(banner, &dialog_.m_banner);
  CRect place;
  banner->GetWindowRect(&place);
  dialog_.ScreenToClient(&place);
  // In the dialog's client coordinates: 501 by 66 pixels, starting one pixel outside the top left
  // corner.
  EXPECT_EQ(place, CRect(-1, -1, 500, 65));
  // Captures the banner's own client area, so the pixel positions below count from its corner and
  // not from the dialog's.
  const wintest::MemoryCanvas shot = wintest::captureClient(banner->GetSafeHwnd());
  ASSERT_TRUE(shot.valid());
  // The bitmap's envelope, its edge and its paper.
  EXPECT_EQ(shot.pixel(12, 33), RGB(101, 109, 122));
  EXPECT_EQ(shot.pixel(39, 49), RGB(255, 255, 255));
}

TEST_F(SearchEmlDialogWithFrame, EachSearchButtonSaysWhatItDoes) {
  const struct {
    CWnd* button;
    const wchar_t* tip;
  } cases[] = {{&dialog_.m_browseButton, L"Select the path to search EML containing folder(s)"},
               {&dialog_.m_searchButton, L"Start searching"},
               {&dialog_.m_stopButton, L"Stop the current process"}};
  ASSERT_NE(dialog_.m_wndToolTip.GetSafeHwnd(), nullptr);
  for (const auto& test : cases) {
    CString tip;
    dialog_.m_wndToolTip.GetText(tip, test.button);
    EXPECT_EQ(tip, test.tip);
  }
}

// A cell's tip is its text; a point on no cell is no tool, and a request
// that names no tool is declined.
TEST_F(SearchEmlDialogWithFrame, EachResultCellTellsItsTextAsATip) {
  AddRows({{L"C:\\MAIL\\A", false}, {L"D:\\A VERY\\LONG\\FOLDER PATH", true}});
  CMyListCtrlForSearchEml& list = dialog_.m_resultList;
  // The asking tooltip: a window of no control id.
  const HWND tip = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  for (int row = 0; row < 2; ++row) {
    CRect cell;
    list.GetItemRect(row, &cell, LVIR_LABEL);
    TOOLINFO tool = {};
    tool.cbSize = sizeof(tool);
    // Asks as MFC's tooltip support would, with the middle of the cell as the mouse position. The
    // id returned is used again below to request the text.
    const INT_PTR id = list.OnToolHitTest(cell.CenterPoint(), &tool);
    ASSERT_GT(id, 0) << row;
    EXPECT_EQ(tool.hwnd, list.GetSafeHwnd());
    EXPECT_EQ(tool.uId, static_cast<UINT_PTR>(id));
    // The callback value makes a tooltip ask for the text when it needs it, through TTN_NEEDTEXT;
    // the request built below plays that part.
    EXPECT_EQ(tool.lpszText, LPSTR_TEXTCALLBACK);

    NMTTDISPINFOW request = {};
    request.hdr.code = TTN_NEEDTEXTW;
    request.hdr.hwndFrom = tip;
    request.hdr.idFrom = tool.uId;
    list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    ASSERT_NE(request.lpszText, nullptr) << row;
    EXPECT_EQ(CString(request.lpszText), list.GetItemText(row, 0));
  }
  CRect client;
  list.GetClientRect(&client);
  // Three pixels above the bottom edge lies below the two rows, and -1 is the answer for no tool.
  // No TOOLINFO is passed, as a miss has nothing to fill in.
  EXPECT_EQ(list.OnToolHitTest(CPoint(5, client.bottom - 3), nullptr), -1);

  // idFrom stays 0, an id that the hit test above never gives for a cell, so lpszText must stay
  // null.
  NMTTDISPINFOW unnamed = {};
  unnamed.hdr.code = TTN_NEEDTEXTW;
  unnamed.hdr.hwndFrom = tip;
  list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&unnamed));
  EXPECT_EQ(unnamed.lpszText, nullptr);
  ::DestroyWindow(tip);
}

// Answers the folder dialog with the folder given, as if a person picked
// it; an empty folder is Cancel.
class PickedFolder : public ShellFileDialogs {
 public:
  // Records who asked and under which title, then answers at once without showing a window.
  CString PickFolder(CWnd* owner, const CString& title, PathBox) override {
    owners.push_back(owner);
    titles.push_back(title);
    return folder;
  }
  CString folder;
  std::vector<CWnd*> owners;
  std::vector<CString> titles;
};

TEST_F(SearchEmlDialogWithFrame, BrowsePutsThePickedFolderInThePathBox) {
  ShellFileDialogs& system = ShellFileDialogs::System();
  PickedFolder picked;
  // The picker is a local object, so the system one has to be back before this test returns. Only
  // EXPECT checks stand between the two Replace calls, so a failed one cannot skip the restoring.
  ShellFileDialogs::Replace(picked);
  dialog_.SetDlgItemText(IDC_SEARCH_EML_PATH, L"C:\\typed");
  picked.folder = L"D:\\Mail\\Exported";
  Press(IDC_SEARCH_EML_BROWSE);
  CString path;
  dialog_.GetDlgItemText(IDC_SEARCH_EML_PATH, path);
  EXPECT_EQ(path, L"D:\\Mail\\Exported");
  // The second press is cancelled: the path box must keep the folder picked before.
  picked.folder.Empty();
  Press(IDC_SEARCH_EML_BROWSE);
  dialog_.GetDlgItemText(IDC_SEARCH_EML_PATH, path);
  EXPECT_EQ(path, L"D:\\Mail\\Exported");
  ShellFileDialogs::Replace(system);
  EXPECT_EQ(picked.owners, (std::vector<CWnd*>{&dialog_, &dialog_}));
  EXPECT_EQ(picked.titles, (std::vector<CString>{L"Select EML folder path", L"Select EML folder path"}));
  EXPECT_TRUE(frame_.sent.empty());
}

// Only a path that is there starts a search.
TEST_F(SearchEmlDialogWithFrame, SearchStartsOnlyForAPathThatIsThere) {
  // Answers message boxes with OK; a real one would hold the test until somebody closed it.
  wintest::MessageBoxHook boxes(IDOK);
  const struct {
    CString path;
    const wchar_t* said;
    UINT icon;
  } cases[] = {
      {L"", L"Please enter a path for EML folder search.", MB_ICONINFORMATION},
      {test_files::PathOf(L"no such folder"), L"Please enter a valid path for EML folder search.", MB_ICONERROR},
      {test_files::Folder(), nullptr, 0},
  };
  for (const auto& c : cases) {
    boxes.clear();
    frame_.sent.clear();
    dialog_.SetDlgItemText(IDC_SEARCH_EML_PATH, c.path);
    Press(IDC_SEARCH_EML_SEARCH);
    // A null text marks the case that shows no box: the existing folder must send exactly one
    // start message.
    if (c.said == nullptr) {
      EXPECT_TRUE(boxes.calls().empty());
      EXPECT_EQ(frame_.sent, std::vector<SentToFrame>{Sent(UWM_START_EML_SEARCH)});
      continue;
    }
    ASSERT_EQ(boxes.calls().size(), 1u) << CStringA(c.path).GetString();
    EXPECT_EQ(boxes.calls()[0].text, c.said);
    EXPECT_EQ(boxes.calls()[0].caption, L"Tavrel VAVI Duvari");
    // The type also holds the button flags, so only its icon bits are compared.
    EXPECT_EQ(boxes.calls()[0].type & MB_ICONMASK, c.icon);
    EXPECT_TRUE(frame_.sent.empty()) << frame_.sent.size();
  }
}

// Stop pauses the search while it asks; Yes stops it, and it goes on in
// either case. Closing during a search asks the same; closing an idle
// dialog asks nothing.
TEST_F(SearchEmlDialogWithFrame, StopPausesAsksAndResumes) {
  // A wParam of 1 pauses and 0 resumes. The resume comes last in both lists, and Yes only adds the
  // stop message between the two.
  const std::vector<SentToFrame> onNo = {Sent(UWM_PAUSE_EML_SEARCH, 1), Sent(UWM_PAUSE_EML_SEARCH, 0)};
  const std::vector<SentToFrame> onYes = {Sent(UWM_PAUSE_EML_SEARCH, 1), Sent(UWM_STOP_EML_SEARCH),
                                          Sent(UWM_PAUSE_EML_SEARCH, 0)};
  wintest::MessageBoxHook boxes(IDNO);
  for (const int answer : {IDNO, IDYES}) {
    boxes.clear();
    frame_.sent.clear();
    boxes.answer(answer);
    Press(IDC_SEARCH_EML_STOP);
    EXPECT_EQ(frame_.sent, answer == IDYES ? onYes : onNo) << answer;
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, L"Are you sure that you want to stop the current process?");
    EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  }

  frame_.sent.clear();
  dialog_.ShowSearchRunning();
  // Closing while the dialog shows a running search is expected to send the pause and the resume,
  // with no stop message between them.
  dialog_.SendMessage(WM_CLOSE);
  EXPECT_EQ(frame_.sent, onNo);
  dialog_.ShowSearchEnded();
  frame_.sent.clear();
  // The earlier boxes must be forgotten, or the check for no box after the idle close would count
  // them.
  boxes.clear();
  dialog_.SendMessage(WM_CLOSE);
  EXPECT_TRUE(frame_.sent.empty());
  EXPECT_TRUE(boxes.calls().empty());
}

// Check All ticks every row and its tree item, and unticks Uncheck All;
// Uncheck All is its mirror. Neither sends anything when every row already
// is as asked, or when there is no row.
TEST_F(SearchEmlDialogWithFrame, CheckAllAndUncheckAllTickEveryRowUnlessDone) {
  // With no rows, neither press may send anything.
  Press(IDC_SEARCH_EML_CHECK_ALL);
  Press(IDC_SEARCH_EML_UNCHECK_ALL);
  EXPECT_TRUE(frame_.sent.empty());

  AddRows({{L"C:\\MAIL\\A", true}, {L"C:\\MAIL\\B", false}});
  // Set beforehand, so that finding it clear afterwards shows the handler of Check All unticked
  // it.
  dialog_.CheckDlgButton(IDC_SEARCH_EML_UNCHECK_ALL, BST_CHECKED);
  Press(IDC_SEARCH_EML_CHECK_ALL);
  // A was ticked already and is sent all the same: one unticked row is enough for the whole list
  // to be sent, in row order.
  EXPECT_EQ(frame_.sent, (std::vector<SentToFrame>{Ticked(L"C:\\MAIL\\A", 1), Ticked(L"C:\\MAIL\\B", 1)}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true}));
  EXPECT_EQ(dialog_.IsDlgButtonChecked(IDC_SEARCH_EML_UNCHECK_ALL), static_cast<UINT>(BST_UNCHECKED));

  frame_.sent.clear();
  // Both rows are ticked now, so a repeated press must stay silent.
  Press(IDC_SEARCH_EML_CHECK_ALL);
  EXPECT_TRUE(frame_.sent.empty());

  dialog_.CheckDlgButton(IDC_SEARCH_EML_CHECK_ALL, BST_CHECKED);
  Press(IDC_SEARCH_EML_UNCHECK_ALL);
  EXPECT_EQ(frame_.sent, (std::vector<SentToFrame>{Ticked(L"C:\\MAIL\\A", 0), Ticked(L"C:\\MAIL\\B", 0)}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false}));
  EXPECT_EQ(dialog_.IsDlgButtonChecked(IDC_SEARCH_EML_CHECK_ALL), static_cast<UINT>(BST_UNCHECKED));
  frame_.sent.clear();
  Press(IDC_SEARCH_EML_UNCHECK_ALL);
  EXPECT_TRUE(frame_.sent.empty());
}

// A click on a row's check box: the list ticks it, the two boxes follow,
// the row becomes the current folder and the frame is told its state.
TEST_F(SearchEmlDialogWithFrame, AClickedRowBecomesTheCurrentFolder) {
  dialog_.ShowWindow(SW_SHOW);
  AddRows({{L"C:\\MAIL\\A", false}, {L"C:\\MAIL\\B", true}});
  const struct {
    // The clicks build on each other, starting from A clear and B ticked. Ticking A makes both
    // ticked, so Check All is set; clearing B leaves a mixture, so neither box is; clearing A
    // leaves none ticked, so Uncheck All is set.
    int row;
    bool ticked;
    UINT checkAll;
    UINT uncheckAll;
  } clicks[] = {
      {0, true, BST_CHECKED, BST_UNCHECKED},
      {1, false, BST_UNCHECKED, BST_UNCHECKED},
      {0, false, BST_UNCHECKED, BST_CHECKED},
  };
  for (const auto& click : clicks) {
    frame_.sent.clear();
    CRect box;
    dialog_.m_resultList.GetItemRect(click.row, &box, LVIR_BOUNDS);
    LVHITTESTINFO hit = {};
    hit.pt = CPoint(box.left + 2, box.CenterPoint().y);
    // Moves right one pixel at a time until the hit test reports the check box, because its exact
    // place depends on the control's layout and image size.
    while (hit.pt.x < box.right) {
      dialog_.m_resultList.HitTest(&hit);
      if (hit.flags & LVHT_ONITEMSTATEICON) break;
      ++hit.pt.x;
    }
    ASSERT_TRUE(hit.flags & LVHT_ONITEMSTATEICON);
    // The release is posted before the press is sent, because a list view handles a press in a
    // loop of its own that waits for the mouse. With the release already queued, that loop can end
    // and SendMessage returns.
    dialog_.m_resultList.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(hit.pt.x, hit.pt.y));
    dialog_.m_resultList.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hit.pt.x, hit.pt.y));
    // Lets posted messages, including any the click led to, be handled before the state is
    // checked.
    wintest::pumpPendingMessages();
    EXPECT_EQ(dialog_.m_resultList.GetCheck(click.row) != FALSE, click.ticked) << click.row;
    EXPECT_EQ(dialog_.m_strCurrentFolder, dialog_.m_resultList.GetItemText(click.row, 0));
    // This message carries no text: the folder is read from m_strCurrentFolder, and lParam holds
    // the row's new tick.
    EXPECT_EQ(frame_.sent, std::vector<SentToFrame>{Sent(UWM_OPEN_FOUND_EML_FOLDER, 0, click.ticked ? 1 : 0)});
    EXPECT_EQ(dialog_.IsDlgButtonChecked(IDC_SEARCH_EML_CHECK_ALL), click.checkAll) << click.row;
    EXPECT_EQ(dialog_.IsDlgButtonChecked(IDC_SEARCH_EML_UNCHECK_ALL), click.uncheckAll) << click.row;
  }
}

}  // namespace
