#pragma once

// The editable parts of a date/time picker, in the numbering the picker keeps.
enum class DovoDateTimePart {
  kNone = 0,
  kCheckBox = 1,
  kDay = 2,
  kMonth = 3,
  kYear = 4,
  kHour = 5,
  kMinute = 6,
  kAmPm = 7,
  kSecond = 8,
};

inline bool IsDatePart(DovoDateTimePart part) {
  return part == DovoDateTimePart::kDay || part == DovoDateTimePart::kMonth || part == DovoDateTimePart::kYear;
}

inline bool IsTimePart(DovoDateTimePart part) {
  return part == DovoDateTimePart::kHour || part == DovoDateTimePart::kMinute || part == DovoDateTimePart::kSecond;
}
