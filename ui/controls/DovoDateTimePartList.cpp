/*
 * Turns the picker's options and the locale's texts into an ordered list of parts, fixed at
 * construction. Separators are not stored with the parts but worked out from each pair of
 * neighbours when asked for.
 */
#include "ui/controls/DovoDateTimePartList.h"

DovoDateTimePartList::DovoDateTimePartList(Options options, const Locale& locale, bool localeHour24)
    : m_hour24(localeHour24 ? locale.timeFormat == L"1" : options.hour24),
      m_dateSeparator(locale.dateSeparator),
      m_timeSeparator(locale.timeSeparator),
      m_am(locale.amDesignator.empty() ? L"AM" : locale.amDesignator),
      m_pm(locale.pmDesignator.empty() ? L"PM" : locale.pmDesignator) {
  if (options.checkBox) m_parts.push_back(DovoDateTimePart::kCheckBox);
  if (options.date) AddDateParts(locale.dateOrder);
  if (options.time) {
    m_parts.push_back(DovoDateTimePart::kHour);
    m_parts.push_back(DovoDateTimePart::kMinute);
    if (options.seconds) m_parts.push_back(DovoDateTimePart::kSecond);
    // Shown in 12-hour time only, and behind the seconds where there are any.
    if (!m_hour24) m_parts.push_back(DovoDateTimePart::kAmPm);
  }
}

void DovoDateTimePartList::AddDateParts(const std::wstring& dateOrder) {
  using P = DovoDateTimePart;
  if (dateOrder == L"1") {
    m_parts.insert(m_parts.end(), {P::kDay, P::kMonth, P::kYear});
  } else if (dateOrder == L"2") {
    m_parts.insert(m_parts.end(), {P::kYear, P::kMonth, P::kDay});
  } else {
    // Month first also serves an empty or unknown order.
    m_parts.insert(m_parts.end(), {P::kMonth, P::kDay, P::kYear});
  }
}

std::wstring DovoDateTimePartList::SeparatorAfter(size_t index) const {
  // Nothing follows the last part. Adding to the index, not subtracting from the size, keeps an
  // empty list from underflowing.
  if (index + 1 >= m_parts.size()) return std::wstring();
  return Separator(m_parts[index], m_parts[index + 1], m_dateSeparator, m_timeSeparator);
}

std::wstring DovoDateTimePartList::Separator(DovoDateTimePart part, DovoDateTimePart next,
                                             const std::wstring& dateSeparator, const std::wstring& timeSeparator) {
  if (IsDatePart(part) && IsDatePart(next)) return dateSeparator;
  if (IsTimePart(part) && IsTimePart(next)) return timeSeparator;
  // Covers the check box, the step from date to time, and the designator, which does not count as
  // a time part.
  return L" ";
}
