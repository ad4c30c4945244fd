/*
 * Writes a tree of Asn1 nodes as DER, or as BER with indefinite lengths where the node and the
 * caller both ask for them. encodeDer writes the identifier and then either a primitive's length
 * and bytes or, through encodeConstructed, the encoded children, which call encodeDer in turn. A
 * false result can leave part of an element in the output.
 */
#include "mail/pki/Asn1.h"

namespace {

constexpr uint8_t longTagNumber = 0x1F;

void traceLine(StringBuffer* trace, const char* name, uint32_t value) {
  if (trace == nullptr) return;
  trace->append(name);
  trace->appendUint(value);
  trace->appendChar('\n');
}

}  // namespace

// Below 128 the length is a single byte. Above that, a byte of 0x80 plus the count comes first,
// then the length without leading zero bytes: 300 gives 82 01 2C.
bool Asn1::appendDerLength(uint32_t length, DataBuffer& out) {
  if (length < 0x80) return out.appendChar(uint8_t(length));
  uint8_t bytes[5];
  int count = 0;
  for (int shift = 24; shift >= 0; shift -= 8) {
    uint8_t byte = uint8_t(length >> shift);
    if (count > 0 || byte != 0) bytes[1 + count++] = byte;
  }
  bytes[0] = uint8_t(0x80 | count);
  return out.appendBytes(bytes, uint32_t(count + 1));
}

bool Asn1::appendIdentifier(DataBuffer& out, StringBuffer* trace) const {
  // The class fills the top two bits, 0x20 marks a constructed element and the low five bits hold
  // the tag number. Numbers from 31 up put 31 there and follow in bytes of their own.
  uint8_t first = uint8_t(tagClass_ << 6) | (primitive_ ? 0 : 0x20);
  first |= tagNumber_ < longTagNumber ? uint8_t(tagNumber_) : longTagNumber;
  if (!out.appendChar(first)) return false;
  if (trace != nullptr) {
    trace->append("id[");
    const char* digits = "0123456789abcdef";
    if (first >= 0x10) trace->appendChar(digits[first >> 4]);
    trace->appendChar(digits[first & 15]);
    trace->append("]\n");
  }
  if (tagNumber_ < longTagNumber) return true;
  uint8_t groups[5];
  int count = 0;
  // Seven-bit groups come out lowest first and are written back to front, all but the last with
  // the top bit set: 200 gives 81 48. Five groups cover 32 bits.
  for (uint32_t value = tagNumber_; value != 0; value >>= 7) groups[count++] = uint8_t(value & 0x7F);
  while (count > 0) {
    --count;
    if (!out.appendChar(uint8_t(groups[count] | (count != 0 ? 0x80 : 0)))) return false;
  }
  return true;
}

bool Asn1::encodeDer(DataBuffer& out, bool allowIndefinite, StringBuffer* trace, LogBase& log) const {
  if (!appendIdentifier(out, trace)) return false;
  if (!primitive_) return encodeConstructed(out, allowIndefinite, trace, log);
  if (!appendDerLength(length_, out)) return false;
  traceLine(trace, "len=", length_);
  return out.appendBytes(getContent(), length_);
}

bool Asn1::encodeConstructed(DataBuffer& out, bool allowIndefinite, StringBuffer* trace, LogBase& log) const {
  // The length stands before the content, so the children are encoded into a buffer of their own
  // first. Their trace is held back too, so that it follows this element's length line.
  DataBuffer children;
  StringBuffer childTrace;
  // Raw content takes precedence over child nodes and is written unchanged.
  const DataBuffer* content = rawContent_;
  if (content == nullptr) {
    for (int i = 0; i < getNumChildren(); ++i) {
      Asn1* child = getChild(i);
      if (child == nullptr || !child->encodeDer(children, allowIndefinite, trace ? &childTrace : nullptr, log))
        return false;
    }
    content = &children;
  }
  bool indefinite = indefinite_ && allowIndefinite;
  if (indefinite) {
    if (!out.appendChar(0x80)) return false;
    if (trace != nullptr) trace->append("indefinite_length\n");
  } else {
    if (!appendDerLength(content->getSize(), out)) return false;
    traceLine(trace, "totalLen=", content->getSize());
  }
  if (trace != nullptr) trace->appendSb2(childTrace);
  if (!out.append(*content)) return false;
  // An indefinite length (0x80) has to be closed by the two zero bytes of the end-of-contents
  // marker.
  return !indefinite || out.appendCharN(0x00, 2);
}
