#pragma once
#include <afxdisp.h>

#include <string>
#include <vector>

#include "ui/planner/model/CDovoRecurrenceBaseRule.h"

// The days a rule gives from its start, as "YYYY-MM-DD", at most `most` of them.
inline std::vector<std::string> RuleDays(const CDovoRecurrenceBaseRule& rule, size_t most) {
  std::vector<std::string> days;
  COleDateTime day = rule.GetDateStart();
  while (day != COleDateTime() && days.size() < most) {
    char text[16] = {};
    snprintf(text, sizeof text, "%04d-%02d-%02d", day.GetYear(), day.GetMonth(), day.GetDay());
    days.push_back(text);
    day = rule.GetNextEventDay(day);
  }
  return days;
}
