/*
 * Checks the daily and weekly recurrence rules: the days they produce, the values their setters
 * accept, copying, registration and the archive format. The helpers build a rule by setting start
 * and limit first, then the pattern, and correcting the start last; RuleDays then walks the rule
 * and returns its days as text. The archive tests build the expected bytes by hand and pass them
 * through loading, storing or both, so a change in field order or schema shows up there.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"
#include "ui/planner/model/CDovoRecurrenceRuleRegistrator.h"
#include "ui/planner/model/CDovoRecurrenceRuleWeekly.h"
#include "ui/planner/model/tests/ArchiveBytes.h"
#include "ui/planner/model/tests/RuleDays.h"

namespace {

using archivebytes::Loaded;
using archivebytes::Stored;
using archivebytes::Writer;
using Days = std::vector<std::string>;

struct Limit {
  // 0 sets no limit, 1 ends the series after count days, and 2 ends it at date, with that day
  // included.
  DWORD type;
  DWORD count;
  COleDateTime date;
};

void ApplyLimit(CDovoRecurrenceBaseRule& rule, const COleDateTime& start, const Limit& limit) {
  rule.SetDateStart(start);
  rule.SetLimitType(limit.type);
  rule.SetLimitCount(limit.count);
  rule.SetLimitDate(limit.date);
}

std::unique_ptr<CDovoRecurrenceRuleDaily> Daily(const COleDateTime& start, DWORD type, DWORD span, const Limit& limit) {
  auto rule = std::make_unique<CDovoRecurrenceRuleDaily>();
  ApplyLimit(*rule, start, limit);
  rule->SetType(type);
  rule->SetSpan(span);
  // Comes after start, type and span are set, since the first day depends on the pattern: type 1
  // from Saturday 6 January 2024 must begin on Monday 8 January.
  rule->CorrectStart();
  return rule;
}

std::unique_ptr<CDovoRecurrenceRuleWeekly> Weekly(const COleDateTime& start, DWORD days, DWORD span,
                                                  const Limit& limit) {
  auto rule = std::make_unique<CDovoRecurrenceRuleWeekly>();
  ApplyLimit(*rule, start, limit);
  rule->SetDays(days);
  rule->SetSpan(span);
  // Needs the day mask in place. Wednesday 3 January with Monday and Friday selected must begin on
  // Monday 8 January, not on Friday 5 January: the series opens with the first selected day of a
  // week.
  rule->CorrectStart();
  return rule;
}

const Limit kNoLimit{0, 10, COleDateTime()};
Limit Count(DWORD count) { return {1, count, COleDateTime()}; }
Limit Until(const COleDateTime& date) { return {2, 10, date}; }

constexpr DWORD kMonday = CDovoRecurrenceRuleWeekly::Monday;
constexpr DWORD kWednesday = CDovoRecurrenceRuleWeekly::Wednesday;
constexpr DWORD kFriday = CDovoRecurrenceRuleWeekly::Friday;
constexpr DWORD kWeekend = CDovoRecurrenceRuleWeekly::Saturday | CDovoRecurrenceRuleWeekly::Sunday;

// A daily rule of type 1 from Friday 5 January skips the weekend and gives 5, 8 and 9 January. A
// weekly span of 2 with Monday and Friday gives 1 and 5 January, passes over the week of the 8th
// and goes on with 15 and 19. The limit of 10 March at 0:00 keeps 10 March although the start
// carries 15:00.
TEST(RecurrenceRuleTest, SeriesGiveTheirDays) {
  const struct {
    std::unique_ptr<CDovoRecurrenceBaseRule> rule;
    Days days;
  } cases[] = {
      // 5 January 2024 was a Friday.
      {Daily(COleDateTime(2024, 1, 5, 0, 0, 0), 1, 1, Count(3)), {"2024-01-05", "2024-01-08", "2024-01-09"}},
      {Daily(COleDateTime(2024, 1, 6, 0, 0, 0), 1, 1, Count(2)), {"2024-01-08", "2024-01-09"}},
      {Daily(COleDateTime(2024, 1, 7, 0, 0, 0), 1, 1, Count(1)), {"2024-01-08"}},
      {Daily(COleDateTime(2024, 3, 1, 0, 0, 0), 0, 2, Count(3)), {"2024-03-01", "2024-03-03", "2024-03-05"}},
      {Daily(COleDateTime(2024, 3, 7, 15, 0, 0), 0, 1, Until(COleDateTime(2024, 3, 10, 0, 0, 0))),
       {"2024-03-07", "2024-03-08", "2024-03-09", "2024-03-10"}},
      {Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kMonday | kWednesday | kFriday, 1, Count(4)),
       {"2024-01-01", "2024-01-03", "2024-01-05", "2024-01-08"}},
      {Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kMonday | kWednesday | kFriday, 1, Count(3)),
       {"2024-01-01", "2024-01-03", "2024-01-05"}},
      {Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kMonday | kFriday, 2, Count(4)),
       {"2024-01-01", "2024-01-05", "2024-01-15", "2024-01-19"}},
      {Weekly(COleDateTime(2024, 1, 3, 0, 0, 0), kMonday | kFriday, 1, Count(2)), {"2024-01-08", "2024-01-12"}},
      {Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kWeekend, 1, Count(4)),
       {"2024-01-06", "2024-01-07", "2024-01-13", "2024-01-14"}},
      {Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kWednesday, 3, Until(COleDateTime(2024, 2, 14, 0, 0, 0))),
       {"2024-01-03", "2024-01-24", "2024-02-14"}},
  };
  // The cap of 20 is above the longest expected list, so it is the limits that must end these
  // series.
  for (const auto& c : cases) EXPECT_EQ(RuleDays(*c.rule, 20), c.days);
}

TEST(RecurrenceRuleTest, SiblingIsTheOccurrenceOnOrAfterTheDay) {
  // Span 2 leaves out the week of 8 January, so 9 January leads to the 15th. An occurrence day
  // returns itself, and a day before the start gives the default date.
  const auto rule = Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kMonday | kFriday, 2, kNoLimit);
  EXPECT_EQ(rule->GetSiblingEventDay(COleDateTime(2024, 1, 1, 0, 0, 0)), COleDateTime(2024, 1, 1, 0, 0, 0));
  EXPECT_EQ(rule->GetSiblingEventDay(COleDateTime(2024, 1, 9, 0, 0, 0)), COleDateTime(2024, 1, 15, 0, 0, 0));
  EXPECT_EQ(rule->GetSiblingEventDay(COleDateTime(2024, 1, 19, 0, 0, 0)), COleDateTime(2024, 1, 19, 0, 0, 0));
  EXPECT_EQ(rule->GetSiblingEventDay(COleDateTime(2023, 12, 31, 0, 0, 0)), COleDateTime());
}

TEST(RecurrenceRuleTest, ASpanBelowOneCountsAsOne) {
  CDovoRecurrenceRuleDaily daily;
  daily.SetSpan(0);
  EXPECT_EQ(daily.GetSpan(), 1u);
  CDovoRecurrenceRuleWeekly weekly;
  weekly.SetSpan(0);
  EXPECT_EQ(weekly.GetSpan(), 1u);

  CDovoAppointmentPropertyList properties;
  properties.Add(CDovoRecurrenceBaseRule::PropertySecondOwn, new CDovoAppointmentProperty(0L));
  // The 5 shows that SetProperties replaced the span: an ignored 0 would leave 5. The daily rule
  // reads its span from its second own property, the weekly rule from its first.
  daily.SetSpan(5);
  daily.SetProperties(properties);
  EXPECT_EQ(daily.GetSpan(), 1u);
  properties.RemoveAll();
  properties.Add(CDovoRecurrenceBaseRule::PropertyFirstOwn, new CDovoAppointmentProperty(0L));
  weekly.SetSpan(5);
  weekly.SetProperties(properties);
  EXPECT_EQ(weekly.GetSpan(), 1u);
}

TEST(RecurrenceRuleTest, DayMasksKeepTheSevenDaysAndNeverEmpty) {
  const struct {
    DWORD mask;
    DWORD days;
    DWORD first;
    DWORD last;
    DWORD count;
  } cases[] = {
      {0, kMonday, kMonday, kMonday, 1},
      {0x80, kMonday, kMonday, kMonday, 1},
      {0x80 | kFriday, kFriday, kFriday, kFriday, 1},
      {0xFFFFFFFF, 0x7F, kMonday, CDovoRecurrenceRuleWeekly::Sunday, 7},
      {kWednesday | kWeekend, kWednesday | kWeekend, kWednesday, CDovoRecurrenceRuleWeekly::Sunday, 3},
  };
  for (const auto& c : cases) {
    CDovoRecurrenceRuleWeekly rule;
    // Friday goes in first so that an empty mask is seen to become Monday and not to keep the
    // earlier days. 0x80 lies above the seven day bits; once it is masked off nothing is left, and
    // Monday steps in.
    rule.SetDays(kFriday);
    rule.SetDays(c.mask);
    EXPECT_EQ(rule.GetDays(), c.days) << c.mask;
    EXPECT_EQ(rule.GetFirstDayBit(), c.first) << c.mask;
    EXPECT_EQ(rule.GetLastDayBit(), c.last) << c.mask;
    EXPECT_EQ(rule.GetDayCount(), c.count) << c.mask;
  }
}

TEST(RecurrenceRuleTest, DayBitsAndDayNumbersMap) {
  const struct {
    // Bits run from Monday = 1 to Sunday = 64, day numbers from Sunday = 1 to Saturday = 7, so bit
    // 64 maps to day 1.
    DWORD bit;
    int day;
  } cases[] = {{1, 2}, {2, 3}, {4, 4}, {8, 5}, {16, 6}, {32, 7}, {64, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(CDovoRecurrenceRuleWeekly::BitToDayOfWeek(c.bit), c.day);
    EXPECT_EQ(CDovoRecurrenceRuleWeekly::DayOfWeekToBit(c.day), c.bit);
  }
  // 3 holds both Monday and Tuesday and has no single day number, hence 0. In the other direction
  // the unknown number 0 yields Monday.
  EXPECT_EQ(CDovoRecurrenceRuleWeekly::BitToDayOfWeek(3), 0);
  EXPECT_EQ(CDovoRecurrenceRuleWeekly::DayOfWeekToBit(0), kMonday);
}

TEST(RecurrenceRuleTest, CopiesAndEqualityCoverEveryField) {
  const auto rule = Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kMonday | kFriday, 2, Count(7));
  rule->SetID(CDovoRecurrenceBaseRule::RuleWeekly);
  rule->SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
  // A finish of 26 hours is 2:00 on the next day; the copy must keep 26 and not wrap it to 2.
  rule->SetTimeFinish(COleDateTimeSpan(0, 26, 0, 0));
  const std::unique_ptr<CDovoRecurrenceBaseRule> copy(rule->CreateCopy());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CDovoRecurrenceRuleWeekly));
  EXPECT_TRUE(copy->IsEqual(*rule));
  EXPECT_EQ(copy->GetTimeFinish().GetTotalHours(), 26.0);

  static_cast<CDovoRecurrenceRuleWeekly&>(*copy).SetDays(kMonday);
  EXPECT_TRUE(copy->IsNotEqual(*rule));
  const std::unique_ptr<CDovoRecurrenceBaseRule> other(rule->CreateCopy());
  // With all else copied, the ID alone must make the rules unequal.
  other->SetID(CDovoRecurrenceBaseRule::RuleDaily);
  EXPECT_FALSE(other->IsEqual(*rule));
}

TEST(RecurrenceRuleTest, RegistryTakesRuleClassesOnly) {
  CDovoRecurrenceRuleRegistrator registry;
  EXPECT_EQ(registry.Register(nullptr), 0);
  EXPECT_EQ(registry.Register(RUNTIME_CLASS(CDovoRecurrenceRuleRegistrator)), 0);
  EXPECT_NE(registry.Register(RUNTIME_CLASS(CDovoRecurrenceRuleDaily)), 0);
  EXPECT_NE(registry.Register(RUNTIME_CLASS(CDovoRecurrenceRuleDaily)), 0);
  // The same class registered twice takes two entries, and index 1 may be read only once the count
  // is known to be 2.
  ASSERT_EQ(registry.GetCount(), 2);
  EXPECT_EQ(registry.GetAt(1), RUNTIME_CLASS(CDovoRecurrenceRuleDaily));
}

// The base fields of a rule as an archive holds them.
Writer& BaseFields(Writer& writer, double dateStart, DWORD limitType, DWORD limitCount) {
  // Dates and spans are archived as a status DWORD followed by a double, so the 0 before each
  // double means valid. 0.375 and 0.5 are 9:00 and 12:00 as fractions of a day. The writer is
  // returned so that the caller can append the derived rule's fields.
  return writer.DWord(0)
      .Double(dateStart)
      .DWord(0)
      .Double(0.375)
      .DWord(0)
      .Double(0.5)
      .DWord(limitType)
      .DWord(0)
      .Double(0)
      .DWord(limitCount);
}

TEST(RecurrenceRuleTest, RulesWriteTheirFieldsInOrder) {
  auto rule = Weekly(COleDateTime(2024, 1, 1, 0, 0, 0), kMonday | kFriday, 2, Count(4));
  rule->SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
  rule->SetTimeFinish(COleDateTimeSpan(0, 12, 0, 0));
  rule->SetID(CDovoRecurrenceBaseRule::RuleWeekly);
  Writer expected;
  expected.NewClass("CDovoRecurrenceRuleWeekly", 2);
  // 45292 is 1 January 2024 as an OLE day number. After the base fields come the ID, the span and
  // the day mask, 1 + 16 = 17.
  BaseFields(expected, 45292.0, 1, 4).DWord(2).DWord(2).DWord(kMonday | kFriday);
  EXPECT_EQ(Stored(rule.get()), expected.bytes);

  const auto loaded = Loaded<CDovoRecurrenceBaseRule>(expected.bytes);
  EXPECT_TRUE(loaded->IsEqual(*rule));
  EXPECT_EQ(Stored(loaded.get()), expected.bytes);
}

TEST(RecurrenceRuleTest, RulesOfSchemaOneTakeTheirKindFromTheirClass) {
  Writer daily;
  daily.NewClass("CDovoRecurrenceRuleDaily", 1);
  // Schema 1 has no ID between the base fields and the rule's own, so 0 and 3 are type and span,
  // and the ID has to come from the class.
  BaseFields(daily, 45292.0, 0, 10).DWord(0).DWord(3);
  const auto loadedDaily = Loaded<CDovoRecurrenceBaseRule>(daily.bytes);
  EXPECT_EQ(loadedDaily->GetID(), static_cast<DWORD>(CDovoRecurrenceBaseRule::RuleDaily));
  EXPECT_EQ(static_cast<CDovoRecurrenceRuleDaily&>(*loadedDaily).GetSpan(), 3u);

  Writer weekly;
  weekly.NewClass("CDovoRecurrenceRuleWeekly", 1);
  BaseFields(weekly, 45292.0, 0, 10).DWord(1).DWord(kFriday);
  EXPECT_EQ(Loaded<CDovoRecurrenceBaseRule>(weekly.bytes)->GetID(),
            static_cast<DWORD>(CDovoRecurrenceBaseRule::RuleWeekly));
}

TEST(RecurrenceRuleTest, HostileRulesLoadAsSeriesThatMoveOn) {
  Writer daily;
  daily.NewClass("CDovoRecurrenceRuleDaily", 2);
  // The last three values are ID, type and span. A span of 0 must load as 1, or the next day would
  // equal the current one.
  BaseFields(daily, 45292.0, 0, 10).DWord(1).DWord(0).DWord(0);
  const auto spanZero = Loaded<CDovoRecurrenceBaseRule>(daily.bytes);
  EXPECT_EQ(static_cast<CDovoRecurrenceRuleDaily&>(*spanZero).GetSpan(), 1u);
  EXPECT_EQ(RuleDays(*spanZero, 3), (Days{"2024-01-01", "2024-01-02", "2024-01-03"}));

  Writer weekly;
  weekly.NewClass("CDovoRecurrenceRuleWeekly", 2);
  // Span 0 and a mask without a valid day must load as every Monday. The limit of 5 ends the
  // series before the cap of 10.
  BaseFields(weekly, 45292.0, 1, 5).DWord(2).DWord(0).DWord(0x80);
  const auto hostile = Loaded<CDovoRecurrenceBaseRule>(weekly.bytes);
  EXPECT_EQ(static_cast<CDovoRecurrenceRuleWeekly&>(*hostile).GetDays(), kMonday);
  EXPECT_EQ(RuleDays(*hostile, 10), (Days{"2024-01-01", "2024-01-08", "2024-01-15", "2024-01-22", "2024-01-29"}));
}

TEST(RecurrenceRuleTest, AWalkStopsWhereTheRuleStandsStill) {
  // A base rule gives no next day; a sibling search past its start ends at once.
  CDovoRecurrenceBaseRule rule;
  // The start must lie before the searched day, because a search before the start gives the same
  // default date and would prove nothing about the walk.
  rule.SetDateStart(COleDateTime(2024, 1, 1, 0, 0, 0));
  EXPECT_EQ(rule.GetSiblingEventDay(COleDateTime(2030, 1, 1, 0, 0, 0)), COleDateTime());
}

}  // namespace
