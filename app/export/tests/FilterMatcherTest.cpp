/*
 * Checks the matcher's verdicts and the splitting of the rule strings it is given. The shared
 * table covers whole criteria, and the other tests cover what its rows cannot show: fields that
 * carry two different texts, and the pieces the static parsing functions return.
 */
#include "app/export/CBroviOutlookHandler.h"

#include "app/export/tests/FilterCases.h"

#include <gtest/gtest.h>

namespace {

using namespace filter_cases;

TEST(MatchFilterCriteria, RuleTable) {
  const std::vector<FilterCase> cases = Table();
  const CBroviOutlookHandler handler;
  for (const FilterCase& c : cases) {
    const Message& m = c.message;
    // A row has one text for each field, so it is passed as both of the field's texts.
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
  // A lacks rule must hold for both texts: "Carol" alone would pass, but the address beside it
  // contains bob.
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
  // A value without tags goes to neither list, so both sizes below stay 1.
  CBroviOutlookHandler::SortFilterValue(L"untagged", contains, lacks);
  ASSERT_EQ(contains.GetSize(), 1);
  ASSERT_EQ(lacks.GetSize(), 1);
  EXPECT_EQ(contains[0], CString(L"a"));
  EXPECT_EQ(lacks[0], CString(L"b"));

  CStringArray ranges;
  CBroviOutlookHandler::ParseFilterDateRanges(kMarch + L"<ANOTHER_CONDITION>", ranges);
  // Unlike the alternatives above, where the trailing separator added nothing, a date list keeps
  // the empty piece after its last separator. That piece parses to a valid start of 0.0.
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
