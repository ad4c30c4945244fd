/*
 * Checks what ReadEmlHeaders gives for messages written to disk as .eml files. WriteMessage stores
 * the text, ReadMessage gathers the reader's separate output arguments into one
 * ParsedMessageHeader, and the tests compare its fields. Two parameterised suites cover where the
 * date and the sender come from; single tests cover decoding, a missing file and an unregistered
 * COM component. The last of these changes the component's registration, so it has to restore it
 * before it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/sources/ParsedMessageHeader.h"
#include "app/sources/ReadEmlHeaders.h"
#include "app/sources/tests/TestFiles.h"
#include "platform/cdo/tests/TestComServer.h"

namespace {

// The header is taken by value and its fields are the reader's outputs, so a caller can pass one
// already filled and see in the returned copy which fields the reader left alone.
ParsedMessageHeader ReadMessage(const CString& path, ParsedMessageHeader read = ParsedMessageHeader()) {
  ReadEmlHeaders(path, L"", &read.bcc, &read.cc, &read.from, &read.to, &read.htmlBody, &read.textBody, &read.subject,
                 &read.date);
  return read;
}

// The name is also the file's name, so two cases with the same name would write to the same file.
CString WriteMessage(const char* name, const std::string& text) {
  return test_files::Write(CString(name) + L".eml", text);
}

// The automation date of a UTC time as the reader's local time.
double LocalDate(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  // The 0 after the month fills the day of the week, and the last 0 the milliseconds.
  SYSTEMTIME utc = {year, month, 0, day, hour, minute, second, 0};
  SYSTEMTIME local;
  // A null zone means the machine's current one, so the expected dates move with the test
  // machine's time zone instead of being fixed numbers.
  EXPECT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local));
  double date = 0;
  EXPECT_TRUE(SystemTimeToVariantTime(&local, &date));
  return date;
}

// Test names and failure messages name a case by its name.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  // GoogleTest allows no hyphens in a parameterised test's name, so "newest-received" becomes
  // "newest_received".
  std::string name = info.param.name;
  for (char& c : name) c = c == '-' ? '_' : c;
  return name;
}

// Dated 5 March, while the Received lines in these tests say 6 or 7 March, so the day read shows
// which header it came from.
const char sentDate[] = "Date: Tue, 05 Mar 2013 07:08:09 +0000\r\n";

struct DateCase {
  const char* name;
  std::string header;
  double expected;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }

class ReadEmlHeadersDate : public testing::TestWithParam<DateCase> {};

// A From line is put straight after the case's header text, so that text must end with a line
// break.
TEST_P(ReadEmlHeadersDate, TakesTheReceivedDateElseTheSentDate) {
  CString path = WriteMessage(GetParam().name, GetParam().header + "From: a@example.com\r\n\r\nBody\r\n");
  EXPECT_DOUBLE_EQ(GetParam().expected, ReadMessage(path).date);
}

// The first case turns 10:00 +0200 into 08:00 UTC before the local conversion. Of two Received
// lines the upper one, also the later, is expected. A Received line with no date or an unreadable
// one gives way to the Date header, and with neither the date is 0.
INSTANTIATE_TEST_SUITE_P(
    Dates, ReadEmlHeadersDate,
    testing::Values(DateCase{"received",
                             std::string("Received: from relay by mx; Wed, 06 Mar 2013 10:00:00 +0200\r\n") + sentDate,
                             LocalDate(2013, 3, 6, 8, 0, 0)},
                    DateCase{"newest-received",
                             std::string("Received: from b by c; Thu, 07 Mar 2013 01:02:03 +0000\r\n"
                                         "Received: from a by b; Wed, 06 Mar 2013 10:00:00 +0000\r\n") +
                                 sentDate,
                             LocalDate(2013, 3, 7, 1, 2, 3)},
                    DateCase{"sent-only", sentDate, LocalDate(2013, 3, 5, 7, 8, 9)},
                    DateCase{"received-without-date", std::string("Received: from relay by mx\r\n") + sentDate,
                             LocalDate(2013, 3, 5, 7, 8, 9)},
                    DateCase{"received-garbled-date",
                             std::string("Received: from relay by mx; yesterday at noon\r\n") + sentDate,
                             LocalDate(2013, 3, 5, 7, 8, 9)},
                    DateCase{"no-date", "Subject: undated\r\n", 0}),
    CaseName<DateCase>);

struct SenderCase {
  const char* name;
  std::string text;
  const wchar_t* expected;
};

void PrintTo(const SenderCase& c, std::ostream* out) { *out << c.name; }

class ReadEmlHeadersSender : public testing::TestWithParam<SenderCase> {};

TEST_P(ReadEmlHeadersSender, FallsBackToAFromLineOfTheHeader) {
  CString path = WriteMessage(GetParam().name, GetParam().text);
  EXPECT_EQ(std::wstring(GetParam().expected), std::wstring(ReadMessage(path).from));
}

// A From line after the blank line belongs to the body and must not be taken as the sender. The
// last two cases have no blank line, so the header runs to the end of the file.
INSTANTIATE_TEST_SUITE_P(
    Senders, ReadEmlHeadersSender,
    testing::Values(SenderCase{"named", "From: =?UTF-8?B?SsO8cmdlbg==?= <j@example.com>\r\nSubject: s\r\n\r\nx\r\n",
                               L"\"J\u00fcrgen\" <j@example.com>"},
                    // A field without text: the raw line stands in, without its "From:".
                    SenderCase{"empty-field", "From:\r\nSubject: s\r\n\r\nx\r\n", L""},
                    SenderCase{"blank-field", "Subject: s\r\nFrom: \r\n\r\nx\r\n", L" "},
                    // The raw line stands in, less the case-sensitive text "From:".
                    SenderCase{"lower-case-line", "Subject: s\r\nfrom:\r\n\r\nx\r\n", L"from:"},
                    SenderCase{"upper-case-line", "FROM: \r\nSubject: s\r\n", L"FROM: "},
                    SenderCase{"only-in-body", "Subject: s\r\n\r\nFrom: Quoted <q@example.com>\r\n", L""},
                    SenderCase{"header-without-end", "Subject: s\r\nX-Note: no blank line\r\n", L""}),
    CaseName<SenderCase>);

TEST(ReadEmlHeaders, ReadsDecodedFieldsAndBothBodies) {
  // The literals break after \x9F and \xDF because a hex escape takes in every hex digit that
  // follows, and the "e" would count as one.
  CString path = WriteMessage("fields",
                              "From: Ann <ann@example.com>\r\n"
                              "To: =?ISO-8859-1?Q?Andr=E9?= <andre@example.com>, bob@example.com\r\n"
                              "Cc: carol@example.com,\r\n dave@example.com\r\n"
                              "Bcc: eve@example.com\r\n"
                              "Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?= aus Wien\r\n"
                              "MIME-Version: 1.0\r\n"
                              "Content-Type: multipart/alternative; boundary=\"b\"\r\n"
                              "\r\n"
                              "--b\r\n"
                              "Content-Type: text/plain; charset=ISO-8859-1\r\n"
                              "\r\n"
                              "Gr\xFC\xDF"
                              "e\r\n"
                              "--b\r\n"
                              "Content-Type: text/html; charset=UTF-8\r\n"
                              "\r\n"
                              "<p>Gr\xC3\xBC\xC3\x9F"
                              "e</p>\r\n"
                              "--b--\r\n");
  ParsedMessageHeader read = ReadMessage(path);
  EXPECT_EQ(std::wstring(L"\"Ann\" <ann@example.com>"), std::wstring(read.from));
  EXPECT_EQ(std::wstring(L"\"Andr\u00e9\" <andre@example.com>, bob@example.com"), std::wstring(read.to));
  EXPECT_EQ(std::wstring(L"carol@example.com, dave@example.com"), std::wstring(read.cc));
  EXPECT_EQ(std::wstring(L"eve@example.com"), std::wstring(read.bcc));
  EXPECT_EQ(std::wstring(L"Gr\u00fc\u00dfe aus Wien"), std::wstring(read.subject));
  // Position 0 means the text body starts with the word; the HTML body need only contain it. Both
  // parts give the same letters from different charsets.
  EXPECT_EQ(0, read.textBody.Find(L"Gr\u00fc\u00dfe"));
  EXPECT_NE(-1, read.htmlBody.Find(L"<p>Gr\u00fc\u00dfe</p>"));
}

TEST(ReadEmlHeaders, LeavesFieldsUntouchedWhenTheFileIsMissing) {
  ParsedMessageHeader kept;
  kept.subject = L"kept";
  kept.date = 5;
  ParsedMessageHeader read = ReadMessage(test_files::PathOf(L"missing.eml"), kept);
  EXPECT_EQ(std::wstring(L"kept"), std::wstring(read.subject));
  // The date is the exception: it goes from 5 to 0 although the subject stays.
  EXPECT_EQ(0, read.date);
}

TEST(ReadEmlHeaders, WithoutTheComponentEveryFieldIsEmptyAndTheDateZero) {
  CString path = WriteMessage("unregistered", std::string("Received: x; Wed, 06 Mar 2013 10:00:00 +0000\r\n") +
                                                  sentDate + "From: a@example.com\r\nSubject: s\r\n\r\nbody\r\n");
  TestComServer server(TEXT(CDO_SERVER_DIR), L"CdoServer.dll");
  ASSERT_EQ(S_OK, server.unregisterClasses());
  ParsedMessageHeader read = ReadMessage(path);
  // Registered again before the result is checked, so a failed check cannot leave the component
  // unregistered.
  ASSERT_EQ(S_OK, server.registerClasses());
  EXPECT_EQ(0, read.date);
  for (const CString* field :
       {&read.bcc, &read.cc, &read.from, &read.to, &read.htmlBody, &read.textBody, &read.subject})
    EXPECT_TRUE(field->IsEmpty()) << static_cast<LPCWSTR>(*field);
}

}  // namespace
