#include <afxcmn.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/DriveTypes.h"
#include "app/shell/InsertRecordItem.h"
#include "app/sources/MailboxDetection.h"
#include "app/shell/PumpWaitingMessages.h"
#include "app/shell/ShellFileDialogs.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/SourceSamples.h"
#include "app/shell/tests/win32/ProgramFrameInProcess.h"
#include "platform/mfc/CTestCmdUI.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const COLORREF kBrightDot = RGB(40, 90, 170);
const COLORREF kStopRed = RGB(200, 30, 30);

CRect RectInParent(CWnd& wnd) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  wnd.GetParent()->ScreenToClient(&rect);
  return rect;
}

// The folder the report dialog answers, and the drive kind the list is told.
class PickedFolder : public ShellFileDialogs {
 public:
  explicit PickedFolder(CString folder) : m_folder(std::move(folder)) {}
  CString PickFolder(CWnd*, const CString&, PathBox) override { return m_folder; }

 private:
  CString m_folder;
};

class AnsweredDriveTypes : public DriveTypes {
 public:
  explicit AnsweredDriveTypes(UINT type) : m_type(type) {}
  UINT TypeOf(const CString& root) override {
    asked.push_back(root);
    return m_type;
  }
  std::vector<CString> asked;

 private:
  UINT m_type;
};

// The program's main frame made in this process, the main window of the
// application, its list view the frame's active view.
class ListViewStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = OpenProgramFrame(ownApp_, L"ListViewStripTests");
    ASSERT_NE(frame_, nullptr);
    list_ = frame_->m_pListView;
    ASSERT_NE(list_, nullptr);
    frame_->SetActiveView(list_);
  }
  void TearDown() override {
    AfxGetApp()->m_pMainWnd = nullptr;
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();
  }

  void Show() {
    frame_->SetWindowPos(nullptr, 0, 0, 1000, 640, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    frame_->UpdateWindow();
  }
  // What the view's own update handler says of the command.
  BOOL ViewEnables(UINT command) {
    CTestCmdUI state;
    state.m_nID = command;
    EXPECT_TRUE(list_->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &state, nullptr));
    return state.m_bEnabled;
  }
  // What the toolbar shows after the frame's idle update, which asks the
  // active view first.
  bool ButtonEnabled(UINT command) {
    list_->m_wndToolBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    const int index = list_->m_wndToolBar.CommandToIndex(command);
    EXPECT_GE(index, 0);
    return (list_->m_wndToolBar.GetButtonStyle(index) & TBBS_DISABLED) == 0;
  }
  void AddRow() {
    CDovoGridRow* row = list_->m_wndGrid.CreateRow(list_->m_wndGrid.GetColumnCount());
    list_->m_wndGrid.AddRow(row, FALSE);
    list_->UpdateItemCount();
  }
  void Click(UINT command) {
    CDovoToolBar& bar = list_->m_wndToolBar;
    CRect button;
    bar.GetItemRect(bar.CommandToIndex(command), &button);
    const LPARAM at = MAKELPARAM(button.CenterPoint().x, button.CenterPoint().y);
    bar.SendMessage(WM_MOUSEMOVE, 0, at);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    bar.SendMessage(WM_LBUTTONUP, 0, at);
  }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
  CZephodeListView* list_ = nullptr;
};

TEST_F(ListViewStrip, TheToolbarHoldsTheReportAndStopButtonsLeftOfTheCaption) {
  CDovoToolBar& bar = list_->m_wndToolBar;
  ASSERT_NE(bar.GetSafeHwnd(), nullptr);
  EXPECT_EQ(bar.GetDlgCtrlID(), 0xE800);
  EXPECT_EQ(bar.GetResourceID(), 208u);
  EXPECT_TRUE(bar.IsLocked());
  ASSERT_EQ(bar.GetCount(), 2);
  EXPECT_EQ(bar.GetItemID(0), static_cast<UINT>(ID_SAVE_LIST_HTML));
  EXPECT_EQ(bar.GetItemID(1), static_cast<UINT>(ID_STOP_SAVE));
  Show();
  EXPECT_EQ(RectInParent(bar), CRect(0, -1, 75, 21));
  EXPECT_EQ(RectInParent(list_->m_wndCaption).left, 75);
  // The stop button draws its image, whatever state it is in.
  CRect stop;
  bar.GetItemRect(1, &stop);
  const wintest::MemoryCanvas canvas = wintest::captureClient(bar.GetSafeHwnd());
  EXPECT_GT(canvas.countPixels(kStopRed, stop), 20) << "no stop image";
}

TEST_F(ListViewStrip, TheReportNeedsRowsAndStopNeedsALoad) {
  // A hidden toolbar is not updated.
  Show();
  EXPECT_FALSE(ViewEnables(ID_SAVE_LIST_HTML));
  EXPECT_FALSE(ViewEnables(ID_STOP_SAVE));
  EXPECT_FALSE(ButtonEnabled(ID_SAVE_LIST_HTML));
  EXPECT_FALSE(ButtonEnabled(ID_STOP_SAVE));

  list_->ShowBusyIndicator(TRUE);
  EXPECT_TRUE(ViewEnables(ID_STOP_SAVE));
  EXPECT_TRUE(ButtonEnabled(ID_STOP_SAVE));

  AddRow();
  list_->ShowBusyIndicator(FALSE);
  EXPECT_TRUE(ViewEnables(ID_SAVE_LIST_HTML));
  EXPECT_TRUE(ButtonEnabled(ID_SAVE_LIST_HTML));
  EXPECT_FALSE(ButtonEnabled(ID_STOP_SAVE));
}

// Stop from the pane's toolbar stops what runs, as the frame's stop does.
TEST_F(ListViewStrip, TheStopButtonStopsTheRunningLoad) {
  Show();
  list_->ShowBusyIndicator(TRUE);
  ASSERT_TRUE(ButtonEnabled(ID_STOP_SAVE));
  frame_->m_workers.StopRequested = false;
  Click(ID_STOP_SAVE);
  EXPECT_TRUE(frame_->m_workers.StopRequested);
}

// A folder on a CD-ROM is refused before anything is written there.
TEST_F(ListViewStrip, TheReportRefusesAFolderOnACdRom) {
  const CString folder = source_samples::FullPath(CString(TEST_OUTPUT_DIR) + L"\\report-on-cd");
  ::CreateDirectoryW(folder, nullptr);
  ::DeleteFileW(folder + L"\\RUdiVeVozReport.html");
  PickedFolder picked(folder);
  AnsweredDriveTypes cdRom(DRIVE_CDROM);
  ShellFileDialogs& systemDialogs = ShellFileDialogs::System();
  DriveTypes& systemTypes = DriveTypes::System();
  ShellFileDialogs::Replace(picked);
  DriveTypes::Replace(cdRom);
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  AddRow();
  // As the toolbar's button sends it.
  list_->SendMessage(WM_COMMAND, MAKEWPARAM(ID_SAVE_LIST_HTML, 0), 0);
  ShellFileDialogs::Replace(systemDialogs);
  DriveTypes::Replace(systemTypes);

  EXPECT_EQ(cdRom.asked, std::vector<CString>{folder.Left(1) + L":\\"});
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"Please appropriate path for saving HTML file");
  EXPECT_EQ(boxes.calls()[0].caption, L"Tavrel VAVI Duvari");
  EXPECT_EQ(boxes.calls()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(::GetFileAttributesW(folder + L"\\RUdiVeVozReport.html"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ListViewStrip, TheBusyAnimationTakesItsPlaceOnlyDuringALoad) {
  Show();
  CRect client;
  list_->GetClientRect(&client);
  list_->ShowBusyIndicator(TRUE);
  EXPECT_EQ(RectInParent(list_->m_wndBusy), CRect(75, 0, 94, 19));
  EXPECT_EQ(RectInParent(list_->m_wndCaption), CRect(94, 0, client.right, 21));
  list_->ShowBusyIndicator(FALSE);
  EXPECT_TRUE(RectInParent(list_->m_wndBusy).IsRectEmpty());
  EXPECT_EQ(RectInParent(list_->m_wndCaption), CRect(75, 0, client.right, 21));
  EXPECT_EQ(RectInParent(list_->m_wndGrid), CRect(0, 21, client.right, client.bottom));
}

// Where the bright dot of the ring stands, as an angle step: -1 when the
// control shows none.
int BrightDotStep(HWND animation) {
  const wintest::MemoryCanvas canvas = wintest::captureClient(animation);
  const SIZE size = canvas.size();
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      if (canvas.pixel(x, y) == kBrightDot) return y * size.cx + x;
    }
  }
  return -1;
}

TEST_F(ListViewStrip, TheBusyAnimationPlaysFromTheProgramsResources) {
  EXPECT_NE(list_->m_wndBusy.GetStyle() & ACS_AUTOPLAY, 0u);
  Show();
  list_->ShowBusyIndicator(TRUE);
  const HWND animation = list_->m_wndBusy.GetSafeHwnd();
  int first = -1;
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return (first = BrightDotStep(animation)) >= 0; })) << "no frame";
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] {
    const int now = BrightDotStep(animation);
    return now >= 0 && now != first;
  })) << "the dot stays where it was";
}

// The list draws its scroll bars through the look.
TEST_F(ListViewStrip, TheGridsScrollBarsTakeTheLooksStyle) {
  for (const int bar : {SB_VERT, SB_HORZ}) {
    auto* scrollBar = dynamic_cast<CDovoScrollBar*>(list_->m_wndGrid.GetScrollBarCtrl(bar));
    ASSERT_NE(scrollBar, nullptr);
    EXPECT_EQ(scrollBar->m_nVisualStyle, CDovoScrollBar::kLook);
  }
}

// The item types' images follow the six of the bitmap: 6 journal, 7 task,
// 8 calendar, 9 and 11 contact, and 10 and 12 of their own.
TEST_F(ListViewStrip, TheCellImagesHoldTheItemTypesAfterTheBitmapsSix) {
  CImageList* images = list_->m_wndGrid.GetImageList();
  ASSERT_NE(images, nullptr);
  ASSERT_EQ(images->GetImageCount(), 13);
  auto drawn = [&](int image) {
    return wintest::renderDrawing({16, 16}, [&](HDC dc) {
      ::FillRect(dc, CRect(0, 0, 16, 16), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
      ImageList_Draw(images->GetSafeHandle(), image, dc, 0, 0, ILD_TRANSPARENT);
    });
  };
  auto same = [&](int first, int second) {
    const wintest::MemoryCanvas a = drawn(first);
    const wintest::MemoryCanvas b = drawn(second);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (a.pixel(x, y) != b.pixel(x, y)) return false;
      }
    }
    return true;
  };
  const struct {
    int image;
    POINT probe;
    COLORREF colour;
  } kFigures[] = {
      {6, {4, 8}, RGB(100, 50, 20)},    // the journal's spine
      {7, {7, 10}, RGB(30, 140, 50)},   // the task's tick
      {8, {7, 3}, RGB(200, 40, 40)},    // the calendar's band of days
      {9, {7, 12}, RGB(40, 90, 170)},   // the contact's shirt
      {10, {6, 6}, RGB(250, 220, 80)},  // the note
      {12, {6, 6}, RGB(200, 200, 205)},
  };
  for (const auto& figure : kFigures) {
    const wintest::MemoryCanvas canvas = drawn(figure.image);
    EXPECT_EQ(canvas.pixel(figure.probe.x, figure.probe.y), figure.colour) << "image " << figure.image;
    // Around the figure the cell shows through.
    EXPECT_EQ(canvas.pixel(0, 0), RGB(255, 255, 255)) << "image " << figure.image;
  }
  EXPECT_TRUE(same(9, 11));
  EXPECT_FALSE(same(9, 10));
}

// For a person to look at: a load held at its start, the strip with its
// toolbar, the busy animation and the caption.
TEST_F(ListViewStrip, ABusyLoadIsSavedAsAScreenshot) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  Show();
  const CString inbox = source_samples::FullPath(CString(TESTDATA_DIR) + L"\\list-loads\\inbox.mbox");
  const HTREEITEM item =
      InsertRecordItem(frame_->m_pFolderTree->GetSafeHwnd(), TVI_ROOT, L"Inbox", kMailboxFileItem, inbox);
  frame_->m_workers.PauseSave(true);
  frame_->SendMessage(UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(item), 0);
  const WorkerControl unused;
  const bool held = wintest::pumpMessagesUntil([&] {
    PumpWaitingMessages(unused);
    return list_->m_wndGrid.GetRowCount() > 0 && BrightDotStep(list_->m_wndBusy.GetSafeHwnd()) >= 0;
  });
  EXPECT_TRUE(held) << "no row or no animation frame";
  list_->UpdateItemCount();
  list_->m_wndToolBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  frame_->UpdateWindow();
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(frame_->GetSafeHwnd()), TEST_OUTPUT_DIR "/list-busy.png"));
  // The held load ends before the frame goes.
  frame_->SendMessage(UWM_STOP_SAVE, 0, 0);
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] {
    PumpWaitingMessages(unused);
    return !list_->IsBusy() && !frame_->IsListLoading();
  }));
}

}  // namespace
