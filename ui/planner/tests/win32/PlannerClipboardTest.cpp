/*
 * Tests copying, cutting and pasting appointments through the real clipboard: the bytes and text a
 * copy writes, where a paste moves the appointments, and the cases in which nothing may change.
 * ClipboardPlanner makes its owner window the program's main window and counts the begin and end
 * messages that owner recorded. Tests that check those counts clear the record just before the
 * operation, so one of each is expected even when the operation fails. Blocks from a resource file
 * and from an appointment whose reading throws check that a paste adds everything or nothing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/model/tests/StorageFixtures.h"
#include "ui/planner/tests/win32/CUnreadableAppointment.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

// An appointment that keeps itself off the clipboard.
class KeptAppointment : public CDovoAppointment {
 public:
  // When such an appointment is the whole selection, Copy has nothing to write and returns FALSE.
  BOOL CanCopyToClipboard() const override { return FALSE; }
};

namespace {

using Bytes = std::vector<BYTE>;

// The planner window made the program's main window, which the clipboard
// is opened for.
struct ClipboardPlanner : PlannerWindow {
  ClipboardPlanner() {
    if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"PlannerClipboardTest");
    // With two of these alive at once, the later one saves the earlier one's window here.
    // Destruction in reverse order then puts each back correctly.
    previousMain = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = CWnd::FromHandle(owner.handle());
  }
  ~ClipboardPlanner() { AfxGetApp()->m_pMainWnd = previousMain; }

  // Adding requeries and so clears the selection: what was selected before
  // is selected again with the new one.
  CDovoAppointment* AddSelected(const COleDateTime& start, const COleDateTime& finish, const wchar_t* text) {
    // Collected before Add, since the selection can no longer be walked once the requery has
    // cleared it.
    std::vector<CDovoAppointment*> selected;
    for (POSITION position = planner.GetFirstSelectedAppointment(); position != nullptr;)
      selected.push_back(planner.GetNextSelectedAppointment(position));
    CDovoAppointment* app = Add(start, finish);
    app->SetDescription(text);
    for (CDovoAppointment* earlier : selected) planner.SelectAppointment(earlier, TRUE, FALSE);
    planner.SelectAppointment(app, TRUE, FALSE);
    return app;
  }
  // CollectAll takes no date range, so appointments outside the days on view are counted too.
  int Stored() const {
    CArray<CDovoAppointment*, CDovoAppointment*> all;
    planner.GetStorage()->CollectAll(all);
    return static_cast<int>(all.GetSize());
  }
  // The change operations begun and ended, once the posted ends arrived.
  std::pair<size_t, size_t> Operations() {
    wintest::pumpPendingMessages();
    return {owner.entriesNamed(L"DOVO_PLANNER_BEGIN_CHANGE_OPERATION").size(),
            owner.entriesNamed(L"DOVO_PLANNER_END_CHANGE_OPERATION").size()};
  }

  std::unique_ptr<CWinApp> ownApp;
  CWnd* previousMain = nullptr;
};

// Bytes of one appointment's archive form with a text of n characters and
// no recurrence: start, finish, text, all-day flag, three colours,
// recurring flag, resource and an empty image list.
size_t PlainAppointmentBytes(size_t n) { return 12 + 12 + (4 + 2 * n) + 4 + 12 + 4 + 4 + 2; }

TEST(PlannerClipboardTest, CopyWritesTheCountTheObjectsAndTheTexts) {
  ClipboardPlanner window;
  window.AddSelected(May(6, 9), May(6, 10), L"A");
  window.AddSelected(May(6, 11), May(6, 12), L"");
  window.AddSelected(May(6, 13), May(6, 14), L"C");
  ASSERT_TRUE(window.planner.Copy());

  const std::string copied =
      wintest::clipboardBytes(window.owner.handle(), CDovoPlannerManagerCtrl::GetClipboardFormat());
  const Bytes block(copied.begin(), copied.end());
  // At least 4 bytes of count, 22 of class header, 56 for the first object and 2 for the next
  // class tag, 84 in all. The checks below may then index the block without running past its end.
  ASSERT_GE(block.size(), 4u + 22u + PlainAppointmentBytes(1) + 2u);
  EXPECT_EQ(Bytes(block.begin(), block.begin() + 4), (Bytes{3, 0, 0, 0}));
  // The form in which an MFC archive introduces a class, low byte first: the new-class tag 0xFFFF,
  // schema 1 and the name's length, 16. The name follows without a terminator.
  const Bytes header{0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00};
  EXPECT_EQ(Bytes(block.begin() + 4, block.begin() + 10), header);
  EXPECT_EQ(std::string(block.begin() + 10, block.begin() + 26), "CDovoAppointment");
  // The first object begins at 4 + 22 = 26 and takes 56 bytes with its one-character text, so the
  // second begins at 82.
  const size_t second = 26 + PlainAppointmentBytes(1);
  // Read low byte first this is 0x8001, the archive's reference back to class 1. The name is
  // written once, however many objects of the class follow.
  EXPECT_EQ(Bytes(block.begin() + second, block.begin() + second + 2), (Bytes{0x01, 0x80}));
  // The appointment without a description leaves no blank line between the other two.
  EXPECT_EQ(wintest::clipboardText(window.owner.handle()), L"A\r\nC");
  EXPECT_TRUE(::IsClipboardFormatAvailable(CF_OWNERDISPLAY));
}

TEST(PlannerClipboardTest, ACopyThatWritesNothingLeavesTheClipboardAndCutRemovesNothing) {
  ClipboardPlanner window;
  auto* kept = new KeptAppointment;
  kept->SetInterval(May(6, 9), May(6, 10));
  ASSERT_TRUE(window.planner.AddAppointment(kept));
  window.planner.SelectAppointment(kept, TRUE, FALSE);
  ASSERT_TRUE(wintest::putClipboardText(window.owner.handle(), L"before"));

  // The old text must survive, so Copy may not empty the clipboard before it knows that it has
  // something to write.
  EXPECT_FALSE(window.planner.Copy());
  EXPECT_EQ(wintest::clipboardText(window.owner.handle()), L"before");
  window.owner.clear();
  EXPECT_FALSE(window.planner.Cut());
  EXPECT_EQ(wintest::clipboardText(window.owner.handle()), L"before");
  EXPECT_EQ(window.Stored(), 1);
  EXPECT_TRUE(window.owner.entriesNamed(L"DOVO_PLANNER_REMOVE_APPOINTMENT").empty());
  // The record was cleared after the Copy above, so this pair is Cut's own: the operation is
  // closed even though nothing was removed.
  EXPECT_EQ(window.Operations(), std::make_pair(size_t{1}, size_t{1}));
}

TEST(PlannerClipboardTest, CutCopiesThenRemovesTheSelection) {
  ClipboardPlanner window;
  // Never selected, so it shows that Cut takes the selection and not everything stored.
  window.Add(May(6, 11), May(6, 12))->SetDescription(L"Stays");
  window.AddSelected(May(6, 9), May(6, 10), L"Gone");
  window.owner.clear();
  ASSERT_TRUE(window.planner.Cut());
  EXPECT_EQ(wintest::clipboardText(window.owner.handle()), L"Gone");
  EXPECT_EQ(window.Stored(), 1);
  EXPECT_EQ(window.Operations(), std::make_pair(size_t{1}, size_t{1}));
}

// One paste of the same two appointments, 10:15 to 10:45 and 11:00 to 12:00 on 6 May. The first
// fields expect the one that starts earlier, although the test adds it second. The target names an
// hour in the day view and a day in the month view.
struct PasteCase {
  const char* name;
  int type;
  COleDateTime target;
  COleDateTime firstStart;
  COleDateTime firstFinish;
  COleDateTime secondStart;
};

TEST(PlannerClipboardTest, PasteMovesTheEarliestOntoTheTargetHourOrDay) {
  // In the day view hour 10, where the earliest starts, lands on the target hour: for 8 May 14:00
  // everything moves by two days and four hours, so 10:15 becomes 14:15 and 11:00 becomes 15:00.
  // The month view moves whole days and keeps the time of day. A target before the source moves
  // them back, here by four days and two hours.
  const PasteCase cases[] = {
      {"day view", CDovoPlannerManagerCtrl::PlannerTypeDay, May(8, 14), May(8, 14, 15), May(8, 14, 45), May(8, 15)},
      {"month view", CDovoPlannerManagerCtrl::PlannerTypeMonth, May(8), May(8, 10, 15), May(8, 10, 45), May(8, 11)},
      {"day view, earlier", CDovoPlannerManagerCtrl::PlannerTypeDay, May(2, 8), May(2, 8, 15), May(2, 8, 45),
       May(2, 9)},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClipboardPlanner source;
    source.AddSelected(May(6, 11), May(6, 12), L"Second");
    source.AddSelected(May(6, 10, 15), May(6, 10, 45), L"First");
    ASSERT_TRUE(source.planner.Copy());

    // Built while source is still alive, so the window that copied exists throughout the paste.
    // Its constructor also makes its own owner the main window, for which Paste then opens the
    // clipboard.
    ClipboardPlanner target;
    target.planner.SetType(c.type);
    // Drops what the change of view sent, leaving only the messages of the paste to be counted.
    target.owner.clear();
    ASSERT_TRUE(target.planner.Paste(c.target));
    CArray<CDovoAppointment*, CDovoAppointment*> pasted;
    target.planner.GetStorage()->QueryRange(pasted, May(1), May(31));
    ASSERT_EQ(pasted.GetSize(), 2);
    EXPECT_EQ(pasted[0]->GetDescription(), L"First");
    EXPECT_EQ(pasted[0]->GetStart(), c.firstStart);
    EXPECT_EQ(pasted[0]->GetFinish(), c.firstFinish);
    EXPECT_EQ(pasted[1]->GetStart(), c.secondStart);
    EXPECT_EQ(target.owner.entriesNamed(L"DOVO_PLANNER_ADD_APPOINTMENT").size(), 2u);
    EXPECT_EQ(target.Operations(), std::make_pair(size_t{1}, size_t{1}));
  }
}

TEST(PlannerClipboardTest, PasteWithoutATargetUsesTheSelectionStart) {
  ClipboardPlanner window;
  window.AddSelected(May(6, 10, 15), May(6, 10, 45), L"Moved");
  ASSERT_TRUE(window.planner.Copy());
  window.planner.ClearAppointmentSelection(FALSE);
  // Marks a span of time, not an appointment. Its start supplies the target hour when Paste gets
  // no argument.
  window.Day()->SetSelection(May(6, 16), May(6, 16, 29, 59), FALSE);
  ASSERT_TRUE(window.planner.Paste());
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  window.planner.GetStorage()->QueryRange(all, May(6), May(6, 23, 59, 59));
  ASSERT_EQ(all.GetSize(), 2);
  // Index 0 is the original at 10:15, which a copy leaves in place. The pasted one takes hour 16
  // and keeps its 15 minutes.
  EXPECT_EQ(all[1]->GetStart(), May(6, 16, 15));
}

TEST(PlannerClipboardTest, AnOccurrencePastesAsAPlainAppointmentOfTheCurrentResource) {
  ClipboardPlanner source;
  ASSERT_TRUE(source.planner.AddAppointment(planner_storage::DailySeries(L"Stand-up", 7)));
  ASSERT_EQ(source.planner.visibleAppointments.GetSize(), 1);
  // The visible list holds the occurrence generated for the day shown, not the stored series, so
  // it is the clone that gets selected and copied.
  CDovoAppointment* occurrence = source.planner.visibleAppointments[0];
  ASSERT_TRUE(occurrence->IsRecurrenceClone());
  // Gives the copy a resource of its own, which Paste must replace with the target's current one.
  occurrence->SetResourceID(5);
  source.planner.SelectAppointment(occurrence, TRUE, FALSE);
  ASSERT_TRUE(source.planner.Copy());

  ClipboardPlanner target;
  ASSERT_TRUE(target.planner.Paste(May(9, 9)));
  CArray<CDovoAppointment*, CDovoAppointment*> pasted;
  target.planner.GetStorage()->QueryRange(pasted, May(1), May(31));
  ASSERT_EQ(pasted.GetSize(), 1);
  EXPECT_FALSE(pasted[0]->IsRecurrence());
  EXPECT_FALSE(pasted[0]->IsRecurrenceClone());
  EXPECT_EQ(pasted[0]->GetResourceID(), target.planner.GetCurrentResourceID());
  EXPECT_EQ(pasted[0]->GetStart(), May(9, 9));
}

TEST(PlannerClipboardTest, APasteTheOwnerRefusesAddsNothingAndAnswersFalse) {
  ClipboardPlanner window;
  window.AddSelected(May(6, 9), May(6, 10), L"Refused");
  ASSERT_TRUE(window.planner.Copy());
  window.owner.clear();
  // An answer of -1 to the add message is the owner's refusal. The one appointment still stored
  // afterwards is the copied original.
  window.owner.answer(DOVO_WM_PLANNER_ADD_APPOINTMENT, -1);
  EXPECT_FALSE(window.planner.Paste(May(7, 9)));
  EXPECT_EQ(window.Stored(), 1);
  EXPECT_EQ(window.Operations(), std::make_pair(size_t{1}, size_t{1}));
}

TEST(PlannerClipboardTest, AClipboardHeldElsewhereEndsThePasteAtOnce) {
  ClipboardPlanner window;
  window.AddSelected(May(6, 9), May(6, 10), L"Held");
  ASSERT_TRUE(window.planner.Copy());
  window.owner.clear();

  HANDLE opened = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // A clipboard opened for one window cannot be opened for another until it is closed. The holder
  // needs its own thread because a window must be destroyed, and the clipboard closed, by the
  // thread that created or opened it.
  std::thread holder([&] {
    HWND own = ::CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const BOOL open = ::OpenClipboard(own);
    ::SetEvent(opened);
    ::WaitForSingleObject(release, 30000);
    if (open) ::CloseClipboard();
    ::DestroyWindow(own);
  });
  ::WaitForSingleObject(opened, 30000);
  // The result is only stored here. The holder is released and joined before anything is checked.
  const BOOL pasted = window.planner.Paste(May(7, 9));
  ::SetEvent(release);
  holder.join();
  ::CloseHandle(opened);
  ::CloseHandle(release);

  EXPECT_FALSE(pasted);
  EXPECT_EQ(window.Stored(), 1);
  EXPECT_EQ(window.Operations(), std::make_pair(size_t{1}, size_t{1}));
  // Leaving early must also bring the planner's own state back to 0, besides pairing the messages.
  EXPECT_EQ(window.planner.changeOperation, 0);
}

TEST(PlannerClipboardTest, EnablingFollowsTheSelectionTheClipboardAndReadOnly) {
  ClipboardPlanner window;
  ASSERT_TRUE(wintest::putClipboardText(window.owner.handle(), L"text only"));
  EXPECT_FALSE(window.planner.IsCopyEnabled());
  EXPECT_FALSE(window.planner.IsPasteEnabled());
  window.AddSelected(May(6, 9), May(6, 10), L"One");
  EXPECT_TRUE(window.planner.IsCopyEnabled());
  EXPECT_TRUE(window.planner.IsCutEnabled());
  ASSERT_TRUE(window.planner.Copy());
  EXPECT_TRUE(window.planner.IsPasteEnabled());
  window.planner.m_bReadOnly = TRUE;
  EXPECT_TRUE(window.planner.IsCopyEnabled());
  EXPECT_FALSE(window.planner.IsCutEnabled());
  EXPECT_FALSE(window.planner.IsPasteEnabled());
  // Paste refuses by itself when read-only, so a caller that skips IsPasteEnabled cannot add
  // anything either.
  EXPECT_FALSE(window.planner.Paste(May(7, 9)));
  EXPECT_EQ(window.Stored(), 1);
}

// One line of the resource file. The outcome is either "refused" or "adds:" with the number of
// appointments the paste must add, such as adds:3; the name only labels failures.
struct Block {
  std::string name;
  std::string outcome;
  Bytes bytes;
};

// The blocks tools/make-planner-clipboard-blocks wrote with an encoder of
// its own.
std::vector<Block> ReadBlocks() {
  std::vector<Block> blocks;
  // A file that cannot be opened gives an empty list and no error here, so both callers check the
  // list before using it.
  std::ifstream file(TEST_SOURCE_DIR "/tests/resources/clipboard-blocks.txt");
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    Block block;
    std::string hex;
    fields >> block.name >> block.outcome >> hex;
    // Two hex digits make one byte, so 03000000 gives 3, 0, 0, 0. The bound keeps substr on whole
    // pairs and drops a single digit left at the end.
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
      block.bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(at, 2), nullptr, 16)));
    blocks.push_back(block);
  }
  return blocks;
}

TEST(PlannerClipboardTest, BlocksFromAnotherWriterPasteWholeOrNotAtAll) {
  const std::vector<Block> blocks = ReadBlocks();
  ASSERT_GE(blocks.size(), 20u);
  for (const Block& block : blocks) {
    SCOPED_TRACE(block.name);
    ClipboardPlanner window;
    // Stored beforehand so that a refused paste can be seen to leave existing appointments alone.
    // It is subtracted again when the additions are counted.
    window.Add(May(6, 8), May(6, 9));
    ASSERT_TRUE(wintest::putClipboardBytes(window.owner.handle(), CDovoPlannerManagerCtrl::GetClipboardFormat(),
                                           block.bytes.data(), block.bytes.size()));
    window.owner.clear();
    const BOOL pasted = window.planner.Paste(May(7, 14));
    const int added = window.Stored() - 1;
    if (block.outcome == "refused") {
      EXPECT_FALSE(pasted);
      EXPECT_EQ(added, 0);
    } else {
      EXPECT_TRUE(pasted);
      EXPECT_EQ("adds:" + std::to_string(added), block.outcome);
    }
    EXPECT_EQ(window.Operations(), std::make_pair(size_t{1}, size_t{1}));
    // The day of the blocks' series and the day pasted on.
    EXPECT_TRUE(window.AnswersDay(COleDateTime(2025, 3, 11, 0, 0, 0)));
    EXPECT_TRUE(window.AnswersDay(May(7)));
  }
}

// Whatever reading a block raises ends the paste there, with nothing added.
TEST(PlannerClipboardTest, ABlockWhoseReadingThrowsPastesNothing) {
  for (const wchar_t* raised : {L"com", L"memory"}) {
    SCOPED_TRACE(CStringA(raised).GetString());
    ClipboardPlanner window;
    CUnreadableAppointment unreadable;
    unreadable.SetInterval(May(6, 10), May(6, 11));
    // The description tells the appointment which exception to raise when it is read back; writing
    // it below must still succeed.
    unreadable.SetDescription(raised);
    CArray<CDovoAppointment*, CDovoAppointment*> list;
    list.Add(&unreadable);
    CMemFile file;
    ASSERT_TRUE(CDovoPlannerManagerCtrl::WriteAppointments(&file, list));
    // The length is taken before Detach, which hands the buffer to the caller and leaves the file
    // empty. The buffer comes from CMemFile's default allocator, hence free and not delete.
    const UINT size = static_cast<UINT>(file.GetLength());
    BYTE* bytes = file.Detach();
    ASSERT_TRUE(
        wintest::putClipboardBytes(window.owner.handle(), CDovoPlannerManagerCtrl::GetClipboardFormat(), bytes, size));
    free(bytes);
    window.owner.clear();
    EXPECT_FALSE(window.planner.Paste(May(7, 14)));
    EXPECT_EQ(window.Stored(), 0);
    EXPECT_EQ(window.Operations(), std::make_pair(size_t{1}, size_t{1}));
    EXPECT_TRUE(window.AnswersDay(May(7)));
  }
}

TEST(PlannerClipboardTest, TheOtherWritersSoundBlockReadsAsItsFields) {
  const std::vector<Block> blocks = ReadBlocks();
  ASSERT_FALSE(blocks.empty());
  // The checks below hold only for this block, so it has to stay the first line of the file.
  ASSERT_EQ(blocks[0].name, "three-plain");
  // The file works directly on the vector's bytes without owning them, so blocks must outlive it.
  // The cast is needed only because the constructor takes a non-const pointer.
  CMemFile file(const_cast<BYTE*>(blocks[0].bytes.data()), static_cast<UINT>(blocks[0].bytes.size()));
  CArray<CDovoAppointment*, CDovoAppointment*> read;
  // With a default date as the target the appointments keep the times written in the block, here
  // 10 March 2025.
  ASSERT_TRUE(
      CDovoPlannerManagerCtrl::ReadAppointments(&file, read, CDovoPlannerManagerCtrl::PlannerTypeDay, COleDateTime()));
  ASSERT_EQ(read.GetSize(), 3);
  EXPECT_EQ(read[0]->GetDescription(), L"Standup");
  EXPECT_EQ(read[0]->GetStart(), COleDateTime(2025, 3, 10, 10, 15, 0));
  EXPECT_EQ(read[0]->GetFinish(), COleDateTime(2025, 3, 10, 11, 15, 0));
  EXPECT_EQ(read[2]->GetDescription(), L"Lunch");
  // ReadAppointments leaves the objects to its caller; no storage has taken them over here.
  for (INT_PTR i = 0; i < read.GetSize(); ++i) delete read[i];
}

}  // namespace
