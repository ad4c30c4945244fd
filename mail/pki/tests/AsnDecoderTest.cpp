/*
 * Checks the typed ASN.1 decoder by turning its AsnItem trees into short text and comparing that
 * with the expected string. decodeRun calls DecodeAsnConstructed on a byte run and gathers the
 * rendered nodes, the completeness and abort flags, the bytes consumed and the logged errors in a
 * Decoded value. The tables use it for well-formed and broken elements, and further tests use it
 * for recovery after an error, early stopping and the nesting limit. DecodeAsn, which yields one
 * node or null, is tested after that, including what a verbose run writes to the log.
 */
#include "mail/pki/AsnDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "mail/core/LogNull.h"
#include "mail/pki/AsnItem.h"
#include "AsnTestSupport.h"

namespace {

// A compact rendering of a typed tree: seq(...), set(...), cons<class>:<tag>(...), int=.., octets=..,
// bool=.., null, oid=.., roid=.., bits=.., utf8=<code units>, prim<class>:<tag>=...
std::string render(const AsnItem& node) {
  std::string text;
  // The longest text is cons or prim with a full-range class and tag number: 4 + 11 + 1 + 10 + 1
  // characters and the terminator make 28, which fits.
  char buffer[32];
  // Each content kind has its own accessor, so the kind must be known before content is read. All
  // cases return except bytes, which breaks out to the code below the switch.
  switch (node.getContentKind()) {
    case AsnItem::Content::children: {
      // Tag numbers 16 and 17 mean SEQUENCE and SET only in the universal class. A constructed [0]
      // prints as cons2:0( instead.
      bool universal = node.getTagClass() == 0;
      if (universal && node.getTagNumber() == 16) {
        text = "seq(";
      } else if (universal && node.getTagNumber() == 17) {
        text = "set(";
      } else {
        std::snprintf(buffer, sizeof buffer, "cons%d:%u(", node.getTagClass(), node.getTagNumber());
        text = buffer;
      }
      // Children are rendered recursively in their stored order, so the text also pins down the
      // order of decoding. The depth is bounded by the decoder's own nesting limit.
      for (int i = 0; i < node.getNumChildren(); ++i) text += (i ? "," : "") + render(*node.getChild(i));
      return text + ")";
    }
    case AsnItem::Content::boolean:
      return node.getBoolean() ? "bool=1" : "bool=0";
    case AsnItem::Content::bits:
      text = "bits=";
      // Bits are stored one per byte with the value 0 or 1, so adding '0' gives the digit. The
      // content 07 80 has 7 unused bits and prints as bits=1.
      for (uint32_t i = 0; i < node.getCount(); ++i) text.push_back(char('0' + node.getBits()[i]));
      return text;
    case AsnItem::Content::arcs: {
      StringBuffer oid;
      node.getOidText(oid);
      // The prefix shows which rule split the arcs. The bytes 81 34 encode 128 + 52 = 180, which
      // is 2.100 for an OID because 180 - 80 = 100, and plain 180 for a relative OID.
      return std::string(node.getTagNumber() == 6 ? "oid=" : "roid=") + oid.getString();
    }
    case AsnItem::Content::codeUnits:
      text = "utf8=";
      for (uint32_t i = 0; i < node.getCount(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%04X", i ? " " : "", node.getCodeUnits()[i]);
        text += buffer;
      }
      return text;
    case AsnItem::Content::none:
      // A node without content that is not a NULL prints as "empty". No table row expects that
      // word, so such a node shows up as a mismatch.
      return node.getTagNumber() == 5 ? "null" : "empty";
    case AsnItem::Content::bytes:
      break;
  }
  // The class is tested along with the number so that a context [2] stays prim2:2= and is not
  // taken for an INTEGER.
  if (node.getTagClass() == 0 && node.getTagNumber() == 2)
    text = "int=";
  else if (node.getTagClass() == 0 && node.getTagNumber() == 4)
    text = "octets=";
  else {
    std::snprintf(buffer, sizeof buffer, "prim%d:%u=", node.getTagClass(), node.getTagNumber());
    text = buffer;
  }
  // The bytes are printed as stored, with no reading of the sign: the INTEGER FF 7F prints as
  // int=FF 7F.
  return text + hexOfBytes(node.getBytes(), node.getCount());
}

// complete and abort are separate answers. A run can be incomplete without abort, which means
// something was broken but an enclosing level may carry on; abort tells the enclosing levels to
// stop as well.
struct Decoded {
  std::string nodes;  // the top-level nodes rendered, joined by " "
  bool complete;
  bool abort;
  uint32_t consumed;
  std::vector<std::string> errors;
};

Decoded decodeRun(const std::vector<uint8_t>& bytes, bool stopAfterFirstConstructed = false) {
  RecordingLog log;
  Decoded run{"", true, false, 0, {}};
  AsnRunOutcome outcome;
  // The returned list may be null, which the loop condition allows for. The nodes are rendered to
  // text here because the list is gone once this function returns.
  std::unique_ptr<ExtPtrArray> nodes(DecodeAsnConstructed(bytes.data(), uint32_t(bytes.size()), 1,
                                                          stopAfterFirstConstructed, run.abort, log, false, outcome));
  for (int i = 0; nodes && i < nodes->getSize(); ++i)
    run.nodes += (i ? " " : "") + render(*static_cast<AsnItem*>(nodes->elementAt(i)));
  // abort was already written through the reference passed in the call, while completeness and the
  // byte count come back in outcome and have to be copied.
  run.complete = outcome.complete;
  run.consumed = outcome.consumed;
  run.errors = log.errors;
  return run;
}

struct DecodeCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* nodes;
  bool complete;
  const char* error;  // expected among the error lines; null for none at all
};

// Two rows join octet strings. In 24 0A the segments 01 02 and, one level deeper, 03 04 become a
// single 01 02 03 04; in A4 07 the NULL between the segments adds nothing and the result is AA.
// For booleans, FF is true while 00 and 01 are both false. A primitive SEQUENCE or SET logs an
// error but still counts as complete.
TEST(DecodeAsnConstructed, DecodesEachKindOfElement) {
  const DecodeCase cases[] = {
      {"empty sequence", bytesOf({0x30, 0x00}), "seq()", true, nullptr},
      {"sequence of int and bool", bytesOf({0x30, 0x06, 0x02, 0x01, 0x05, 0x01, 0x01, 0xFF}), "seq(int=05,bool=1)",
       true, nullptr},
      {"boolean 01 is false", bytesOf({0x01, 0x01, 0x01}), "bool=0", true, nullptr},
      {"boolean 00", bytesOf({0x01, 0x01, 0x00}), "bool=0", true, nullptr},
      {"boolean FF", bytesOf({0x01, 0x01, 0xFF}), "bool=1", true, nullptr},
      {"negative integer", bytesOf({0x02, 0x02, 0xFF, 0x7F}), "int=FF 7F", true, nullptr},
      {"one bit", bytesOf({0x03, 0x02, 0x07, 0x80}), "bits=1", true, nullptr},
      {"sixteen bits", bytesOf({0x03, 0x03, 0x00, 0x0F, 0xF0}), "bits=0000111111110000", true, nullptr},
      {"octets", bytesOf({0x04, 0x03, 0x01, 0x02, 0x03}), "octets=01 02 03", true, nullptr},
      {"null", bytesOf({0x05, 0x00}), "null", true, nullptr},
      {"null content skipped", bytesOf({0x05, 0x01, 0x00}), "null", true, nullptr},
      {"oid", bytesOf({0x06, 0x03, 0x55, 0x04, 0x03}), "oid=2.5.4.3", true, nullptr},
      {"oid 2.100", bytesOf({0x06, 0x02, 0x81, 0x34}), "oid=2.100", true, nullptr},
      {"relative oid", bytesOf({0x0D, 0x02, 0x81, 0x34}), "roid=180", true, nullptr},
      {"utf8", bytesOf({0x0C, 0x03, 'A', 0xC3, 0xA9}), "utf8=0041 00E9", true, nullptr},
      {"printable", bytesOf({0x13, 0x02, 'U', 'S'}), "prim0:19=55 53", true, nullptr},
      {"utc time", bytesOf({0x17, 0x01, '9'}), "prim0:23=39", true, nullptr},
      {"other universal raw", bytesOf({0x1E, 0x02, 0x00, 0x41}), "prim0:30=00 41", true, nullptr},
      {"context primitive raw", bytesOf({0x82, 0x03, 0x01, 0x02, 0x03}), "prim2:2=01 02 03", true, nullptr},
      {"context constructed", bytesOf({0xA0, 0x03, 0x02, 0x01, 0x02}), "cons2:0(int=02)", true, nullptr},
      {"application tag 33", bytesOf({0x7F, 0x21, 0x00}), "cons1:33()", true, nullptr},
      {"two top-level nodes", bytesOf({0x02, 0x01, 0x01, 0x02, 0x01, 0x02}), "int=01 int=02", true, nullptr},
      {"constructed octet string joins its segments",
       bytesOf({0x24, 0x0A, 0x04, 0x02, 0x01, 0x02, 0x24, 0x04, 0x04, 0x02, 0x03, 0x04}), "octets=01 02 03 04", true,
       nullptr},
      {"context constructed [4] becomes an octet string",
       bytesOf({0xA4, 0x07, 0x04, 0x01, 0xAA, 0x05, 0x00, 0x04, 0x00}), "octets=AA", true, nullptr},
      {"primitive sequence read as octets", bytesOf({0x10, 0x02, 0xAB, 0xCD}), "octets=AB CD", true,
       "Found primitive SEQUENCE or SETOF in ASN.1!"},
      {"primitive set read as octets", bytesOf({0x11, 0x01, 0xAB}), "octets=AB", true,
       "Found primitive SEQUENCE or SETOF in ASN.1!"},
      {"context [16] keeps its number", bytesOf({0x90, 0x01, 0xAB}), "prim2:16=AB", true, nullptr},
      {"indefinite sequence", bytesOf({0x30, 0x80, 0x02, 0x01, 0x01, 0x00, 0x00}), "seq(int=01)", true, nullptr},
      {"nested indefinite", bytesOf({0x30, 0x80, 0x30, 0x80, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0x07}),
       "seq(seq(null)) int=07", true, nullptr},
      {"indefinite octet string", bytesOf({0x24, 0x80, 0x04, 0x01, 0x41, 0x04, 0x01, 0x42, 0x00, 0x00}), "octets=41 42",
       true, nullptr},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Decoded run = decodeRun(c.bytes);
    EXPECT_EQ(run.nodes, c.nodes);
    EXPECT_EQ(run.complete, c.complete);
    EXPECT_FALSE(run.abort);
    // Each row must be used up to its last byte, including the end markers of indefinite elements.
    EXPECT_EQ(run.consumed, c.bytes.size());
    if (c.error == nullptr) {
      // The message after << is evaluated only when the expectation fails, so front() is never
      // called on an empty list.
      EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    } else {
      // The whole line must match, but other error lines may be present beside it.
      EXPECT_NE(std::find(run.errors.begin(), run.errors.end(), c.error), run.errors.end());
    }
  }
}

struct FailureCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* nodes;  // what was decoded before the failure
  bool abort;
  const char* error;
};

// Nodes decoded before the failure are kept: INTEGER 01 stays in the result when the BOOLEAN after
// it is bad. abort is set when a length runs past the data or an end marker is missing. It is also
// set for a bad element inside an indefinite one, since there is no declared length that tells the
// outer level where to resume; the INTEGER 7 in that row therefore never appears.
TEST(DecodeAsnConstructed, BadElementsEndTheRunIncomplete) {
  const FailureCase cases[] = {
      {"bit string without bits", bytesOf({0x03, 0x01, 0x00}), "", false, "Invalid ASN.1 - cannot decode bit string."},
      {"empty utf8 string", bytesOf({0x0C, 0x00}), "", false, "Invalid ASN.1 - cannot decode UTF-8 string."},
      {"utf8 string with a cut sequence", bytesOf({0x0C, 0x02, 'a', 0xC3}), "", false,
       "Invalid ASN.1 - cannot decode UTF-8 string."},
      {"empty integer", bytesOf({0x02, 0x00}), "", false, "Invalid ASN.1 - cannot decode integer."},
      {"boolean of two bytes", bytesOf({0x02, 0x01, 0x01, 0x01, 0x02, 0xFF, 0xFF}), "int=01", false,
       "Invalid ASN.1 - cannot decode boolean."},
      {"oid arc padded with 0x80", bytesOf({0x06, 0x03, 0x55, 0x80, 0x04}), "", false,
       "Invalid ASN.1 - cannot decode OID."},
      {"relative oid cut off", bytesOf({0x0D, 0x01, 0x81}), "", false, "Invalid ASN.1 - cannot decode Relative OID."},
      {"length byte 0x85", bytesOf({0x04, 0x85, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}), "", false,
       "Failed to parse ASN.1 header."},
      {"primitive longer than the data", bytesOf({0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}), "", true,
       "Data length exceeds remaining amount of ASN.1 data."},
      {"constructed longer than the data", bytesOf({0x30, 0x05, 0x02, 0x01, 0x05}), "", true,
       "ASN data length exceeds remaining number of bytes available."},
      {"primitive with indefinite length", bytesOf({0x04, 0x80, 0x04, 0x01, 0x41, 0x00, 0x00}), "", false,
       "Indefinite length on a primitive ASN.1 element."},
      {"indefinite without its end marker", bytesOf({0x30, 0x80, 0x02, 0x01, 0x01}), "seq(int=01)", true,
       "Indefinite-length ASN.1 element has no end-of-contents marker."},
      {"bad element inside an indefinite one", bytesOf({0x30, 0x80, 0x02, 0x00, 0x00, 0x00, 0x02, 0x01, 0x07}), "seq()",
       true, "Invalid ASN.1 - cannot decode integer."},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Decoded run = decodeRun(c.bytes);
    EXPECT_EQ(run.nodes, c.nodes);
    EXPECT_FALSE(run.complete);
    EXPECT_EQ(run.abort, c.abort);
    EXPECT_NE(std::find(run.errors.begin(), run.errors.end(), c.error), run.errors.end());
  }
}

TEST(DecodeAsnConstructed, EnclosingLevelGoesOnAfterTheDeclaredLengthOfABrokenElement) {
  // The inner sequence holds a BOOLEAN of three bytes whose content looks like INTEGER 9. Nothing of the
  // broken element may surface as a sibling; the INTEGER 7 after it still decodes.
  Decoded run = decodeRun(bytesOf({0x30, 0x0A, 0x30, 0x05, 0x01, 0x03, 0x02, 0x01, 0x09, 0x02, 0x01, 0x07}));
  // The outer length 0A covers 7 bytes of inner sequence and 3 bytes of INTEGER. The inner length
  // 05 marks where the broken element ends, so decoding resumes at 02 01 07 and the run uses 2 +
  // 10 = 12 bytes without abort.
  EXPECT_EQ(run.nodes, "seq(seq(),int=07)");
  EXPECT_FALSE(run.complete);
  EXPECT_FALSE(run.abort);
  EXPECT_EQ(run.consumed, 12u);
}

// The inner sequence declares 5 bytes, but the 00 00 at its start ends its content early and
// leaves 02 01 09 unread. Those three bytes must not surface as a node; the run is marked
// incomplete and still goes on to the NULL after the outer sequence.
TEST(DecodeAsnConstructed, EndMarkerInsideADefiniteLengthIsNoEndOfTheElement) {
  Decoded run = decodeRun(bytesOf({0x30, 0x07, 0x30, 0x05, 0x00, 0x00, 0x02, 0x01, 0x09, 0x05, 0x00}));
  EXPECT_EQ(run.nodes, "seq(seq()) null");
  EXPECT_FALSE(run.complete);
  EXPECT_NE(std::find(run.errors.begin(), run.errors.end(), "ASN.1 element content does not fill its declared length."),
            run.errors.end());
}

// A primitive does not trigger the stop, so the INTEGER comes first and the run ends after the
// empty sequence, at 3 + 2 = 5 bytes. Stopping on request counts as complete although 02 01 06 is
// left over.
TEST(DecodeAsnConstructed, StopsAfterTheFirstConstructedElementWhenAsked) {
  Decoded run = decodeRun(bytesOf({0x02, 0x01, 0x05, 0x30, 0x00, 0x02, 0x01, 0x06}), true);
  EXPECT_EQ(run.nodes, "int=05 seq()");
  EXPECT_TRUE(run.complete);
  EXPECT_EQ(run.consumed, 5u);
}

// A null pointer and a zero length are tried separately, each with the other argument valid.
// Either gives a null list and no abort.
TEST(DecodeAsnConstructed, NoBytesGiveNoList) {
  bool abort = false;
  AsnRunOutcome outcome;
  LogNull log;
  const uint8_t byte = 0x30;
  EXPECT_EQ(DecodeAsnConstructed(nullptr, 4, 1, false, abort, log, false, outcome), nullptr);
  EXPECT_EQ(DecodeAsnConstructed(&byte, 0, 1, false, abort, log, false, outcome), nullptr);
  EXPECT_FALSE(abort);
}

// Wraps a NULL in depth sequences of definite length, built from the inside out because each
// header needs the size of its content. The long form used here has one length byte, so the
// content of a layer must stay within 255 bytes, which holds up to a depth of 106.
std::vector<uint8_t> nestedSequences(int depth) {
  std::vector<uint8_t> bytes = bytesOf({0x05, 0x00});
  for (int i = 0; i < depth; ++i) {
    std::vector<uint8_t> outer = bytesOf({0x30});
    // The short form covers lengths up to 127. The NULL and 63 layers of two header bytes make 2 +
    // 126 = 128 bytes, so the 64th layer is the first to need 81 80.
    if (bytes.size() < 128) {
      outer.push_back(uint8_t(bytes.size()));
    } else {
      outer.push_back(0x81);
      outer.push_back(uint8_t(bytes.size()));
    }
    outer.insert(outer.end(), bytes.begin(), bytes.end());
    bytes = outer;
  }
  return bytes;
}

// 63 sequences around a NULL pass and 64 do not. Going too deep also sets abort, so the enclosing
// levels do not try to continue.
TEST(DecodeAsnConstructed, NestingIsCapped) {
  Decoded deep = decodeRun(nestedSequences(63));
  EXPECT_TRUE(deep.complete);
  EXPECT_FALSE(deep.abort);

  Decoded tooDeep = decodeRun(nestedSequences(64));
  EXPECT_FALSE(tooDeep.complete);
  EXPECT_TRUE(tooDeep.abort);
  EXPECT_NE(std::find(tooDeep.errors.begin(), tooDeep.errors.end(), "ASN.1 nesting is deeper than the decoder allows."),
            tooDeep.errors.end());

  // 100000 openings without an end marker: the decoder has to give up at its depth limit instead
  // of recursing once for each opening.
  std::vector<uint8_t> indefinite;
  for (int i = 0; i < 100000; ++i) {
    indefinite.push_back(0x30);
    indefinite.push_back(0x80);
  }
  Decoded hostile = decodeRun(indefinite);
  EXPECT_TRUE(hostile.abort);
}

// Stricter than DecodeAsnConstructed. That call returns partial trees such as seq(seq(),int=07) or
// seq(int=01) for the third and fifth rows, whereas DecodeAsn gives null for the same bytes. Extra
// bytes behind a whole first element do no harm: the first row still yields int=05.
TEST(DecodeAsn, ReturnsTheFirstElementOnlyWhenItDecodedWhole) {
  const struct {
    std::vector<uint8_t> bytes;
    const char* node;  // null for no node
  } cases[] = {
      {bytesOf({0x02, 0x01, 0x05, 0x30, 0x00}), "int=05"},
      {bytesOf({0x30, 0x80, 0x02, 0x01, 0x01, 0x00, 0x00}), "seq(int=01)"},
      {bytesOf({0x30, 0x0A, 0x30, 0x05, 0x01, 0x03, 0x02, 0x01, 0x09, 0x02, 0x01, 0x07}), nullptr},
      {bytesOf({0x30, 0x05, 0x02, 0x01, 0x05}), nullptr},
      {bytesOf({0x30, 0x80, 0x02, 0x01, 0x01}), nullptr},
      {bytesOf({0x00, 0x00}), nullptr},
      {bytesOf({}), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hexOfBytes(c.bytes.data(), c.bytes.size()));
    LogNull log;
    std::unique_ptr<AsnItem> node(DecodeAsn(c.bytes.data(), uint32_t(c.bytes.size()), log, false));
    if (c.node == nullptr) {
      EXPECT_EQ(node, nullptr);
    } else {
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(render(*node), c.node);
    }
  }
  LogNull log;
  EXPECT_EQ(DecodeAsn(nullptr, 3, log, false), nullptr);
}

// The OID decodes like the other elements but adds no info line, so three lines are expected for
// the sequence and its three children.
TEST(DecodeAsn, VerboseRunNamesWhatItDecodes) {
  RecordingLog log;
  const std::vector<uint8_t> bytes = bytesOf(
      {0x30, 0x10, 0x01, 0x01, 0xFF, 0x05, 0x00, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07, 0x02});
  std::unique_ptr<AsnItem> node(DecodeAsn(bytes.data(), uint32_t(bytes.size()), log, true));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(render(*node), "seq(bool=1,null,oid=1.2.840.113549.1.7.2)");
  EXPECT_EQ(log.infos, (std::vector<std::string>{"SEQUENCE", "Boolean", "Null"}));
  EXPECT_TRUE(log.errors.empty());
}

TEST(DecodeAsn, VerboseRunShowsStringAndOctetBytesQuotedPrintable) {
  RecordingLog log;
  // SEQUENCE { PrintableString "A=B", IA5String "x\xFF", T61String "t", UTCTime "9", UTF8String "u",
  //            OCTET STRING 00 3D, [UNIVERSAL 30] "z" }
  const std::vector<uint8_t> bytes =
      bytesOf({0x30, 0x19, 0x13, 0x03, 'A',  '=', 'B',  0x16, 0x02, 'x',  0xFF, 0x14, 0x01, 't',
               0x17, 0x01, '9',  0x0C, 0x01, 'u', 0x04, 0x02, 0x00, 0x3D, 0x1E, 0x01, 'z'});
  std::unique_ptr<AsnItem> node(DecodeAsn(bytes.data(), uint32_t(bytes.size()), log, true));
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(log.errors.empty());
  // The octet string is missing here because it reports through a data line, OctetString=2,
  // instead of an info line.
  EXPECT_EQ(log.infos, (std::vector<std::string>{"SEQUENCE", "Printable String", "IA5 String", "T61 String",
                                                 "UTC String", "UTF-8 String", "Primitive Universal"}));
  // Quoted-printable escapes the equals sign itself as =3D and bytes such as 00 and FF as =00 and
  // =FF. In qp_string==00=3D the first equals sign separates name and value and the second starts
  // the escape. The UTF8String "u" leaves no value line, hence six values for seven strings.
  EXPECT_EQ(log.values, (std::vector<std::string>{"qp_string=A=3DB", "qp_string=x=FF", "qp_string=t", "qp_string=9",
                                                  "qp_string==00=3D", "qp_string=z"}));
  EXPECT_EQ(log.data, (std::vector<std::string>{"OctetString=2", "tag=30", "numBytes=1"}));

  // The same bytes without the verbose flag must log no values, which ties the value lines to that
  // flag.
  RecordingLog quiet;
  std::unique_ptr<AsnItem> again(DecodeAsn(bytes.data(), uint32_t(bytes.size()), quiet, false));
  EXPECT_TRUE(quiet.values.empty());
}

}  // namespace
