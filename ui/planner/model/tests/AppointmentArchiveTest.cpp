/*
 * Checks how appointments, series and their exceptions are written to and read from an MFC
 * archive. Most tests build the expected bytes by hand with Writer, or take them from Stored, load
 * them with Loaded, query the object and store it again, so that a change in field order or width
 * shows up as differing bytes. Broken input goes through LoadFailure, which gives the cause of the
 * CArchiveException to compare. SeriesWithExceptionValue produces series whose exception holds a
 * chosen value, for the tests on mismatched types and unknown ids.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyImages.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/CDovoRecurrence.h"
#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"
#include "ui/planner/model/tests/ArchiveBytes.h"

namespace {

using archivebytes::Loaded;
using archivebytes::Stored;
using archivebytes::Writer;

// A COleDateTime as an archive holds it: status, then the DATE.
Writer& Date(Writer& writer, double date) { return writer.DWord(0).Double(date); }

// MFC's Unicode string form of a short text.
Writer& String(Writer& writer, const wchar_t* text) {
  // The prefix is the bytes FF FE FF, as Word stores 0xFFFE low byte first, then one length byte,
  // then two bytes a character. The length counts characters, not bytes, and must stay below 255,
  // since MFC uses 0xFF there to announce a longer length field. An empty text gives just FF FE FF
  // 00.
  const std::wstring wide(text);
  writer.bytes.push_back(0xFF);
  writer.Word(0xFFFE);
  writer.bytes.push_back(static_cast<BYTE>(wide.size()));
  for (wchar_t c : wide) writer.Word(static_cast<WORD>(c));
  return writer;
}

// 6 May 2024 is day 45418.
constexpr double kMay6 = 45418.0;

// Pins the layout byte for byte, so a field that is moved, widened or added breaks this test even
// if writing and reading still agree with each other.
TEST(AppointmentArchiveTest, APlainAppointmentWritesItsFieldsInOrder) {
  CDovoAppointment appointment;
  // The fraction is the time of day: 0.375 * 24 is 09:00 and 0.5 is noon.
  appointment.SetInterval(COleDateTime(kMay6 + 0.375), COleDateTime(kMay6 + 0.5));
  appointment.SetDescription(L"Lunch");
  appointment.SetBackgroundColor(RGB(1, 2, 3));
  appointment.SetResourceID(7);
  CList<int, int> images;
  // The ids are added out of numeric order to show that the archive keeps the list's order and
  // does not sort it.
  images.AddTail(4);
  images.AddTail(2);
  appointment.SetImages(images);

  Writer expected;
  expected.NewClass("CDovoAppointment");
  Date(expected, kMay6 + 0.375);
  Date(expected, kMay6 + 0.5);
  String(expected, L"Lunch").DWord(0).DWord(RGB(1, 2, 3)).DWord(CLR_DEFAULT).DWord(CLR_DEFAULT).DWord(0);
  // The image list is a 16-bit count followed by one DWORD for each image, here 2, then 4 and 2.
  expected.DWord(7).Word(2).DWord(4).DWord(2);
  EXPECT_EQ(Stored(&appointment), expected.bytes);

  // Loading starts from the handmade bytes, not from what the appointment wrote, so reading is
  // tested on its own.
  const auto loaded = Loaded<CDovoAppointment>(expected.bytes);
  EXPECT_EQ(loaded->GetResourceID(), 7u);
  EXPECT_EQ(std::wstring(loaded->GetDescription()), L"Lunch");
  ASSERT_EQ(loaded->GetImages().GetCount(), 2);
  // The start text is not among the stored fields, so loading has to produce it from the dates.
  EXPECT_FALSE(loaded->GetStartText().IsEmpty());
  EXPECT_EQ(Stored(loaded.get()), expected.bytes);
}

// Takes the longer layout: the DWORD after the three colours is 1 where a plain appointment has 0,
// and the recurrence id 12, a date and two flags then come before resource 3 and the empty image
// list. The object has a recurrence id but no recurrence of its own, because the rule belongs to
// the master.
TEST(AppointmentArchiveTest, AnOccurrenceKeepsItsFlags) {
  Writer bytes;
  bytes.NewClass("CDovoAppointment");
  Date(bytes, kMay6 + 0.375);
  Date(bytes, kMay6 + 0.5);
  String(bytes, L"").DWord(0).DWord(CLR_DEFAULT).DWord(CLR_DEFAULT).DWord(CLR_DEFAULT).DWord(1);
  bytes.DWord(12);
  Date(bytes, kMay6).DWord(1).DWord(1).DWord(3).Word(0);
  const auto loaded = Loaded<CDovoAppointment>(bytes.bytes);
  EXPECT_TRUE(loaded->IsRecurrenceClone());
  EXPECT_TRUE(loaded->IsChangedOccurrence());
  EXPECT_EQ(loaded->GetRecurrenceID(), 12u);
  EXPECT_EQ(loaded->GetResourceID(), 3u);
  EXPECT_EQ(loaded->GetRecurrence(), nullptr);
  EXPECT_EQ(Stored(loaded.get()), bytes.bytes);
}

TEST(AppointmentArchiveTest, AMasterCarriesItsRuleAndExceptions) {
  CDovoRecurrenceRuleDaily rule;
  rule.SetDateStart(COleDateTime(kMay6));
  rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
  rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
  rule.SetID(1);
  auto recurrence = std::make_unique<CDovoRecurrence>();
  recurrence->SetRule(&rule);
  CDovoAppointment master;
  // release passes ownership to the master, so the recurrence is reached through GetRecurrence
  // from here on.
  master.SetRecurrence(recurrence.release());
  master.SetRecurrenceID(5);
  CDovoAppointmentPropertyList values;
  // The exception's values come from a real occurrence of 7 May, so the list holds a full set of
  // fields with only the description altered.
  std::unique_ptr<CDovoAppointment> occurrence(master.GetRecurrence()->CreateOccurrence(COleDateTime(kMay6 + 1)));
  occurrence->SetDescription(L"Changed");
  occurrence->GetProperties(values);
  master.GetRecurrence()->SetException(COleDateTime(kMay6 + 1), values, FALSE);
  // The same values serve both exceptions; the last argument alone makes 8 May a deleted day and 7
  // May a changed one.
  master.GetRecurrence()->SetException(COleDateTime(kMay6 + 2), values, TRUE);

  const std::vector<BYTE> bytes = Stored(&master);
  const auto loaded = Loaded<CDovoAppointment>(bytes);
  ASSERT_NE(loaded->GetRecurrence(), nullptr);
  EXPECT_EQ(loaded->GetRecurrenceID(), 5u);
  EXPECT_TRUE(loaded->GetRecurrence()->GetRule()->IsEqual(rule));
  EXPECT_EQ(loaded->GetRecurrence()->GetExceptionCount(), 2);
  EXPECT_TRUE(loaded->GetRecurrence()->GetException(COleDateTime(kMay6 + 2))->deleted);
  // Building the occurrence from the loaded series shows that the exception's values are applied
  // over the master's, not merely counted.
  const std::unique_ptr<CDovoAppointment> changed(loaded->GetRecurrence()->CreateOccurrence(COleDateTime(kMay6 + 1)));
  EXPECT_EQ(std::wstring(changed->GetDescription()), L"Changed");
  EXPECT_EQ(Stored(loaded.get()), bytes);
}

// The count claims 4,294,967,295 exceptions but a single date follows. Loading must run into the
// end of the data and report that, so the count cannot be relied on as an amount to reserve
// beforehand.
TEST(AppointmentArchiveTest, AnExceptionCountBeyondTheArchiveEndsInAnException) {
  Writer bytes;
  bytes.NewClass("CDovoRecurrence").Word(0).DWord(0xFFFFFFFF);
  Date(bytes, kMay6);
  EXPECT_EQ(archivebytes::LoadFailure<CDovoRecurrence>(bytes.bytes), CArchiveException::endOfFile);
}

// A daily series from 6 May, 09:00 to 10:00, whose occurrence of 7 May
// was changed and holds value under id in its exception, as written.
std::vector<BYTE> SeriesWithExceptionValue(DWORD id, CDovoAppointmentBaseProperty* value) {
  // The value must come from new, because it takes the place of one that the exception's list held
  // and deleted here. It is put in after SetException, directly in the list, so that a type which
  // does not fit its field still reaches the archive.
  CDovoRecurrenceRuleDaily rule;
  rule.SetDateStart(COleDateTime(kMay6));
  rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
  rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
  auto recurrence = std::make_unique<CDovoRecurrence>();
  recurrence->SetRule(&rule);
  CDovoAppointment master;
  master.SetDescription(L"Series");
  master.SetRecurrence(recurrence.release());
  master.SetRecurrenceID(5);
  const COleDateTime day(kMay6 + 1);
  std::unique_ptr<CDovoAppointment> occurrence(master.GetRecurrence()->CreateOccurrence(day));
  occurrence->SetDescription(L"Changed");
  CDovoAppointmentPropertyList values;
  occurrence->GetProperties(values);
  master.GetRecurrence()->SetException(day, values, FALSE);
  // The reference matters: assigning through it changes the pointer inside the list, while a plain
  // pointer copy would leave the list with the deleted value.
  CDovoAppointmentBaseProperty*& entry = master.GetRecurrence()->GetException(day)->properties[id];
  delete entry;
  entry = value;
  return Stored(&master);
}

// Every value of an exception has the class and type of its field, or the
// series is refused whole: a text where the start belongs would throw from
// every later query of that day.
TEST(AppointmentArchiveTest, AnExceptionValueOfAnotherTypeThanItsFieldIsRefused) {
  // A kind holds a function rather than a value, because each series takes over its value and
  // needs a new one.
  struct Kind {
    const char* name;
    std::function<CDovoAppointmentBaseProperty*()> make;
  };
  const Kind kinds[] = {
      {"date", [] { return new CDovoAppointmentProperty(COleDateTime(kMay6 + 1.5)); }},
      {"double", [] { return new CDovoAppointmentProperty(COleDateTimeSpan(0.25)); }},
      {"bool", [] { return new CDovoAppointmentProperty(TRUE); }},
      {"text", [] { return new CDovoAppointmentProperty(L"nine o'clock"); }},
      {"number", [] { return new CDovoAppointmentProperty(DWORD{7}); }},
      {"empty", [] { return new CDovoAppointmentProperty(); }},
      {"images", [] { return new CDovoAppointmentPropertyImages(); }},
  };
  // The kind each field takes.
  const char* const fitting[] = {"date", "date", "text", "number", "number", "number", "images", "bool"};
  // Tries 8 fields with 7 kinds, 56 series in all. One kind fits each field, so 8 load and 48 are
  // refused; double and empty fit no field.
  for (DWORD id = 0; id < 8; ++id) {
    for (const Kind& kind : kinds) {
      const std::string name = "id " + std::to_string(id) + " holding a " + kind.name;
      const std::vector<BYTE> bytes = SeriesWithExceptionValue(id, kind.make());
      if (std::string(kind.name) != fitting[id]) {
        EXPECT_EQ(archivebytes::LoadFailure<CDovoAppointment>(bytes), CArchiveException::badClass) << name;
        continue;
      }
      // A fitting value must also survive use, so the series is filed in a storage and the changed
      // day is queried.
      CDovoAppointmentStorage storage;
      ASSERT_TRUE(storage.AddAppointment(Loaded<CDovoAppointment>(bytes).release())) << name;
      CArray<CDovoAppointment*, CDovoAppointment*> day;
      // The range ends one second before midnight, at 23:59:59 on 7 May, so the occurrence of 8
      // May stays out and exactly one is expected.
      storage.QueryRange(day, COleDateTime(kMay6 + 1), COleDateTime(kMay6 + 2) - COleDateTimeSpan(0, 0, 0, 1));
      EXPECT_EQ(day.GetSize(), 1) << name;
      // The occurrence found was made for this query, so it is deleted here; the master stays with
      // the storage.
      for (INT_PTR i = 0; i < day.GetSize(); ++i) delete day[i];
    }
  }
}

// Ids the appointment does not read are carried along, never taken for a field.
TEST(AppointmentArchiveTest, AnExceptionValueUnderAnIdNoFieldHasIsKept) {
  // Id 40 lies outside the fields 0 to 7 of the test above. The text must neither make loading
  // fail nor disturb the description, and it must still be in the exception after loading.
  const std::vector<BYTE> bytes = SeriesWithExceptionValue(40, new CDovoAppointmentProperty(L"note"));
  const auto loaded = Loaded<CDovoAppointment>(bytes);
  const std::unique_ptr<CDovoAppointment> changed(loaded->GetRecurrence()->CreateOccurrence(COleDateTime(kMay6 + 1)));
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(std::wstring(changed->GetDescription()), L"Changed");
  EXPECT_TRUE(loaded->GetRecurrence()->GetException(COleDateTime(kMay6 + 1))->properties.PropertyExists(40));
}

}  // namespace
