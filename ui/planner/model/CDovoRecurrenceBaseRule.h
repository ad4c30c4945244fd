#pragma once
#include <afxdisp.h>

class CDovoAppointmentPropertyList;

// The days of a series and the time of day each occurrence takes. Every rule
// date is a midnight; the zero date answers "no (further) occurrence".
class CDovoRecurrenceBaseRule : public CObject {
  DECLARE_SERIAL(CDovoRecurrenceBaseRule)

 public:
  enum PropertyId : DWORD {
    PropertyDateStart = 100,
    PropertyTimeStart = 101,
    PropertyTimeFinish = 102,
    PropertyLimitType = 103,
    PropertyLimitCount = 104,
    PropertyLimitDate = 105,
    // The first two of a subclass's own fields.
    PropertyFirstOwn = 106,
    PropertySecondOwn = 107,
  };
  enum LimitType : DWORD { LimitNone = 0, LimitCount = 1, LimitDate = 2 };
  enum RuleID : DWORD { RuleDaily = 1, RuleWeekly = 2, RuleMonthly = 3, RuleYearly = 4 };

  CDovoRecurrenceBaseRule() = default;
  ~CDovoRecurrenceBaseRule() override = default;
  CDovoRecurrenceBaseRule(const CDovoRecurrenceBaseRule&) = delete;
  CDovoRecurrenceBaseRule& operator=(const CDovoRecurrenceBaseRule&) = delete;

  void Serialize(CArchive& ar) override;

  virtual void GetProperties(CDovoAppointmentPropertyList& list) const;
  virtual void SetProperties(const CDovoAppointmentPropertyList& list);
  // Moves date start onto the first day the rule allows.
  virtual void CorrectStart() {}
  // The first occurrence day on or after day.
  virtual COleDateTime GetSiblingEventDay(const COleDateTime& day) const;
  // The occurrence day after the occurrence day given.
  virtual COleDateTime GetNextEventDay(const COleDateTime& day) const;
  virtual COleDateTime GetPrevEventDay(const COleDateTime& day) const;
  virtual BOOL IsEqual(const CDovoRecurrenceBaseRule& other) const;
  // An occurrence day on or before day from which a walk to day may start,
  // found by arithmetic; date start when the rule knows no nearer one.
  virtual COleDateTime GetOccurrenceNear(const COleDateTime&) const { return m_dateStart; }
  BOOL IsNotEqual(const CDovoRecurrenceBaseRule& other) const { return !IsEqual(other); }

  // A new rule of the same class with the same values and ID; the caller owns it.
  CDovoRecurrenceBaseRule* CreateCopy() const;

  const COleDateTime& GetDateStart() const { return m_dateStart; }
  // Midnight of the day given.
  void SetDateStart(const COleDateTime& day);
  const COleDateTimeSpan& GetTimeStart() const { return m_timeStart; }
  void SetTimeStart(const COleDateTimeSpan& time) { m_timeStart = time; }
  const COleDateTimeSpan& GetTimeFinish() const { return m_timeFinish; }
  void SetTimeFinish(const COleDateTimeSpan& time) { m_timeFinish = time; }
  DWORD GetLimitType() const { return m_limitType; }
  void SetLimitType(DWORD type) { m_limitType = type; }
  const COleDateTime& GetLimitDate() const { return m_limitDate; }
  void SetLimitDate(const COleDateTime& date) { m_limitDate = date; }
  DWORD GetLimitCount() const { return m_limitCount; }
  void SetLimitCount(DWORD count) { m_limitCount = count; }
  DWORD GetID() const { return m_id; }
  void SetID(DWORD id) { m_id = id; }

 protected:
  // The base's fields, for the subclasses' reading and writing.
  void SerializeBase(CArchive& ar);

 private:
  COleDateTime m_dateStart;
  COleDateTimeSpan m_timeStart;
  COleDateTimeSpan m_timeFinish;
  DWORD m_limitType = LimitNone;
  COleDateTime m_limitDate;
  DWORD m_limitCount = 10;
  DWORD m_id = 0;
};

// Shared by the rules' date arithmetic.
namespace ruledays {
// 1 Monday to 7 Sunday.
int MondayFirst(const COleDateTime& day);
COleDateTime AddDays(const COleDateTime& day, LONG days);
// Whole days from a to b, rounded at half a second.
LONG WholeDaysBetween(const COleDateTime& a, const COleDateTime& b);
COleDateTime MondayOnOrBefore(const COleDateTime& day);
}  // namespace ruledays
