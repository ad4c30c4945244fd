/*
 * Checks monthly and yearly rules by the days they give, the values they refuse and the bytes they
 * archive. ByDay, ByPosition and Yearly build a rule from its settings and finish with
 * CorrectStart, and RuleDays lists its days for comparison with a table. The archive tests build
 * streams by hand from BaseFields and the fields that follow, then load them through the base
 * class, so that the class name in the stream decides which rule is made.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/CDovoRecurrenceRuleMonthly.h"
#include "ui/planner/model/CDovoRecurrenceRuleYearly.h"
#include "ui/planner/model/tests/ArchiveBytes.h"
#include "ui/planner/model/tests/RuleDays.h"

namespace {

using archivebytes::Loaded;
using archivebytes::Stored;
using archivebytes::Writer;
using Days = std::vector<std::string>;

// These numbers go straight to SetPosition and SetDayKind and into the archive bytes, so they must
// match the model's own. Only the kinds used below are listed.
enum Kind : DWORD { AnyDay = 0, Weekday = 1, WeekendDay = 2, Monday = 3, Tuesday = 4, Friday = 7 };
enum Position : DWORD { First = 0, Second = 1, Third = 2, Fourth = 3, Last = 4 };

std::unique_ptr<CDovoRecurrenceRuleMonthly> ByDay(const COleDateTime& start, DWORD day, DWORD span, DWORD count) {
  auto rule = std::make_unique<CDovoRecurrenceRuleMonthly>();
  rule->SetDateStart(start);
  rule->SetDay(day);
  rule->SetSpan(span);
  // A count of 0 stands for a series without end, limit type 0; any other count sets type 1, which
  // ends the series after that many events.
  rule->SetLimitType(count == 0 ? 0 : 1);
  rule->SetLimitCount(count);
  rule->CorrectStart();
  return rule;
}

std::unique_ptr<CDovoRecurrenceRuleMonthly> ByPosition(const COleDateTime& start, DWORD position, DWORD kind,
                                                       DWORD count) {
  auto rule = std::make_unique<CDovoRecurrenceRuleMonthly>();
  rule->SetDateStart(start);
  // Type 1 picks the day by position and kind, such as the second Tuesday, where ByDay leaves the
  // type at its default and gives a day number.
  rule->SetType(1);
  rule->SetPosition(position);
  rule->SetDayKind(kind);
  rule->SetLimitType(count == 0 ? 0 : 1);
  rule->SetLimitCount(count);
  rule->CorrectStart();
  return rule;
}

std::unique_ptr<CDovoRecurrenceRuleYearly> Yearly(const COleDateTime& start, DWORD month, DWORD day) {
  auto rule = std::make_unique<CDovoRecurrenceRuleYearly>();
  rule->SetDateStart(start);
  rule->SetMonth(month);
  rule->SetDay(day);
  // Moves the start to the first event: from 2024-06-10, a rule for March 1 begins on 2025-03-01.
  rule->CorrectStart();
  return rule;
}

TEST(MonthlyYearlyRuleTest, SeriesGiveTheirDays) {
  const struct {
    std::unique_ptr<CDovoRecurrenceBaseRule> rule;
    // The most days to ask for, which a series without end needs. Where the series has a limit it
    // is set higher, so that a day too many would show.
    size_t most;
    Days days;
  } cases[] = {
      {ByDay(COleDateTime(2024, 1, 31, 0, 0, 0), 31, 1, 0),
       5,
       {"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30", "2024-05-31"}},
      {ByDay(COleDateTime(2024, 1, 15, 0, 0, 0), 15, 2, 3), 10, {"2024-01-15", "2024-03-15", "2024-05-15"}},
      {ByPosition(COleDateTime(2024, 1, 1, 0, 0, 0), Last, AnyDay, 0), 3, {"2024-01-31", "2024-02-29", "2024-03-31"}},
      // June 2024 begins on a Saturday.
      {ByPosition(COleDateTime(2024, 6, 1, 0, 0, 0), Second, Weekday, 1), 5, {"2024-06-04"}},
      // September 2024 begins on a Sunday.
      {ByPosition(COleDateTime(2024, 9, 1, 0, 0, 0), First, WeekendDay, 1), 5, {"2024-09-01"}},
      {ByPosition(COleDateTime(2024, 9, 1, 0, 0, 0), Second, WeekendDay, 1), 5, {"2024-09-07"}},
      {ByPosition(COleDateTime(2024, 9, 1, 0, 0, 0), Third, WeekendDay, 1), 5, {"2024-09-08"}},
      {ByPosition(COleDateTime(2024, 9, 1, 0, 0, 0), Fourth, WeekendDay, 1), 5, {"2024-09-14"}},
      // May 2024 ends on a Friday, October 2024 on a Thursday.
      {ByPosition(COleDateTime(2024, 5, 1, 0, 0, 0), Last, Friday, 1), 5, {"2024-05-31"}},
      {ByPosition(COleDateTime(2024, 10, 1, 0, 0, 0), Last, Friday, 1), 5, {"2024-10-25"}},
      // May 2024 begins on a Wednesday.
      {ByPosition(COleDateTime(2024, 5, 1, 0, 0, 0), First, Monday, 1), 5, {"2024-05-06"}},
      {ByPosition(COleDateTime(2024, 1, 1, 0, 0, 0), Second, Tuesday, 3),
       10,
       {"2024-01-09", "2024-02-13", "2024-03-12"}},
      {Yearly(COleDateTime(2024, 2, 29, 0, 0, 0), 2, 29), 4, {"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28"}},
      {Yearly(COleDateTime(2025, 2, 28, 0, 0, 0), 2, 29), 4, {"2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"}},
      {Yearly(COleDateTime(2024, 6, 10, 0, 0, 0), 3, 1), 2, {"2025-03-01", "2026-03-01"}},
  };
  // A day the month lacks becomes its last day without changing the rule: day 31 gives February 29
  // and April 30 but March 31 again, and a February 29 rule returns to the 29th in 2028. Weekend
  // days are counted singly: in September 2024 they are the 1st, 7th, 8th and 14th.
  for (const auto& c : cases) EXPECT_EQ(RuleDays(*c.rule, c.most), c.days);
}

TEST(MonthlyYearlyRuleTest, SettersLeaveOutOfRangeValuesOut) {
  CDovoRecurrenceRuleYearly yearly;
  yearly.SetMonth(13);
  // Both calls are ignored, so the month keeps its initial 1.
  yearly.SetMonth(0);
  EXPECT_EQ(yearly.GetMonth(), 1u);
  yearly.SetDayKind(10);
  EXPECT_EQ(yearly.GetDayKind(), 0u);
  yearly.SetPosition(5);
  EXPECT_EQ(yearly.GetPosition(), 0u);
  yearly.SetType(2);
  EXPECT_EQ(yearly.GetType(), 0u);
  CDovoRecurrenceRuleMonthly monthly;
  monthly.SetSpan(0);
  EXPECT_EQ(monthly.GetSpan(), 1u);
}

TEST(MonthlyYearlyRuleTest, PropertiesThatMakeABadRuleAreRefused) {
  const struct {
    DWORD id;
    long value;
  } cases[] = {{106, 2}, {107, 13}, {109, 5}, {110, 10}, {111, 0}, {111, 13}};
  for (const auto& c : cases) {
    CDovoRecurrenceRuleYearly rule;
    // July differs from the initial month, so a refused change that reset the rule would show as
    // well as one that was taken.
    rule.SetMonth(7);
    rule.SetDay(4);
    CDovoAppointmentPropertyList before;
    rule.GetProperties(before);
    CDovoAppointmentPropertyList changes;
    changes.Add(c.id, new CDovoAppointmentProperty(c.value));
    rule.SetProperties(changes);
    CDovoAppointmentPropertyList after;
    rule.GetProperties(after);
    EXPECT_TRUE(after.IsEqual(before)) << c.id << " " << c.value;
  }
  CDovoRecurrenceRuleYearly rule;
  CDovoAppointmentPropertyList changes;
  changes.Add(107, new CDovoAppointmentProperty(12L));
  // The month and the day arrive in one list and are both taken, giving December 25.
  changes.Add(108, new CDovoAppointmentProperty(25L));
  rule.SetProperties(changes);
  EXPECT_EQ(rule.GetMonth(), 12u);
  EXPECT_EQ(rule.GetDay(), 25u);
}

Writer& BaseFields(Writer& writer) {
  return writer.DWord(0).Double(45292.0).DWord(0).Double(0.375).DWord(0).Double(0.5).DWord(0).DWord(0).Double(0).DWord(
      10);
}

TEST(MonthlyYearlyRuleTest, ArchivesHoldTheSixFieldsAndRefuseBadOnes) {
  auto rule = ByPosition(COleDateTime(2024, 1, 1, 0, 0, 0), Second, Tuesday, 0);
  rule->SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
  rule->SetTimeFinish(COleDateTimeSpan(0, 12, 0, 0));
  // ByPosition has already moved the start to January 9, the second Tuesday, so it is set back to
  // the January 1 that BaseFields writes.
  rule->SetDateStart(COleDateTime(2024, 1, 1, 0, 0, 0));
  rule->SetLimitCount(10);
  rule->SetID(3);
  Writer expected;
  expected.NewClass("CDovoRecurrenceRuleMonthly", 2);
  // The ID 3, then type, month, day, position, kind and span. Second is written as 1 and Tuesday
  // as 4.
  BaseFields(expected).DWord(3).DWord(1).DWord(1).DWord(1).DWord(1).DWord(Tuesday).DWord(1);
  EXPECT_EQ(Stored(rule.get()), expected.bytes);
  const auto loaded = Loaded<CDovoRecurrenceBaseRule>(expected.bytes);
  EXPECT_TRUE(loaded->IsEqual(*rule));
  EXPECT_EQ(Stored(loaded.get()), expected.bytes);

  const struct {
    const char* name;
    // Each row has one value out of range: month 13, span 0, type 2, position 5 and kind 10, in
    // that order.
    DWORD fields[6];
  } hostile[] = {
      {"CDovoRecurrenceRuleYearly", {0, 13, 1, 0, 0, 1}},  {"CDovoRecurrenceRuleYearly", {1, 1, 1, 0, 0, 0}},
      {"CDovoRecurrenceRuleYearly", {2, 1, 1, 0, 0, 1}},   {"CDovoRecurrenceRuleMonthly", {1, 1, 1, 5, 0, 1}},
      {"CDovoRecurrenceRuleMonthly", {1, 1, 1, 0, 10, 1}},
  };
  for (const auto& h : hostile) {
    Writer writer;
    writer.NewClass(h.name, 2);
    BaseFields(writer).DWord(4);
    for (DWORD field : h.fields) writer.DWord(field);
    EXPECT_EQ(archivebytes::LoadFailure<CDovoRecurrenceBaseRule>(writer.bytes), CArchiveException::badIndex)
        << h.name << " " << h.fields[1];
  }
}

TEST(MonthlyYearlyRuleTest, SchemaOneRulesTakeTheirKindFromTheirClass) {
  Writer monthly;
  monthly.NewClass("CDovoRecurrenceRuleMonthly", 1);
  // Six numbers follow the base fields here, where schema 2 has seven. None of them is 3, so the
  // ID expected below has to come from the class name.
  BaseFields(monthly).DWord(0).DWord(15).DWord(1).DWord(0).DWord(0).DWord(1);
  EXPECT_EQ(Loaded<CDovoRecurrenceBaseRule>(monthly.bytes)->GetID(), 3u);
  Writer yearly;
  yearly.NewClass("CDovoRecurrenceRuleYearly", 1);
  // None of these numbers is 4, so again the ID can't have been read from them.
  BaseFields(yearly).DWord(0).DWord(3).DWord(1).DWord(0).DWord(0).DWord(1);
  EXPECT_EQ(Loaded<CDovoRecurrenceBaseRule>(yearly.bytes)->GetID(), 4u);
}

}  // namespace
