#include <afxdisp.h>
#include <gtest/gtest.h>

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
  if (current > day) return COleDateTime();
  while (current != COleDateTime() && current < day) current = rule.GetNextEventDay(current);
  return current;
}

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
      weekly->SetDays(1 + random() % 127);
      weekly->SetSpan(1 + random() % 4);
      rule = std::move(weekly);
      break;
    }
    case 2: {
      auto monthly = std::make_unique<CDovoRecurrenceRuleMonthly>();
      monthly->SetDay(1 + random() % 31);
      monthly->SetSpan(1 + random() % 5);
      rule = std::move(monthly);
      break;
    }
    default: {
      auto yearly = std::make_unique<CDovoRecurrenceRuleYearly>();
      yearly->SetMonth(1 + random() % 12);
      yearly->SetDay(1 + random() % 31);
      rule = std::move(yearly);
      break;
    }
  }
  rule->SetDateStart(COleDateTime(2000 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 12),
                                  1 + static_cast<int>(random() % 28), 0, 0, 0));
  rule->SetLimitType(random() % 3);
  rule->SetLimitCount(1 + random() % 300);
  rule->SetLimitDate(rule->GetDateStart() + COleDateTimeSpan(static_cast<LONG>(random() % 3000), 0, 0, 0));
  rule->CorrectStart();
  return rule;
}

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

}  // namespace
