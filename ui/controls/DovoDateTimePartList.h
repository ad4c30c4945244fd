#pragma once
#include <string>
#include <vector>

#include "ui/controls/DovoDateTimePart.h"

// Which parts a date/time picker shows and in what order, from its options
// and the locale's settings; and what stands between two parts.
class DovoDateTimePartList {
 public:
  struct Options {
    bool checkBox = true;
    bool date = true;
    bool time = true;
    bool seconds = false;
    bool hour24 = false;
  };

  // The locale's answers, as the platform gives them.
  struct Locale {
    std::wstring dateOrder;   // "0" month-day-year, "1" day-month-year, "2" year-month-day
    std::wstring timeFormat;  // "1" for 24-hour time
    std::wstring dateSeparator;
    std::wstring timeSeparator;
    std::wstring amDesignator;
    std::wstring pmDesignator;
  };

  // Builds the list; with `localeHour24`, the locale decides the 24-hour
  // option, which Hour24() then answers.
  DovoDateTimePartList(Options options, const Locale& locale, bool localeHour24);

  const std::vector<DovoDateTimePart>& Parts() const { return m_parts; }
  bool Hour24() const { return m_hour24; }
  bool HasCheckPart() const { return !m_parts.empty() && m_parts.front() == DovoDateTimePart::kCheckBox; }
  // The locale's designators; "AM" and "PM" where it has none.
  const std::wstring& AmDesignator() const { return m_am; }
  const std::wstring& PmDesignator() const { return m_pm; }
  // The date separator between two date parts, the time separator between
  // two time parts, else a space.
  std::wstring SeparatorAfter(size_t index) const;
  static std::wstring Separator(DovoDateTimePart part, DovoDateTimePart next, const std::wstring& dateSeparator,
                                const std::wstring& timeSeparator);

 private:
  void AddDateParts(const std::wstring& dateOrder);

  std::vector<DovoDateTimePart> m_parts;
  bool m_hour24;
  std::wstring m_dateSeparator;
  std::wstring m_timeSeparator;
  std::wstring m_am;
  std::wstring m_pm;
};
