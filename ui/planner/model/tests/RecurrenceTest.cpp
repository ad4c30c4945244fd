/*
 * Checks a whole recurring appointment: a master that holds a recurrence, which in turn works from
 * a rule and a list of exceptions. Master assembles these parts, and Occurrences queries a date
 * range, sorts the result and keeps it for comparison as start times. To change a single day, the
 * tests create its occurrence, edit it, collect its properties and hand them to SetException under
 * the day the rule gave; a new query then shows the effect.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/planner/model/AppointmentOrder.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/CDovoRecurrence.h"
#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"
#include "ui/planner/model/CDovoRecurrenceRuleWeekly.h"

namespace {

// The occurrences of a query, owned, in the planner's order.
struct Occurrences {
  Occurrences(const CDovoAppointment& master, const COleDateTime& from, const COleDateTime& to) {
    CArray<CDovoAppointment*, CDovoAppointment*> result;
    // The query fills the array with raw pointers that the caller must delete; owned takes them
    // over once they are sorted.
    master.GetRecurrence()->Query(result, from, to);
    SortAppointments(result, static_cast<int>(result.GetSize()));
    for (INT_PTR i = 0; i < result.GetSize(); ++i) owned.emplace_back(result[i]);
  }
  std::vector<std::string> Starts() const {
    std::vector<std::string> starts;
    for (const auto& occurrence : owned)
      starts.push_back(CStringA(occurrence->GetStart().Format(L"%Y-%m-%d %H:%M")).GetString());
    return starts;
  }
  std::vector<std::unique_ptr<CDovoAppointment>> owned;
};

// A master of the rule with the times of day, filed under recurrence ID 1.
std::unique_ptr<CDovoAppointment> Master(CDovoRecurrenceBaseRule& rule, const COleDateTimeSpan& timeStart,
                                         const COleDateTimeSpan& timeFinish, const wchar_t* description = L"Series") {
  // The times go into the rule before SetRule receives it. The rule in DailyMaster is a local that
  // is gone once the master is returned, so a master must not depend on the caller's rule object.
  rule.SetTimeStart(timeStart);
  rule.SetTimeFinish(timeFinish);
  auto recurrence = std::make_unique<CDovoRecurrence>();
  recurrence->SetRule(&rule);
  auto master = std::make_unique<CDovoAppointment>();
  master->SetDescription(description);
  // release passes the recurrence to the master, and nothing here deletes it afterwards.
  master->SetRecurrence(recurrence.release());
  master->SetRecurrenceID(1);
  return master;
}

std::unique_ptr<CDovoAppointment> DailyMaster(const COleDateTime& start, const COleDateTimeSpan& timeStart,
                                              const COleDateTimeSpan& timeFinish) {
  CDovoRecurrenceRuleDaily rule;
  rule.SetDateStart(start);
  return Master(rule, timeStart, timeFinish);
}

COleDateTime Day(int month, int day, int hour = 0, int minute = 0) {
  return COleDateTime(2024, month, day, hour, minute, 0);
}
// Values past 24 reach into later days: as a finish, Hours(36) is noon of the day after the start.
COleDateTimeSpan Hours(int hours) { return COleDateTimeSpan(0, hours, 0, 0); }

using Starts = std::vector<std::string>;

TEST(RecurrenceTest, AMasterTakesItsTimesFromItsRule) {
  // The 15:00 in the start date must not show: the master begins on 1 May at the rule's 9:00.
  const auto master = DailyMaster(Day(5, 1, 15), Hours(9), Hours(10));
  EXPECT_EQ(master->GetStart(), Day(5, 1, 9));
  EXPECT_EQ(master->GetFinish(), Day(5, 1, 10));
  EXPECT_TRUE(master->IsRecurrence());
  EXPECT_FALSE(master->IsRecurrenceClone());
  EXPECT_EQ(master->GetRecurrence()->GetAppointment(), master.get());
  master->RemoveRecurrence();
  EXPECT_EQ(master->GetRecurrence(), nullptr);
  EXPECT_FALSE(master->IsRecurrence());
}

TEST(RecurrenceTest, DeletedAndChangedOccurrences) {
  const auto master = DailyMaster(Day(5, 1), Hours(9), Hours(10));
  EXPECT_EQ(Occurrences(*master, Day(5, 6), Day(5, 6, 23, 59)).Starts(), Starts{"2024-05-06 09:00"});

  // CreateOccurrence returns an object that the caller owns, here only a source of property values
  // for the exception.
  std::unique_ptr<CDovoAppointment> occurrence(master->GetRecurrence()->CreateOccurrence(Day(5, 7)));
  CDovoAppointmentPropertyList values;
  occurrence->GetProperties(values);
  // TRUE records the day as deleted, FALSE as changed.
  master->GetRecurrence()->SetException(Day(5, 7), values, TRUE);
  EXPECT_TRUE(Occurrences(*master, Day(5, 7), Day(5, 7, 23, 59)).owned.empty());

  occurrence.reset(master->GetRecurrence()->CreateOccurrence(Day(5, 8)));
  occurrence->SetDescription(L"Moved room");
  occurrence->GetProperties(values);
  master->GetRecurrence()->SetException(Day(5, 8), values, FALSE);
  const Occurrences changed(*master, Day(5, 8), Day(5, 8, 23, 59));
  ASSERT_EQ(changed.owned.size(), 1u);
  EXPECT_EQ(std::wstring(changed.owned[0]->GetDescription()), L"Moved room");
  EXPECT_TRUE(changed.owned[0]->IsChangedOccurrence());

  // Deleting a day that was changed before must drop its recorded values, even though a filled
  // list is passed again.
  master->GetRecurrence()->SetException(Day(5, 8), values, TRUE);
  const CDovoRecurrence::XDovoRecurrenceException* exception = master->GetRecurrence()->GetException(Day(5, 8));
  ASSERT_NE(exception, nullptr);
  EXPECT_TRUE(exception->deleted);
  EXPECT_EQ(exception->properties.GetCount(), 0);
}

TEST(RecurrenceTest, ValuesEqualToTheMastersRecordNothing) {
  const auto master = DailyMaster(Day(5, 1), Hours(9), Hours(10));
  std::unique_ptr<CDovoAppointment> occurrence(master->GetRecurrence()->CreateOccurrence(Day(5, 3)));
  CDovoAppointmentPropertyList values;
  occurrence->GetProperties(values);
  // Nothing was edited, so no value differs from the master's and no exception may be stored,
  // unlike the changed description above.
  master->GetRecurrence()->SetException(Day(5, 3), values, FALSE);
  EXPECT_EQ(master->GetRecurrence()->GetExceptionCount(), 0);
}

TEST(RecurrenceTest, AnOccurrenceMovedToAnotherDayIsFoundThere) {
  // 6 May 2024 was a Monday.
  CDovoRecurrenceRuleWeekly rule;
  rule.SetDateStart(Day(5, 6));
  rule.SetDays(CDovoRecurrenceRuleWeekly::Monday);
  const auto master = Master(rule, Hours(9), Hours(10));
  std::unique_ptr<CDovoAppointment> occurrence(master->GetRecurrence()->CreateOccurrence(Day(5, 6)));
  occurrence->SetInterval(Day(5, 8, 9), Day(5, 8, 10));
  CDovoAppointmentPropertyList values;
  occurrence->GetProperties(values);
  // Filed under 6 May, the day the rule gave, and not under the new day; GetRecurrenceDate returns
  // that original day as well.
  master->GetRecurrence()->SetException(Day(5, 6), values, FALSE);

  EXPECT_TRUE(Occurrences(*master, Day(5, 6), Day(5, 6, 23, 59)).owned.empty());
  // The rule gives only Mondays, so a query for Wednesday alone must also look at exceptions whose
  // original day lies outside the range.
  const Occurrences wednesday(*master, Day(5, 8), Day(5, 8, 23, 59));
  EXPECT_EQ(wednesday.Starts(), Starts{"2024-05-08 09:00"});
  EXPECT_EQ(wednesday.owned[0]->GetRecurrenceDate(), Day(5, 6));
  EXPECT_EQ(Occurrences(*master, Day(5, 6), Day(5, 13, 23, 59)).Starts(),
            (Starts{"2024-05-08 09:00", "2024-05-13 09:00"}));
}

TEST(RecurrenceTest, RangeEdges) {
  // The occurrence of 5 May ends at 6 May 0:00, right at the range start, and is left out; that of
  // 6 May ends after the range and is kept.
  const auto endsAtMidnight = DailyMaster(Day(5, 1), Hours(22), Hours(24));
  EXPECT_EQ(Occurrences(*endsAtMidnight, Day(5, 6), Day(5, 6, 23, 59)).Starts(), Starts{"2024-05-06 22:00"});
  // An occurrence without length starts and ends at the range start, and still has to be found.
  const auto zeroLength = DailyMaster(Day(5, 1), Hours(0), Hours(0));
  EXPECT_EQ(Occurrences(*zeroLength, Day(5, 6), Day(5, 6, 23, 59)).Starts(), Starts{"2024-05-06 00:00"});

  CDovoRecurrenceRuleDaily threeDays;
  threeDays.SetDateStart(Day(5, 1));
  threeDays.SetSpan(7);
  // Runs from noon to noon three days later, every seven days: 8 May 12:00 to 11 May 12:00, then
  // again from 15 May. A query for 9 May must find the one begun the day before, while 12 to 14
  // May falls in the gap.
  const auto master = Master(threeDays, Hours(12), Hours(72 + 12));
  EXPECT_EQ(Occurrences(*master, Day(5, 9), Day(5, 9, 23, 59)).Starts(), Starts{"2024-05-08 12:00"});
  EXPECT_TRUE(Occurrences(*master, Day(5, 12), Day(5, 14, 23, 59)).owned.empty());
}

TEST(RecurrenceTest, AnOccurrenceEndingAtTheRangeStartIsLeftOut) {
  const auto master = DailyMaster(Day(5, 1), Hours(8), Hours(24));
  EXPECT_EQ(Occurrences(*master, Day(5, 7), Day(5, 7, 12)).Starts(), Starts{"2024-05-07 08:00"});
  // The 6 May occurrence ends at 7 May 12:00, exactly where the range starts.
  const auto across = DailyMaster(Day(5, 1), Hours(12), Hours(36));
  EXPECT_EQ(Occurrences(*across, Day(5, 7, 12), Day(5, 7, 23, 59)).Starts(), Starts{"2024-05-07 12:00"});
  // Starting one minute earlier makes the range overlap the end of the 6 May occurrence, which
  // then returns.
  EXPECT_EQ(Occurrences(*across, Day(5, 7, 11, 59), Day(5, 7, 23, 59)).Starts(),
            (Starts{"2024-05-06 12:00", "2024-05-07 12:00"}));
}

// A rule that gives the same day again, the way a span of 0 once did; it
// gives up after many calls so that a fault fails instead of hanging.
class CStandingRule : public CDovoRecurrenceBaseRule {
  DECLARE_DYNCREATE(CStandingRule)

 public:
  COleDateTime GetNextEventDay(const COleDateTime& day) const override { return ++calls > 1000 ? COleDateTime() : day; }
  // Static, so calls count whichever instance of the rule the recurrence or the test uses; it has
  // to be reset before each measurement.
  static inline int calls = 0;
};
IMPLEMENT_DYNCREATE(CStandingRule, CDovoRecurrenceBaseRule)

TEST(RecurrenceTest, AQueryStopsWhereTheRuleStandsStill) {
  CStandingRule rule;
  rule.SetDateStart(Day(5, 6));
  const auto master = Master(rule, Hours(9), Hours(10));
  CStandingRule::calls = 0;
  // The first day is delivered, one further call returns the same day, and the query must end
  // there without listing it twice.
  EXPECT_EQ(Occurrences(*master, Day(5, 6), Day(5, 8)).Starts(), Starts{"2024-05-06 09:00"});
  EXPECT_LE(CStandingRule::calls, 1);
  CStandingRule::calls = 0;
  // 20 May lies past the start, so the search has to step forward; the rule returns 6 May again
  // and the search gives up with the default date.
  EXPECT_EQ(rule.GetSiblingEventDay(Day(5, 20)), COleDateTime());
  EXPECT_LE(CStandingRule::calls, 1);
}

}  // namespace
