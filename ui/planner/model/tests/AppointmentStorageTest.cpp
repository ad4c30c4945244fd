/*
 * Checks the storage that files plain appointments by day and keeps the masters of recurring
 * series under their ids. Appointments from the fixture helpers are handed to the storage, then
 * read back with Query for a range or Collected for the whole content, and compared by description
 * in order. The storage owns what it accepts and deletes what it removes, while refused objects
 * stay with the test, which holds them in smart pointers. Changing an appointment's interval does
 * not refile it; UpdateAppointment has to follow. Further tests cover how ids are given to masters
 * and how single occurrences become exceptions of their series.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/FaultingCall.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/CDovoRecurrence.h"
#include "ui/planner/model/tests/StorageFixtures.h"

namespace {

using namespace planner_storage;

// Counts its own destruction, to tell what the storage deleted.
class CCountedAppointment : public CDovoAppointment {
 public:
  // The counter is held by reference and must outlive every object that reports to it.
  explicit CCountedAppointment(int& destroyed) : m_destroyed(destroyed) {}
  ~CCountedAppointment() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

// Lists the descriptions in the order CollectAll delivers them. The array holds plain pointers and
// the storage keeps the ownership. The texts are narrowed on the way, which suits the ASCII names
// used here.
Names Collected(CDovoAppointmentStorage& storage) {
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  storage.CollectAll(all);
  Names names;
  for (INT_PTR i = 0; i < all.GetSize(); ++i) names.emplace_back(CStringA(all[i]->GetDescription()).GetString());
  return names;
}

TEST(AppointmentStorageTest, ADayKeepsStartOrderAndTheOrderOfAddingForTheSameTimes) {
  CDovoAppointmentStorage storage;
  storage.AddAppointment(Plain(L"A", May(6, 9), May(6, 10)));
  storage.AddAppointment(Plain(L"B", May(6, 9), May(6, 9, 30)));
  storage.AddAppointment(Plain(L"C", May(6, 9), May(6, 10)));
  // C has the same start and end as A and so goes right behind it, ahead of B, which was added
  // earlier but ends at 9:30.
  EXPECT_EQ(Collected(storage), (Names{"A", "C", "B"}));
  storage.AddAppointment(Plain(L"D", May(6, 8, 59), May(6, 9, 30)));
  storage.AddAppointment(Plain(L"E", May(6, 9), May(6, 11)));
  // D starts a minute before the rest and leads. E is the longest of those starting at 9:00 and
  // still comes last, so length does not decide the order: with no equal interval to join, it goes
  // behind the others with its start.
  EXPECT_EQ(Collected(storage), (Names{"D", "A", "C", "B", "E"}));
}

struct RangeCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  COleDateTime from;
  COleDateTime to;
  // The order matters too, because the comparison is element by element.
  Names expected;
};

class AppointmentStorageRangeTest : public testing::TestWithParam<RangeCase> {};

// Night 22:00 to 02:00, Late ending at midnight, Whole an all-day day,
// Long from noon to noon two days later, Next the day after 5 May.
TEST_P(AppointmentStorageRangeTest, AnswersWhatTheDaysShow) {
  CDovoAppointmentStorage storage;
  storage.AddAppointment(Plain(L"Night", May(5, 22), May(6, 2)));
  storage.AddAppointment(Plain(L"Late", May(5, 21), May(6)));
  // An all-day finish names the last day covered, so this one shows on 5 and 6 May. Late ends at
  // the same moment but has a time of day, and does not reach into 6 May.
  storage.AddAppointment(Plain(L"Whole", May(5), May(6), TRUE));
  storage.AddAppointment(Plain(L"Long", May(9, 12), May(11, 12)));
  storage.AddAppointment(Plain(L"Next", May(7, 9), May(7, 10)));
  const RangeCase& c = GetParam();
  EXPECT_EQ(Query(storage, c.from, c.to), c.expected);
}

// Whole days are searched: an end at 0:00 on 7 May brings in that day, so Next is found although
// it starts at 9:00. An end one second earlier leaves it out. With the ends reversed, 10 May to 8
// May still finds Long, while 9 May back to 23:00 on 8 May finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Ranges, AppointmentStorageRangeTest,
    testing::Values(RangeCase{"RunsIntoTheNextDay", May(6), May(6, 23, 59, 59), Names{"Whole", "Night"}},
                    RangeCase{"GoneTheDayAfter", May(7), May(7, 23, 59, 59), Names{"Next"}},
                    RangeCase{"LastSecondScansOneDay", May(6), May(6, 23, 59, 59), Names{"Whole", "Night"}},
                    RangeCase{"MidnightScansTwoDays", May(6), May(7), Names{"Whole", "Night", "Next"}},
                    RangeCase{"ReversedByDays", May(10), May(8), Names{"Long"}},
                    RangeCase{"ReversedByAnHour", May(9), May(8, 23), Names{}},
                    RangeCase{"LongCaughtMidway", May(10), May(10, 23, 59, 59), Names{"Long"}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(AppointmentStorageTest, RefilesAMovedAppointmentOnlyFromTheDayItIsFiledUnder) {
  CDovoAppointmentStorage storage;
  CDovoAppointment* moved = Plain(L"Moved", May(6, 10), May(6, 11));
  storage.AddAppointment(moved);
  // This changes just the object. The storage is not told and still has it filed under 6 May.
  moved->SetInterval(May(8, 10), May(8, 11));
  // A zero old start makes the storage look under the current start, 8 May, where the appointment
  // is not filed. The update fails and leaves both the filing and the new interval as they were.
  EXPECT_FALSE(storage.UpdateAppointment(moved, COleDateTime(), FALSE));
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), Names{"Moved"});
  EXPECT_EQ(moved->GetStart(), May(8, 10));

  // With the old start given, the storage finds the entry under 6 May and moves it to 8 May.
  EXPECT_TRUE(storage.UpdateAppointment(moved, May(6, 10), FALSE));
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), Names{});
  EXPECT_EQ(Query(storage, May(8), May(8, 23, 59, 59)), Names{"Moved"});
  // Removal looks under the current start, so it works now that filing and interval agree again.
  EXPECT_TRUE(storage.RemoveAppointment(moved));
  EXPECT_TRUE(storage.IsEmpty());
}

TEST(AppointmentStorageTest, AZeroOldStartRefilesUnderTheCurrentStart) {
  CDovoAppointmentStorage storage;
  storage.AddAppointment(Plain(L"A", May(6, 9), May(6, 10)));
  CDovoAppointment* earlier = Plain(L"B", May(6, 11), May(6, 12));
  storage.AddAppointment(earlier);
  // The new time is on the same day, so the current start still leads to the right day and no old
  // start is needed below.
  earlier->SetInterval(May(6, 8), May(6, 9));
  EXPECT_TRUE(storage.UpdateAppointment(earlier, COleDateTime(), FALSE));
  // Refiling also restores the order within the day: B now starts at 8:00 and comes before A.
  EXPECT_EQ(Collected(storage), (Names{"B", "A"}));
}

TEST(AppointmentStorageTest, DeletesWhatItDropsButNotWhatItRefiles) {
  // Declared outside the block so that it is still there when the storage's destructor deletes the
  // rest.
  int destroyed = 0;
  {
    CDovoAppointmentStorage storage;
    auto* moved = new CCountedAppointment(destroyed);
    // Runs past midnight, so it concerns two days and must still be deleted exactly once.
    moved->SetInterval(May(6, 22), May(7, 2));
    auto* removed = new CCountedAppointment(destroyed);
    removed->SetInterval(May(6, 9), May(6, 10));
    auto* master = new CCountedAppointment(destroyed);
    // A throwaway series that just supplies the rule. It is not counted and is freed by its own
    // pointer.
    std::unique_ptr<CDovoAppointment> series(DailySeries(L"Series", 0));
    master->SetRecurrence(new CDovoRecurrence);
    master->GetRecurrence()->SetRule(series->GetRecurrence()->GetRule());
    for (CDovoAppointment* appointment :
         {static_cast<CDovoAppointment*>(moved), static_cast<CDovoAppointment*>(removed),
          static_cast<CDovoAppointment*>(master)})
      storage.AddAppointment(appointment);

    moved->SetInterval(May(8, 22), May(9, 2));
    EXPECT_TRUE(storage.UpdateAppointment(moved, May(6, 22), FALSE));
    // Refiling takes the object out and puts it back; a removal that deletes would show up here.
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(storage.RemoveAppointment(removed));
    EXPECT_EQ(destroyed, 1);
  }
  // One was deleted by the removal, and the refiled appointment and the master went with the
  // storage.
  EXPECT_EQ(destroyed, 3);
}

TEST(AppointmentStorageTest, RemovingWhatIsNotFiledKeepsIt) {
  CDovoAppointmentStorage storage;
  std::unique_ptr<CDovoAppointment> stranger(Plain(L"Stranger", May(6, 10), May(6, 11)));
  storage.AddAppointment(Plain(L"Filed", May(6, 10), May(6, 11)));
  // The stranger has the same times as the filed appointment, so the match must be made on the
  // object itself. The storage must not delete it, since the smart pointer still owns it.
  EXPECT_FALSE(storage.RemoveAppointment(stranger.get()));
  EXPECT_FALSE(storage.RemoveAppointment(nullptr));
  EXPECT_EQ(stranger->GetDescription(), L"Stranger");
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), Names{"Filed"});
}

TEST(AppointmentStorageTest, GivesMastersIdsAndNeverLowersTheLast) {
  CDovoAppointmentStorage storage;
  CDovoAppointment* first = DailySeries(L"First", 0);
  CDovoAppointment* seventh = DailySeries(L"Seventh", 7);
  CDovoAppointment* fresh = DailySeries(L"Fresh", 0);
  CDovoAppointment* third = DailySeries(L"Third", 3);
  CDovoAppointment* last = DailySeries(L"Last", 0);
  for (CDovoAppointment* master : {first, seventh, fresh, third, last}) EXPECT_TRUE(storage.AddAppointment(master));
  // An id of 0 asks for a fresh one, the first being 1. Seventh keeps its 7, so the next fresh id
  // is 8. Third keeps 3 without pulling the count back, and Last therefore gets 9, not 4.
  EXPECT_EQ(first->GetRecurrenceID(), 1u);
  EXPECT_EQ(seventh->GetRecurrenceID(), 7u);
  EXPECT_EQ(fresh->GetRecurrenceID(), 8u);
  EXPECT_EQ(third->GetRecurrenceID(), 3u);
  EXPECT_EQ(last->GetRecurrenceID(), 9u);
  EXPECT_EQ(storage.FindRecurringMaster(3), third);
  // Masters do not count here: the storage holds five series and still reports itself empty.
  EXPECT_TRUE(storage.IsEmpty());
}

TEST(AppointmentStorageTest, AMasterWhoseIdIsTakenGetsAFreshOne) {
  CDovoAppointmentStorage storage;
  CDovoAppointment* older = DailySeries(L"Older", 4);
  CDovoAppointment* newer = DailySeries(L"Newer", 4);
  storage.AddAppointment(older);
  storage.AddAppointment(newer);
  // The newcomer gives way. Older keeps 4, by which its occurrences refer to it, and Newer gets
  // the next id.
  EXPECT_EQ(newer->GetRecurrenceID(), 5u);
  EXPECT_EQ(storage.FindRecurringMaster(4), older);
  EXPECT_EQ(storage.FindRecurringMaster(5), newer);
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), (Names{"Newer", "Older"}));
}

// Past the highest ID the count wraps; 0 means no series and 1 is taken.
TEST(AppointmentStorageTest, FreshIdsPastTheHighestSkipZeroAndEveryIdInUse) {
  CDovoAppointmentStorage storage;
  CDovoAppointment* one = DailySeries(L"One", 1);
  CDovoAppointment* below = DailySeries(L"Below", 0xFFFFFFFE);
  CDovoAppointment* highest = DailySeries(L"Highest", 0xFFFFFFFF);
  CDovoAppointment* wrapped = DailySeries(L"Wrapped", 0);
  CDovoAppointment* taken = DailySeries(L"Taken", 0xFFFFFFFF);
  for (CDovoAppointment* master : {one, below, highest, wrapped, taken}) EXPECT_TRUE(storage.AddAppointment(master));
  // Counting on from 0xFFFFFFFF gives 0, then 1, then the free 2. Taken brings an id that Highest
  // already has, so it is renumbered too and gets 3.
  EXPECT_EQ(wrapped->GetRecurrenceID(), 2u);
  EXPECT_EQ(taken->GetRecurrenceID(), 3u);
  for (CDovoAppointment* master : {one, below, highest, wrapped, taken})
    EXPECT_EQ(storage.FindRecurringMaster(master->GetRecurrenceID()), master) << master->GetRecurrenceID();
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), (Names{"Below", "Highest", "One", "Taken", "Wrapped"}));
}

// The running-in list is sorted by resource first: an appointment of
// resource 1 that starts in the range comes before one of resource 2 that
// began the day before.
TEST(AppointmentStorageTest, AppointmentsOfSeveralResourcesRunningIntoTheRangeAreAllFound) {
  CDovoAppointmentStorage storage;
  CDovoAppointment* later = Plain(L"Later", May(6, 10), May(7, 10));
  later->SetResourceID(1);
  CDovoAppointment* earlier = Plain(L"Earlier", May(5, 10), May(6, 12));
  earlier->SetResourceID(2);
  CDovoAppointment* before = Plain(L"Before", May(4, 10), May(6, 9));
  before->SetResourceID(1);
  storage.AddAppointment(later);
  storage.AddAppointment(earlier);
  storage.AddAppointment(before);
  // Later starts inside the range but sorts between the two that began before it. A search that
  // stopped at the first such start would lose Earlier.
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), (Names{"Before", "Later", "Earlier"}));
}

TEST(AppointmentStorageTest, OccurrencesBecomeExceptionsOfTheirMaster) {
  CDovoAppointmentStorage storage;
  CDovoAppointment* master = DailySeries(L"Series", 0);
  // The master goes in first because adding it assigns the id, 1 here, by which the storage later
  // finds the series for an occurrence.
  storage.AddAppointment(master);

  CDovoAppointment* changed = CDovoAppointment::CreateOccurrence(master, May(6));
  changed->SetDescription(L"Changed");
  EXPECT_TRUE(storage.AddAppointment(changed));
  // The changed occurrence replaces the one the rule would give for that day, so there is one
  // entry and not two.
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), Names{"Changed"});

  // Removing an occurrence does not touch the series as a whole. The master records a deleted
  // exception for 7 May, and the other days go on as before.
  EXPECT_TRUE(storage.RemoveAppointment(CDovoAppointment::CreateOccurrence(master, May(7))));
  EXPECT_EQ(Query(storage, May(7), May(7, 23, 59, 59)), Names{});
  ASSERT_NE(master->GetRecurrence()->GetException(May(7)), nullptr);
  EXPECT_TRUE(master->GetRecurrence()->GetException(May(7))->deleted);
  EXPECT_EQ(storage.FindRecurringMaster(1), master);
  EXPECT_EQ(Query(storage, May(8), May(8, 23, 59, 59)), Names{"Series"});
}

TEST(AppointmentStorageTest, AnOccurrenceWithoutMasterIsFiledAsAPlainAppointment) {
  // Stays outside the storage for the whole test, so the storage has no series with id 2.
  const std::unique_ptr<CDovoAppointment> master(DailySeries(L"Elsewhere", 2));
  CDovoAppointmentStorage storage;
  CDovoAppointment* orphan = CDovoAppointment::CreateOccurrence(master.get(), May(6));
  BOOL added = FALSE;
  // The guarded call turns an access violation into an ordinary test failure. Without it,
  // following a missing master would end the whole test program.
  ASSERT_FALSE(wintest::endsInAccessViolation([&] { added = storage.AddAppointment(orphan); }))
      << "filing an occurrence whose master is not here";
  ASSERT_TRUE(added);
  // With no master to hold an exception, the occurrence loses its ties to the series. It becomes a
  // plain appointment with id 0 that can be removed like any other.
  EXPECT_FALSE(orphan->IsRecurrence());
  EXPECT_FALSE(orphan->IsRecurrenceClone());
  EXPECT_EQ(orphan->GetRecurrenceID(), 0u);
  EXPECT_EQ(Query(storage, May(6), May(6, 23, 59, 59)), Names{"Elsewhere"});
  EXPECT_TRUE(storage.RemoveAppointment(orphan));
  EXPECT_TRUE(storage.IsEmpty());
}

TEST(AppointmentStorageTest, RemovingASeriesItDoesNotHoldDeletesNothing) {
  CDovoAppointmentStorage storage;
  CDovoAppointment* filed = DailySeries(L"Filed", 0);
  storage.AddAppointment(filed);
  // Has the id the filed series was given, but is another object. Matching by id alone would
  // delete the wrong series.
  const std::unique_ptr<CDovoAppointment> sameId(DailySeries(L"SameId", 1));
  const std::unique_ptr<CDovoAppointment> foreign(DailySeries(L"Foreign", 6));
  const std::unique_ptr<CDovoAppointment> orphan(CDovoAppointment::CreateOccurrence(foreign.get(), May(6)));

  EXPECT_FALSE(storage.RemoveAppointment(sameId.get()));
  EXPECT_FALSE(storage.RemoveAppointment(foreign.get()));
  // Starts as TRUE so that the check below fails unless the call really returned FALSE.
  BOOL removed = TRUE;
  ASSERT_FALSE(wintest::endsInAccessViolation([&] { removed = storage.RemoveAppointment(orphan.get()); }))
      << "removing an occurrence whose master is not here";
  EXPECT_FALSE(removed);
  // A refused removal leaves the occurrence as it was, whereas adding one without a master would
  // turn it into a plain appointment.
  EXPECT_TRUE(orphan->IsRecurrenceClone());
  EXPECT_EQ(storage.FindRecurringMaster(1), filed);
  EXPECT_EQ(filed->GetRecurrence()->GetExceptionCount(), 0);
  EXPECT_EQ(foreign->GetRecurrence()->GetExceptionCount(), 0);

  EXPECT_TRUE(storage.RemoveAppointment(filed));
  EXPECT_EQ(storage.FindRecurringMaster(1), nullptr);
}

TEST(AppointmentStorageTest, CollectingAppendsAppointmentsAndMasters) {
  CDovoAppointmentStorage storage;
  storage.AddAppointment(Plain(L"Plain", May(6, 9), May(6, 10)));
  storage.AddAppointment(DailySeries(L"Series", 0));
  std::unique_ptr<CDovoAppointment> earlier(Plain(L"Earlier", May(1, 9), May(1, 10)));
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  // An entry put in beforehand shows that CollectAll appends. It must remain first, followed by
  // the plain appointment and then the master.
  all.Add(earlier.get());
  storage.CollectAll(all);
  ASSERT_EQ(all.GetSize(), 3);
  EXPECT_EQ(all[0], earlier.get());
  EXPECT_EQ(all[1]->GetDescription(), L"Plain");
  EXPECT_EQ(all[2]->GetDescription(), L"Series");
  // This clears the masters as well. The pointers collected above now refer to deleted objects,
  // except for the first, which the test owns.
  EXPECT_TRUE(storage.RemoveAllAppointments());
  EXPECT_TRUE(storage.IsEmpty());
  EXPECT_EQ(storage.FindRecurringMaster(1), nullptr);
}

}  // namespace
