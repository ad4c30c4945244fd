/*
 * Checks how a header is written out as text: where long fields fold, how non-ASCII text becomes
 * encoded words, and which fields a block contains. The tests fill a MimeHeader, mostly through
 * replaceField, and assemble turns it into a block that has no line end after its last field.
 * linesOf and unfolded then examine the folds. reparsed sends the block back through
 * ParseMimeHeader, to show that writing and reading agree.
 */
#include "mail/charset/_mkCharset.h"
#include "mail/core/LogNull.h"
#include "mail/mime/MimeHeader.h"
#include "mail/mime/fuzz/HeaderCheck.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string assemble(const MimeHeader& header, const char* charsetName, bool contentOnly = false,
                     const char* skipPrefix = nullptr) {
  LogNull log;
  _mkCharset charset;
  charset.setByName(charsetName);
  StringBuffer out;
  header.AssembleMimeHeader(out, skipPrefix, charset, contentOnly, log, true);
  return text(out);
}

std::string assembleOne(const char* name, const std::string& value, const char* charsetName) {
  MimeHeader header;
  header.replaceField(name, value.c_str());
  return assemble(header, charsetName);
}

// The rest after the last CRLF is added even when it is empty, so the result has at least one
// element, and a block that ended in CRLF would show up as an extra empty line.
std::vector<std::string> linesOf(const std::string& block) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = block.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(block.substr(start, end - start));
  lines.push_back(block.substr(start));
  return lines;
}

// Drops CRLF pairs and nothing else: the blank or tab that opens a continuation line stays, and so
// does a lone CR or LF. Tests can therefore tell whether a fold added blanks of its own.
std::string unfolded(const std::string& block) {
  std::string out;
  for (size_t i = 0; i < block.size(); ++i) {
    if (block.compare(i, 2, "\r\n") == 0)
      ++i;
    else
      out += block[i];
  }
  return out;
}

// Our own parser reads back what was written.
std::string reparsed(const std::string& block, const char* name) {
  LogNull log;
  MimeHeader header;
  // The block stops right after its last value, so this adds that field's line end and the blank
  // line that closes a header. The lookup's result is ignored below, which makes an absent field
  // read as empty text.
  header.ParseMimeHeader((block + "\r\n\r\n").c_str(), log, false);
  StringBuffer value;
  header.getFieldUtf8(name, value);
  return text(value);
}

TEST(HeaderFolding, LongSubjectFoldsAtABlankAfterColumn68) {
  std::string subject;
  while (subject.size() < 96) subject += "word" + std::to_string(subject.size()) + " ";
  // The loop stops at exactly 96 characters, so substr cuts nothing and the subject ends in three
  // blanks, 98 characters in all. After the nine characters of "Subject: ", the blanks at index 69
  // and 76 are the two folds that give a first line within the range checked below.
  subject = subject.substr(0, 98) + "  ";
  for (const char* charset : {"us-ascii", "utf-8"}) {
    std::string block = assembleOne("Subject", subject, charset);
    std::vector<std::string> lines = linesOf(block);
    // Fatal on purpose, since lines[1] is read below.
    ASSERT_EQ(lines.size(), 2u) << block;
    EXPECT_GT(lines[0].size(), 68u) << charset;
    EXPECT_LE(lines[0].size(), 78u) << charset;
    EXPECT_EQ(lines[1][0], ' ') << charset;
    // Equality holds only if the second line starts with the subject's own blank, with none added
    // or lost, the trailing three included.
    EXPECT_EQ(unfolded(block), "Subject: " + subject) << charset;
  }
}

TEST(HeaderFolding, FourAddressesFoldAtCommas) {
  const std::string to =
      "Alice Example <alice@example.com>, Bob Builder <bob@example.org>, "
      "carol@example.net, \"Doe, Dave\" <dave@example.com>";
  // The two charsets fold differently: under us-ascii a continuation line starts with one blank,
  // under utf-8 with two. The comma inside "Doe, Dave" is quoted and must not become a fold.
  const struct {
    const char* charset;
    std::vector<std::string> lines;
  } cases[] = {
      {"us-ascii",
       {"To: Alice Example <alice@example.com>,", " Bob Builder <bob@example.org>,",
        " carol@example.net, \"Doe, Dave\" <dave@example.com>"}},
      {"utf-8",
       {"To: Alice Example <alice@example.com>,", "  Bob Builder <bob@example.org>,",
        "  carol@example.net, \"Doe, Dave\" <dave@example.com>"}},
  };
  for (const auto& c : cases) {
    std::string block = assembleOne("To", to, c.charset);
    EXPECT_EQ(linesOf(block), c.lines) << c.charset;
    StringBuffer back(reparsed(block, "To").c_str());
    // The utf-8 form reads back with two blanks after a folded comma; collapsing them lets both
    // forms compare equal to the input.
    back.trimInsideSpaces();
    EXPECT_EQ(text(back), to) << c.charset;
  }
}

TEST(HeaderFolding, UserAgentIsNeverFolded) {
  // Blanks, commas and semicolons offer many places to fold, and the doubled text has 168
  // characters, far beyond the 78 that the subject test allows for a line.
  std::string agent = "Agent/1.0 (X11; Linux x86_64; a long description; that goes on; and on, and on, a@b)";
  agent += agent;
  for (const char* charset : {"us-ascii", "utf-8", "iso-8859-1"})
    EXPECT_EQ(assembleOne("User-Agent", agent, charset), "User-Agent: " + agent) << charset;
}

// Our parser reads each block back to the value, except where it rebuilds an address list with decoded
// names quoted, or keeps the quotes written around a parameter.
TEST(HeaderFolding, EncodedWordsByCharset) {
  // The charset asked for is a preference. Where it cannot hold the text another one is named:
  // \xC4\x8D is missing from windows-1252 and goes out as byte E8 of iso-8859-2, and an accented
  // letter under us-ascii goes out as utf-8.
  const struct {
    const char* name;
    std::string value;
    const char* charset;
    std::string block;
    // Empty means that the parser must return the value itself.
    std::string reparsed;
  } cases[] = {
      {"From", "J\xC3\xBCrgen M\xC3\xBCller <jm@example.de>", "utf-8",
       "From: =?utf-8?B?SsO8cmdlbiBNw7xsbGVy?= <jm@example.de>", "\"J\xC3\xBCrgen M\xC3\xBCller\" <jm@example.de>"},
      {"From", "\"M\xC3\xBCller, J. (HR)\" <jm@example.de>", "iso-8859-1",
       "From: =?iso-8859-1?Q?M=FCller=2C_J=2E_=28HR=29?= <jm@example.de>", ""},
      {"Subject",
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       "iso-8859-1", "Subject: =?iso-8859-1?Q?Gr=FC=DFe?=", ""},
      {"Subject",
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       "utf-8", "Subject: =?utf-8?B?R3LDvMOfZQ==?=", ""},
      {"Subject",
       "\xC4\x8D"
       "au",
       "windows-1252", "Subject: =?iso-8859-2?Q?=E8au?=", ""},
      {"Subject", "\xE6\x97\xA5\xE6\x9C\xAC", "shift_jis", "Subject: =?shift_jis?B?k/qWew==?=", ""},
      {"Subject", "\xC3\xA9t\xC3\xA9", "us-ascii", "Subject: =?utf-8?B?w6l0w6k=?=", ""},
      {"Content-Type", "text/plain; name=\"\xC3\xA4.txt\"", "utf-8",
       "Content-Type: text/plain; name=\"=?utf-8?B?w6QudHh0?=\"", ""},
      {"Content-Type", "text/plain; charset=utf-8", "utf-8", "Content-Type: text/plain; charset=\"utf-8\"",
       "text/plain; charset=\"utf-8\""},
      {"Content-Type", "text/plain; format=flowed", "utf-8", "Content-Type: text/plain; format=flowed", ""},
      {"Received", "from a (b [10.0.0.1]) by c; Sat, 12 Dec 2026 10:00:00 +0000", "utf-8",
       "Received: from a (b [10.0.0.1]) by c;\r\n\t Sat, 12 Dec 2026 10:00:00 +0000", ""},
      // Latin-1 has no curly quotes: labelling the Windows page's bytes as Latin-1 would turn them into
      // control codes for other readers.
      {"Subject", "\xE2\x80\x9Cq\xE2\x80\x9D", "iso-8859-1", "Subject: =?utf-8?Q?=E2=80=9Cq=E2=80=9D?=", ""},
      // Tag values outside the MIME content fields keep their own form, so a signature still verifies.
      {"DKIM-Signature", "v=1; a=rsa-sha256; d=example.org; s=\"x\"", "utf-8",
       "DKIM-Signature: v=1; a=rsa-sha256; d=example.org; s=\"x\"", ""},
      {"Content-Disposition", "attachment; filename*=utf-8''%E2%82%AC.pdf", "utf-8",
       "Content-Disposition: attachment; filename*=utf-8''%E2%82%AC.pdf", ""},
      {"X-Empty", "", "utf-8", "", ""},
  };
  for (const auto& c : cases) {
    std::string block = assembleOne(c.name, c.value, c.charset);
    EXPECT_EQ(block, c.block) << c.name << " " << c.charset;
    EXPECT_EQ(reparsed(block, c.name), c.reparsed.empty() ? c.value : c.reparsed) << block;
  }
}

TEST(HeaderFolding, LongParametersFoldOneByOne) {
  // Unfolded, this field would take 101 characters. Once it folds, each parameter gets a line of
  // its own, even the short size=1234, while the short Content-Type values in the table above stay
  // on one line.
  std::string block =
      assembleOne("Content-Disposition",
                  "attachment; filename=\"a-long-file-name-for-the-folding-of-params.pdf\"; size=1234", "utf-8");
  EXPECT_EQ(linesOf(block), (std::vector<std::string>{"Content-Disposition: attachment;",
                                                      "\t filename=\"a-long-file-name-for-the-folding-of-params.pdf\";",
                                                      "\t size=1234"}));
}

TEST(HeaderFolding, BlockSelectionAndEnd) {
  MimeHeader header;
  header.replaceField("Subject", "s");
  header.replaceField("Content-Type", "text/plain");
  header.replaceField("X-Mailer", "m");
  header.replaceField("Content-Transfer-Encoding", "7bit");
  header.replaceField("Content-Disposition", "inline");
  EXPECT_EQ(assemble(header, "utf-8", true),
            "Content-Type: text/plain\r\nContent-Transfer-Encoding: 7bit\r\nContent-Disposition: inline");
  // The prefix is compared without regard to case, so "content-" leaves out the three Content-
  // fields.
  EXPECT_EQ(assemble(header, "utf-8", false, "content-"), "Subject: s\r\nX-Mailer: m");
  // An empty prefix skips nothing, although each name could be said to start with it.
  EXPECT_EQ(assemble(header, "utf-8", false, ""),
            "Subject: s\r\nContent-Type: text/plain\r\nX-Mailer: m\r\nContent-Transfer-Encoding: 7bit\r\n"
            "Content-Disposition: inline");
  MimeHeader empty;
  EXPECT_EQ(assemble(empty, "utf-8"), "");
}

TEST(HeaderFolding, DetectedCodePageIsTheFallback) {
  LogNull log;
  MimeHeader header;
  // The lone byte E9 is read by the charset that the header itself names. With "default" as the
  // charset name, the block is then written in that remembered code page, so the letter returns to
  // the same byte as =E9.
  header.ParseMimeHeader("Subject: caf\xE9\r\nContent-Type: text/plain; charset=iso-8859-1\r\n\r\n", log, false);
  EXPECT_EQ(assemble(header, "default"),
            "Subject: =?iso-8859-1?Q?caf=E9?=\r\nContent-Type: text/plain; charset=\"iso-8859-1\"");
}

// Whatever the value, the block stays a valid header: no line over 998 octets, no line a value
// starts by itself, encoded words well formed.
TEST(HeaderFolding, LinesStayWithinTheLimit) {
  // With no blank in 2500 characters, there is no natural place to fold, yet the limit must hold.
  // The eight-bit text is 700 two-byte characters, 1400 octets before encoding.
  const std::string longWord(2500, 'x');
  std::string longEightBit;
  for (int i = 0; i < 700; ++i) longEightBit += "\xC3\xA9";
  std::string manyBlanks;
  for (int i = 0; i < 400; ++i) manyBlanks += "ab ";
  const struct {
    const char* name;
    std::string value;
  } cases[] = {
      {"Subject", longWord},
      {"User-Agent", manyBlanks},
      {"Received", manyBlanks + longWord},
      {"X-Custom", longWord + " " + longWord},
      {"Subject", longEightBit},
      {"Subject", longEightBit + longWord},
      {"To", "\"" + longWord + "\" <a@example.com>"},
      {"Content-Type", "text/plain; name=\"" + longEightBit + "\""},
      {"Subject", "one\r\nBcc: injected@example.com"},
      {"X-Custom", "one\nBcc: injected@example.com\rtwo"},
  };
  for (const auto& c : cases) {
    for (const char* charset : {"us-ascii", "utf-8", "iso-8859-1", "shift_jis"}) {
      std::string block = assembleOne(c.name, c.value, charset);
      EXPECT_EQ(headercheck::checkAssembledBlock(block, 1), "") << c.name << " " << charset << "\n" << block;
      // A line end inside a value must not begin a new field, so the text after it may not read
      // back as a Bcc.
      EXPECT_EQ(reparsed(block, "Bcc"), "") << block;
    }
  }
  std::string agent = assembleOne("User-Agent", manyBlanks, "utf-8");
  // At 1200 characters this value passes 998, so even a User-Agent has to be broken here. Removing
  // the breaks gives the text back, less the one blank that ended it.
  EXPECT_EQ(unfolded(agent), "User-Agent: " + manyBlanks.substr(0, manyBlanks.size() - 1));
}

}  // namespace
