/*
 * Decodes BER bytes into a tree of Asn1 nodes by recursion. decodeRun reads elements one after
 * another, decodeElement builds the node for each, and decodeChildren calls decodeRun again for
 * the content of a constructed one. The shared Decoder carries the options, trace and log down,
 * while RunEnd reports back how far a run got and whether an end-of-contents marker closed it. A
 * failure at any depth is logged where it is found and makes the whole decode fail.
 */
#include "mail/pki/Asn1.h"

#include <new>

#include "mail/core/LogBase.h"
#include "mail/pki/AsnHeader.h"
#include "mail/pki/AsnTags.h"

namespace {

// How a run of elements ended.
struct RunEnd {
  // Counts the two marker bytes when there is a marker, and stays 0 when the run fails.
  uint32_t consumed = 0;
  bool endOfContents = false;
};

struct Decoder {
  // When false, a constructed element of definite length keeps its content as raw bytes instead of
  // child nodes.
  bool descend;
  // Null when no trace is wanted; the trace helpers then do nothing.
  StringBuffer* trace;
  LogBase& log;
};

// Returns false so that a caller can log and fail in one expression, also behind ||.
bool failWith(LogBase& log, const char* text) {
  log.logError(text);
  return false;
}

void traceLine(StringBuffer* trace, const char* name, uint32_t value) {
  if (trace == nullptr) return;
  trace->append(name);
  trace->appendUint(value);
  trace->appendChar('\n');
}

void traceIdentifier(StringBuffer* trace, uint8_t identifier) {
  if (trace == nullptr) return;
  const char* digits = "0123456789abcdef";
  trace->append("id[");
  // The high digit is left out when it is zero: 0x30 is traced as id[30] and 0x02 as id[2].
  if (identifier >= 0x10) trace->appendChar(digits[identifier >> 4]);
  trace->appendChar(digits[identifier & 15]);
  trace->append("]\n");
}

bool decodeRun(Decoder& decoder, const uint8_t* bytes, uint32_t length, ExtPtrArray& list, int maxElements, int depth,
               RunEnd& end);

// Decodes the content of a constructed element into its child list. A definite content must hold whole
// elements to its last byte, an indefinite one must end in an end-of-contents marker.
bool decodeChildren(Decoder& decoder, Asn1& node, const uint8_t* content, uint32_t length, bool indefinite, int depth,
                    uint32_t& consumed) {
  // Recursion depth follows the input, so this limit keeps deeply nested bytes from exhausting the
  // stack.
  if (depth >= maxAsnNestingDepth) {
    decoder.log.logDataLong("maxDepth", maxAsnNestingDepth);
    return failWith(decoder.log, "ASN.1 nesting is deeper than the decoder allows.");
  }
  if (!node.ensureChildList()) return failWith(decoder.log, "Out of memory decoding ASN.1.");
  ExtPtrArray children;
  RunEnd end;
  bool decoded = decodeRun(decoder, content, length, children, 0, depth + 1, end);
  // The children move into the node before the result of the run is looked at. After a failed run
  // the elements decoded so far thus belong to the node, which decodeElement deletes, and are not
  // lost with the local array.
  for (int i = 0; i < children.getSize(); ++i) {
    auto* child = static_cast<Asn1*>(children.elementAt(i));
    if (!node.appendChild(child)) {
      delete child;
      decoder.log.logError("Out of memory decoding ASN.1.");
      decoded = false;
    }
  }
  if (!decoded) return false;
  consumed = end.consumed;
  if (indefinite && !end.endOfContents)
    return failWith(decoder.log, "premature end of BER encoding: no end-of-contents marker");
  // For 30 03 02 01 05 the inner run gets 3 bytes and consumes 3, so it passes. A single byte left
  // over ends the run one short of length and is refused here, as is a 00 00 marker inside a
  // definite content.
  if (!indefinite && (end.endOfContents || end.consumed != length))
    return failWith(decoder.log, "BER element content does not match its length.");
  return true;
}

// Decodes the element whose header was read; pos is moved past its content.
Asn1* decodeElement(Decoder& decoder, const AsnHeader& header, const uint8_t* bytes, uint32_t length, uint32_t& pos,
                    int depth) {
  auto* node = new (std::nothrow) Asn1();
  if (node == nullptr) {
    failWith(decoder.log, "Out of memory decoding ASN.1.");
    return nullptr;
  }
  node->setIdentifier(header.tagClass, !header.constructed, header.tagNumber);
  const uint8_t* content = bytes + pos;
  // The declared length is compared with what is left, not added to pos, because that sum could
  // wrap around 32 bits.
  uint32_t available = length - pos;
  bool decoded = true;
  // This branch ignores descend: the end of an indefinite element can only be found by walking its
  // children. consumed includes the marker, so pos lands on the next element.
  if (header.indefinite) {
    node->setIndefinite(true);
    uint32_t consumed = 0;
    decoded = decodeChildren(decoder, *node, content, available, true, depth, consumed);
    pos += consumed;
  } else if (available < header.contentLength) {
    decoder.log.logError("premature end of BER encoding (F2)");
    decoder.log.logDataLong("length", int32_t(header.contentLength));
    decoder.log.logDataLong("numBytesLeft", int32_t(available));
    decoded = false;
  } else {
    uint32_t consumed = 0;
    // An empty element needs no content call, and decodeRun would refuse a run of length 0.
    if (header.contentLength == 0)
      decoded = true;
    else if (!header.constructed)
      decoded =
          node->setContent(content, header.contentLength) || failWith(decoder.log, "Out of memory decoding ASN.1.");
    else if (decoder.descend)
      decoded = decodeChildren(decoder, *node, content, header.contentLength, false, depth, consumed);
    else
      decoded =
          node->setRawContent(content, header.contentLength) || failWith(decoder.log, "Out of memory decoding ASN.1.");
    pos += header.contentLength;
  }
  if (!decoded) {
    delete node;
    return nullptr;
  }
  return node;
}

// Takes over node: it ends up in the list or is deleted.
bool appendNode(Decoder& decoder, ExtPtrArray& list, Asn1* node) {
  if (list.appendPtr(node)) return true;
  delete node;
  return failWith(decoder.log, "Out of memory decoding ASN.1.");
}

bool decodeRun(Decoder& decoder, const uint8_t* bytes, uint32_t length, ExtPtrArray& list, int maxElements, int depth,
               RunEnd& end) {
  LogBase& log = decoder.log;
  end = RunEnd();
  if (bytes == nullptr) return failWith(log, "null reference passed to BER decoder");
  if (length < 2) return failWith(log, "invalid length passed to BER decoder");
  uint32_t pos = 0;
  int elements = 0;
  // An element has at least an identifier and a length byte, so both bytes[pos] and bytes[pos + 1]
  // can be read inside the loop. A single byte left over ends the run, with consumed telling the
  // caller that it was not used.
  while (length - pos > 1) {
    traceIdentifier(decoder.trace, bytes[pos]);
    // A zero identifier byte can only begin the marker 00 00. Whether a marker is allowed at this
    // point is for decodeChildren to judge.
    if (bytes[pos] == 0) {
      if (bytes[pos + 1] != 0) return failWith(log, "error in BER encoding: tag is zero but length is not.");
      end.consumed = pos + 2;
      end.endOfContents = true;
      return true;
    }
    AsnHeader header;
    if (!readAsnIdentifier(bytes, length, pos, header, log) ||
        !readAsnLength(bytes, length, pos, header, "ASN.1 length cannot be more than 4 bytes in definite long-form.",
                       log))
      return false;
    traceLine(decoder.trace, header.constructed ? "totalLen=" : "len=", header.contentLength);
    if (header.indefinite && !header.constructed) return failWith(log, "Indefinite length on a primitive BER element.");
    // The header used up the input, so only an empty element such as 05 00 can be whole here. Its
    // node is built directly, as there is no content to decode.
    if (pos == length) {
      if (header.contentLength != 0) return failWith(log, "premature end of BER encoding (E)");
      if (header.indefinite) return failWith(log, "premature end of BER encoding: no end-of-contents marker");
      auto* node = new (std::nothrow) Asn1();
      if (node == nullptr) return failWith(log, "Out of memory decoding ASN.1.");
      node->setIdentifier(header.tagClass, !header.constructed, header.tagNumber);
      if (!appendNode(decoder, list, node)) return false;
      end.consumed = pos;
      return true;
    }
    Asn1* node = decodeElement(decoder, header, bytes, length, pos, depth);
    if (node == nullptr || !appendNode(decoder, list, node)) return false;
    // Elements are counted only under a limit; maxElements 0 reads to the end of the run.
    if (maxElements != 0 && ++elements == maxElements) break;
  }
  end.consumed = pos;
  return true;
}

}  // namespace

bool decodeBerElements(const uint8_t* bytes, uint32_t length, ExtPtrArray& list, int maxElements, bool descend,
                       StringBuffer* trace, LogBase& log, uint32_t& consumed) {
  Decoder decoder{descend, trace, log};
  RunEnd end;
  // The outermost run has depth 1. When it fails, elements decoded before the failure stay in the
  // caller's list.
  bool decoded = decodeRun(decoder, bytes, length, list, maxElements, 1, end);
  consumed = end.consumed;
  return decoded;
}

Asn1* decodeDerToAsn(const uint8_t* bytes, uint32_t length, StringBuffer* trace, LogBase& log) {
  ExtPtrArray nodes;
  // The array owns its nodes, so a failed decode frees them on return; removeAt takes the first
  // node out for the caller.
  nodes.setOwnsObjects(true);
  uint32_t consumed = 0;
  if (!decodeBerElements(bytes, length, nodes, 1, true, trace, log, consumed)) return nullptr;
  return static_cast<Asn1*>(nodes.removeAt(0));
}
