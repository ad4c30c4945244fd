/*
 * Checks that a rule's direct search for an occurrence, GetSiblingEventDay, agrees with a plain
 * walk and stays cheap. The first test compares the search with Walked on random rules and random
 * days. The second wraps rules in Counted, which counts the calls to GetNextEventDay, and asks for
 * days up to ten centuries into a series, where both the answer and the number of steps are fixed.
 * A default COleDateTime stands for "no such day" throughout.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"
#include "ui/planner/model/CDovoRecurrenceRuleMonthly.h"
#include "ui/planner/model/CDovoRecurrenceRuleWeekly.h"
#include "ui/planner/model/CDovoRecurrenceRuleYearly.h"

namespace {

// The first occurrence on or after day, walked one occurrence at a time from the start.
COleDateTime Walked(const CDovoRecurrenceBaseRule& rule, const COleDateTime& day) {
  COleDateTime current = rule.GetDateStart();
  // A day before the start has no answer at all; the start itself is not offered.
  if (current > day) return COleDateTime();
  while (current != COleDateTime() && current < day) current = rule.GetNextEventDay(current);
  // The loop tests for the null date first because that date is 30 December 1899: compared by
  // value alone it would count as earlier than day and the walk would go on past the end of the
  // series.
  return current;
}

// Builds one of the four kinds with fields in their valid ranges, then sets start and limits
// through the base class. Correction has to come last, because it depends on the fields that say
// which days belong to the rule.
std::unique_ptr<CDovoRecurrenceBaseRule> RandomRule(std::mt19937& random) {
  std::unique_ptr<CDovoRecurrenceBaseRule> rule;
  switch (random() % 4) {
    case 0: {
      auto daily = std::make_unique<CDovoRecurrenceRuleDaily>();
      daily->SetType(random() % 2);
      daily->SetSpan(1 + random() % 9);
      rule = std::move(daily);
      break;
    }
    case 1: {
      auto weekly = std::make_unique<CDovoRecurrenceRuleWeekly>();
      // Never zero, so at least one weekday is set.
      weekly->SetDays(1 + random() % 127);
      weekly->SetSpan(1 + random() % 4);
      rule = std::move(weekly);
      break;
    }
    case 2: {
      auto monthly = std::make_unique<CDovoRecurrenceRuleMonthly>();
      monthly->SetType(random() % 2);
      monthly->SetDay(1 + random() % 31);
      monthly->SetPosition(random() % 5);
      monthly->SetDayKind(random() % 10);
      monthly->SetSpan(1 + random() % 5);
      rule = std::move(monthly);
      break;
    }
    default: {
      auto yearly = std::make_unique<CDovoRecurrenceRuleYearly>();
      yearly->SetType(random() % 2);
      yearly->SetMonth(1 + random() % 12);
      yearly->SetDay(1 + random() % 31);
      yearly->SetPosition(random() % 5);
      yearly->SetDayKind(random() % 10);
      rule = std::move(yearly);
      break;
    }
  }
  rule->SetDateStart(COleDateTime(2000 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 12),
                                  1 + static_cast<int>(random() % 28), 0, 0, 0));
  rule->SetLimitType(random() % 3);
  rule->SetLimitCount(1 + random() % 300);
  // Some rules are left where their start was put, off the rule's own days.
  const bool corrected = random() % 4 != 0;
  // Counted from the start as drawn, before any correction moves it.
  rule->SetLimitDate(rule->GetDateStart() + COleDateTimeSpan(static_cast<LONG>(random() % 3000), 0, 0, 0));
  if (corrected) rule->CorrectStart();
  return rule;
}

// Makes 4,800 comparisons, eight probes for each of 600 rules. Probes reach 3,999 days past the
// start and limit dates only 2,999, so some fall after the end of a series. The random hour
// matters too: an occurrence at midnight is already over for a probe at 05:00 the same day, so the
// following one is expected.
TEST(SiblingJumpTest, TheJumpFindsWhatTheWalkFinds) {
  std::mt19937 random(2005);
  for (int i = 0; i < 600; ++i) {
    const auto rule = RandomRule(random);
    for (int probe = 0; probe < 8; ++probe) {
      const COleDateTime day = rule->GetDateStart() + COleDateTimeSpan(static_cast<LONG>(random() % 4000),
                                                                       static_cast<int>(random() % 24), 0, 0);
      ASSERT_EQ(rule->GetSiblingEventDay(day), Walked(*rule, day))
          << "rule " << i << " (" << rule->GetRuntimeClass()->m_lpszClassName << ") day "
          << CStringA(day.Format(L"%Y-%m-%d %H:%M")).GetString();
    }
  }
}

// A rule that counts the steps a search takes from one occurrence to the next.
template <typename Rule>
class Counted : public Rule {
 public:
  // Keeps a reference to the caller's counter, which must outlive the rule. Only calls that reach
  // the override are counted, so the search has to step through the virtual GetNextEventDay.
  explicit Counted(int& steps) : m_steps(steps) {}
  COleDateTime GetNextEventDay(const COleDateTime& day) const override {
    ++m_steps;
    return Rule::GetNextEventDay(day);
  }

 private:
  int& m_steps;
};

COleDateTime Day(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// From 1 January 1900, 20,000 times.
std::unique_ptr<CDovoRecurrenceBaseRule> EveryFourthDayTwentyThousandTimes(int& steps) {
  // The 20,000th occurrence is 19,999 × 4 = 79,996 days after the start, which is 9 January 2119.
  // Asking for 7 January 2119 must still find it, and asking for 2200 must find nothing.
  auto rule = std::make_unique<Counted<CDovoRecurrenceRuleDaily>>(steps);
  rule->SetSpan(4);
  rule->SetDateStart(Day(1900, 1, 1));
  rule->SetLimitType(CDovoRecurrenceBaseRule::LimitCount);
  rule->SetLimitCount(20000);
  return rule;
}

// Ten centuries of a series are not walked through: a search lands near the
// day asked for and steps only a few times.
TEST(SiblingJumpTest, ASearchFarIntoASeriesTakesFewSteps) {
  // Day kinds as SetDayKind takes them. Positions count from 0, so 1 is the second, and 4 means
  // the last.
  enum Kind : DWORD { Weekday = 1, Tuesday = 4 };
  constexpr DWORD kLast = 4;
  // Holds a maker instead of a finished rule, so that each rule can be tied to the counter of the
  // loop that runs it.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CDovoRecurrenceBaseRule>(int& steps)> make;
    COleDateTime asked;
    COleDateTime expected;
  };
  const Case cases[] = {
      {"every third day",
       [](int& steps) {
         // 1 January 2999 is 364,878 days after the start, exactly 121,626 spans of three, so the
         // day asked for is itself an occurrence.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleDaily>>(steps);
         rule->SetSpan(3);
         rule->SetDateStart(Day(2000, 1, 1));
         return rule;
       },
       Day(2999, 1, 1), Day(2999, 1, 1)},
      {"Monday and Friday every two weeks",
       [](int& steps) {
         // 1 January 2999 is a Tuesday in the skipped week of the cycle that began on 24 December
         // 2998, so the answer is the Monday that opens the next cycle, 7 January.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleWeekly>>(steps);
         rule->SetDays(CDovoRecurrenceRuleWeekly::Monday | CDovoRecurrenceRuleWeekly::Friday);
         rule->SetSpan(2);
         rule->SetDateStart(Day(2000, 1, 3));
         return rule;
       },
       Day(2999, 1, 1), Day(2999, 1, 7)},
      {"day 31 of every month",
       [](int& steps) {
         // In a shorter month day 31 falls on the last day, so February 2999 gives the 28th.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleMonthly>>(steps);
         rule->SetDay(31);
         rule->SetDateStart(Day(2000, 1, 31));
         return rule;
       },
       Day(2999, 2, 10), Day(2999, 2, 28)},
      {"second Tuesday of every third month",
       [](int& steps) {
         // The months are January, April, July and October. The second Tuesday of April 2999 is
         // the 9th, one day before the day asked for, so the search must go on to 9 July.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleMonthly>>(steps);
         rule->SetType(1);
         rule->SetPosition(1);
         rule->SetDayKind(Tuesday);
         rule->SetSpan(3);
         rule->SetDateStart(Day(2000, 1, 1));
         rule->CorrectStart();
         return rule;
       },
       Day(2999, 4, 10), Day(2999, 7, 9)},
      {"day 15 of every second month up to a limit date",
       [](int& steps) {
         // The last occurrence is 15 May 2990, since the next, 15 July, lies beyond the limit date
         // of 20 June.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleMonthly>>(steps);
         rule->SetDay(15);
         rule->SetSpan(2);
         rule->SetDateStart(Day(2000, 1, 15));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitDate);
         rule->SetLimitDate(Day(2990, 6, 20));
         return rule;
       },
       Day(2990, 4, 1), Day(2990, 5, 15)},
      {"past the limit date",
       [](int& steps) {
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleMonthly>>(steps);
         rule->SetDay(15);
         rule->SetSpan(2);
         rule->SetDateStart(Day(2000, 1, 15));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitDate);
         rule->SetLimitDate(Day(2990, 6, 20));
         return rule;
       },
       Day(2999, 1, 1), COleDateTime()},
      {"29 February every year",
       [](int& steps) {
         // The year 3000 is not a leap year, being divisible by 100 but not by 400, so the 29th
         // becomes the 28th.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleYearly>>(steps);
         rule->SetMonth(2);
         rule->SetDay(29);
         rule->SetDateStart(Day(2000, 2, 29));
         return rule;
       },
       Day(2999, 3, 1), Day(3000, 2, 28)},
      {"last weekday of December, the 900th time",
       [](int& steps) {
         // The first occurrence is in December 2000, so the 900th is in December 2899. The start
         // is corrected once type, month, position and kind are known.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleYearly>>(steps);
         rule->SetType(1);
         rule->SetMonth(12);
         rule->SetPosition(kLast);
         rule->SetDayKind(Weekday);
         rule->SetDateStart(Day(2000, 1, 1));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitCount);
         rule->SetLimitCount(900);
         rule->CorrectStart();
         return rule;
       },
       Day(2899, 12, 1), Day(2899, 12, 31)},
      {"after its 900 times",
       [](int& steps) {
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleYearly>>(steps);
         rule->SetType(1);
         rule->SetMonth(12);
         rule->SetPosition(kLast);
         rule->SetDayKind(Weekday);
         rule->SetDateStart(Day(2000, 1, 1));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitCount);
         rule->SetLimitCount(900);
         rule->CorrectStart();
         return rule;
       },
       Day(2950, 1, 1), COleDateTime()},
      {"a daily series of 1900 to 2090, a day past its end",
       [](int& steps) {
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleDaily>>(steps);
         rule->SetDateStart(Day(1900, 1, 1));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitDate);
         rule->SetLimitDate(Day(2090, 1, 1));
         return rule;
       },
       Day(2090, 1, 2), COleDateTime()},
      {"every fourth day, after its 20,000 times", EveryFourthDayTwentyThousandTimes, Day(2200, 1, 1), COleDateTime()},
      {"every fourth day, its 20,000th time", EveryFourthDayTwentyThousandTimes, Day(2119, 1, 7), Day(2119, 1, 9)},
      {"every weekday, after its 40,000 times",
       [](int& steps) {
         // Five a week make 40,000 weekdays last 8,000 weeks, so the series ends in 2053, long
         // before the day asked for.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleDaily>>(steps);
         rule->SetType(CDovoRecurrenceRuleDaily::EveryWeekday);
         rule->SetDateStart(Day(1900, 1, 3));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitCount);
         rule->SetLimitCount(40000);
         return rule;
       },
       Day(2100, 1, 1), COleDateTime()},
      {"every weekday up to a limit date, years past it",
       [](int& steps) {
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleDaily>>(steps);
         rule->SetType(CDovoRecurrenceRuleDaily::EveryWeekday);
         rule->SetDateStart(Day(1900, 1, 3));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitDate);
         rule->SetLimitDate(Day(2090, 1, 1));
         return rule;
       },
       Day(2095, 1, 2), COleDateTime()},
      {"Monday and Friday every two weeks up to a limit date, past it",
       [](int& steps) {
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleWeekly>>(steps);
         rule->SetDays(CDovoRecurrenceRuleWeekly::Monday | CDovoRecurrenceRuleWeekly::Friday);
         rule->SetSpan(2);
         rule->SetDateStart(Day(1900, 1, 1));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitDate);
         rule->SetLimitDate(Day(2090, 1, 1));
         return rule;
       },
       Day(2090, 6, 1), COleDateTime()},
      {"Tuesday and Thursday every week, after its 9,000 times",
       [](int& steps) {
         // The odd limit of 9,001 ends the series partway through a week: 4,500 full weeks of two,
         // then a single Tuesday in 1986.
         auto rule = std::make_unique<Counted<CDovoRecurrenceRuleWeekly>>(steps);
         rule->SetDays(CDovoRecurrenceRuleWeekly::Tuesday | CDovoRecurrenceRuleWeekly::Thursday);
         rule->SetDateStart(Day(1900, 1, 2));
         rule->SetLimitType(CDovoRecurrenceBaseRule::LimitCount);
         rule->SetLimitCount(9001);
         return rule;
       },
       Day(2100, 1, 1), COleDateTime()},
  };
  // A bound on cost only; a walk from the start would take hundreds of steps or more in these
  // cases.
  constexpr int kMostSteps = 16;
  for (const Case& c : cases) {
    int steps = 0;
    const auto rule = c.make(steps);
    // Making the rule may already have stepped, for instance while correcting its start, so the
    // count begins again just before the search.
    steps = 0;
    EXPECT_EQ(rule->GetSiblingEventDay(c.asked), c.expected) << c.name;
    EXPECT_LE(steps, kMostSteps) << c.name;
  }
}

}  // namespace
