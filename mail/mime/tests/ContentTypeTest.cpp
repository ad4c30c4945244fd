/*
 * Checks how content types are found from file names, from the type table and from parsed
 * messages. A file name goes through two tables in turn, the first sensitive to the case of the
 * extension's first letter and the second not, so the same extension can give different types. The
 * table tests walk the first table by index and search it backwards from type to extension. The
 * last two tests load whole messages and look at the type each part ends up with.
 */
#include "mail/mime/MimeMessage2.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/AsciiCase.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/mime/MimeTypeTable.h"

namespace {

std::string contentTypeOf(const char* fileName) {
  LogNull log;
  // The buffer starts with text in it to show that the result replaces what was there, even when
  // no type is found.
  StringBuffer out("left over");
  MimeMessage2::contentTypeFromFilename(fileName, out, log);
  return out.getString();
}

// The e-mail object's reading of the first table from content type to extension.
std::string firstExtensionFor(const char* contentType) {
  // The table is one flat run of strings, with a type at each even index and its extension right
  // after it. An empty extension ends the walk, and the first match wins.
  for (int pair = 0; *getMimeTypeTableEntry(pair + 1) != '\0'; pair += 2)
    if (compareIgnoreCaseAscii(getMimeTypeTableEntry(pair), contentType) == 0) return getMimeTypeTableEntry(pair + 1);
  return "";
}

TEST(ContentType, FromFileNameThroughBothTables) {
  struct Case {
    const char* fileName;
    const char* expected;
  };
  // The tables disagree on some extensions, so case decides the answer: "mp2" is found in the
  // first as video/mpeg, while "MP2" misses it and gets audio/mpeg from the second. "XLS" is in
  // neither form known to the second, so the result is empty. Just the part after the last dot
  // counts, as in "archive.tar.gz".
  const Case cases[] = {
      {"report.pdf", "application/pdf"},
      // A first letter in another case misses the first table; the second ignores case.
      {"REPORT.PDF", "application/pdf"},
      {"report.pDF", "application/pdf"},
      {"sheet.XLS", ""},
      {"sheet.xls", "application/vnd.ms-excel"},
      {"clip.mp2", "video/mpeg"},
      {"clip.MP2", "audio/mpeg"},
      {"script.js", "application/x-javascript"},
      {"script.JS", "text/javascript"},
      {"old.Z", "application/x-compress"},
      {"archive.tar.gz", "application/x-gzip"},
      {"tune.mid", "audio/mid"},
      {"tune.midi", "audio/x-midi"},
      {"page.mht", "message/rfc822"},
      {"table.cdf", "application/x-cdf"},
      {"signed.p7m", "application/x-pkcs7-mime"},
      {"list.csv", "text/csv"},
      {"image.png", "image/png"},
      // The first table's octet-stream rows say so; the second table's do not.
      {"data.dat", "application/octet-stream"},
      {"any.*", "application/octet-stream"},
      {"setup.exe", "application/octet-stream"},
      {"SETUP.EXE", ""},
      {"message.eml", ""},
      {"README", ""},
      {"trailing.", ""},
      {"", ""},
      {nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(contentTypeOf(c.fileName), c.expected) << (c.fileName != nullptr ? c.fileName : "(no name)");
}

TEST(ContentType, SecondTableDefaultsToOctetStream) {
  EXPECT_STREQ(MimeMessage2::getMimeTypeFromExtTable2("MIDI"), "audio/x-midi");
  EXPECT_STREQ(MimeMessage2::getMimeTypeFromExtTable2("wmlscriptc"), "application/vnd.wap.wmlscriptc");
  // The second table has no xls row and answers with its default. contentTypeFromFilename turns
  // that default into an empty result, which is why "sheet.XLS" has no type above.
  EXPECT_STREQ(MimeMessage2::getMimeTypeFromExtTable2("xls"), "application/octet-stream");
  EXPECT_STREQ(MimeMessage2::getMimeTypeFromExtTable2(""), "application/octet-stream");
}

TEST(MimeTypeTable, HoldsItsPairsInOrder) {
  int pairs = 0;
  while (*getMimeTypeTableEntry(2 * pairs + 1) != '\0') {
    // An empty type before the end would be a hole in the table, which a walk that tests
    // extensions alone would not notice.
    EXPECT_NE(*getMimeTypeTableEntry(2 * pairs), '\0') << pairs;
    ++pairs;
  }
  // The 197 pairs take indexes 0 to 393, so 394 is the first past the end and 2 * 196 + 1 = 393 is
  // the last extension. Adding or removing a row means changing these numbers too.
  EXPECT_EQ(pairs, 197);
  EXPECT_STREQ(getMimeTypeTableEntry(2 * pairs), "");
  // An index out of range gives an empty string, not null, so callers can read the first character
  // without a check.
  EXPECT_STREQ(getMimeTypeTableEntry(-1), "");
  EXPECT_STREQ(getMimeTypeTableEntry(100000), "");

  EXPECT_STREQ(getMimeTypeTableEntry(0), "image/jpeg");
  EXPECT_STREQ(getMimeTypeTableEntry(1), "jpg");
  EXPECT_STREQ(getMimeTypeTableEntry(2 * 196 + 1), "xof");
}

TEST(MimeTypeTable, ReverseLookupFindsTheFirstPair) {
  struct Case {
    const char* contentType;
    const char* extension;
  };
  // The two directions need not agree: "cdf" gives application/x-cdf from a file name, yet
  // application/x-netcdf leads back to "cdf". The type audio/x-midi comes from the second table,
  // so this search does not find it.
  const Case cases[] = {
      {"application/pkcs7-mime", "p7m"},
      {"application/x-pkcs7-mime", "p7m"},
      {"APPLICATION/X-PKCS7-SIGNATURE", "p7s"},
      {"application/x-netcdf", "cdf"},
      {"image/jpeg", "jpg"},
      {"text/html", "html"},
      {"application/octet-stream", "dat"},
      {"message/rfc822", "mht"},
      {"audio/x-midi", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(firstExtensionFor(c.contentType), c.extension) << c.contentType;
}

// A Content-Type without a subtype is unusable: the part is plain text, as
// a part without the field is; the parameters still count.
TEST(ContentType, ATypeWithoutASubtypeIsPlainText) {
  struct Case {
    const char* field;
    const char* expected;
  };
  const Case cases[] = {
      {"Content-Type: text", "text/plain"},
      {"Content-Type: TEXT; charset=iso-8859-1", "text/plain"},
      {"Content-Type: image", "text/plain"},
      {"Content-Type: text/html", "text/html"},
      {"Content-Type: application/x-thing; name=a", "application/x-thing"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(c.field) + "\r\n\r\nhello\r\n";
    DataBuffer source;
    source.appendBytes(text.data(), static_cast<uint32_t>(text.size()));
    MimeMessage2 mime;
    LogNull log;
    ASSERT_TRUE(mime.loadMimeDb(source, log, false)) << c.field;
    EXPECT_STREQ(mime.getContentType(), c.expected) << c.field;
  }
}

// The parts of a digest without a Content-Type field are attached
// messages; one that names its type keeps it.
TEST(ContentType, ADigestsUntypedPartsAreMessages) {
  // The first part has a blank line right after its delimiter, so its own header is empty and the
  // From and Subject lines belong to its body, the attached message.
  const std::string text =
      "Content-Type: multipart/digest; boundary=d\r\n\r\n--d\r\n\r\nFrom: a@example.com\r\nSubject: one\r\n\r\n1\r\n"
      "--d\r\nContent-Type: text/plain\r\n\r\nnote\r\n--d--\r\n";
  DataBuffer source;
  source.appendBytes(text.data(), static_cast<uint32_t>(text.size()));
  MimeMessage2 mime;
  LogNull log;
  ASSERT_TRUE(mime.loadMimeDb(source, log, false));
  ASSERT_EQ(mime.getNumParts(), 2);
  EXPECT_STREQ(mime.getPart(0)->getContentType(), "message/rfc822");
  DataBuffer body;
  mime.getPart(0)->copyBodyTo(body);
  // The line break before the next delimiter belongs to the delimiter, so the body ends with "1".
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.getData()), body.getSize()),
            "From: a@example.com\r\nSubject: one\r\n\r\n1");
  EXPECT_STREQ(mime.getPart(1)->getContentType(), "text/plain");
}

}  // namespace
