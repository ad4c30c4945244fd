/*
 * Feeds the planner's drop target serialized appointments and checks what reaches the storage, the
 * owner window's message log and the drag preview. A test turns appointments into a byte block,
 * wraps the block in a data source and lets DropPlanner pass it to the IDropTarget, entering
 * first, then moving, then dropping. Refusals are tested with blocks read from a resource file and
 * with an appointment whose reading raises. The calendar test calls its target's handlers
 * directly, and the auto-scroll test replaces the clock shared by all the targets, so it has to
 * put it back.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/OleSession.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/tests/win32/CUnreadableAppointment.h"
#include "ui/planner/tests/win32/PlannerMouse.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

using Bytes = std::vector<BYTE>;
using AppointmentList = CArray<CDovoAppointment*, CDovoAppointment*>;

// Data offered as a drag offers it: a source holding the block, seen
// through its IDataObject.
struct DraggedData {
  explicit DraggedData(const Bytes& block) : source(new COleDataSource) {
    // A movable block of size 0 comes back from GlobalAlloc already discarded and cannot be
    // locked, so an empty block still gets one byte.
    HGLOBAL global = ::GlobalAlloc(GMEM_MOVEABLE, block.empty() ? 1 : block.size());
    std::memcpy(::GlobalLock(global), block.data(), block.size());
    ::GlobalUnlock(global);
    // The source owns the memory from here on and frees it with itself, which is why the handle is
    // not freed in this struct.
    source->CacheGlobalData(CDovoPlannerManagerCtrl::GetClipboardFormat(), global);
    // GetInterface adds no reference: the pointer is valid just as long as the source and must not
    // be released.
    object = static_cast<IDataObject*>(source->GetInterface(&IID_IDataObject));
  }
  // Gives up the reference the source was constructed with. The source deletes itself when the
  // count reaches zero, so a reference still held elsewhere keeps it alive, and a plain delete
  // would be wrong.
  ~DraggedData() { source->InternalRelease(); }
  // A copy would release the same source a second time.
  DraggedData(const DraggedData&) = delete;
  DraggedData& operator=(const DraggedData&) = delete;

  COleDataSource* source;
  IDataObject* object;
};

// Goes through the planner's own writer, so the bytes are what a real drag would carry, in the
// order the appointments are given.
Bytes BlockOf(const std::vector<CDovoAppointment*>& appointments) {
  AppointmentList list;
  for (CDovoAppointment* app : appointments) list.Add(app);
  CMemFile file;
  EXPECT_TRUE(CDovoPlannerManagerCtrl::WriteAppointments(&file, list));
  // The length has to be read before Detach, which leaves the file empty.
  const ULONGLONG size = file.GetLength();
  BYTE* bytes = file.Detach();
  Bytes block(bytes, bytes + size);
  // Detach hands the buffer over to the caller, and CMemFile allocates it with the C runtime,
  // hence free and not delete.
  free(bytes);
  return block;
}

// The appointment lives on the stack and is never given to a planner; just its bytes leave this
// function.
Bytes BlockOfOne(const COleDateTime& start, const COleDateTime& finish, BOOL allDay, const wchar_t* text) {
  CDovoAppointment app;
  app.SetAllDay(allDay);
  app.SetInterval(start, finish);
  app.SetDescription(text);
  return BlockOf({&app});
}

// OLE comes first: the planner registers its drop target as it is made.
struct OleFirst {
  // Base classes are built in the order they are listed, so this session exists before
  // PlannerWindow makes its window and ends after that window is gone. As a member of DropPlanner
  // it would come too late.
  wintest::OleSession ole;
};

// A planner on OLE, dropped on through the interface the system calls.
struct DropPlanner : OleFirst, PlannerWindow {
  explicit DropPlanner(SIZE size = SIZE{500, 600}) : PlannerWindow(size), mouse(planner) {}

  CPoint Screen(CPoint client) const {
    planner.ClientToScreen(&client);
    return client;
  }
  // Plays one step of a drag and returns the effect the target chose. The cursor is put in place
  // first because the planner reads it through the mouse's reader besides getting the point. The
  // first call enters and later ones move; DragOver takes no data object, so data counts on the
  // entering call only.
  DWORD Over(IDataObject* data, CPoint client, DWORD keys = 0, DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE) {
    mouse.Put(client);
    const CPoint screen = Screen(client);
    // Goes in as the effects the source allows and comes back as the one chosen.
    DWORD effect = allowed;
    IDropTarget* target = planner.dropTarget.GetDropTarget();
    if (!entered) {
      target->DragEnter(data, keys, POINTL{screen.x, screen.y}, &effect);
      entered = true;
    } else {
      target->DragOver(keys, POINTL{screen.x, screen.y}, &effect);
    }
    return effect;
  }
  // Moves over the point first, so that a drop never reaches the target without an enter before
  // it. The effect starts again from allowed, because the answer to the move is not what the drop
  // is given.
  DWORD Drop(IDataObject* data, CPoint client, DWORD keys = 0, DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE) {
    Over(data, client, keys, allowed);
    mouse.Put(client);
    const CPoint screen = Screen(client);
    DWORD effect = allowed;
    planner.dropTarget.GetDropTarget()->Drop(data, keys, POINTL{screen.x, screen.y}, &effect);
    // The target is done with this drag; the next Over has to enter again.
    entered = false;
    // Lets posted messages arrive before a test looks at the storage or the log.
    wintest::pumpPendingMessages();
    return effect;
  }
  CPoint At(const COleDateTime& time) const { return Day()->GetDateRect(time).CenterPoint(); }
  // A point of the all-day band over the day.
  CPoint InAllDayBand(const COleDateTime& day) const {
    // Walks down the column of the day from the top of the window to the top of its cell and takes
    // the first point the view reports as all-day area. Without such a point the answer is (-1,
    // -1), which the caller must check before using it.
    const CRect cell = Day()->GetDateRect(day);
    for (int y = 0; y < cell.top; ++y) {
      if (Day()->HitTestArea(CPoint(cell.CenterPoint().x, y)) == HitAllDayArea) return CPoint(cell.CenterPoint().x, y);
    }
    return CPoint(-1, -1);
  }
  // Sees May 2024 alone, so a series dropped in another month does not show up here. The pointers
  // are the storage's own and are not to be deleted. The tests index the result by start time,
  // earliest first.
  std::vector<CDovoAppointment*> Stored() const {
    AppointmentList all;
    planner.GetStorage()->QueryRange(all, May(1), May(31, 23, 59, 59));
    std::vector<CDovoAppointment*> kept(all.GetData(), all.GetData() + all.GetSize());
    return kept;
  }
  size_t Count(const wchar_t* name) const { return owner.entriesNamed(name).size(); }
  // The control's own drag as StartDragDrop sets it up, pressed at client.
  void StartOwnDrag(CPoint client) {
    // The real press selects the appointment under the pointer. What else it began is stopped, and
    // the view's capture and the drag flags are then set by hand, because a real drag would run a
    // modal loop and leave the test no chance to call the target itself. Each call needs an
    // EndOwnDrag.
    mouse.Send(WM_LBUTTONDOWN, client, MK_LBUTTON);
    planner.StopCapture();
    planner.GetCurrentView()->StartCapture();
    planner.dragDrop = TRUE;
    planner.dragOverEffect = DROPEFFECT_NONE;
  }
  void EndOwnDrag() {
    planner.GetCurrentView()->StopCapture();
    planner.StopDragDrop();
  }

  PlannerMouse mouse;
  // True from DragEnter until Drop. A test that calls DragLeave itself leaves it set and must not
  // call Over afterwards.
  bool entered = false;
};

// The earliest start in the block is moved to the hour under the pointer and keeps its minutes;
// the others keep their distance to it. Here 10:15 becomes 14:15, a shift of four hours, so 11:00
// becomes 15:00.
TEST(PlannerDropTest, ADropFromElsewhereLandsOnTheHourUnderThePointer) {
  DropPlanner window;
  ASSERT_TRUE(window.ole.ok());
  CDovoAppointment first;
  first.SetInterval(May(6, 10, 15), May(6, 10, 45));
  first.SetDescription(L"First");
  CDovoAppointment second;
  second.SetInterval(May(6, 11), May(6, 12));
  second.SetDescription(L"Second");
  // The later appointment is written first, so a target that took the block's first entry as its
  // anchor would put the other one at 13:15.
  DraggedData data(BlockOf({&second, &first}));
  window.Add(May(6, 8), May(6, 9));
  // Forgets the messages of the setup, so the counts below belong to the drop alone.
  window.owner.clear();

  EXPECT_EQ(window.Over(data.object, window.At(May(6, 14))), DWORD(DROPEFFECT_MOVE));
  EXPECT_FALSE(window.Day()->dropPreviewAppointments.IsEmpty()) << "the preview shows what would land";
  EXPECT_EQ(window.Drop(data.object, window.At(May(6, 14))), DWORD(DROPEFFECT_MOVE));
  const auto stored = window.Stored();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1]->GetDescription(), L"First");
  EXPECT_EQ(stored[1]->GetStart(), May(6, 14, 15));
  EXPECT_EQ(stored[2]->GetStart(), May(6, 15));
  // Both additions are enclosed in a single change operation.
  EXPECT_EQ(window.Count(L"DOVO_PLANNER_BEGIN_CHANGE_OPERATION"), 1u);
  EXPECT_EQ(window.Count(L"DOVO_PLANNER_END_CHANGE_OPERATION"), 1u);
  EXPECT_EQ(window.Count(L"DOVO_PLANNER_DROP_APPOINTMENTS"), 1u);
  EXPECT_EQ(window.Count(L"DOVO_PLANNER_ADD_APPOINTMENT"), 2u);
  EXPECT_TRUE(window.Day()->dropPreviewAppointments.IsEmpty());
}

// Converting drops the old length: into the band, 10:00 to 11:00 becomes an all-day entry with
// start and finish on 7 May, and into the grid an all-day entry gets start and finish both at
// 14:00.
TEST(PlannerDropTest, TheAreaMakesADroppedAppointmentTimedOrAllDay) {
  const struct {
    const char* name;
    BOOL allDay;
    bool intoBand;
    BOOL becomesAllDay;
    COleDateTime start;
    COleDateTime finish;
  } cases[] = {
      {"timed into the all-day band", FALSE, true, TRUE, May(7), May(7)},
      {"all-day into the grid", TRUE, false, FALSE, May(7, 14), May(7, 14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DraggedData data(BlockOfOne(c.allDay ? May(2) : May(2, 10), c.allDay ? May(2) : May(2, 11), c.allDay, L"Moved"));
    DropPlanner window;
    // Three days are shown so that the target, 7 May, is not the planner's current day: the column
    // under the pointer must decide the date.
    window.Day()->SetDateInterval(May(6), May(8, 23, 59, 59));
    const CPoint point = c.intoBand ? window.InAllDayBand(May(7)) : window.At(May(7, 14));
    ASSERT_NE(point, CPoint(-1, -1));
    window.Over(data.object, point);
    ASSERT_EQ(window.Day()->dropPreviewAppointments.GetSize(), 1);
    EXPECT_EQ(window.Day()->dropPreviewAppointments[0]->IsAllDay(), c.becomesAllDay) << "the preview converts too";
    EXPECT_EQ(window.Drop(data.object, point), DWORD(DROPEFFECT_MOVE));
    const auto stored = window.Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->IsAllDay(), c.becomesAllDay);
    EXPECT_EQ(stored[0]->GetStart(), c.start);
    EXPECT_EQ(stored[0]->GetFinish(), c.finish);
  }
}

// The refusal comes before a change operation is opened, so the owner hears of no beginning
// either.
TEST(PlannerDropTest, AReadOnlyPlannerRefusesEveryDrop) {
  DraggedData data(BlockOfOne(May(2, 10), May(2, 11), FALSE, L"Refused"));
  DropPlanner window;
  window.planner.m_bReadOnly = TRUE;
  EXPECT_EQ(window.Over(data.object, window.At(May(6, 14))), DWORD(DROPEFFECT_NONE));
  EXPECT_EQ(window.Drop(data.object, window.At(May(6, 14))), DWORD(DROPEFFECT_NONE));
  EXPECT_TRUE(window.Stored().empty());
  EXPECT_EQ(window.Count(L"DOVO_PLANNER_BEGIN_CHANGE_OPERATION"), 0u);
}

TEST(PlannerDropTest, AnOwnMoveOntoItsStartChangesNothingAndACopyThereDuplicates) {
  // No key means a move, the Ctrl key a copy.
  for (const DWORD keys : {DWORD(0), DWORD(MK_CONTROL)}) {
    SCOPED_TRACE(keys == 0 ? "move" : "copy");
    DropPlanner window;
    CDovoAppointment* app = window.Add(May(6, 10), May(6, 11));
    app->SetDescription(L"Own");
    window.planner.SelectAppointment(app, TRUE, FALSE);
    // The same cell as the appointment's own start, so the shift is zero. A move by zero answers
    // no effect and opens no operation, while a copy by zero still adds a second appointment at
    // 10:00.
    const CPoint at = window.At(May(6, 10));
    window.StartOwnDrag(at);
    Bytes block;
    {
      CMemFile file;
      // Writes whatever is selected now, so the selection must be settled before this point.
      ASSERT_TRUE(window.planner.WriteSelectedAppointments(&file));
      const ULONGLONG size = file.GetLength();
      BYTE* bytes = file.Detach();
      block.assign(bytes, bytes + size);
      free(bytes);
    }
    DraggedData data(block);
    window.owner.clear();
    const DWORD effect = window.Drop(data.object, at, keys);
    // Ended before the checks, because a failing ASSERT returns at once and would leave the
    // capture and the drag flags set.
    window.EndOwnDrag();
    const auto stored = window.Stored();
    if (keys == 0) {
      EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
      ASSERT_EQ(stored.size(), 1u);
      EXPECT_EQ(stored[0], app);
      EXPECT_EQ(window.Count(L"DOVO_PLANNER_BEGIN_CHANGE_OPERATION"), 0u);
    } else {
      EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
      ASSERT_EQ(stored.size(), 2u);
      EXPECT_EQ(stored[0]->GetStart(), May(6, 10));
      EXPECT_EQ(stored[1]->GetStart(), May(6, 10));
    }
  }
}

// The earliest of the two goes from 10:00 to 15:00, so the other goes from 12:00 to 17:00. Both
// are asked about even if the first answer is a veto, and a single veto leaves both where they
// were.
TEST(PlannerDropTest, AnOwnMoveAsksEveryVetoBeforeAnythingMoves) {
  for (const LRESULT answer : {LRESULT(0), LRESULT(-1)}) {
    SCOPED_TRACE(answer == 0 ? "allowed" : "vetoed");
    DropPlanner window;
    CDovoAppointment* first = window.Add(May(6, 10), May(6, 11));
    CDovoAppointment* second = window.Add(May(6, 12), May(6, 13));
    // The press selects the appointment under it; the other joins.
    window.StartOwnDrag(window.At(May(6, 10)));
    window.planner.SelectAppointment(second, TRUE, FALSE);
    ASSERT_EQ(window.planner.GetSelectedAppointmentsCount(), 2);
    Bytes block;
    {
      CMemFile file;
      ASSERT_TRUE(window.planner.WriteSelectedAppointments(&file));
      const ULONGLONG size = file.GetLength();
      BYTE* bytes = file.Detach();
      block.assign(bytes, bytes + size);
      free(bytes);
    }
    DraggedData data(block);
    window.owner.clear();
    // The owner's reply to the question before an update: -1 forbids it, 0 lets it pass.
    window.owner.answer(DOVO_WM_PLANNER_BEFORE_UPDATE_APPOINTMENT, answer);
    const DWORD effect = window.Drop(data.object, window.At(May(6, 15)));
    window.EndOwnDrag();
    const auto stored = window.Stored();
    ASSERT_EQ(stored.size(), 2u) << "nothing lost, nothing doubled";
    EXPECT_EQ(window.Count(L"DOVO_PLANNER_BEFORE_UPDATE_APPOINTMENT"), 2u);
    // An own move changes the stored appointments in place; it is not a removal followed by an
    // addition.
    EXPECT_EQ(window.Count(L"DOVO_PLANNER_ADD_APPOINTMENT"), 0u);
    EXPECT_EQ(window.Count(L"DOVO_PLANNER_REMOVE_APPOINTMENT"), 0u);
    if (answer == 0) {
      EXPECT_EQ(effect, DWORD(DROPEFFECT_MOVE));
      EXPECT_EQ(stored[0]->GetStart(), May(6, 15));
      EXPECT_EQ(stored[1]->GetStart(), May(6, 17));
      EXPECT_EQ(window.Count(L"DOVO_PLANNER_UPDATE_APPOINTMENT"), 2u);
    } else {
      EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
      EXPECT_EQ(stored[0], first);
      EXPECT_EQ(stored[0]->GetStart(), May(6, 10));
      EXPECT_EQ(stored[1], second);
      EXPECT_EQ(window.Count(L"DOVO_PLANNER_UPDATE_APPOINTMENT"), 0u);
    }
  }
}

// The owner's -1 to the added message takes the appointment out again, and the drop then reports
// no effect.
TEST(PlannerDropTest, DropsTheOwnerRefusesAreNotKept) {
  DraggedData data(BlockOfOne(May(2, 10), May(2, 11), FALSE, L"Refused"));
  DropPlanner window;
  window.owner.answer(DOVO_WM_PLANNER_ADD_APPOINTMENT, -1);
  EXPECT_EQ(window.Drop(data.object, window.At(May(6, 14))), DWORD(DROPEFFECT_NONE));
  EXPECT_TRUE(window.Stored().empty());
  EXPECT_EQ(window.Count(L"DOVO_PLANNER_DROP_APPOINTMENTS"), 0u);
  // The operation is closed although nothing was kept; an owner that counts begin and end stays
  // balanced.
  EXPECT_EQ(window.Count(L"DOVO_PLANNER_END_CHANGE_OPERATION"), 1u);
}

// A calendar whose drop target a test can reach.
class DropCalendar : public CDovoCalendar {
 public:
  CDovoPlannerDropTarget& Target() { return m_dropTarget; }
};

// One line of the resource file. An outcome of "refused" means the planner must reject the bytes;
// with another outcome the tests expect them to be taken.
struct Block {
  std::string name;
  std::string outcome;
  Bytes bytes;
};

// The blocks tools/make-planner-clipboard-blocks wrote whose name starts so.
std::vector<Block> Blocks(const std::string& prefix = "") {
  // A file that cannot be opened gives an empty list and no error, so callers check the number of
  // blocks before they loop. The empty prefix matches every name.
  std::vector<Block> blocks;
  std::ifstream file(TEST_SOURCE_DIR "/tests/resources/clipboard-blocks.txt");
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    Block block;
    std::string hex;
    fields >> block.name >> block.outcome >> hex;
    if (block.name.compare(0, prefix.size(), prefix) != 0) continue;
    // Two digits make a byte, so "0aff" gives 0x0A and 0xFF. A single digit left at the end is
    // ignored, and a line without the third field gives an empty block.
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
      block.bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(at, 2), nullptr, 16)));
    blocks.push_back(block);
  }
  return blocks;
}

std::vector<std::pair<std::string, Bytes>> RefusedBlocks() {
  std::vector<std::pair<std::string, Bytes>> refused;
  for (const Block& block : Blocks()) {
    if (block.outcome == "refused") refused.emplace_back(block.name, block.bytes);
  }
  return refused;
}

TEST(PlannerDropTest, HostileBlocksLeaveThePreviewEmptyAndDropNothing) {
  const auto blocks = RefusedBlocks();
  // Keeps the test from passing with nothing tested when the file is missing or cut short.
  ASSERT_GE(blocks.size(), 15u);
  // One planner takes all the blocks in turn, so anything a refused block left behind would show
  // in the rounds after it.
  DropPlanner window;
  window.Add(May(6, 8), May(6, 9));
  for (const auto& [name, bytes] : blocks) {
    SCOPED_TRACE(name);
    DraggedData data(bytes);
    window.Over(data.object, window.At(May(6, 14)));
    EXPECT_TRUE(window.Day()->dropPreviewAppointments.IsEmpty());
    EXPECT_EQ(window.Drop(data.object, window.At(May(6, 14))), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(window.Stored().size(), 1u);
    // Back at zero means that no change operation was left open by the refusal.
    EXPECT_EQ(window.planner.changeOperation, 0);
    EXPECT_TRUE(window.AnswersDay(COleDateTime(2025, 3, 11, 0, 0, 0)));
    EXPECT_TRUE(window.AnswersDay(May(6)));
  }
}

// A series whose changed occurrence holds a value under each field, dragged
// over and dropped on the very day of that occurrence: a value that does
// not fit its field keeps the whole series out of the preview and the
// planner, which still shows the day.
TEST(PlannerDropTest, ASeriesWithAValueThatDoesNotFitItsFieldIsNeitherPreviewedNorDropped) {
  const std::vector<Block> blocks = Blocks("field-");
  ASSERT_EQ(blocks.size(), 64u);
  const COleDateTime day(2025, 3, 11, 0, 0, 0);
  for (const Block& block : blocks) {
    SCOPED_TRACE(block.name);
    // A series that is taken stays in the storage, so each block gets a planner of its own.
    DropPlanner window;
    // Must come before the point is worked out: the cell for 14:00 exists only while the planner
    // shows that day.
    window.planner.SetDate(day, FALSE);
    DraggedData data(block.bytes);
    const CPoint point = window.At(day + COleDateTimeSpan(0, 14, 0, 0));
    window.Over(data.object, point);
    const bool taken = block.outcome != "refused";
    EXPECT_EQ(!window.Day()->dropPreviewAppointments.IsEmpty(), taken);
    // Told from the effect, since the occurrence lies in March 2025, outside the month Stored
    // reads.
    EXPECT_EQ(window.Drop(data.object, point) != DROPEFFECT_NONE, taken);
    EXPECT_EQ(window.planner.changeOperation, 0);
    EXPECT_TRUE(window.AnswersDay(day));
  }
}

// Whatever reading the dragged block raises leaves the preview empty and
// the drop refused, and nothing of it leaves the drop target.
TEST(PlannerDropTest, ABlockWhoseReadingThrowsIsNeitherPreviewedNorDropped) {
  for (const wchar_t* raised : {L"com", L"memory"}) {
    SCOPED_TRACE(CStringA(raised).GetString());
    CUnreadableAppointment unreadable;
    unreadable.SetInterval(May(2, 10), May(2, 11));
    // The description selects what is raised when the appointment is read. Writing it must still
    // succeed, as BlockOf checks.
    unreadable.SetDescription(raised);
    DraggedData data(BlockOf({&unreadable}));
    DropPlanner window;
    window.Over(data.object, window.At(May(6, 14)));
    EXPECT_TRUE(window.Day()->dropPreviewAppointments.IsEmpty());
    EXPECT_EQ(window.Drop(data.object, window.At(May(6, 14))), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(window.Stored().empty());
    EXPECT_EQ(window.planner.changeOperation, 0);
    EXPECT_TRUE(window.AnswersDay(May(6)));
  }
}

TEST(PlannerDropTest, OverALinkedCalendarCtrlCopiesAndNothingScrolls) {
  DropPlanner window;
  DropCalendar calendar;
  ASSERT_TRUE(
      calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 200), CWnd::FromHandle(window.owner.handle()), 2));
  calendar.ShowPickedMonth(2024, 5);
  // The link has two ends: the calendar learns its planner here, and the planner its calendar on
  // the next line.
  calendar.LinkPlanner(&window.planner);
  window.planner.calendar = &calendar;
  DraggedData data(BlockOfOne(May(2, 10, 30), May(2, 11), FALSE, L"To the calendar"));
  COleDataObject object;
  // FALSE leaves the reference with the source, so the wrapper does not release an interface it
  // does not own.
  object.Attach(data.object, FALSE);

  CRect cell;
  const COleDateTime day = May(20);
  CPoint point(-1, -1);
  // Searches the calendar in steps of two pixels for 20 May. A day of a neighbouring month has a
  // nonzero adjacent and is passed over; both loops end once point.y is set.
  for (int y = 0; y < 200 && point.y < 0; y += 2) {
    for (int x = 0; x < 220 && point.y < 0; x += 2) {
      int adjacent = 0;
      if (calendar.HitTestDate(x, y, adjacent, &cell) == day && adjacent == 0) point = CPoint(x, y);
    }
  }
  ASSERT_NE(point.y, -1);
  CDovoPlannerDropTarget& target = calendar.Target();
  EXPECT_EQ(target.OnDragEnter(&calendar, &object, MK_CONTROL, point), DROPEFFECT(DROPEFFECT_COPY));
  EXPECT_EQ(target.OnDragOver(&calendar, &object, 0, point), DROPEFFECT(DROPEFFECT_MOVE));
  // The point lies in the corner, where a scrolling target would start to scroll.
  EXPECT_EQ(target.OnDragScroll(&calendar, 0, CPoint(1, 1)), DROPEFFECT(DROPEFFECT_NONE));
  EXPECT_EQ(target.OnDropEx(&calendar, &object, DROPEFFECT_MOVE, DROPEFFECT_MOVE, point), DROPEFFECT(DROPEFFECT_MOVE));
  const auto stored = window.Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]->GetStart(), May(20, 10, 30)) << "the day changes, the time stays";
  EXPECT_EQ(window.planner.GetDate(), May(20));
  // The calendar is destroyed before the planner, being declared after it, so the planner must let
  // go of the pointer first.
  window.planner.calendar = nullptr;
  calendar.DestroyWindow();
}

// Global because the target's clock is a plain function pointer, which can carry no state.
DWORD gTick = 0;
DWORD WINAPI TestTick() { return gTick; }

TEST(PlannerDropTest, AutoScrollWaitsTheDelayThenScrollsEveryInterval) {
  // Low enough that a whole day does not fit and there is something to scroll.
  DropPlanner window(SIZE{500, 250});
  window.Day()->SetDateInterval(May(6), May(6, 23, 59, 59));
  DraggedData data(BlockOfOne(May(2, 10), May(2, 11), FALSE, L"Dragged"));
  const auto previousTick = CDovoPlannerDropTarget::tickClock;
  CDovoPlannerDropTarget::tickClock = &TestTick;
  const UINT delay = COleDropTarget::nScrollDelay;
  const UINT interval = COleDropTarget::nScrollInterval;
  const CRect view = window.Day()->GetViewRect();
  // Two pixels inside the lower edge, within the zone that scrolls.
  const CPoint nearBottom(view.CenterPoint().x, view.bottom - 2);
  const int start = window.Day()->scrollPos;
  gTick = 1000;
  window.Over(data.object, window.At(May(6, 12)));
  window.Over(data.object, nearBottom);
  EXPECT_EQ(window.Day()->scrollPos, start) << "not before the delay";
  // The wait has to be exceeded, not just reached: at 1000 + delay nothing moves, one tick later
  // the view scrolls. The interval below follows the same rule, counted from the last scroll.
  gTick += delay;
  window.Over(data.object, nearBottom);
  EXPECT_EQ(window.Day()->scrollPos, start);
  gTick += 1;
  window.Over(data.object, nearBottom);
  const int once = window.Day()->scrollPos;
  EXPECT_GT(once, start);
  gTick += interval;
  window.Over(data.object, nearBottom);
  EXPECT_EQ(window.Day()->scrollPos, once) << "not before the interval";
  gTick += 1;
  window.Over(data.object, nearBottom);
  EXPECT_GT(window.Day()->scrollPos, once);
  // Ends the drag without a drop, so the target lets go of the data object before the source is
  // released.
  window.planner.dropTarget.GetDropTarget()->DragLeave();
  // Reached because the checks above are EXPECTs; an ASSERT failing before this line would leave
  // the test clock to later tests.
  CDovoPlannerDropTarget::tickClock = previousTick;
}

}  // namespace
