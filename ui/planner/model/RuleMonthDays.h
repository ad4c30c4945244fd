#pragma once
#include <afxdisp.h>

#include <functional>

class CArchive;
class CDovoAppointmentPropertyList;
class CDovoRecurrenceBaseRule;

// What the monthly and yearly rules share: their six own fields, how they
// travel, and where in a month their day falls.
namespace rulemonths {

enum DayKind : DWORD { AnyDay = 0, Weekday = 1, WeekendDay = 2, FirstNamedDay = 3, LastNamedDay = 9 };
enum Position : DWORD { LastPosition = 4 };

struct Fields {
  DWORD type;
  DWORD first;
  DWORD second;
  DWORD position;
  DWORD kind;
  DWORD sixth;
};

// A rule whose type, position or kind is out of range, or whose month (a
// yearly rule's) is not 1 to 12, has no days; such fields are refused.
bool AreValid(const Fields& fields, bool yearly);
void AddProperties(const Fields& fields, CDovoAppointmentPropertyList& list);
// The fields as the list would set them; false, with nothing set, when they
// would make a bad rule.
bool TakeProperties(Fields& fields, const CDovoAppointmentPropertyList& list, bool yearly);
// Reading refuses a bad rule with CArchiveException::badIndex.
void Serialize(CArchive& ar, Fields& fields, bool yearly);

// The day number of the position-th day of the kind in the month; 32 for
// the last day of any kind, to be clamped by the caller.
int PositionedDay(int month, int year, DWORD position, DWORD kind);
// The day, or the month's last when the month is shorter, at midnight;
// invalid for a day below 1 or a month outside 1 to 12.
COleDateTime ClampedDate(int year, int month, int day);

// The occurrence day a rule gives in the year and month of a series step.
using DayInMonth = std::function<COleDateTime(int year, int month)>;
// An occurrence on or before day (the last, or the one before it), within the
// rule's limit, of a series whose k-th occurrence is stepped k * period months
// from date start's month; date start when that is the first or when no later
// one can be trusted.
COleDateTime OccurrenceNear(const CDovoRecurrenceBaseRule& rule, LONGLONG period, const COleDateTime& day,
                            const DayInMonth& dayIn);

}  // namespace rulemonths
