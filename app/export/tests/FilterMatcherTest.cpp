#include "app/export/CBroviOutlookHandler.h"

#include <gtest/gtest.h>

namespace {

CString Contains(const wchar_t* value) { return CString(L"<CONTAINS>") + value + L"<CONTAINS>"; }
CString Lacks(const wchar_t* value) { return CString(L"<DOESNT_CONTAINS>") + value + L"<DOESNT_CONTAINS>"; }
CString Or(const CString& a, const CString& b) { return a + L"<OR_CONDITION>" + b; }

struct Message {
  const wchar_t* from;
  const wchar_t* to;
  const wchar_t* subject;
  COleDateTime date;
  int attachments;
};

struct FilterCase {
  const char* what;
  FilterCriteria criteria;
  Message message;
  int passes;
};

FilterCriteria Rules(const CString& from, const CString& to, const CString& subject, const CString& dates,
                     int attachmentsOnly = 0) {
  FilterCriteria criteria;
  criteria.fromRules = from;
  criteria.toRules = to;
  criteria.subjectRules = subject;
  criteria.dateRules = dates;
  criteria.attachmentsOnly = attachmentsOnly;
  return criteria;
}

const COleDateTime kMarch15(2015, 3, 15, 12, 0, 0);
const COleDateTime kMarch31Late(2015, 3, 31, 23, 59, 0);
const COleDateTime kApril1(2015, 4, 1, 0, 0, 0);
const CString kMarch = L"3/1/2015<TO_CONDITION>3/31/2015";
const CString kMay = L"5/1/2015<TO_CONDITION>5/31/2015";

COleDateTime NoDate() {
  COleDateTime date;
  date.SetStatus(COleDateTime::invalid);
  return date;
}

TEST(MatchFilterCriteria, RuleTable) {
  const CString none;
  const FilterCase cases[] = {
      {"no rules: every message passes", Rules(none, none, none, none), {L"a", L"b", L"c", kMarch15, 0}, 1},
      {"contains x or y: x", Rules(Or(Contains(L"x"), Contains(L"y")), none, none, none),
       {L"Mr X", L"b", L"c", kMarch15, 0}, 1},
      {"contains x or y: y", Rules(Or(Contains(L"x"), Contains(L"y")), none, none, none),
       {L"yvonne", L"b", L"c", kMarch15, 0}, 1},
      {"contains x or y: neither", Rules(Or(Contains(L"x"), Contains(L"y")), none, none, none),
       {L"ann", L"b", L"c", kMarch15, 0}, 0},
      {"contains x, lacks y: both", Rules(Or(Contains(L"x"), Lacks(L"y")), none, none, none),
       {L"xy", L"b", L"c", kMarch15, 0}, 0},
      {"contains x, lacks y: x only", Rules(Or(Contains(L"x"), Lacks(L"y")), none, none, none),
       {L"x", L"b", L"c", kMarch15, 0}, 1},
      {"contains x, lacks y: neither", Rules(Or(Contains(L"x"), Lacks(L"y")), none, none, none),
       {L"ann", L"b", L"c", kMarch15, 0}, 0},
      {"a To rule alone: holds", Rules(none, Contains(L"bob"), none, none), {L"a", L"Bob <b@x>", L"c", kMarch15, 0},
       1},
      {"a To rule alone: lacks", Rules(none, Contains(L"bob"), none, none), {L"a", L"carol", L"c", kMarch15, 0}, 0},
      {"fields combine with AND", Rules(Contains(L"ann"), none, Contains(L"lunch"), none),
       {L"ann", L"b", L"dinner", kMarch15, 0}, 0},
      {"a trailing separator changes nothing", Rules(Contains(L"ann") + L"<OR_CONDITION>", none, none, none),
       {L"bob", L"b", L"c", kMarch15, 0}, 0},
      {"an empty contains value matches all", Rules(Contains(L""), none, none, none),
       {L"bob", L"b", L"c", kMarch15, 0}, 1},
      {"an empty lacks value fails all", Rules(Lacks(L""), none, none, none), {L"bob", L"b", L"c", kMarch15, 0}, 0},
      {"the last minute of a range's day", Rules(none, none, none, kMarch), {L"a", L"b", L"c", kMarch31Late, 0}, 1},
      {"the day after a range", Rules(none, none, none, kMarch), {L"a", L"b", L"c", kApril1, 0}, 0},
      {"either of two ranges", Rules(none, none, none, kMay + L"<ANOTHER_CONDITION>" + kMarch),
       {L"a", L"b", L"c", kMarch15, 0}, 1},
      {"a date rule and no date", Rules(none, none, none, kMarch), {L"a", L"b", L"c", NoDate(), 0}, 0},
      {"an unparsable range end", Rules(none, none, none, L"3/1/2015<TO_CONDITION>soon"),
       {L"a", L"b", L"c", kMarch15, 0}, 0},
      {"attachments only, no rules: with", Rules(none, none, none, none, 1), {L"a", L"b", L"c", kMarch15, 2}, 1},
      {"attachments only, no rules: without", Rules(none, none, none, none, 1), {L"a", L"b", L"c", kMarch15, 0}, 0},
      {"attachments only AND a range that misses", Rules(none, none, none, kMay, 1),
       {L"a", L"b", L"c", kMarch15, 1}, 0},
      {"attachments only AND a range that holds", Rules(none, none, none, kMarch, 1),
       {L"a", L"b", L"c", kMarch15, 1}, 1},
  };
  const CBroviOutlookHandler handler;
  for (const FilterCase& c : cases) {
    const Message& m = c.message;
    EXPECT_EQ(handler.MatchFilterCriteria(c.criteria, m.from, m.from, m.to, m.to, m.subject, m.date, m.attachments),
              c.passes)
        << c.what;
  }
}

TEST(MatchFilterCriteria, EitherOfTheTwoTextsOfAFieldCounts) {
  const CBroviOutlookHandler handler;
  FilterCriteria criteria;
  criteria.toRules = Contains(L"bob@example.org");
  EXPECT_EQ(handler.MatchFilterCriteria(criteria, L"", L"", L"Bob", L"bob@example.org", L"", kMarch15, 0), 1);
  EXPECT_EQ(handler.MatchFilterCriteria(criteria, L"", L"", L"bob@example.org", L"Bob", L"", kMarch15, 0), 1);
  criteria.toRules = Lacks(L"bob");
  EXPECT_EQ(handler.MatchFilterCriteria(criteria, L"", L"", L"Carol", L"bob@example.org", L"", kMarch15, 0), 0);
}

TEST(MatchFilterCriteria, RuleStringsSplitAsThePageWritesThem) {
  CStringArray alternatives;
  CBroviOutlookHandler::ParseFilterAlternatives(Or(Contains(L"a"), Lacks(L"b")) + L"<OR_CONDITION>", alternatives);
  ASSERT_EQ(alternatives.GetSize(), 2);
  CStringArray contains;
  CStringArray lacks;
  for (INT_PTR i = 0; i < alternatives.GetSize(); ++i) {
    CBroviOutlookHandler::SortFilterValue(alternatives[i], contains, lacks);
  }
  CBroviOutlookHandler::SortFilterValue(L"untagged", contains, lacks);
  ASSERT_EQ(contains.GetSize(), 1);
  ASSERT_EQ(lacks.GetSize(), 1);
  EXPECT_EQ(contains[0], CString(L"a"));
  EXPECT_EQ(lacks[0], CString(L"b"));

  CStringArray ranges;
  CBroviOutlookHandler::ParseFilterDateRanges(kMarch + L"<ANOTHER_CONDITION>", ranges);
  EXPECT_EQ(ranges.GetSize(), 2) << "every piece counts, the empty one too";
  COleDateTime start;
  COleDateTime end;
  CBroviOutlookHandler::ParseFilterDateRange(ranges[1], start, end);
  EXPECT_EQ(start.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(static_cast<DATE>(start), 0.0);
  CBroviOutlookHandler::ParseFilterDateRange(ranges[0], start, end);
  EXPECT_EQ(start.GetYear(), 2015);
  EXPECT_EQ(end.GetDay(), 31);
}

}  // namespace
