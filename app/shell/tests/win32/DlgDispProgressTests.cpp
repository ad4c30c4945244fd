#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/CDlgDispProgress.h"
#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/DialogResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

// A save's pause or stop request, with the number of message boxes shown
// before it came.
struct Request {
  UINT message;
  LPARAM lParam;
  size_t boxesBefore;
  bool operator==(const Request& other) const {
    return message == other.message && lParam == other.lParam && boxesBefore == other.boxesBefore;
  }
};

void PrintTo(const Request& request, std::ostream* out) {
  *out << (request.message == UWM_PAUSE_SAVE  ? "pause"
           : request.message == UWM_STOP_SAVE ? "stop"
                                              : "other")
       << " lParam " << request.lParam << " after " << request.boxesBefore << " boxes";
}

// Stands in for the save wizard's destination page: records what the
// dialog asks of the save, and answers a pause as the frame does, with
// whether the save still runs: it runs for the first pauses it is asked.
class OwnerPage : public CWnd {
 public:
  const wintest::MessageBoxHook* boxes = nullptr;
  std::vector<Request> requests;
  int pausesWhileRunning = 1000;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == UWM_PAUSE_SAVE || message == UWM_STOP_SAVE)
      requests.push_back({message, lParam, boxes != nullptr ? boxes->calls().size() : 0});
    if (message == UWM_PAUSE_SAVE && lParam == 1) return pausesWhileRunning-- > 0 ? 1 : 0;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

std::wstring TextOf(const CWnd& wnd) {
  CString text;
  wnd.GetWindowText(text);
  return static_cast<LPCTSTR>(text);
}

class SaveProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner_.CreateEx(0, AfxRegisterWndClass(0), _T("page"), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(dialog_.Create(IDD_SAVE_PROGRESS, &owner_));
    dialog_.m_bKeepShown = true;
    dialog_.ShowWindow(SW_SHOWNOACTIVATE);
  }
  void TearDown() override {
    if (dialog_.GetSafeHwnd() != nullptr) dialog_.DestroyWindow();
    owner_.DestroyWindow();
  }

  OwnerPage owner_;
  CDlgDispProgress dialog_{&owner_};
};

// The frame passes progress to the dialog while its window exists, and to
// nothing once it went.
TEST_F(SaveProgress, ItsWindowIsTheProgramsSaveProgressDialogWhileItExists) {
  EXPECT_EQ(SaveProgressDialog, dialog_.GetSafeHwnd());
  dialog_.DestroyWindow();
  EXPECT_EQ(SaveProgressDialog, nullptr);
}

TEST_F(SaveProgress, CancelPausesWhileItAsksThenStopsOrResumes) {
  const UINT question = MB_YESNO | MB_ICONQUESTION;
  const wchar_t asked[] = L"Do you really want to stop current process?";
  const struct {
    int answer;
    int pausesWhileRunning;
    std::vector<std::wstring> boxes;
    std::vector<UINT> types;
    std::vector<Request> requests;
  } cases[] = {
      {IDNO, 1000, {asked}, {question}, {{UWM_PAUSE_SAVE, 1, 0}, {UWM_PAUSE_SAVE, 0, 1}}},
      // The user reads that the save was aborted before the stop goes out.
      {IDYES,
       1000,
       {asked, L"Saving process aborted by the user."},
       {question, MB_OK | MB_ICONINFORMATION},
       {{UWM_PAUSE_SAVE, 1, 0}, {UWM_PAUSE_SAVE, 1, 1}, {UWM_STOP_SAVE, 0, 2}}},
      // The save has ended, or is past its last gate: its finish is the
      // only word on it, and the gate that also holds the list loads opens.
      {IDYES, 0, {}, {}, {{UWM_PAUSE_SAVE, 1, 0}, {UWM_PAUSE_SAVE, 0, 0}}},
      // It ended while the question was open: Yes stops nothing.
      {IDYES, 1, {asked}, {question}, {{UWM_PAUSE_SAVE, 1, 0}, {UWM_PAUSE_SAVE, 1, 1}, {UWM_PAUSE_SAVE, 0, 1}}},
      {IDNO, 1, {asked}, {question}, {{UWM_PAUSE_SAVE, 1, 0}, {UWM_PAUSE_SAVE, 0, 1}}},
  };
  for (const auto& cancel : cases) {
    owner_.requests.clear();
    owner_.pausesWhileRunning = cancel.pausesWhileRunning;
    wintest::MessageBoxHook boxes(IDOK);
    ASSERT_TRUE(boxes.installed());
    owner_.boxes = &boxes;
    boxes.answer(cancel.answer);
    dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(dialog_.GetDlgItem(IDCANCEL)->GetSafeHwnd()));
    owner_.boxes = nullptr;
    SCOPED_TRACE(testing::Message() << "answer " << cancel.answer << ", running for " << cancel.pausesWhileRunning);
    ASSERT_EQ(boxes.calls().size(), cancel.boxes.size());
    for (size_t index = 0; index < cancel.boxes.size(); ++index) {
      EXPECT_EQ(boxes.calls()[index].text, cancel.boxes[index]);
      EXPECT_EQ(boxes.calls()[index].caption, L"Tavrel VAVI Duvari");
      EXPECT_EQ(boxes.calls()[index].type, cancel.types[index]);
    }
    EXPECT_EQ(owner_.requests, cancel.requests);
    // The dialog goes with its owner's window, never by itself.
    EXPECT_TRUE(dialog_.IsWindowVisible());
  }
}

TEST_F(SaveProgress, AFolderReportSplitsAtItsFirstPlus) {
  const struct {
    const wchar_t* report;
    const wchar_t* source;
    const wchar_t* folder;
  } cases[] = {
      {L"C:\\mail\\Inbox.mbox+D:\\saved\\Inbox", L"Source File : C:\\mail\\Inbox.mbox",
       L"Saving Folder : D:\\saved\\Inbox"},
      {L"D:\\saved\\Inbox", L"Source File : ", L"Saving Folder : D:\\saved\\Inbox"},
      {L"+D:\\saved", L"Source File : ", L"Saving Folder : D:\\saved"},
      {L"C:\\a+b.mbox+D:\\c++ notes", L"Source File : C:\\a", L"Saving Folder : b.mbox+D:\\c++ notes"},
      {L"C:\\mail\\Inbox.mbox+", L"Source File : C:\\mail\\Inbox.mbox", L"Saving Folder : "},
      {nullptr, L"Source File : ", L"Saving Folder : "},
  };
  for (const auto& report : cases) {
    EXPECT_EQ(dialog_.SendMessage(UWM_PROGRESS_FOLDER, 0, reinterpret_cast<LPARAM>(report.report)), 1);
    EXPECT_EQ(TextOf(*dialog_.GetDlgItem(IDC_SAVE_PROGRESS_SOURCE)), report.source);
    EXPECT_EQ(TextOf(*dialog_.GetDlgItem(IDC_SAVE_PROGRESS_FOLDER)), report.folder);
  }
}

TEST_F(SaveProgress, TheItemLineShowsTheReportAsSent) {
  // Until a report comes, the item line keeps its resource text and the other lines are empty.
  EXPECT_EQ(TextOf(*dialog_.GetDlgItem(IDC_SAVE_PROGRESS_ITEM)), L"Saving Item :");
  EXPECT_EQ(TextOf(*dialog_.GetDlgItem(IDC_SAVE_PROGRESS_SOURCE)), L"");
  EXPECT_EQ(TextOf(*dialog_.GetDlgItem(IDC_SAVE_PROGRESS_FOLDER)), L"");
  const wchar_t* reports[] = {L"Saving Item : Re: =?utf-8?q?caf=C3=A9?= + plans",
                              L"Preparing for eml creation. Please wait...", nullptr};
  for (const wchar_t* report : reports) {
    EXPECT_EQ(dialog_.SendMessage(UWM_PROGRESS_ITEM, 7, reinterpret_cast<LPARAM>(report)), 1);
    EXPECT_EQ(TextOf(*dialog_.GetDlgItem(IDC_SAVE_PROGRESS_ITEM)), report != nullptr ? report : L"");
  }
}

TEST_F(SaveProgress, PositionAndTotalReportsReachTheBarAndTheCount) {
  for (const int percent : {0, 37, 100}) {
    EXPECT_EQ(dialog_.SendMessage(UWM_PROGRESS_POS, percent), 1);
    EXPECT_EQ(dialog_.GetDlgItem(IDC_PROGRESS_BAR)->SendMessage(PBM_GETPOS), percent);
  }
  EXPECT_EQ(dialog_.SendMessage(UWM_PROGRESS_TOTAL, 1250), 1);
  EXPECT_EQ(dialog_.m_nTotal, 1250);
}

TEST_F(SaveProgress, TheTimerHidesTheDialogOnlyWhenItIsNotKeptShown) {
  dialog_.SendMessage(WM_TIMER, 1);
  EXPECT_TRUE(dialog_.IsWindowVisible());
  dialog_.m_bKeepShown = false;
  dialog_.SendMessage(WM_TIMER, 2);
  EXPECT_TRUE(dialog_.IsWindowVisible());
  dialog_.SendMessage(WM_TIMER, 1);
  EXPECT_FALSE(dialog_.IsWindowVisible());
}

// Where the strip's block stands in the control's middle row: -1 when the
// control shows no block.
int BlockColumn(HWND animation) {
  const wintest::MemoryCanvas canvas = wintest::captureClient(animation);
  const SIZE size = canvas.size();
  for (int x = 0; x < size.cx; ++x)
    if (canvas.pixel(x, size.cy / 2) == RGB(40, 90, 170)) return x;
  return -1;
}

TEST_F(SaveProgress, TheAnimationPlaysFromTheProgramsResources) {
  const HWND animation = dialog_.GetDlgItem(IDC_SAVE_PROGRESS_ANIMATION)->GetSafeHwnd();
  int first = -1;
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return (first = BlockColumn(animation)) >= 0; })) << "no frame shown";
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] {
    const int now = BlockColumn(animation);
    return now >= 0 && now != first;
  })) << "the block stays at "
      << first;
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(dialog_.GetSafeHwnd()), TEST_OUTPUT_DIR "/save-progress.png"));
}

TEST_F(SaveProgress, TextsAreDrawnOnTheDialogsColours) {
  CWnd* item = dialog_.GetDlgItem(IDC_SAVE_PROGRESS_ITEM);
  CClientDC dc(item);
  const auto brush = reinterpret_cast<HBRUSH>(dialog_.SendMessage(
      WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(item->GetSafeHwnd())));
  LOGBRUSH look = {};
  ASSERT_EQ(::GetObjectW(brush, sizeof(look), &look), static_cast<int>(sizeof(look)));
  EXPECT_EQ(look.lbColor, RGB(213, 228, 242));
  EXPECT_EQ(::GetBkColor(dc.GetSafeHdc()), RGB(229, 230, 237));
}

}  // namespace
