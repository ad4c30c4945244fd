#include <gtest/gtest.h>

#include <string>

#include "app/sources/ParsedMessageHeader.h"
#include "app/sources/ReadEmlHeaders.h"
#include "app/sources/tests/TestFiles.h"
#include "testing/win32/win32/HeapBytesInUse.h"

namespace {

// A message whose plain-text body is the given number of lines long.
std::string MessageWithBody(int lines) {
  std::string message = "From: sender@example.com\r\nTo: reader@example.org\r\nSubject: sized\r\n\r\n";
  for (int i = 0; i < lines; ++i) message += "the quarter review draft is attached, please see below\r\n";
  return message;
}

// A list load reads one message after another into the same file, each
// with a body of its own length: what reading them keeps must not grow
// with their number. Strings the reader has freed count as kept while a
// cache holds them.
TEST(ReadEmlHeadersMemory, ReadingManyMessagesOfManySizesKeepsNothing) {
  const CString path = test_files::PathOf(L"sized.eml");
  const auto readMessage = [&path](int lines) {
    test_files::Write(L"sized.eml", MessageWithBody(lines));
    ParsedMessageHeader read;
    ReadEmlHeaders(path, L"", &read.bcc, &read.cc, &read.from, &read.to, &read.htmlBody, &read.textBody, &read.subject,
                   &read.date);
    return read.textBody.GetLength();
  };
  ASSERT_GT(readMessage(1), 0);
  const unsigned long long before = wintest::heapBytesInUse();
  constexpr int kMessages = 100;
  for (int i = 0; i < kMessages; ++i) ASSERT_GT(readMessage(20 + i * 3), 0) << i;
  const long long kept = static_cast<long long>(wintest::heapBytesInUse()) - static_cast<long long>(before);
  // The bodies read come to about 2 MB; a few kilobytes are the heaps' own
  // bookkeeping.
  EXPECT_LT(kept, 64 * 1024);
}

}  // namespace
