/*
 * Writes 800 random recurrence rules to a text file with the days each one gives, so that a script
 * can work out the same days on its own. For each rule the test draws a start and limits, and one
 * of four writers then sets up a daily, weekly, monthly or yearly rule, corrects its start and
 * prints it. The test itself checks only that the file opens and closes, not that the days are
 * right.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"
#include "ui/planner/model/CDovoRecurrenceRuleMonthly.h"
#include "ui/planner/model/CDovoRecurrenceRuleYearly.h"
#include "ui/planner/model/CDovoRecurrenceRuleWeekly.h"
#include "ui/planner/model/tests/RuleDays.h"

namespace {

// Seeded random rules and the days they give, for CheckRuleDays.py to expand
// independently; one rule a line.
constexpr const char* kOutput = "rule-days.txt";
constexpr int kRules = 800;
// Higher than the largest drawn limit count, 40, while still bounding a rule that runs on without
// an end.
constexpr size_t kMostDays = 60;

std::string DayText(const COleDateTime& day) {
  char text[16] = {};
  snprintf(text, sizeof text, "%04d-%02d-%02d", day.GetYear(), day.GetMonth(), day.GetDay());
  return text;
}

struct Drawn {
  COleDateTime start;
  DWORD limitType;
  DWORD limitCount;
  COleDateTime limitDate;
};

// Start days stop at 28 so that the date exists in every month. The limit date lies 0 to 399 days
// after the start, so a series may have to end on the day it begins.
Drawn Draw(std::mt19937& random) {
  Drawn drawn;
  drawn.start = COleDateTime(2020 + static_cast<int>(random() % 10), 1 + static_cast<int>(random() % 12),
                             1 + static_cast<int>(random() % 28), 0, 0, 0);
  drawn.limitType = random() % 3;
  drawn.limitCount = 1 + random() % 40;
  drawn.limitDate = drawn.start + COleDateTimeSpan(static_cast<LONG>(random() % 400), 0, 0, 0);
  return drawn;
}

void Limit(CDovoRecurrenceBaseRule& rule, const Drawn& drawn) {
  rule.SetDateStart(drawn.start);
  rule.SetLimitType(drawn.limitType);
  rule.SetLimitCount(drawn.limitCount);
  rule.SetLimitDate(drawn.limitDate);
}

// Columns are the kind, drawn start, limit type, limit count, limit date, corrected start and the
// rule's own fields, then a colon and the days. The reader depends on this order.
void WriteLine(FILE* file, const char* kind, const Drawn& drawn, std::initializer_list<DWORD> fields,
               const CDovoRecurrenceBaseRule& rule) {
  fprintf(file, "%s %s %lu %lu %s %s", kind, DayText(drawn.start).c_str(), static_cast<unsigned long>(drawn.limitType),
          static_cast<unsigned long>(drawn.limitCount), DayText(drawn.limitDate).c_str(),
          DayText(rule.GetDateStart()).c_str());
  for (DWORD field : fields) fprintf(file, " %lu", static_cast<unsigned long>(field));
  fprintf(file, " :");
  for (const std::string& day : RuleDays(rule, kMostDays)) fprintf(file, " %s", day.c_str());
  fprintf(file, "\n");
}

void WriteDaily(FILE* file, std::mt19937& random, const Drawn& drawn) {
  CDovoRecurrenceRuleDaily rule;
  Limit(rule, drawn);
  rule.SetType(random() % 2);
  rule.SetSpan(1 + random() % 9);
  // Correction comes after the limits, type and span are set, and the listed days run from the
  // corrected start.
  rule.CorrectStart();
  WriteLine(file, "daily", drawn, {rule.GetType(), rule.GetSpan()}, rule);
}

void WriteWeekly(FILE* file, std::mt19937& random, const Drawn& drawn) {
  CDovoRecurrenceRuleWeekly rule;
  Limit(rule, drawn);
  // 1 to 127 covers every mix of seven weekday bits except the empty one.
  rule.SetDays(1 + random() % 127);
  rule.SetSpan(1 + random() % 4);
  rule.CorrectStart();
  WriteLine(file, "weekly", drawn, {rule.GetDays(), rule.GetSpan()}, rule);
}

// Type, day number or position and kind, and span (monthly) or month (yearly).
void DrawMonthFields(std::mt19937& random, DWORD& type, DWORD& day, DWORD& position, DWORD& kind) {
  // All four are drawn whatever the type, so every monthly or yearly line has the same columns.
  type = random() % 2;
  day = 1 + random() % 31;
  position = random() % 5;
  kind = random() % 10;
}

void WriteMonthly(FILE* file, std::mt19937& random, const Drawn& drawn) {
  CDovoRecurrenceRuleMonthly rule;
  Limit(rule, drawn);
  DWORD type, day, position, kind;
  DrawMonthFields(random, type, day, position, kind);
  rule.SetType(type);
  rule.SetDay(day);
  rule.SetPosition(position);
  rule.SetDayKind(kind);
  rule.SetSpan(1 + random() % 5);
  rule.CorrectStart();
  WriteLine(file, "monthly", drawn, {type, day, position, kind, rule.GetSpan()}, rule);
}

void WriteYearly(FILE* file, std::mt19937& random, const Drawn& drawn) {
  CDovoRecurrenceRuleYearly rule;
  Limit(rule, drawn);
  DWORD type, day, position, kind;
  DrawMonthFields(random, type, day, position, kind);
  rule.SetType(type);
  rule.SetDay(day);
  rule.SetPosition(position);
  rule.SetDayKind(kind);
  rule.SetMonth(1 + random() % 12);
  rule.CorrectStart();
  WriteLine(file, "yearly", drawn, {type, day, position, kind, rule.GetMonth()}, rule);
}

TEST(RuleOracleTest, WritesSeededRulesAndTheirDays) {
  FILE* file = fopen(kOutput, "w");
  ASSERT_NE(file, nullptr);
  // Every draw comes from this one generator, so adding or reordering a draw in any writer changes
  // all the rules after it.
  std::mt19937 random(1974);
  void (*const writers[])(FILE*, std::mt19937&, const Drawn&) = {WriteDaily, WriteWeekly, WriteMonthly, WriteYearly};
  for (int i = 0; i < kRules; ++i) {
    const Drawn drawn = Draw(random);
    writers[random() % 4](file, random, drawn);
  }
  // Buffered text may reach the disk only here, so a failed write can first show up as a failed
  // close.
  ASSERT_EQ(fclose(file), 0);
}

}  // namespace
