/*
 * Writes appointments, recurrence masters and Gantt items into archive files with a text manifest,
 * then checks how the model's reader takes the blocks made from those files. The work goes in two
 * runs with CheckArchives.py between them: the first test leaves the files, the script turns them
 * into records, and the second test reads those from the path in PLANNER_HOSTILE_ARCHIVES. Each
 * record goes through Outcome, which loads the block, names how that ended and stores a loaded
 * object again. Difference then compares the stored bytes with those the record expects.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/CDovoGanttItem.h"
#include "ui/planner/model/CDovoRecurrence.h"
#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"
#include "ui/planner/model/CDovoRecurrenceRuleMonthly.h"
#include "ui/planner/model/CDovoRecurrenceRuleWeekly.h"
#include "ui/planner/model/CDovoRecurrenceRuleYearly.h"
#include "ui/planner/model/tests/ArchiveBytes.h"

// Archives as the model writes them, for CheckArchives.py to decode with a
// reader of its own; and the hostile blocks it makes from them, which the
// model's reader must refuse or mend.
namespace {

using archivebytes::Stored;

// The OLE date of Monday, 2024-05-06. The fraction is the time of day, so adding 0.375 gives 09:00
// and adding 0.5 gives noon.
constexpr double kMay6 = 45418.0;

// All objects go through one CArchive, because the table of objects already written belongs to the
// archive. With an archive for each, as in Stored, a repeated object would be written out in full
// again.
std::vector<BYTE> StoredAll(const std::vector<const CObject*>& objects) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    for (const CObject* object : objects) archive.WriteObject(object);
    // Close flushes the archive's buffer into the file; before that, GetLength could come out
    // short.
    archive.Close();
  }
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

std::unique_ptr<CDovoAppointment> Plain(const wchar_t* description, UINT resourceID) {
  auto appointment = std::make_unique<CDovoAppointment>();
  appointment->SetInterval(COleDateTime(kMay6 + 0.375), COleDateTime(kMay6 + 0.5));
  appointment->SetDescription(description);
  appointment->SetResourceID(resourceID);
  CList<int, int> images;
  images.AddTail(4);
  images.AddTail(2);
  appointment->SetImages(images);
  return appointment;
}

// A master of the rule with one changed and one deleted occurrence.
std::unique_ptr<CDovoAppointment> Master(const wchar_t* description, CDovoRecurrenceBaseRule& rule) {
  rule.SetDateStart(COleDateTime(kMay6));
  rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
  rule.SetTimeFinish(COleDateTimeSpan(0, 10, 30, 0));
  rule.SetLimitType(CDovoRecurrenceBaseRule::LimitCount);
  rule.SetLimitCount(12);
  // Has to follow the other settings and come before GetDateStart below, so that the first day
  // read there is one on which the rule has an event.
  rule.CorrectStart();
  auto recurrence = std::make_unique<CDovoRecurrence>();
  recurrence->SetRule(&rule);
  auto master = std::make_unique<CDovoAppointment>();
  master->SetDescription(description);
  master->SetRecurrence(recurrence.release());
  master->SetRecurrenceID(3);
  const COleDateTime first = rule.GetDateStart();
  const COleDateTime second = rule.GetNextEventDay(first);
  // Made before either exception is set, so it starts as an ordinary occurrence of the series.
  const std::unique_ptr<CDovoAppointment> changed(master->GetRecurrence()->CreateOccurrence(second));
  changed->SetDescription(L"Moved");
  changed->SetAllDay(TRUE);
  CDovoAppointmentPropertyList values;
  changed->GetProperties(values);
  master->GetRecurrence()->SetException(second, values, FALSE);
  // The same property list serves both calls; the last argument tells the deleted day (TRUE) from
  // the changed one (FALSE).
  master->GetRecurrence()->SetException(first, values, TRUE);
  return master;
}

// A failed ASSERT returns from this function alone, so the calling test goes on to its next
// archive. Binary mode keeps the C library from turning each 0x0A byte into two.
void WriteFile(const std::string& name, const std::vector<BYTE>& bytes) {
  FILE* file = fopen(name.c_str(), "wb");
  ASSERT_NE(file, nullptr) << name;
  EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  ASSERT_EQ(fclose(file), 0);
}

std::string Utf8(const CString& text) {
  // The first call only measures. The length is passed explicitly, so no terminating zero is
  // counted, and empty text gives size 0 and skips the second call.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (size > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &bytes[0], size, nullptr, nullptr);
  return bytes;
}

// Each archive goes to planner-archive-NAME.bin; planner-archives.txt says,
// a line for each, its name and, for each object at its top, the description
// (a Gantt item's first text) and the rule's class ("-" for none),
// tab-separated.
TEST(ArchiveStreamTest, WritesArchivesForTheDecoder) {
  CDovoRecurrenceRuleDaily daily;
  daily.SetID(CDovoRecurrenceBaseRule::RuleDaily);
  daily.SetSpan(2);
  CDovoRecurrenceRuleWeekly weekly;
  weekly.SetID(CDovoRecurrenceBaseRule::RuleWeekly);
  weekly.SetDays(CDovoRecurrenceRuleWeekly::Monday | CDovoRecurrenceRuleWeekly::Friday);
  weekly.SetSpan(2);
  CDovoRecurrenceRuleMonthly monthly;
  monthly.SetID(CDovoRecurrenceBaseRule::RuleMonthly);
  monthly.SetType(1);
  monthly.SetPosition(1);
  monthly.SetDayKind(4);
  monthly.SetSpan(3);
  CDovoRecurrenceRuleYearly yearly;
  yearly.SetID(CDovoRecurrenceBaseRule::RuleYearly);
  yearly.SetMonth(2);
  yearly.SetDay(29);

  const auto plain = Plain(L"Lunch", 7);
  const auto dailyMaster = Master(L"Stand-up", daily);
  // May 10 is two spans of 2 days after May 6, so it falls clear of the days on which Master set
  // exceptions.
  const std::unique_ptr<CDovoAppointment> changed(
      CDovoAppointment::CreateOccurrence(dailyMaster.get(), COleDateTime(kMay6 + 4)));
  changed->SetDescription(L"Stand-up, later");
  const auto weeklyMaster = Master(L"Review", weekly);
  // The letter t is no hex digit, so it ends the first escape. The 12 characters become 14 bytes
  // in the manifest, as each accented letter takes two in UTF-8.
  const auto monthlyMaster = Master(L"Accounts \x00e9t\x00e9", monthly);
  const auto yearlyMaster = Master(L"Leap day", yearly);
  const auto other = Plain(L"Tea", 0);
  CDovoGanttItem task;
  task.firstText = L"Design";
  task.secondText = L"Ann";
  task.start = COleDateTime(kMay6);
  task.finish = COleDateTime(kMay6 + 1);
  task.number = 0.5;
  task.valueA = 2;
  task.identifier = 17;
  CDovoGanttItem review;
  review.firstText = L"Review";
  review.identifier = 18;

  struct Archive {
    const char* name;
    std::vector<const CObject*> objects;
  };
  // The lists hold plain pointers; the objects stay owned by the variables above, which must live
  // until the loop is done.
  const Archive archives[] = {
      {"plain", {plain.get()}},
      {"occurrence", {changed.get()}},
      {"daily", {dailyMaster.get()}},
      {"weekly", {weeklyMaster.get()}},
      {"monthly", {monthlyMaster.get()}},
      {"yearly", {yearlyMaster.get()}},
      // The second time an object is written, only its index is.
      {"shared", {plain.get(), other.get(), plain.get(), dailyMaster.get()}},
      {"gantt", {&task, &review}},
  };
  FILE* manifest = fopen("planner-archives.txt", "w");
  ASSERT_NE(manifest, nullptr);
  for (const Archive& archive : archives) {
    WriteFile(std::string("planner-archive-") + archive.name + ".bin", StoredAll(archive.objects));
    fprintf(manifest, "%s", archive.name);
    for (const CObject* object : archive.objects) {
      if (object->IsKindOf(RUNTIME_CLASS(CDovoGanttItem))) {
        fprintf(manifest, "\t%s\t-", Utf8(static_cast<const CDovoGanttItem*>(object)->firstText).c_str());
        continue;
      }
      // The cast is unchecked: what is not a Gantt item is taken for an appointment. Another kind
      // of object in the table needs a branch of its own before this.
      const auto* appointment = static_cast<const CDovoAppointment*>(object);
      const CDovoRecurrence* recurrence = appointment->GetRecurrence();
      fprintf(manifest, "\t%s\t%s", Utf8(appointment->GetDescription()).c_str(),
              recurrence != nullptr ? recurrence->GetRule()->GetRuntimeClass()->m_lpszClassName : "-");
    }
    fprintf(manifest, "\n");
  }
  ASSERT_EQ(fclose(manifest), 0);
}

// What reading a block ends in: "loads", or the name of the exception.
std::string Outcome(const std::vector<BYTE>& bytes, std::vector<BYTE>& storedAgain) {
  // Indexed by m_cause, so the order must stay that of the CArchiveException enumeration: cause 5
  // gives "badIndex".
  static const char* const kCauses[] = {"none",     "genericException", "readOnly",  "endOfFile", "writeOnly",
                                        "badIndex", "badClass",         "badSchema", "bufferFull"};
  try {
    const std::unique_ptr<CObject> loaded = archivebytes::Loaded<CObject>(bytes);
    // Inside the try, so an archive exception thrown while storing is reported like one thrown
    // while loading.
    storedAgain = Stored(loaded.get());
    return "loads";
  } catch (CArchiveException* error) {
    // Read before Delete, which frees the exception object.
    const int cause = error->m_cause;
    error->Delete();
    return cause >= 0 && cause < 9 ? kCauses[cause] : "unknownCause";
  } catch (CNotSupportedException* error) {
    error->Delete();
    return "notSupported";
  }
}

// The records CheckArchives.py wrote: a name, the outcome expected, the
// block, and what a block that loads writes when stored again.
struct Hostile {
  std::string name;
  std::string expected;
  std::vector<BYTE> block;
  std::vector<BYTE> mended;
};

std::vector<Hostile> ReadHostile(const char* path) {
  std::vector<Hostile> records;
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return records;
  // A chunk is a 4-byte little-endian size and that many bytes: 05 00 00 00 and then "loads". Size
  // 0 is a valid empty chunk, for which nothing more is read.
  const auto chunk = [file](std::vector<BYTE>& bytes) {
    DWORD size = 0;
    if (fread(&size, 4, 1, file) != 1) return false;
    bytes.resize(size);
    return size == 0 || fread(bytes.data(), 1, size, file) == size;
  };
  for (;;) {
    std::vector<BYTE> name, expected;
    Hostile record;
    // The four chunks must be read in this order. The end of the file shows as a failed first
    // chunk, and a record is added only once all four are in.
    if (!chunk(name) || !chunk(expected) || !chunk(record.block) || !chunk(record.mended)) break;
    record.name.assign(name.begin(), name.end());
    record.expected.assign(expected.begin(), expected.end());
    records.push_back(std::move(record));
  }
  fclose(file);
  return records;
}

// Where two archives part; empty when they do not.
std::string Difference(const std::vector<BYTE>& actual, const std::vector<BYTE>& expected) {
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // Equal bytes up to the shorter end are not enough: 10 bytes against 8 that share the first 8
  // stop at 8 and are reported as different there.
  if (at == actual.size() && at == expected.size()) return "";
  char text[96] = {};
  snprintf(text, sizeof text, "%zu bytes against %zu, first different at %zu", actual.size(), expected.size(), at);
  return text;
}

TEST(ArchiveStreamTest, HostileBlocksAreRefusedOrMended) {
  const char* path = std::getenv("PLANNER_HOSTILE_ARCHIVES");
  // Without the variable the test is skipped, not failed, since on the first run the records do
  // not exist yet.
  if (path == nullptr) GTEST_SKIP() << "runs after CheckArchives.py has made the blocks";
  const std::vector<Hostile> records = ReadHostile(path);
  // ReadHostile gives an empty list for a file it can't open, so a wrong path fails here and does
  // not pass with nothing checked.
  ASSERT_FALSE(records.empty()) << path;
  for (const Hostile& record : records) {
    std::vector<BYTE> storedAgain;
    EXPECT_EQ(Outcome(record.block, storedAgain), record.expected) << record.name;
    // A refused block leaves storedAgain empty, so there is nothing to compare.
    if (record.expected == "loads") {
      EXPECT_EQ(Difference(storedAgain, record.mended), "") << record.name;
    }
  }
}

}  // namespace
