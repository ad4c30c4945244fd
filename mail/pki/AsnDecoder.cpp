/*
 * Decodes BER into AsnItem nodes whose primitive contents are already converted to typed values.
 * DecodeAsnConstructed loops over the elements of one level and hands each to decodeConstructed,
 * which recurses into it, or to decodePrimitive. Two signals travel back: each level's outcome
 * tells whether it decoded whole and how many bytes it used, and the abort flag, shared by all
 * levels, stops everything. Malformed content inside an element of known length ends only that
 * level, so its siblings are still read, but DecodeAsn then returns no tree.
 */
#include "mail/pki/AsnDecoder.h"

#include <cstring>
#include <new>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/pki/AsnContent.h"
#include "mail/pki/AsnHeader.h"
#include "mail/pki/AsnItem.h"
#include "mail/pki/AsnTags.h"

namespace {

// The state one level of the decoder works through.
struct Level {
  // next and remaining move together through advance, so next + remaining stays at the end of this
  // level's bytes.
  const uint8_t* next;
  uint32_t remaining;
  int depth;
  // Refers to the caller's one flag for all depths; once it is set, the enclosing levels stop as
  // well.
  bool& abort;
  LogBase& log;
  bool verbose;
  ExtPtrArray& nodes;
  // Belongs to this level alone; the parent reads it to judge the element that held the level.
  AsnRunOutcome& outcome;

  void advance(uint32_t count) {
    // The clamp keeps remaining from wrapping below zero, which would let the loop read past the
    // input.
    if (count > remaining) count = remaining;
    next += count;
    remaining -= count;
    outcome.consumed += count;
  }
  // Ends this level only. A parent that knows the element's length can step over it and go on.
  bool fail(const char* text) {
    log.logError(text);
    outcome.complete = false;
    return false;
  }
  // For failures after which no level should go on, such as no memory or too deep a nesting.
  bool failAndAbort(const char* text) {
    abort = true;
    return fail(text);
  }
};

// Takes over node. Null counts as a failed allocation, so callers can pass on the result of a
// failed build unchecked.
bool appendNode(Level& level, AsnItem* node) {
  if (node != nullptr && level.nodes.appendPtr(node)) return true;
  delete node;
  return level.failAndAbort("Out of memory decoding ASN.1.");
}

void logConstructedKind(Level& level, const AsnHeader& header) {
  if (header.tagNumber == AsnTag::sequence)
    level.log.logInfo("SEQUENCE");
  else if (header.tagNumber == AsnTag::set)
    level.log.logInfo("SET");
  else if (header.tagNumber == AsnTag::octetString)
    level.log.logInfo("Constructed Octet String");
  else
    level.log.logInfo("Tag=Constructed");
  if (header.indefinite) level.log.logInfo("Indefinite length...");
}

void logLengthPastEnd(Level& level, const AsnHeader& header) {
  LogBase& log = level.log;
  log.logError("ASN data length exceeds remaining number of bytes available.");
  log.logDataLong("tag", int32_t(header.tagNumber));
  log.logDataLong("idClass", header.tagClass);
  log.logDataLong("bConstructed", header.constructed ? 1 : 0);
  log.logDataLong("headerLen", int32_t(header.headerLength));
  log.logDataLong("dataLen", int32_t(header.contentLength));
  log.logDataLong("inlen", int32_t(level.remaining));
}

// A constructed OCTET STRING becomes one primitive string of its segments' bytes.
AsnItem* joinOctetSegments(ExtPtrArray* segments) {
  DataBuffer joined;
  bool copied = true;
  // segments is null for an empty content, which gives an empty string. Segments that were
  // constructed themselves have already been joined by the recursion, so one flat pass is enough.
  for (int i = 0; segments != nullptr && i < segments->getSize(); ++i) {
    auto* segment = static_cast<AsnItem*>(segments->elementAt(i));
    if (segment->getBytes() != nullptr) copied = copied && joined.appendBytes(segment->getBytes(), segment->getCount());
  }
  // The array owns its items, so this frees the segments too; their bytes are in joined by now.
  delete segments;
  auto* node = new (std::nothrow) AsnItem();
  if (node == nullptr || !copied || !node->setOctets(joined.getData(), joined.getSize())) {
    delete node;
    return nullptr;
  }
  return node;
}

// Decodes the content of a constructed element and checks that it ends where its header says.
ExtPtrArray* decodeContent(Level& level, const AsnHeader& header, uint32_t contentLength, uint32_t& step, bool& whole) {
  AsnRunOutcome inner;
  // Children under the octet string tag number are only pieces to be joined, so they are not
  // logged one by one; the warnings and errors in them still are.
  bool nestedVerbose = level.verbose && header.tagNumber != AsnTag::octetString;
  ExtPtrArray* children = nullptr;
  {
    LogContextScope context(level.log, "DecodeAsnConstructed", level.verbose);
    children = DecodeAsnConstructed(level.next, contentLength, level.depth + 1, false, level.abort, level.log,
                                    nestedVerbose, inner);
  }
  // Each level on the way out logs this with its own depth, so the log shows the path down to the
  // failure.
  if (level.abort) {
    level.log.logError("Abort ASN.1 processing...");
    level.log.logDataLong("recursiveDepth", level.depth);
  }
  whole = inner.complete;
  if (header.indefinite) {
    // The inner run was given all the bytes left, and what it used, marker included, is the
    // element's size.
    step = inner.consumed;
    if (whole && !inner.endOfContents) {
      level.log.logError("Indefinite-length ASN.1 element has no end-of-contents marker.");
      whole = false;
    }
    // Without its end marker there is no telling where the element's bytes stop.
    if (!whole) level.abort = true;
  } else {
    // The declared length is stepped over whatever happened inside, which is what lets the
    // siblings after a malformed element be decoded.
    step = contentLength;
    // A marker has no place in a definite content, and a run that stopped early leaves bytes
    // nobody has accounted for.
    if (whole && (inner.endOfContents || inner.consumed != contentLength)) {
      level.log.logError("ASN.1 element content does not fill its declared length.");
      whole = false;
    }
  }
  return children;
}

bool decodeConstructed(Level& level, const AsnHeader& header, bool stopAfterFirstConstructed) {
  if (level.verbose) logConstructedKind(level, header);
  // An indefinite element may reach to the end of this level, so it gets all that is left and its
  // marker decides the size.
  uint32_t contentLength = header.indefinite ? level.remaining : header.contentLength;
  if (contentLength > level.remaining) {
    logLengthPastEnd(level, header);
    level.abort = true;
    level.outcome.complete = false;
    return false;
  }
  // Tested before the recursion, so that the nesting of the input cannot use up the stack.
  if (level.depth >= maxAsnNestingDepth) {
    level.log.logDataLong("maxDepth", maxAsnNestingDepth);
    return level.failAndAbort("ASN.1 nesting is deeper than the decoder allows.");
  }
  uint32_t step = 0;
  bool whole = true;
  ExtPtrArray* children = decodeContent(level, header, contentLength, step, whole);
  // The parent moves on even when the element is not whole; the damage is recorded in its own
  // outcome and so climbs to the top.
  level.advance(step);
  if (!whole) level.outcome.complete = false;

  AsnItem* node = nullptr;
  if (header.tagNumber == AsnTag::octetString) {
    node = joinOctetSegments(children);
  } else {
    node = new (std::nothrow) AsnItem();
    // When the node cannot be built, the children have no owner and are deleted here; appendNode
    // then reports the null.
    if (node == nullptr || !node->setConstructed(header.tagNumber, header.tagClass, true, children)) {
      delete node;
      delete children;
      node = nullptr;
    }
  }
  if (!appendNode(level, node)) return false;
  // False means stop here and not necessarily failure: a complete first element also ends the run
  // when stopAfterFirstConstructed is set.
  return !stopAfterFirstConstructed && !level.abort;
}

// The content is the element's bytes as they stood in the input.
void logPrimitive(Level& level, const AsnItem& node, const uint8_t* content, uint32_t length) {
  LogBase& log = level.log;
  // Tag numbers have these meanings in the universal class only, so elements of other classes are
  // not logged.
  if (node.getTagClass() != AsnClass::universal) return;
  switch (node.getTagNumber()) {
    case AsnTag::boolean:
      log.logInfo("Boolean");
      break;
    case AsnTag::integer:
      log.logInfo("Integer");
      log.logDataHex("intBytes", node.getBytes(), int(node.getCount()));
      break;
    case AsnTag::bitString:
      log.logInfo("Bit String");
      break;
    case AsnTag::null:
      log.logInfo("Null");
      break;
    case AsnTag::utf8String:
      log.logInfo("UTF-8 String");
      break;
    case AsnTag::printableString:
      log.logInfo("Printable String");
      log.logDataQP("qp_string", content, int(length));
      break;
    case AsnTag::ia5String:
      log.logInfo("IA5 String");
      log.logDataQP("qp_string", content, int(length));
      break;
    case AsnTag::t61String:
      log.logInfo("T61 String");
      log.logDataQP("qp_string", content, int(length));
      break;
    case AsnTag::utcTime:
      log.logInfo("UTC String");
      log.logDataQP("qp_string", content, int(length));
      break;
    case AsnTag::octetString:
      log.logDataLong("OctetString", int32_t(node.getCount()));
      log.logDataQP("qp_string", content, int(length));
      break;
    case AsnTag::objectIdentifier:
    case AsnTag::relativeOid: {
      StringBuffer text;
      node.getOidText(text);
      // The label is looked up before the text grows, because it is the bare identifier that is
      // compared. The label is a static string, so the appends cannot disturb it. The log then
      // reads, for example, "1.2.840.113549.1.7.1 (PKCS7 Data)".
      const char* label = oidToPkcsName(text.getString());
      if (label != nullptr) {
        text.append(" (");
        text.append(label);
        text.append(")");
      }
      log.logData(node.getTagNumber() == AsnTag::objectIdentifier ? "Oid" : "RelativeOid", text.getString());
      break;
    }
    default:
      log.logInfo("Primitive Universal");
      log.logDataLong("tag", int32_t(node.getTagNumber()));
      log.logDataLong("numBytes", int32_t(node.getCount()));
      log.logDataQP("qp_string", content, int(length));
      break;
  }
}

// Fills the node from the content of a universal primitive; false, with the reason logged, when the
// content is not what its tag promises.
bool decodeUniversalContent(Level& level, AsnItem& node, uint32_t tagNumber, const uint8_t* content, uint32_t length) {
  // Receives the number of bits, arcs or UTF-16 units from the converters, not a number of bytes.
  uint32_t count = 0;
  switch (tagNumber) {
    case AsnTag::boolean:
      if (length != 1) return level.fail("Invalid ASN.1 - cannot decode boolean.");
      node.setBoolean(content[0] == 0xFF);
      return true;
    case AsnTag::integer:
      if (length == 0) return level.fail("Invalid ASN.1 - cannot decode integer.");
      // A content that is wrong uses fail, which ends this level; a failed copy uses failAndAbort,
      // since memory is short for the other levels too.
      return node.setInteger(content, length) || level.failAndAbort("Out of memory decoding ASN.1.");
    case AsnTag::bitString: {
      uint8_t* bits = nullptr;
      if (!unpackBitString(content, length, bits, count))
        return level.fail("Invalid ASN.1 - cannot decode bit string.");
      // The node takes over the malloc block; the same goes for the arcs and UTF-16 units below. A
      // refusing converter has allocated nothing, so the failure paths free nothing.
      node.takeBits(bits, count);
      return true;
    }
    case AsnTag::null:
      node.setNull();
      return true;
    case AsnTag::objectIdentifier:
    case AsnTag::relativeOid: {
      char* arcs = nullptr;
      if (tagNumber == AsnTag::objectIdentifier) {
        if (!decodeOidArcs(content, length, arcs, count)) return level.fail("Invalid ASN.1 - cannot decode OID.");
        node.takeOid(arcs, count);
      } else {
        if (!decodeRelativeOidArcs(content, length, arcs, count))
          return level.fail("Invalid ASN.1 - cannot decode Relative OID.");
        node.takeRelativeOid(arcs, count);
      }
      return true;
    }
    case AsnTag::utf8String: {
      uint16_t* units = nullptr;
      if (!utf8ToUcs2(content, length, units, count)) return level.fail("Invalid ASN.1 - cannot decode UTF-8 string.");
      node.takeUtf8(units, count);
      return true;
    }
    default:
      // Types without a typed form here, the other string types and times among them, are kept as
      // plain bytes under their own tag.
      return node.setPrimitive(tagNumber, AsnClass::universal, content, length) ||
             level.failAndAbort("Out of memory decoding ASN.1.");
  }
}

bool decodePrimitive(Level& level, const AsnHeader& header) {
  // Only constructed elements can have an indefinite length, because the end marker is found by
  // reading child elements.
  if (header.indefinite) return level.fail("Indefinite length on a primitive ASN.1 element.");
  if (header.contentLength > level.remaining) {
    level.abort = true;
    return level.fail("Data length exceeds remaining amount of ASN.1 data.");
  }
  uint32_t tagNumber = header.tagNumber;
  if (header.tagClass == AsnClass::universal && (tagNumber == AsnTag::sequence || tagNumber == AsnTag::set)) {
    level.log.logError("Found primitive SEQUENCE or SETOF in ASN.1!");
    // The bytes are kept as an octet string, as they were not marked as holding elements. The
    // error is logged but the outcome stays as it was, so this alone does not fail the decode.
    tagNumber = AsnTag::octetString;
  }
  auto* node = new (std::nothrow) AsnItem();
  if (node == nullptr) return level.failAndAbort("Out of memory decoding ASN.1.");
  // The typed readers apply to universal tags; under other classes the number says nothing about
  // the type, so the bytes are stored as they are.
  bool decoded = header.tagClass == AsnClass::universal
                     ? decodeUniversalContent(level, *node, tagNumber, level.next, header.contentLength)
                     : node->setPrimitive(tagNumber, header.tagClass, level.next, header.contentLength) ||
                           level.failAndAbort("Out of memory decoding ASN.1.");
  if (!decoded) {
    delete node;
    return false;
  }
  // Logging comes before appendNode, which may delete the node, and before advance, which moves
  // level.next off the content.
  if (level.verbose) logPrimitive(level, *node, level.next, header.contentLength);
  if (!appendNode(level, node)) return false;
  level.advance(header.contentLength);
  return true;
}

}  // namespace

// Returns the level's nodes in an array that owns them and belongs to the caller. It can hold the
// elements read before a failure, so the caller has to look at outcome and abort, not just at the
// pointer. Null comes back for empty input as well as for lack of memory; only the latter sets
// abort.
ExtPtrArray* DecodeAsnConstructed(const uint8_t* bytes, uint32_t length, int depth, bool stopAfterFirstConstructed,
                                  bool& abort, LogBase& log, bool verbose, AsnRunOutcome& outcome) {
  outcome = AsnRunOutcome();
  if (bytes == nullptr || length == 0) return nullptr;
  auto* nodes = new (std::nothrow) ExtPtrArray();
  if (nodes == nullptr) {
    log.logError("Out of memory decoding ASN.1.");
    abort = true;
    outcome.complete = false;
    return nullptr;
  }
  nodes->setOwnsObjects(true);
  Level level{bytes, length, depth, abort, log, verbose, *nodes, outcome};
  while (level.remaining > 0) {
    AsnHeader header;
    if (!ParseAsnHeader(level.next, level.remaining, header, log, false)) {
      level.fail("Failed to parse ASN.1 header.");
      break;
    }
    if (header.endOfContents) {
      // The marker is counted as consumed, so that the parent of an indefinite element steps over
      // it. Whether it was due is judged in decodeContent.
      level.advance(header.headerLength);
      outcome.endOfContents = true;
      break;
    }
    // The helpers expect level.next to stand at the content and level.remaining to exclude the
    // header, since they compare the declared length with it.
    level.advance(header.headerLength);
    bool goOn = header.constructed ? decodeConstructed(level, header, stopAfterFirstConstructed)
                                   : decodePrimitive(level, header);
    if (!goOn) break;
  }
  return nodes;
}

AsnItem* DecodeAsn(const uint8_t* bytes, uint32_t length, LogBase& log, bool verbose) {
  LogContextScope context(log, "DecodeAsn", verbose);
  bool abort = false;
  AsnRunOutcome outcome;
  // The run stops after the first constructed element, so bytes behind it are not read. A
  // primitive does not stop it: elements after one are decoded too and must be whole.
  ExtPtrArray* nodes = DecodeAsnConstructed(bytes, length, 1, true, abort, log, verbose, outcome);
  if (nodes == nullptr) return nullptr;
  AsnItem* first = nullptr;
  if (!outcome.complete)
    log.logError("The ASN.1 structure did not decode whole.");
  else if (nodes->getSize() > 0)
    first = static_cast<AsnItem*>(nodes->removeAt(0));
  delete nodes;
  return first;
}
