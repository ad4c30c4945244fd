/*
 * Checks the date readers that recognise mailbox separator lines, along with two helpers: the test
 * for a date and time text, and the change of month names into numbers. Each reader answers only
 * yes or no for its own layout of words, so one table can run them all through a single function
 * pointer type. The helpers are tested apart from the readers, so a failure shows whether a layout
 * or a field rule broke.
 */
#include "app/sources/SeparatorDate.h"

#include <gtest/gtest.h>

#include "app/sources/MonthNameToNumber.h"

namespace {

using Reader = bool (*)(CString);

struct ReaderCase {
  const wchar_t* text;
  Reader reader;
  const char* readerName;
  bool accepted;
};

// Gives the function and its spelled name as two initialisers, so reader and readerName must stay
// next to each other and in this order in ReaderCase.
#define READER(name) name, #name

// The same text appears under several readers where they differ. ParseDateBeforePlus refuses the
// zone -0800, while ParseDateBeforeZone takes either sign but needs one, so a bare 0800 fails.
// ParseDateTimeLast accepts the time at the end and also the year at the end.
// ParseMonthDayTimeYear wants the month word first, so a leading "Mon" fails.
const ReaderCase kReaderCases[] = {
    // The worked examples.
    {L"From - Sat Jan 03 12:00:00 2015", READER(ParseHeaderDate), true},
    {L"From - Sat Jan 03 12:00:00 2015", READER(ParseDateTimeLast), true},
    {L"From x Sat, 3 Jan 2015 12:00:00", READER(ParseDateTimeLast), true},
    {L"From x Sat Jan  3 12:00:00 2015 +0100", READER(ParseDateBeforePlus), true},
    {L"From x Sat Jan 3 12:00:00 2015 -0800", READER(ParseDateBeforePlus), false},
    {L"From x Sat Jan 3 12:00:00 2015 extra", READER(ParseDateAllowTrailer), true},
    // Month words: any case, full or three letters; "Sept" is no month.
    {L"From x Sat JANUARY 3 12:00:00 2015", READER(ParseHeaderDate), true},
    {L"From x Sat sep 3 12:00:00 2015", READER(ParseHeaderDate), true},
    {L"From x Sat Sept 3 12:00:00 2015", READER(ParseHeaderDate), false},
    {L"From x Sat, 3 Sept 2015 12:00:00", READER(ParseDateTimeLast), false},
    {L"From x Sat Foo 3 12:00:00 2015", READER(ParseHeaderDate), false},
    // Empty texts and texts without the layout.
    {L"", READER(ParseHeaderDate), false},
    {L"", READER(ParseDateTimeLast), false},
    {L"", READER(ParseDateBeforePlus), false},
    {L"", READER(ParseDateBeforeLastWord), false},
    {L"", READER(ParseDateAllowTrailer), false},
    {L"From someone about lunch", READER(ParseDateTimeLast), false},
    {L"From:", READER(ParseHeaderDate), false},
    // A one-digit day after two spaces, in every layout.
    {L"From x Sat Jan  3 12:00:00 2015", READER(ParseHeaderDate), true},
    {L"From x Sat,  3 Jan 2015 12:00:00", READER(ParseDateTimeLast), true},
    {L"From x Sat Jan  3 12:00:00 2015 remote", READER(ParseDateBeforeLastWord), true},
    {L"From x Sat Jan  3 12:00:00 2015 remote", READER(ParseDateAllowTrailer), true},
    // A line end stays in the last word and reads as white space.
    {L"From - Sat Jan 03 12:00:00 2015\r", READER(ParseHeaderDate), true},
    {L"From - Sat Jan 03 12:00:00 2015\r", READER(ParseDateTimeLast), true},
    {L"From x Sat, 3 Jan 2015 12:00:00\r\n", READER(ParseDateTimeLast), true},
    // Fields out of range.
    {L"From x Sun Feb 29 12:00:00 2015", READER(ParseHeaderDate), false},
    {L"From x Sun Feb 29 12:00:00 2016", READER(ParseHeaderDate), true},
    {L"From x Sat Jan 3 24:00:00 2015", READER(ParseHeaderDate), false},
    {L"From x Sat Jan 3 12:60:00 2015", READER(ParseHeaderDate), false},
    {L"From x Sat Jan 32 12:00:00 2015", READER(ParseHeaderDate), false},
    {L"From x Sat Jan 3 12:00:00 15", READER(ParseHeaderDate), false},
    // A zone of either sign after the date.
    {L"From x Sat Jan 3 12:00:00 2015 -0800", READER(ParseDateBeforeZone), true},
    {L"From x Sat Jan 3 12:00:00 2015 +0100", READER(ParseDateBeforeZone), true},
    {L"From x Sat Jan 3 12:00:00 2015 0800", READER(ParseDateBeforeZone), false},
    {L"From x Sat Jan 3 12:00:00 2015", READER(ParseDateBeforeZone), false},
    {L"Jan 05 10:11:12 2015", READER(ParseMonthDayTimeYear), true},
    {L"Mon Jan 05 10:11:12 2015", READER(ParseMonthDayTimeYear), false},
    {L"01 05 10:11:12 2015", READER(ParseMonthDayTimeYear), false},
};

TEST(SeparatorDate, ReadersAnswerByTheirLayouts) {
  for (const ReaderCase& c : kReaderCases) {
    // The wide literal becomes a new CString for each call, as the readers take their text by
    // value.
    EXPECT_EQ(c.reader(c.text), c.accepted) << c.readerName << " on \"" << CStringA(c.text).GetString() << "\"";
  }
}

struct ConversionCase {
  const wchar_t* text;
  bool accepted;
};

// The order is month, day, year: 12/31/1999 passes and 13/3/2015 does not. The date may be missing
// but the time may not, and it needs its seconds, so 12:00:00 passes while 12:00 and 1/3/2015
// fail. White space, CR and LF included, may stand between or around the parts, but 12:00:002015
// has none and fails. Leap years follow the century rule: 29 February exists in 2000 and not in
// 1900.
TEST(SeparatorDate, TheConversionTakesOnlyWellFormedFieldsInRange) {
  const ConversionCase cases[] = {
      {L"1/03/2015 12:00:00", true},
      {L"12/31/1999 23:59:59", true},
      {L"1/3/2015\r 12:00:00", true},
      {L"12:00:00", true},
      {L" 7:05:09\n", true},
      {L"12:00:002015", false},
      {L"12:00", false},
      {L"1/3/2015", false},
      {L"13/3/2015 12:00:00", false},
      {L"0/3/2015 12:00:00", false},
      {L"4/31/2015 12:00:00", false},
      {L"2/29/2000 00:00:00", true},
      {L"2/29/1900 00:00:00", false},
      {L"1/3/20155 12:00:00", false},
      {L"1/3/2015 12:00:00 x", false},
      {L"jan/3/2015 12:00:00", false},
      {L"", false},
      {L"123/3/2015 12:00:00", false},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(IsDateTimeText(c.text), c.accepted) << CStringA(c.text).GetString();
  }
}

// The word is rewritten in place even when it is unknown: "Jan" becomes "1" without a leading
// zero, while "Sept" comes back as "sept". A caller that needs the original spelling must keep its
// own copy.
TEST(SeparatorDate, MonthNamesBecomeNumbers) {
  struct {
    const wchar_t* word;
    bool known;
    const wchar_t* result;
  } cases[] = {{L"Jan", true, L"1"},      {L"MAY", true, L"5"},  {L"september", true, L"9"},
               {L"Sept", false, L"sept"}, {L"Dec", true, L"12"}, {L"Mai", false, L"mai"}};
  for (const auto& c : cases) {
    // A separate CString per case, because the call writes into it.
    CString word = c.word;
    EXPECT_EQ(MonthNameToNumber(word), c.known) << CStringA(c.word).GetString();
    EXPECT_EQ(word, CString(c.result));
  }
}

}  // namespace
