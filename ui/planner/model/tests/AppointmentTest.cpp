/*
 * Checks a single appointment: the texts it shows, how its interval behaves with the all-day flag,
 * and how its values travel through a property list. Tests on texts first fix the locale, so the
 * expected strings do not depend on the machine. CreateOccurrence is followed from a master with a
 * recurrence id to a clone for one day, and SetProperties turns such a clone into a changed
 * occurrence when it brings a value.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyImages.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/PlannerTimeText.h"
#include "ui/planner/model/tests/FixedPlannerLocale.h"

namespace {

// Lets the test framework compare and print the text as a standard string.
std::wstring Wide(const CString& text) { return std::wstring(text.GetString()); }

// The interval is set before the all-day flag, which then cuts both ends to midnight. Callers may
// pass any time of day along with the flag.
std::unique_ptr<CDovoAppointment> Appointment(const COleDateTime& start, const COleDateTime& finish,
                                              const wchar_t* description = L"", BOOL allDay = FALSE) {
  auto appointment = std::make_unique<CDovoAppointment>();
  appointment->SetInterval(start, finish);
  appointment->SetAllDay(allDay);
  appointment->SetDescription(description);
  return appointment;
}

TEST(AppointmentTest, ToolTipsShowTimesAndTheStartOfTheDescription) {
  // Stays in force while this object lives, so it must be declared before any text is requested.
  const FixedPlannerLocale locale(PlannerLocaleValues{});
  // Longer than the 256 characters of description that a tool tip shows, so the last 44 must be
  // cut.
  const CString longText(L'x', 300);
  // Equal ends give a single time instead of a range. An all-day appointment shows no times, so
  // its tip is just the description, without a leading line break, and is blank if there is none.
  const struct {
    std::unique_ptr<CDovoAppointment> appointment;
    std::wstring text;
  } cases[] = {
      {Appointment(COleDateTime(2024, 5, 6, 10, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0)), L"10:00am"},
      {Appointment(COleDateTime(2024, 5, 6, 9, 5, 0), COleDateTime(2024, 5, 6, 13, 30, 0)), L"9:05am-1:30pm"},
      {Appointment(COleDateTime(2024, 5, 6, 9, 5, 0), COleDateTime(2024, 5, 6, 13, 30, 0), L"Lunch"),
       L"9:05am-1:30pm\r\nLunch"},
      {Appointment(COleDateTime(2024, 5, 6, 9, 5, 0), COleDateTime(2024, 5, 7, 9, 5, 0), L"Trip", TRUE), L"Trip"},
      {Appointment(COleDateTime(2024, 5, 6, 9, 5, 0), COleDateTime(2024, 5, 7, 9, 5, 0), L"", TRUE), L""},
      {Appointment(COleDateTime(2024, 5, 6, 10, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), longText),
       L"10:00am\r\n" + std::wstring(256, L'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(Wide(c.appointment->GetToolTipText()), c.text);
}

TEST(AppointmentTest, TimeTextsFollowTheInterval) {
  const FixedPlannerLocale locale(PlannerLocaleValues{});
  CDovoAppointment appointment;
  appointment.SetInterval(COleDateTime(2024, 5, 6, 21, 30, 0), COleDateTime(2024, 5, 6, 22, 0, 0));
  EXPECT_EQ(Wide(appointment.GetStartText()), L"9:30pm");
  EXPECT_EQ(Wide(appointment.GetFinishText()), L"10:00pm");
  // The texts have been read once already. They must follow the new interval and not repeat an
  // earlier result.
  appointment.SetInterval(COleDateTime(2024, 5, 6, 8, 0, 0), COleDateTime(2024, 5, 6, 22, 0, 0));
  EXPECT_EQ(Wide(appointment.GetStartText()), L"8:00am");
}

TEST(AppointmentTest, AllDayMovesBothEndsToMidnight) {
  CDovoAppointment appointment;
  appointment.SetInterval(COleDateTime(2024, 3, 1, 10, 0, 0), COleDateTime(2024, 3, 2, 15, 30, 0));
  appointment.SetAllDay(TRUE);
  EXPECT_EQ(appointment.GetStart(), COleDateTime(2024, 3, 1, 0, 0, 0));
  // The finish drops its 15:30 and names the last day covered. The duration counts that day in
  // full: 2 March less 1 March is one day, plus one makes two.
  EXPECT_EQ(appointment.GetFinish(), COleDateTime(2024, 3, 2, 0, 0, 0));
  EXPECT_EQ(appointment.GetDuration().GetTotalDays(), 2.0);
  EXPECT_TRUE(appointment.IsMultiDay());

  // While the flag is set, a new interval is cut as well. Both ends land on midnight of 5 May,
  // which counts as one day and not as zero.
  appointment.SetInterval(COleDateTime(2024, 3, 5, 8, 0, 0), COleDateTime(2024, 3, 5, 9, 0, 0));
  EXPECT_EQ(appointment.GetStart(), COleDateTime(2024, 3, 5, 0, 0, 0));
  EXPECT_EQ(appointment.GetDuration().GetTotalDays(), 1.0);
  EXPECT_FALSE(appointment.IsMultiDay());

  // The flag has to be cleared before the interval is set, otherwise the hours would be dropped
  // again.
  appointment.SetAllDay(FALSE);
  appointment.SetInterval(COleDateTime(2024, 3, 5, 8, 0, 0), COleDateTime(2024, 3, 5, 9, 0, 0));
  EXPECT_EQ(appointment.GetStart(), COleDateTime(2024, 3, 5, 8, 0, 0));
  // One hour is 1/24 of a day, which has no exact binary form, so the comparison allows a small
  // error.
  EXPECT_NEAR(appointment.GetDuration().GetTotalDays(), 1.0 / 24, 1e-9);
}

TEST(AppointmentTest, AccessibleValueNamesSubjectAndSeries) {
  const FixedPlannerLocale locale(PlannerLocaleValues{});
  auto master = Appointment(COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"Standup");
  // Taken from the same formatter as the value under test, so the checks concern the sentences put
  // around the range.
  const std::wstring range = Wide(FormatDateRangeText(master->GetStart(), master->GetFinish()));
  EXPECT_EQ(Wide(master->GetAccessibleValue()), range + L". Subject Standup.");
  // Without a description the subject sentence disappears completely, leaving no empty label.
  master->SetDescription(L"");
  EXPECT_EQ(Wide(master->GetAccessibleValue()), range + L".");

  // A non-zero id is what makes this appointment a master that occurrences can be created from.
  master->SetRecurrenceID(4);
  // Created for the master's own day, so it has the same interval and the range text still
  // applies.
  const std::unique_ptr<CDovoAppointment> occurrence(
      CDovoAppointment::CreateOccurrence(master.get(), COleDateTime(2024, 5, 6, 0, 0, 0)));
  ASSERT_NE(occurrence, nullptr);
  EXPECT_EQ(Wide(occurrence->GetAccessibleValue()), range + L". Recurring appointment.");
  CDovoAppointmentPropertyList changes;
  changes.Add(CDovoAppointment::PropertyDescription, new CDovoAppointmentProperty(L"Moved"));
  // Setting a property on an occurrence marks it as an exception, which adds the last sentence.
  occurrence->SetProperties(changes);
  EXPECT_EQ(Wide(occurrence->GetAccessibleValue()),
            range + L". Subject Moved. Recurring appointment. Exception to recurring event.");
}

TEST(AppointmentTest, PropertiesCarryEveryValue) {
  auto source = Appointment(COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 8, 10, 0, 0), L"Fair");
  source->SetBackgroundColor(RGB(1, 2, 3));
  source->SetDurationColor(RGB(4, 5, 6));
  // CLR_DEFAULT is 0xFF000000, beyond a positive 32-bit number, so it tests that a colour passes
  // through a property with its bits unchanged.
  source->SetForegroundColor(CLR_DEFAULT);
  CList<int, int> images;
  images.AddTail(3);
  images.AddTail(1);
  source->SetImages(images);

  CDovoAppointmentPropertyList list;
  // A foreign entry put in beforehand: GetProperties must empty the list first, or it would count
  // nine.
  list.Add(99, new CDovoAppointmentProperty(1L));
  source->GetProperties(list);
  EXPECT_EQ(list.GetCount(), 8);
  EXPECT_FALSE(list.PropertyExists(99));

  CDovoAppointment target;
  target.SetProperties(list);
  EXPECT_EQ(target.GetStart(), source->GetStart());
  EXPECT_EQ(target.GetFinish(), source->GetFinish());
  EXPECT_EQ(Wide(target.GetDescription()), L"Fair");
  EXPECT_EQ(target.GetBackgroundColor(), RGB(1, 2, 3));
  EXPECT_EQ(target.GetDurationColor(), RGB(4, 5, 6));
  EXPECT_EQ(target.GetForegroundColor(), CLR_DEFAULT);
  ASSERT_EQ(target.GetImages().GetCount(), 2);
  EXPECT_EQ(target.GetImages().GetHead(), 3);
  // Taking over properties copies values and does not make a plain appointment part of a series.
  EXPECT_FALSE(target.IsRecurrenceClone());

  CDovoAppointmentPropertyList back;
  target.GetProperties(back);
  // Reading the target back gives an equal list, which also covers values not checked one by one
  // above.
  EXPECT_TRUE(back.IsEqual(list));
}

TEST(AppointmentTest, AllDayFromPropertiesAppliesAfterTheTimes) {
  CDovoAppointmentPropertyList list;
  list.Add(CDovoAppointment::PropertyStart, new CDovoAppointmentProperty(COleDateTime(2024, 5, 6, 9, 0, 0)));
  list.Add(CDovoAppointment::PropertyFinish, new CDovoAppointmentProperty(COleDateTime(2024, 5, 6, 10, 0, 0)));
  // The flag must act on the times from the same list. If it were applied to the old interval
  // alone, 9:00 and 10:00 would remain; instead both ends become midnight of 6 May.
  list.Add(CDovoAppointment::PropertyAllDay, new CDovoAppointmentProperty(TRUE));
  CDovoAppointment appointment;
  appointment.SetProperties(list);
  EXPECT_TRUE(appointment.IsAllDay());
  EXPECT_EQ(appointment.GetStart(), COleDateTime(2024, 5, 6, 0, 0, 0));
  EXPECT_EQ(appointment.GetFinish(), COleDateTime(2024, 5, 6, 0, 0, 0));
}

TEST(AppointmentTest, AValueOfTheWrongClassIsPassedOver) {
  CDovoAppointmentPropertyList list;
  // The ids are right but the classes are swapped: images under the start and a number under the
  // images. Each class must be checked before use, and an entry that does not fit leaves the
  // present value alone.
  list.Add(CDovoAppointment::PropertyStart, new CDovoAppointmentPropertyImages());
  list.Add(CDovoAppointment::PropertyImages, new CDovoAppointmentProperty(5L));
  auto appointment = Appointment(COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0));
  appointment->SetProperties(list);
  EXPECT_EQ(appointment->GetStart(), COleDateTime(2024, 5, 6, 9, 0, 0));
}

TEST(AppointmentTest, OccurrencesAreClonesForTheirDay) {
  const FixedPlannerLocale locale(PlannerLocaleValues{});
  auto master = Appointment(COleDateTime(2024, 4, 1, 22, 0, 0), COleDateTime(2024, 4, 2, 2, 0, 0), L"Night shift");
  master->SetResourceID(3);
  // Without a recurrence id there is no series, so no occurrence is made. A null master gives the
  // same answer.
  EXPECT_EQ(CDovoAppointment::CreateOccurrence(master.get(), COleDateTime(2024, 5, 5, 0, 0, 0)), nullptr);
  EXPECT_EQ(CDovoAppointment::CreateOccurrence(nullptr, COleDateTime(2024, 5, 5, 0, 0, 0)), nullptr);

  master->SetRecurrenceID(12);
  const std::unique_ptr<CDovoAppointment> occurrence(
      CDovoAppointment::CreateOccurrence(master.get(), COleDateTime(2024, 5, 5, 0, 0, 0)));
  ASSERT_NE(occurrence, nullptr);
  // The day comes from the argument and the time of day from the master. The four hours are kept,
  // so the finish falls on 6 May at 2:00.
  EXPECT_EQ(occurrence->GetStart(), COleDateTime(2024, 5, 5, 22, 0, 0));
  EXPECT_EQ(occurrence->GetFinish(), COleDateTime(2024, 5, 6, 2, 0, 0));
  EXPECT_EQ(Wide(occurrence->GetFinishText()), L"2:00am");
  EXPECT_EQ(Wide(occurrence->GetDescription()), L"Night shift");
  EXPECT_EQ(occurrence->GetResourceID(), 3u);
  EXPECT_EQ(occurrence->GetRecurrenceID(), 12u);
  // This is the day the occurrence stands for, at midnight, and not its start at 22:00.
  EXPECT_EQ(occurrence->GetRecurrenceDate(), COleDateTime(2024, 5, 5, 0, 0, 0));
  EXPECT_TRUE(occurrence->IsRecurrence());
  EXPECT_TRUE(occurrence->IsRecurrenceClone());
  EXPECT_FALSE(occurrence->IsChangedOccurrence());
  // A clone carries the series id but cannot serve as a master itself.
  EXPECT_EQ(CDovoAppointment::CreateOccurrence(occurrence.get(), COleDateTime(2024, 5, 6, 0, 0, 0)), nullptr);

  CDovoAppointmentPropertyList empty;
  // An empty list changes nothing, so the occurrence must not become an exception.
  occurrence->SetProperties(empty);
  EXPECT_FALSE(occurrence->IsChangedOccurrence());
}

class CDerivedAppointment : public CDovoAppointment {
  // Gives the class its own run-time information and lets MFC create it by class, which needs a
  // default constructor.
  DECLARE_DYNCREATE(CDerivedAppointment)
};
IMPLEMENT_DYNCREATE(CDerivedAppointment, CDovoAppointment)

TEST(AppointmentTest, OccurrencesKeepTheMastersClass) {
  CDerivedAppointment master;
  master.SetRecurrenceID(1);
  const std::unique_ptr<CDovoAppointment> occurrence(
      CDovoAppointment::CreateOccurrence(&master, COleDateTime(2024, 5, 5, 0, 0, 0)));
  ASSERT_NE(occurrence, nullptr);
  // The clone is made from the master's run-time class. Creating the base class outright would
  // lose the derived type.
  EXPECT_EQ(occurrence->GetRuntimeClass(), RUNTIME_CLASS(CDerivedAppointment));
}

}  // namespace
