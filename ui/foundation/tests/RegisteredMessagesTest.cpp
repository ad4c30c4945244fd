/*
 * Checks that the library's window messages carry the names and numbers other programs get.
 * Windows gives equal names the same number within a session, so the test program starts itself a
 * second time, lets that peer register kExpectedNames on its own and compares the numbers it sends
 * back through a temporary file. An environment variable tells the peer what it is and where to
 * write. The last test makes a registration fail on purpose and looks at how the failure is
 * reported.
 */
#include <afxcoll.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// The names as other programs register them, written out here apart from
// the library's own list.
const wchar_t* const kExpectedNames[] = {
    L"ZURE_ONSETCONTROLAERO",
    L"ZURE_ONSETCONTROLVMMODE",
    L"ZURE_ONSETCONTROBACKSTAGEMMODE",
    L"ZURE_EDIT_ON_FILL_AUTOCOMPLETE_LIST",
    L"ZURE_UPDATETOOLTIPS",
    L"ZURE_ONAFTERUPDATECAPTION",
    L"ZURE_ON_DRAW_SCROLLBAR",
    L"ZURE_ON_CLICK_LISTBOX_PIN",
    L"ZURE_CHANGEVISUALMANAGER",
    L"ZURE_APPBAR_CALLBACK",
    L"ZURE_POSTSETPREVIEWFRAME",
    L"ZURE_ON_HSCROLL",
    L"ZURE_GETDRAGBOUNDS",
    L"ZURE_ON_DRAGCOMPLETE",
    L"ZURE_ON_TABGROUPMOUSEMOVE",
    L"ZURE_ON_CANCELTABMOVE",
    L"ZURE_ON_MOVETABCOMPLETE",
    L"ZURE_ON_RENAME_TAB",
    L"ZURE_ONCHANGE_ACTIVE_TAB",
    L"ZURE_ON_MOVE_TAB",
    L"ZURE_ON_CHANGING_ACTIVE_TAB",
    L"ZURE_ON_GET_TAB_TOOLTIP",
    L"ZURE_NEW_TAB",
    L"ZURE_ON_MOVETOTABGROUP",
    L"ZURE_ON_PREPARE_TASKBAR_PREVIEW",
    L"ZURE_ON_AFTER_TASKBAR_ACTIVATE",
    L"ZURE_ON_CLICK_CAPTIONBAR_HYPERLINK",
    L"DIDAZARADU_POPUPMENU",
    L"DIDAZARADU_CUSTOMIZE",
    L"DIDAZARADU_CREATE",
    L"DIDAZARADU_DELETE",
    L"DIDAZARADU_CUSTOMIZEHELP",
    L"DIDAZARADU_RESETTOOLBAR",
    L"DIDAZARADU_RESETMENU",
    L"DIDAZARADU_SHOWREGULARMENU",
    L"DIDAZARADU_RESETCONTEXTMENU",
    L"DIDAZARADU_RESETKEYBAORD",
    L"DIDAZARADU_RESETRPROMPT",
    L"DOVOMSG_CHECKEMPTYMINIFRAME",
    L"ZURE_ON_PRESS_CLOSE_BUTTON",
    L"ZURE_GRID_ITEM_CHANGED",
    L"ZURE_GRID_ITEM_BEGININPLACEEDIT",
    L"ZURE_GRID_ITEM_ENDINPLACEEDIT",
    L"ZURE_GRID_SEL_CHANGED",
    L"ZURE_GRID_ITEM_DBLCLICK",
    L"ZURE_GRID_ON_HIDE_COLUMNCHOOSER",
    L"ZURE_GRID_BEGINDRAG",
    L"ZURE_GRID_COLUMN_CLICK",
    L"ZURE_GRID_ADJUST_LAYOUT",
    L"ZURE_GRID_FIND_RESULT",
    L"ZURE_GRID_COLUMN_BTN_CLICK",
    L"ZURE_GRID_SCALE_CHANGED",
    L"commdlg_FindReplace",
    L"ZURE_POSTRECALCLAYOUT",
    L"ZURE_ON_CHANGE_RIBBON_CATEGORY",
    L"ZURE_ON_RIBBON_CUSTOMIZE",
    L"ZURE_ON_HIGHLIGHT_RIBBON_LIST_ITEM",
    L"ZURE_ON_BEFORE_SHOW_RIBBON_ITEM_MENU",
    L"ZURE_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU",
    L"ZURE_ON_BEFORE_RIBBON_BACKSTAGE_VIEW",
    L"ZURE_CALENDAR_ON_SELCHANGED",
    L"DIDAZARADU__GETDOCUMENTCOLORS",
    L"DOVO_PLANNER_ADD_APPOINTMENT",
    L"DOVO_PLANNER_BEFORE_UPDATE_APPOINTMENT",
    L"DOVO_PLANNER_UPDATE_APPOINTMENT",
    L"DOVO_PLANNER_UPDATED_ALL_APPOINTMENTS",
    L"DOVO_PLANNER_REMOVE_APPOINTMENT",
    L"DOVO_PLANNER_REMOVE_ALL_APPOINTMENTS",
    L"DOVO_PLANNER_BEFORE_SELECT_APPOINTMENT",
    L"DOVO_PLANNER_SELECT_APPOINTMENT",
    L"DOVO_PLANNER_TYPE_CHANGED",
    L"DOVO_PLANNER_DATE_CHANGED",
    L"DOVO_PLANNER_RESOURCEID_CHANGED",
    L"DOVO_PLANNER_LBUTTONDBLCLK",
    L"DOVO_PLANNER_KEYDOWN",
    L"DOVO_PLANNER_ICONUPDOWN_CLICK",
    L"DOVO_PLANNER_DAYCAPTION_CLICK",
    L"DOVO_PLANNER_WEEKCAPTION_CLICK",
    L"DOVO_PLANNER_DROP_APPOINTMENTS",
    L"DOVO_PLANNER_DRAG_APPOINTMENTS",
    L"DOVO_PLANNER_BEGIN_CHANGE_OPERATION",
    L"DOVO_PLANNER_END_CHANGE_OPERATION",
    L"ZURE_NM_GANTT_STORAGECHANGED",
    L"DOVOM_CHANGE_CURRENT_FOLDER",
    L"DOVOM_ON_AFTER_SHELL_COMMAND",
    L"ZURE_ON_CLOSEPOPUPWINDOW",
    L"WINDOW_HELP",
    L"ZURE_GANTT_ITEM_CLICK",
    L"ZURE_GANTT_HEADER_CLICK",
    L"ZURE_GANTT_CHART_CLICK",
    L"ZURE_GANTT_ITEM_DBLCLICK",
    L"ZURE_GANTT_HEADER_DBLCLICK",
    L"ZURE_GANTT_CHART_DBLCLICK",
    L"ZURE_GANTT_ITEM_MOVING",
    L"ZURE_GANTT_SCALE_CHANGING",
    L"ZURE_GANTT_SCALE_CHANGED",
    L"ZURE_NM_GANTT_LINKADDED",
    L"ZURE_NM_GANTT_LINKREMOVED",
    L"ZURE_GANTT_CTRL_READITEMFROMGRID",
    L"ZURE_GANTT_CTRL_WRITEITEMTOGRID",
    L"ZURE_GANTT_CONTROL_CREATE_CHART",
    L"ZURE_GANTT_CONTROL_CREATE_GRID",
};

// Its presence turns a start of this program into the peer; its value is the path of the output
// file.
const wchar_t kPeerVariable[] = L"DOVO_MESSAGE_PEER_OUTPUT";

// Started again as the peer, the program registers the names itself, writes
// the numbers to the file named in its environment and ends before any test.
struct PeerProcess {
  // Runs during static initialisation through the peerProcess object, so before main and before
  // the test framework starts. The names it needs are constants and therefore already in place.
  PeerProcess() {
    wchar_t path[MAX_PATH];
    // A length of 0 means the variable is not set: this is an ordinary run, and the tests follow.
    if (::GetEnvironmentVariableW(kPeerVariable, path, MAX_PATH) == 0) return;
    FILE* out = _wfopen(path, L"w");
    for (const wchar_t* name : kExpectedNames) {
      if (out != nullptr) fprintf(out, "%u\n", ::RegisterWindowMessageW(name));
    }
    // Closing writes out the buffered numbers; ExitProcess then ends the peer without going on to
    // main.
    if (out != nullptr) fclose(out);
    ::ExitProcess(0);
  }
} peerProcess;

// Starts the peer, waits for it and returns its numbers in the order of kExpectedNames. Trouble on
// the way shows as a list that is empty or too short, which the caller's size check catches.
std::vector<UINT> NumbersFromPeer() {
  wchar_t directory[MAX_PATH], output[MAX_PATH], program[MAX_PATH];
  ::GetTempPathW(MAX_PATH, directory);
  ::GetTempFileNameW(directory, L"msg", 0, output);
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  ::SetEnvironmentVariableW(kPeerVariable, output);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  // The child inherits a copy of this environment, so the variable has to be set before the call
  // and can be cleared straight after it without affecting the peer.
  const BOOL started =
      ::CreateProcessW(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
  ::SetEnvironmentVariableW(kPeerVariable, nullptr);
  std::vector<UINT> numbers;
  if (!started) return numbers;
  ::WaitForSingleObject(process.hProcess, 60000);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  // GetTempFileNameW has already created the file, so it exists even if the peer wrote nothing;
  // the loop then reads no number.
  if (FILE* in = _wfopen(output, L"r")) {
    // Stops at the end of the file or at the first text that is no number.
    for (unsigned number; fscanf(in, "%u", &number) == 1;) numbers.push_back(number);
    fclose(in);
  }
  ::DeleteFileW(output);
  return numbers;
}

TEST(RegisteredMessagesTest, TheLibraryRegistersExactlyTheNamesOthersUse) {
  int count = 0;
  const DovoRegisteredMessage* messages = DovoGetRegisteredMessages(&count);
  ASSERT_EQ(count, static_cast<int>(std::size(kExpectedNames)));
  // Compares by position and exact spelling, so the two lists must agree in order as well.
  for (int i = 0; i < count; ++i) EXPECT_STREQ(messages[i].name, kExpectedNames[i]) << "at " << i;
}

TEST(RegisteredMessagesTest, NumbersAreDistinctRegisteredValues) {
  int count = 0;
  const DovoRegisteredMessage* messages = DovoGetRegisteredMessages(&count);
  std::set<UINT> seen;
  for (int i = 0; i < count; ++i) {
    const UINT number = *messages[i].number;
    // Numbers from RegisterWindowMessage lie between 0xC000 and 0xFFFF.
    EXPECT_GE(number, 0xC000u) << CStringA(messages[i].name).GetString();
    EXPECT_LE(number, 0xFFFFu) << CStringA(messages[i].name).GetString();
    // Registering a name again returns the number it already has, so this changes nothing.
    EXPECT_EQ(number, ::RegisterWindowMessageW(messages[i].name)) << CStringA(messages[i].name).GetString();
    seen.insert(number);
  }
  // A set drops duplicates, so two messages sharing a number would make it smaller than the list.
  EXPECT_EQ(seen.size(), static_cast<size_t>(count));
  EXPECT_EQ(DOVO_WM_CHANGEVISUALMANAGER, ::RegisterWindowMessageW(L"ZURE_CHANGEVISUALMANAGER"));
  // The library's name ends in KEYBAORD. The usual spelling is a different string and so gets a
  // different number.
  EXPECT_NE(DOVO_WM_RESETKEYBOARD, ::RegisterWindowMessageW(L"DIDAZARADU_RESETKEYBOARD"));
}

TEST(RegisteredMessagesTest, AnotherProcessGetsTheSameNumbers) {
  const std::vector<UINT> peer = NumbersFromPeer();
  int count = 0;
  const DovoRegisteredMessage* messages = DovoGetRegisteredMessages(&count);
  // Fatal, because the loop indexes the peer's numbers with the library's count.
  ASSERT_EQ(peer.size(), static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) EXPECT_EQ(peer[i], *messages[i].number) << CStringA(messages[i].name).GetString();
}

TEST(RegisteredMessagesTest, AFailedRegistrationIsReportedAndNeverZero) {
  CStringArray failed;
  // Has to come before the deliberate failure below, which is remembered and makes later checks in
  // this process return FALSE.
  EXPECT_TRUE(DovoCheckRegisteredMessages(&failed));
  EXPECT_EQ(failed.GetSize(), 0);

  // Names of more than 255 characters cannot be registered.
  const std::wstring tooLong(300, L'X');
  const UINT number = DovoRegisterLibraryMessage(tooLong.c_str());
  // A value above 0xFFFF is no registered message number and cannot be confused with one, nor with
  // message 0.
  EXPECT_GT(number, 0xFFFFu);
  EXPECT_FALSE(DovoCheckRegisteredMessages(&failed));
  ASSERT_EQ(failed.GetSize(), 1);
  EXPECT_EQ(failed[0], CString(tooLong.c_str()));
}

}  // namespace
