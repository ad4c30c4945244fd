/*
 * Replaces the planner's locale reader with one that answers from a fixed set of values, and puts
 * the earlier reader back on destruction. The reader is a plain function without an object, so the
 * values sit in a static member shared by all instances, and the last one constructed decides what
 * is read.
 */
#pragma once
#include <afxwin.h>

#include "ui/planner/model/PlannerLocale.h"

// The regional settings the planner sees while this lives; a value not
// named reads as empty.
struct PlannerLocaleValues {
  // The defaults describe a 12-hour clock and month-first dates without leading zeros. The fields
  // are bare pointers, so text other than literals must outlive its use.
  const wchar_t* time24 = L"0";           // LOCALE_ITIME
  const wchar_t* hourLeadingZero = L"0";  // LOCALE_ITLZERO
  const wchar_t* timeSeparator = L":";    // LOCALE_STIME
  const wchar_t* am = L"AM";              // LOCALE_S1159
  const wchar_t* pm = L"PM";              // LOCALE_S2359
  const wchar_t* markerPosition = L"0";   // LOCALE_ITIMEMARKPOSN
  const wchar_t* dayFirst = L"0";         // LOCALE_IDATE
  const wchar_t* dayLeadingZero = L"0";   // LOCALE_IDAYLZERO
  const wchar_t* dateSeparator = L"/";    // LOCALE_SDATE
};

class FixedPlannerLocale {
 public:
  explicit FixedPlannerLocale(const PlannerLocaleValues& values) : m_previous(PlannerSetLocaleReader(&Read)) {
    s_values = values;
  }
  ~FixedPlannerLocale() { PlannerSetLocaleReader(m_previous); }
  // A copy would restore the earlier reader a second time, when it is destroyed.
  FixedPlannerLocale(const FixedPlannerLocale&) = delete;
  FixedPlannerLocale& operator=(const FixedPlannerLocale&) = delete;

 private:
  static CString Read(LCTYPE type) {
    switch (type) {
      case LOCALE_ITIME:
        return s_values.time24;
      case LOCALE_ITLZERO:
        return s_values.hourLeadingZero;
      case LOCALE_STIME:
        return s_values.timeSeparator;
      case LOCALE_S1159:
        return s_values.am;
      case LOCALE_S2359:
        return s_values.pm;
      case LOCALE_ITIMEMARKPOSN:
        return s_values.markerPosition;
      case LOCALE_IDATE:
        return s_values.dayFirst;
      case LOCALE_IDAYLZERO:
        return s_values.dayLeadingZero;
      case LOCALE_SDATE:
        return s_values.dateSeparator;
      default:
        return CString();
    }
  }
  static inline PlannerLocaleValues s_values;
  const PlannerLocaleReader m_previous;
};
