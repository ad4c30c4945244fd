/*
 * Feeds small hand-written messages to the parser and compares the fields, parts and decoded
 * bodies that come out. The helpers load a text, silence its log and turn a node's answers into
 * strings, so that a test reads as input against expected text. The cases go from line ends and
 * the limits of the header through splitting at boundaries and charset decoding to nesting and
 * attached messages. Tests whose result hangs on the system's ANSI page install a fake set of code
 * pages before they load.
 */
#include "mail/core/LogNull.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Built from pointer and size, so that a decoded body with zero bytes in it compares in full.
std::string body(const MimeMessage2& node) {
  const DataBuffer& bytes = const_cast<MimeMessage2&>(node).getMimeBodyDb();
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

std::string field(const MimeMessage2& node, const char* name) {
  StringBuffer value;
  node.getHeader().getFieldUtf8(name, value);
  return text(value);
}

// Uses EXPECT because gtest's ASSERT works just in functions returning void. A failed load is
// recorded, and the node still comes back for the test to go on with.
std::unique_ptr<MimeMessage2> load(const std::string& text, bool fromText = true) {
  LogNull log;
  auto node = std::make_unique<MimeMessage2>();
  EXPECT_TRUE(node->LoadMimeComplete2(text.data(), static_cast<int>(text.size()), fromText, log, false, false));
  return node;
}

TEST(MimeParser, LineEndRepairs) {
  auto lf = load("Subject: lf\n\nline one\nline two\n");
  EXPECT_EQ(field(*lf, "Subject"), "lf");
  EXPECT_EQ(body(*lf), "line one\r\nline two\r\n");
  // Lines of every length up to past two blocks of sixteen bytes, runs of empty lines among them, and a
  // last line without its line feed.
  std::string lines;
  std::string crlfLines;
  // Lengths 0 to 39 shift the line feeds through the positions of a sixteen-byte block. Multiples
  // of seven (0, 7, 14 and so on) end in three feeds, which puts two empty lines after them.
  for (size_t length = 0; length < 40; ++length) {
    const std::string line(length, static_cast<char>('a' + length % 26));
    lines += line + (length % 7 == 0 ? "\n\n\n" : "\n");
    crlfLines += line + (length % 7 == 0 ? "\r\n\r\n\r\n" : "\r\n");
  }
  // The text ends once right after a line feed, once in a single byte and once in a longer
  // stretch, so that a remainder of any of these kinds is carried over whole.
  for (const std::string last : {"", "x", "the last line without its line feed"}) {
    auto many = load("Subject: lines\n\n" + lines + last);
    EXPECT_EQ(body(*many), crlfLines + last) << "ending in \"" << last << "\"";
  }
  // Bodies far longer than the line feeds one count can hold per byte: the same lines many times over,
  // and nothing but line feeds, sixteen to a block, through thousands of blocks.
  std::string longLines;
  std::string longCrlfLines;
  for (int copy = 0; copy < 40; ++copy) {
    longLines += lines;
    longCrlfLines += crlfLines;
  }
  auto longBody = load("Subject: long\n\n" + longLines + "end");
  EXPECT_EQ(body(*longBody), longCrlfLines + "end");
  // A byte counts up to 255, and 255 blocks of sixteen feeds make 4080: the counts lie one below
  // that, on it and one past it. 65537 is 4096 blocks and one feed more.
  for (const size_t count : {size_t(4079), size_t(4080), size_t(4081), size_t(65537)}) {
    std::string crlfs;
    for (size_t i = 0; i < count; ++i) crlfs += "\r\n";
    auto empty = load("Subject: empty lines\n\n" + std::string(count, '\n'));
    EXPECT_EQ(body(*empty), crlfs) << count << " line feeds";
  }

  // The same text goes in twice. Loaded as a string, its bare feeds become CRLF; loaded as bytes,
  // the body keeps them as they came.
  const std::string mixed = "Subject: s\r\n\r\nbody\n\nmore\r\n";
  LogNull log;
  StringBuffer fromString(mixed.c_str());
  MimeMessage2 stringNode;
  stringNode.loadMimeSb(fromString, log, false, false);
  EXPECT_EQ(body(stringNode), "body\r\n\r\nmore\r\n");
  DataBuffer bytes;
  bytes.appendStr(mixed.c_str());
  MimeMessage2 bytesNode;
  bytesNode.loadMimeDb(bytes, log, false);
  EXPECT_EQ(body(bytesNode), "body\n\nmore\r\n");

  // An empty header is the one empty line; a blank line after it belongs to the body.
  auto noHeader = load("\r\nonly body\r\n\r\n");
  EXPECT_EQ(noHeader->getHeader().getNumFields(), 0);
  EXPECT_EQ(body(*noHeader), "only body\r\n\r\n");
  auto blankFirst = load("\r\n\r\nbody after a blank line\r\n\r\n");
  EXPECT_EQ(blankFirst->getHeader().getNumFields(), 0);
  EXPECT_EQ(body(*blankFirst), "\r\nbody after a blank line\r\n\r\n");

  // A line of CR CR LF is not the empty line that ends a header. It is no field either, so the
  // body starts with it, and the odd CR is kept.
  auto crcr = load("Subject: odd\r\n\r\r\nbody");
  EXPECT_EQ(field(*crcr, "Subject"), "odd");
  EXPECT_EQ(body(*crcr), "\r\r\nbody");
}

TEST(MimeParser, HeaderOnlyTextAndItsLimit) {
  // Neither a blank line nor a final line end follows the last field, which must still be read,
  // leaving the body empty.
  auto headerOnly = load("Subject: no body\r\nFrom: a@b.c");
  EXPECT_EQ(field(*headerOnly, "From"), "a@b.c");
  EXPECT_EQ(body(*headerOnly), "");

  // "X: " takes three bytes, so the text is exactly 20000000 bytes long and still loads. One byte
  // more is refused, and the refused node stays without fields.
  std::string huge = "X: " + std::string(20000000 - 3, 'x');
  auto atLimit = load(huge, false);
  EXPECT_EQ(atLimit->getHeader().getNumFields(), 1);
  huge += "x";
  LogNull log;
  MimeMessage2 refused;
  EXPECT_FALSE(refused.LoadMimeComplete2(huge.data(), static_cast<int>(huge.size()), false, log, false, false));
  EXPECT_EQ(refused.getHeader().getNumFields(), 0);
  // A null text of length zero is refused as well, rather than read as an empty message.
  EXPECT_FALSE(refused.LoadMimeComplete2(nullptr, 0, true, log, false, false));
}

// Names come in header order, joined by commas without blanks, so one comparison checks both which
// fields were read and their order. A header without fields gives an empty string.
std::string fieldNames(const MimeMessage2& node) {
  std::string names;
  for (int i = 0; i < node.getHeader().getNumFields(); ++i) {
    StringBuffer name;
    node.getHeader().getFieldName(i, name);
    names += (i == 0 ? "" : ",") + text(name);
  }
  return names;
}

// The header ends at the first line that is neither a field nor a field's continuation: that line and
// all after it are body, blank line or not.
TEST(MimeParser, TextOutsideTheHeaderIsBody) {
  const struct {
    const char* label;
    std::string mime;
    std::string fields;
    std::string body;
  } cases[] = {
      {"a message that begins with its text", "Hello there,\r\nsecond line\r\n\r\nthird\r\n", "",
       "Hello there,\r\nsecond line\r\n\r\nthird\r\n"},
      {"text right after the fields", "Subject: s\r\nFrom: a@b.c\r\nThis follows the header.\r\n\r\nmore\r\n",
       "Subject,From", "This follows the header.\r\n\r\nmore\r\n"},
      {"no blank line anywhere", "Subject: s\r\nno colon here\r\nlast", "Subject", "no colon here\r\nlast"},
      {"LF line ends", "Subject: s\nplain text\n\nmore\n", "Subject", "plain text\r\n\r\nmore\r\n"},
      {"a folded field stays one field", "Subject: a\r\n b\r\nbody line\r\n\r\n", "Subject", "body line\r\n\r\n"},
      {"an indented first line is text", "  indented\r\nSubject: s\r\n\r\nx", "", "  indented\r\nSubject: s\r\n\r\nx"},
      {"a word with a blank before its colon is text", "Dear John: hello\r\n\r\nbye", "",
       "Dear John: hello\r\n\r\nbye"},
      {"an mbox separator line belongs to the header", "From a@b.c Sat Dec 12 10:00:00 2026\r\nSubject: s\r\n\r\nbody",
       "Subject", "body"},
  };
  for (const auto& c : cases) {
    auto node = load(c.mime);
    // The mbox separator line is passed over without becoming a field, so its row lists Subject
    // alone and its body starts after the blank line.
    EXPECT_EQ(fieldNames(*node), c.fields) << c.label;
    EXPECT_EQ(body(*node), c.body) << c.label;
  }

  // The same rule inside a part: its first line is no field, so the part has an empty header and
  // both lines are body. The CRLF before the next delimiter belongs to that delimiter, so the body
  // ends at "second".
  auto multipart = load(
      "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nfirst line of text\r\nsecond\r\n"
      "--b\r\nContent-Type: text/plain\r\n\r\nother\r\n--b--\r\n");
  ASSERT_EQ(multipart->getNumParts(), 2);
  EXPECT_EQ(multipart->getPart(0)->getHeader().getNumFields(), 0);
  EXPECT_EQ(body(*multipart->getPart(0)), "first line of text\r\nsecond");
}

TEST(MimeParser, MultipartSplitting) {
  // The preamble before the first delimiter makes no part, and each body ends without the CRLF in
  // front of the next delimiter. Splitting a loaded text does not mark the node as modified.
  auto crlf = load(
      "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\npreamble\r\n--b\r\n"
      "Content-Type: text/plain\r\n\r\none\r\n--b\r\nContent-Type: text/plain\r\n\r\ntwo\r\n--b--\r\n");
  ASSERT_EQ(crlf->getNumParts(), 2);
  EXPECT_EQ(body(*crlf->getPart(0)), "one");
  EXPECT_EQ(body(*crlf->getPart(1)), "two");
  EXPECT_FALSE(crlf->isModified());

  // Three stretches lie between these delimiters, but the middle one is a lone "x" and makes no
  // part. The parts left are the first and the third, which X: 1 and X: 3 tell apart.
  auto lf =
      load("Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\nX: 1\n\nfirst\n--b\nx\n--b\nX: 3\n\nthird\n--b--\n",
           false);
  ASSERT_EQ(lf->getNumParts(), 2);
  EXPECT_EQ(field(*lf->getPart(0), "X"), "1");
  EXPECT_EQ(field(*lf->getPart(1), "X"), "3");

  // A multipart in which its delimiter never occurs becomes a node without parts that keeps its
  // text as the body, so nothing is lost.
  auto noDelimiter = load("Content-Type: multipart/mixed; boundary=zz\r\n\r\njust text\r\n");
  EXPECT_EQ(noDelimiter->getNumParts(), 0);
  EXPECT_EQ(body(*noDelimiter), "just text\r\n");

  // Without a closing delimiter the last part runs to the end of the text. The blank line right
  // after the delimiter is its empty header.
  auto unterminated = load("Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\nabcdef");
  ASSERT_EQ(unterminated->getNumParts(), 1);
  EXPECT_EQ(body(*unterminated->getPart(0)), "abcdef");
}

TEST(MimeParser, DelimiterLines) {
  // A delimiter counts at the start of a line and nowhere else. Behind a quote mark, a blank or a
  // letter, "--b" or "b--" is plain text, and the part must come back with these lines in it.
  const std::string quoted = "Reply:\r\n> --b\r\n> old\r\n --b\r\nxb\r\nxb--\r\nend";
  auto crlf = load("Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n\r\n" + quoted +
                   "\r\n--b\r\n\r\nsecond\r\n--b--\r\n");
  ASSERT_EQ(crlf->getNumParts(), 2);
  EXPECT_EQ(body(*crlf->getPart(0)), quoted);
  EXPECT_EQ(body(*crlf->getPart(1)), "second");

  // The same with bare line feeds. Here the line end before the delimiter stays in the body: it
  // ends in "xb--" and CRLF, where the CRLF form above drops it.
  auto lf = load(
      "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\nX: 1\n\nkept > --b\nxb--\n--b\nX: 2\n\nsecond\n--b--\n",
      false);
  ASSERT_EQ(lf->getNumParts(), 2);
  EXPECT_EQ(body(*lf->getPart(0)), "kept > --b\r\nxb--\r\n");

  // Blanks and tabs may trail a delimiter, the closing one included. They are part of the
  // delimiter line and do not reach the body.
  auto padded =
      load("Content-Type: multipart/mixed; boundary=b\r\n\r\n--b \t\r\n\r\none\r\n--b  \r\n\r\ntwo\r\n--b-- \r\n");
  ASSERT_EQ(padded->getNumParts(), 2);
  EXPECT_EQ(body(*padded->getPart(0)), "one");
  EXPECT_EQ(body(*padded->getPart(1)), "two");
}

TEST(MimeParser, AlternativeBoundaryRegainsItsSpace) {
  // The boundary holds a blank but stands without quotes, where a parameter value would normally
  // end at the blank. The delimiter lines carry the blank, so it must be back in the value before
  // they can match.
  auto node = load(
      "Content-Type: multipart/alternative; boundary==_alternative 0012345\r\n\r\n"
      "--=_alternative 0012345\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
      "--=_alternative 0012345\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n"
      "--=_alternative 0012345--\r\n");
  ASSERT_EQ(node->getNumParts(), 2);
  StringBuffer boundary;
  node->getBoundary(boundary);
  EXPECT_EQ(text(boundary), "=_alternative 0012345");
  EXPECT_EQ(body(*node->getPart(1)), "<p>html</p>");
  // Only the cached boundary is repaired: the header stays as it was written, in its order.
  auto first = load(
      "Content-Type: multipart/alternative; boundary==_alternative 0012345\r\nX-After: 1\r\n\r\n"
      "--=_alternative 0012345\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
      "--=_alternative 0012345--\r\n");
  ASSERT_EQ(first->getNumParts(), 1);
  EXPECT_EQ(fieldNames(*first), "Content-Type,X-After");
  EXPECT_EQ(field(*first, "Content-Type"), "multipart/alternative; boundary==_alternative 0012345");
  EXPECT_FALSE(first->isModified());
}

// A boundary found only in the ANSI page is relabelled in place: header and delimiter lines agree.
TEST(MimeParser, EightBitBoundaryIsRelabelledWhereItStands) {
  // Declared before the scope that installs it, so that it is destroyed after the scope has ended
  // and is there for the whole load.
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  // The header writes the boundary's last letter in UTF-8 (C3 A9), the delimiter lines in the ANSI
  // page (E9). Compared byte for byte, the two would not match and the part would be lost.
  auto node = load(
      "Content-Type: multipart/mixed; boundary=\"b\xC3\xA9\"; x-kept=1\r\nX-After: 1\r\n\r\n"
      "--b\xE9\r\nContent-Type: text/plain\r\n\r\none\r\n--b\xE9--\r\n");
  ASSERT_EQ(node->getNumParts(), 1);
  StringBuffer boundary;
  node->getBoundary(boundary);
  EXPECT_TRUE(boundary.is7bit(0)) << text(boundary);
  EXPECT_EQ(fieldNames(*node), "Content-Type,X-After");
  // The new boundary goes into the same field at the same place: the parameter after it and the
  // field that follows are untouched.
  EXPECT_EQ(field(*node, "Content-Type"), "multipart/mixed; boundary=\"" + text(boundary) + "\"; x-kept=1");
  EXPECT_EQ(body(*node->getPart(0)), "one");
}

TEST(MimeParser, SignedContentIsKeptExactly) {
  // Double blanks, a blank before a line end and a closing empty line are what a tidying parser
  // would alter. A signature is computed over exact bytes, so they must survive. The CRLF before
  // the delimiter is not among them.
  const std::string signedPart = "Content-Type: text/plain\r\n\r\nsigned  text \r\n\r\n";
  auto node = load(
      "Content-Type: multipart/signed; protocol=\"application/pkcs7-signature\"; boundary=s\r\n\r\n"
      "--s\r\n" +
      signedPart + "\r\n--s\r\nContent-Type: application/pkcs7-signature\r\n\r\nMIAG\r\n--s--\r\n");
  ASSERT_EQ(node->getNumParts(), 2);
  const DataBuffer& content = node->getSignedContentDb();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(content.getData()), content.getSize()), signedPart);
}

TEST(MimeParser, SinglePartDecoding) {
  auto qp = load(
      "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n"
      "\r\nit=92s =93fine=94\r\n");
  // Bytes 92, 93 and 94 are control codes in iso-8859-1 but curly quotes in windows-1252, so the
  // part is read under the latter: 92 becomes U+2019, in UTF-8 E2 80 99. The literal is split
  // because the "f" of "fine" would otherwise be read as another hex digit.
  EXPECT_EQ(body(*qp),
            "it\xE2\x80\x99s \xE2\x80\x9C"
            "fine\xE2\x80\x9D\r\n");
  EXPECT_EQ(field(*qp, "Content-Type"), "text/plain; charset=\"windows-1252\"");

  auto meta = load(
      "Content-Type: text/html\r\n\r\n<html><head><meta http-equiv=\"Content-Type\" "
      "content=\"text/html; charset=utf-16\"></head><body>caf\xE9</body></html>");
  // The META names utf-16, yet the text stands in single bytes. E9 comes out as C3 A9, which is
  // its letter under page 1252.
  EXPECT_NE(body(*meta).find("caf\xC3\xA9"), std::string::npos) << body(*meta);
  // The charset the META names stays on the part, the header as it was.
  EXPECT_EQ(meta->getCharset().getCodePage(), 1252);
  EXPECT_EQ(field(*meta, "Content-Type"), "text/html");

  // The marker is found behind an empty line and two blanks, and it turns a part declared as
  // text/plain into text/html.
  auto xhtml = load("Content-Type: text/plain\r\n\r\n\r\n  <x-html><b>bold</b></x-html>");
  EXPECT_STREQ(xhtml->getContentType(), "text/html");

  auto attachment = load(
      "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Disposition: attachment\r\n"
      "\r\nraw \xE9");
  // As an attachment the part keeps its byte E9, though the same declared charset would have it
  // converted in a text shown inline.
  EXPECT_EQ(body(*attachment), "raw \xE9");
  // Nothing later may take an attachment's bytes for text in its declared charset.
  EXPECT_EQ(attachment->getCharset().getCodePage(), 0);
  EXPECT_EQ(field(*attachment, "Content-Type"), "text/plain; charset=iso-8859-1");
  auto image = load("Content-Type: image/png; charset=utf-8\r\n\r\n\x89PNG");
  EXPECT_EQ(image->getCharset().getCodePage(), 0);

  auto base64 = load("Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\nAAEC/w==\r\n");
  // The length is given because the expected bytes start with a zero, at which a plain literal
  // would end.
  EXPECT_EQ(body(*base64), std::string("\x00\x01\x02\xFF", 4));

  auto utf8Flag = std::make_unique<MimeMessage2>();
  LogNull log;
  const std::string utf8Text = "Content-Type: text/plain; charset=iso-8859-1\r\n\r\n\xC3\xA9";
  // With the flag after the log set, the text is taken as UTF-8 whatever the header says.
  // Converted from iso-8859-1, the two bytes would become four: C3 83 C2 A9.
  utf8Flag->LoadMimeComplete2(utf8Text.data(), static_cast<int>(utf8Text.size()), true, log, true, false);
  EXPECT_EQ(body(*utf8Flag), "\xC3\xA9");
}

// A charset the engine knows but cannot convert from keeps the part's bytes; the part never vanishes.
TEST(MimeParser, UnconvertibleCharsetKeepsTheBytes) {
  auto node = load("Content-Type: text/plain; charset=asmo-449\r\n\r\nbytes \xE9\xF0");
  EXPECT_EQ(body(*node), "bytes \xE9\xF0");
}

// An 8-bit header takes a charset named in its own part's body, up to a zero byte: not one named past
// that byte, nor one named in the part after it.
TEST(MimeParser, EightBitPartHeaderFindsItsCharsetInItsBody) {
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  const std::string header = "Subject: \xF0\xD2\xC9\xD7\xC5\xD4\r\n\r\n";
  // The second row states its length, 4 + 1 + 10 + 2 = 17 bytes, as the literal would otherwise
  // stop at its zero byte. Code page 20866 is koi8-r; 1252 is the answer when no charset name is
  // within reach.
  const struct {
    const char* label;
    std::string body;
    std::string next;
    int codePage;
  } cases[] = {
      {"named in the body", "text in koi8-r\r\n", "plain\r\n", 20866},
      {"named past a zero byte", std::string("text\0 in koi8-r\r\n", 17), "plain\r\n", 1252},
      {"named in the next part", "text\r\n", "in koi8-r\r\n", 1252},
  };
  for (const auto& c : cases) {
    auto root = load("Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n" + header + c.body +
                     "--b\r\nContent-Type: text/plain\r\n\r\n" + c.next + "--b--\r\n");
    ASSERT_EQ(root->getNumParts(), 2) << c.label;
    EXPECT_EQ(root->getPart(0)->getHeaderCodePage(), c.codePage) << c.label;
  }
}

TEST(MimeParser, NestingStopsAtTheBound) {
  std::string text = "Content-Type: text/plain\r\n\r\ninnermost";
  // Built from the inside out: each round wraps the text so far, so b199 ends up as the boundary
  // of the root.
  for (int level = 0; level < 200; ++level) {
    std::string boundary = "b" + std::to_string(level);
    text = "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n" + text +
           "\r\n--" + boundary + "--\r\n";
  }
  auto root = load(text);
  const MimeMessage2* node = root.get();
  int depth = 0;
  while (node->getNumParts() == 1) {
    node = node->getPart(0);
    ++depth;
  }
  // One step down per level leads from b199 to b135, where splitting stops. The levels below
  // remain as text in that node's body, in which the innermost part can still be found.
  EXPECT_EQ(depth, 64);
  EXPECT_NE(body(*node).find("innermost"), std::string::npos);
}

TEST(MimeParser, NestedMultipartsLoadRecursively) {
  // The closing delimiter of the inner multipart ends the inner list alone. The PDF after it must
  // still arrive as the second part of the outer one.
  auto node = load(
      "Content-Type: multipart/mixed; boundary=outer\r\n\r\n--outer\r\n"
      "Content-Type: multipart/alternative; boundary=inner\r\n\r\n--inner\r\nContent-Type: text/plain\r\n"
      "\r\nplain\r\n--inner\r\nContent-Type: text/html\r\n\r\nhtml\r\n--inner--\r\n\r\n--outer\r\n"
      "Content-Type: application/pdf; name=\"a.pdf\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
      "JVBERg==\r\n--outer--\r\n");
  ASSERT_EQ(node->getNumParts(), 2);
  ASSERT_EQ(node->getPart(0)->getNumParts(), 2);
  EXPECT_EQ(body(*node->getPart(0)->getPart(1)), "html");
  EXPECT_EQ(body(*node->getPart(1)), "%PDF");
}

// Forwarded in forwarded: each attached message is read with the part that holds it, as it would be read
// from that part's body, and the bodies of all levels are stretches of one copy of the text.
TEST(MimeParser, AttachedMessagesAreReadInTheSamePass) {
  const struct {
    const char* label;
    const char* lineEnd;
    const char* encoding;
  } cases[] = {{"crlf", "\r\n", ""}, {"bare lf", "\n", ""}, {"binary", "\r\n", "Content-Transfer-Encoding: binary"}};
  for (const auto& c : cases) {
    const std::string end = c.lineEnd;
    const std::string encoding = *c.encoding == '\0' ? "" : c.encoding + end;
    std::string text = "Subject: innermost" + end + end + "deep text" + end;
    // Wraps from the inside out: "middle" goes around the innermost message first, then "outer"
    // around both.
    for (const char* level : {"middle", "outer"})
      text = std::string("Subject: ") + level + end + "Content-Type: message/rfc822" + end + encoding + end + text;
    LogNull log;
    MimeMessage2 root;
    ASSERT_TRUE(root.loadWithAttachedMessages(text.data(), int(text.size()), false, log, false)) << c.label;
    // Taking hands the attached message over to the caller. Each level gives up the one directly
    // inside it, so the innermost is reached through the middle one, and it has none of its own to
    // give.
    std::unique_ptr<MimeMessage2> middle = root.takeAttachedMessage();
    ASSERT_NE(middle, nullptr) << c.label;
    std::unique_ptr<MimeMessage2> innermost = middle->takeAttachedMessage();
    ASSERT_NE(innermost, nullptr) << c.label;
    EXPECT_EQ(field(*middle, "Subject"), "middle") << c.label;
    EXPECT_EQ(field(*innermost, "Subject"), "innermost") << c.label;
    EXPECT_EQ(body(*innermost), "deep text\r\n") << c.label;
    EXPECT_EQ(innermost->takeAttachedMessage(), nullptr) << c.label;

    // The root's body, loaded by itself, is the yardstick: the attached message must have the same
    // body and encoding as if it had been parsed separately.
    auto apart = load(body(root));
    EXPECT_EQ(body(*middle), body(*apart)) << c.label;
    EXPECT_EQ(std::string(middle->getEncodingStr()), std::string(apart->getEncodingStr())) << c.label;
    const DataBuffer& outerBytes = root.getMimeBodyDb();
    const DataBuffer& middleBytes = middle->getMimeBodyDb();
    // Compares addresses, not contents: equal text in a copy of its own would fail here.
    EXPECT_TRUE(middleBytes.getData() >= outerBytes.getData() &&
                middleBytes.getData() + middleBytes.getSize() <= outerBytes.getData() + outerBytes.getSize())
        << c.label;
  }
}

// An encoded attached message is no text to read in place: it is read from its decoded body later.
TEST(MimeParser, EncodedAttachedMessageIsReadLater) {
  LogNull log;
  const std::string text =
      "Content-Type: message/rfc822\r\nContent-Transfer-Encoding: base64\r\n\r\nU3ViamVjdDogaQ0KDQp0\r\n";
  MimeMessage2 root;
  ASSERT_TRUE(root.loadWithAttachedMessages(text.data(), int(text.size()), false, log, false));
  // Nothing was read ahead, so there is no message to take, while the body already holds the
  // decoded text.
  EXPECT_EQ(root.takeAttachedMessage(), nullptr);
  EXPECT_EQ(body(root), "Subject: i\r\n\r\nt");
}

}  // namespace
