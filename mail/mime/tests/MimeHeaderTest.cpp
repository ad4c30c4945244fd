/*
 * Checks how MimeHeader and MimeField edit and look up fields in memory: replacing, appending,
 * combining, removing, and reading parameters out of a value. The tests change a header step by
 * step and, after a change, compare the names in order and the values through the two helpers.
 * Later steps build on the fields left by earlier ones, so statements within a test cannot be
 * reordered freely.
 */
#include "mail/core/LogNull.h"
#include "mail/mime/MimeHeader.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string names(const MimeHeader& header) {
  std::string joined;
  for (int i = 0; i < header.getNumFields(); ++i) {
    StringBuffer name;
    header.getFieldName(i, name);
    joined += (i == 0 ? "" : ",") + text(name);
  }
  return joined;
}

std::string value(const MimeHeader& header, const char* name) {
  StringBuffer out;
  // The marker separates a field that is absent from one that is present but empty.
  return header.getFieldUtf8(name, out) ? text(out) : "<none>";
}

TEST(MimeHeader, ReplaceRemovesEveryCopyAndBlankOnlyRemoves) {
  MimeHeader header;
  header.replaceField("X-A", "1");
  header.replaceField("Subject", "s");
  // replaceField would leave a single copy, so a duplicate has to be built by hand and appended.
  auto* second = new MimeField();
  second->setNameValue("x-a", "2");
  header.appendField(second);
  header.replaceFieldEx("X-A", "=?utf-8?B?w6k=?=", true);
  // The new value takes the place of the first copy, ahead of Subject, and the second copy behind
  // Subject is gone.
  EXPECT_EQ(names(header), "X-A,Subject");
  EXPECT_EQ(value(header, "x-a"), "\xC3\xA9");

  // A value of nothing but blanks and line ends counts as no value, as null does, and removes the
  // field.
  header.replaceField("Subject", " \t\r\n");
  header.replaceField("X-A", nullptr);
  EXPECT_EQ(header.getNumFields(), 0);
  header.appendField(nullptr);
  header.prependField(nullptr);
  EXPECT_EQ(header.getNumFields(), 0);
}

TEST(MimeHeader, ReadingFields) {
  MimeHeader header;
  header.replaceField("Received", "one");
  auto* more = new MimeField();
  more->setNameValue("received", "two");
  header.appendField(more);
  EXPECT_TRUE(header.hasField("RECEIVED"));
  EXPECT_FALSE(header.hasField(""));
  EXPECT_EQ(value(header, "received"), "one");
  EXPECT_EQ(value(header, "missing"), "<none>");
  StringBuffer out;
  // Two fields are stored, at index 0 and 1, so 2 is the first index out of range.
  EXPECT_FALSE(header.getFieldName(2, out));
  EXPECT_FALSE(header.getFieldValue(-1, out));
  // The first copy, "one", cannot match, so this passes only if later copies are tried too. The
  // last argument turns off case sensitivity, without which "T*" misses "two".
  EXPECT_TRUE(header.fieldMatches("Received", "T*", true));
  EXPECT_FALSE(header.fieldMatches("Received", "T*", false));

  header.replaceField("Subject", "s");
  auto* third = new MimeField();
  third->setNameValue("Received", "three");
  header.appendField(third);
  // The third copy stands behind Subject. All three are joined with bare commas in the place of
  // the first, which also keeps its spelling of the name.
  header.combineFields("received");
  EXPECT_EQ(names(header), "Received,Subject");
  EXPECT_EQ(value(header, "Received"), "one,two,three");

  header.removeField("subject", false);
  header.removeField("received", true);
  EXPECT_EQ(header.getNumFields(), 0);
}

TEST(MimeHeader, ReplaceFieldsCarriesAnotherHeader) {
  MimeHeader outer;
  outer.replaceField("Subject", "outer");
  outer.replaceField("From", "a@b.c");
  MimeHeader inner;
  inner.replaceField("Subject", "inner");
  inner.replaceField("Content-Type", "text/plain");
  inner.replaceFields(outer);
  // The old Subject does not keep its place: the fields taken from outer follow what remains of
  // inner, in outer's order.
  EXPECT_EQ(names(inner), "Content-Type,Subject,From");
  EXPECT_EQ(value(inner, "subject"), "outer");
}

TEST(MimeHeader, NoFoldNames) {
  const struct {
    const char* name;
    bool noFold;
  } cases[] = {{"User-Agent", true}, {"accept", true}, {"Accept-Charset", true}, {"Subject", false}};
  for (const auto& c : cases) {
    // The flag follows from the name, without regard to case, and has to be set on both ways of
    // filling a field, setNameValue here and loadFromRaw below.
    MimeField field;
    field.setNameValue(c.name, "v");
    EXPECT_EQ(field.isNoFold(), c.noFold) << c.name;
  }
  LogNull log;
  MimeField loaded;
  EXPECT_TRUE(loaded.loadFromRaw(StringBuffer("user-agent: x"), log, false));
  EXPECT_TRUE(loaded.isNoFold());
  EXPECT_FALSE(loaded.loadFromRaw(StringBuffer("no colon"), log, false));
}

TEST(MimeHeader, FieldParameters) {
  // Numbered pieces are joined by number, not by position: filename*1 comes first in the text but
  // supplies the end. A gap ends the joining, so with pieces 0 and 2 only "plain" is returned. An
  // extended filename* wins over a plain filename.
  const struct {
    const char* value;
    const char* param;
    bool found;
    const char* expected;
  } cases[] = {
      {"text/plain; charset=\"utf-8\"; format=flowed", "CHARSET", true, "utf-8"},
      {"attachment; filename=\"a;b.txt\"", "filename", true, "a;b.txt"},
      {"attachment; xfilename=a.txt", "filename", false, ""},
      {"text/plain", "charset", false, ""},
      // Extended parameters: charset and language are read, escapes decoded, continuations joined.
      {"attachment; filename*=utf-8''%E2%82%AC%20rates.pdf", "filename", true, "\xE2\x82\xAC rates.pdf"},
      {"attachment; filename*=iso-8859-1'de'Gr%FC%DFe.txt", "filename", true,
       "Gr\xC3\xBC\xC3\x9F"
       "e.txt"},
      {"attachment; filename*1=\" part.txt\"; filename*0*=utf-8'en'long%C3%A9", "filename", true,
       "long\xC3\xA9 part.txt"},
      {"attachment; filename=\"fallback.txt\"; filename*=utf-8''%C3%A9.txt", "filename", true, "\xC3\xA9.txt"},
      {"attachment; filename*0=plain; filename*2=gap", "filename", true, "plain"},
      {"attachment; filename*=no-tags%41", "filename", true, "no-tagsA"},
  };
  for (const auto& c : cases) {
    MimeHeader header;
    header.replaceField("Content-Disposition", c.value);
    // Starts with old text to show that a failed lookup empties the output instead of leaving it
    // alone.
    StringBuffer out("stale");
    EXPECT_EQ(header.getFieldParam("content-disposition", c.param, out), c.found) << c.value;
    EXPECT_EQ(text(out), c.expected) << c.value;
  }
  MimeHeader empty;
  StringBuffer out;
  EXPECT_FALSE(empty.getFieldParam("Content-Type", "charset", out));
}

}  // namespace
