/*
 * Writes a decoded node and its subtree as XML text. toXml uses a named element when the content
 * kind matches a universal tag, and otherwise the class-named form of toXmlTagged; childrenToXml
 * leads back to toXml, so each child makes that choice for itself. The output buffer and the
 * optional list of external parts are passed down through the whole recursion. A long OCTET STRING
 * is added to that list and the text keeps only its index, so the two results belong together.
 */
#include "mail/pki/AsnItem.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/XString.h"
#include "mail/pki/AsnTags.h"
#include "mail/pki/AsnXml.h"

namespace {

// Longer OCTET STRINGs go to the caller's list instead of the text.
constexpr uint32_t longestInlineOctets = 256;
constexpr int base64LineLength = 80;
// Indexed by tag class, so the order has to follow the values in AsnClass.
const char* const classNames[] = {"universal", "application", "contextSpecific", "private"};

// Markup characters become entities so that a value can never open an element. A NUL cannot be carried
// by the text at all; it becomes U+FFFD so that a name holding one never reads as its truncated prefix.
void appendEscaped(const char* bytes, uint32_t count, StringBuffer& out) {
  // Runs by count and not to a NUL, so bytes may be null when count is 0.
  for (uint32_t i = 0; i < count; ++i) {
    switch (bytes[i]) {
      case '<':
        out.append("&lt;");
        break;
      case '>':
        out.append("&gt;");
        break;
      case '&':
        out.append("&amp;");
        break;
      case '"':
        out.append("&quot;");
        break;
      case '\'':
        out.append("&apos;");
        break;
      case '\0':
        out.append("\xEF\xBF\xBD");
        break;
      default:
        // Multi-byte UTF-8 passes through whole, since its bytes are all 0x80 or above and match
        // no case.
        out.appendChar(bytes[i]);
    }
  }
}

// Only the text is escaped; the name goes out as it is and has to be a valid element name.
void appendElement(const char* name, const char* text, uint32_t count, StringBuffer& out) {
  out.appendChar('<');
  out.append(name);
  out.appendChar('>');
  appendEscaped(text, count, out);
  out.append("</");
  out.append(name);
  out.appendChar('>');
}

void appendBase64(const uint8_t* bytes, uint32_t count, StringBuffer& out) {
  ContentCoding coder;
  coder.setLineLength(base64LineLength);
  coder.encodeBase64(bytes, static_cast<int>(count), out);
}

void appendHexElement(const char* name, const uint8_t* bytes, uint32_t count, StringBuffer& out) {
  StringBuffer hex;
  // An integer without content bytes is written as 00, so the element is never empty.
  if (count == 0)
    hex.append("00");
  else
    hex.appendHexData(bytes, static_cast<int>(count));
  appendElement(name, hex.getString(), static_cast<uint32_t>(hex.getSize()), out);
}

// The bit count goes into n because packing pads the last byte with zeros: the bits 1, 0, 1 give n
// 3 and the byte A0, which alone could stand for up to eight bits.
void appendBits(const uint8_t* bits, uint32_t count, StringBuffer& out) {
  out.append("<bits n=\"");
  out.appendUint(count);
  if (count == 0) {
    out.append("\" />");
    return;
  }
  out.append("\">");
  DataBuffer packed;
  packBits(bits, count, packed);
  out.appendHexData(packed.getData(), static_cast<int>(packed.getSize()));
  out.append("</bits>");
}

void appendTextElement(const char* name, XString& text, StringBuffer& out) {
  appendElement(name, text.getUtf8(), static_cast<uint32_t>(text.getSizeUtf8()), out);
}

}  // namespace

void AsnItem::childrenToXml(StringBuffer& out, ExtPtrArray* externalParts) const {
  for (int i = 0; i < getNumChildren(); ++i) getChild(i)->toXml(out, externalParts);
}

void AsnItem::octetsToXml(StringBuffer& out, ExtPtrArray* externalParts) const {
  // 256 bytes still go inline and 257 go to the list. Without a list everything is inline,
  // whatever its length.
  if (externalParts != nullptr && count_ > longestInlineOctets) {
    // A copy, so that the list stays usable after the node tree is freed.
    DataBuffer* copy = new DataBuffer();
    copy->appendBytes(getBytes(), count_);
    out.append("<octets src=\"ext\">");
    // The size before the append is the index the copy is about to get: 0 for the first part.
    // Appending first would make each reference one too high.
    out.appendInt(externalParts->getSize());
    out.append("</octets>");
    externalParts->appendPtr(copy);
    return;
  }
  out.append("<octets>");
  appendBase64(getBytes(), count_, out);
  out.append("</octets>");
}

// Expects contentFitsTag to have held, since the typed getters return null for another kind while
// count_ may not be 0. Returns false, with nothing written, for a tag that has no element name.
bool AsnItem::toXmlNamed(StringBuffer& out, ExtPtrArray* externalParts) const {
  // Null unless the content is bytes; only the cases for plain byte strings use it.
  const char* bytes = reinterpret_cast<const char*>(getBytes());
  switch (tagNumber_) {
    case AsnTag::null:
      out.append("<null />");
      return true;
    case AsnTag::boolean:
      out.append(getBoolean() ? "<bool>1</bool>" : "<bool>0</bool>");
      return true;
    case AsnTag::integer:
      appendHexElement("int", getBytes(), count_, out);
      return true;
    case AsnTag::bitString:
      appendBits(getBits(), count_, out);
      return true;
    case AsnTag::octetString:
      octetsToXml(out, externalParts);
      return true;
    case AsnTag::objectIdentifier:
    case AsnTag::relativeOid: {
      StringBuffer arcs;
      getOidText(arcs);
      appendElement(tagNumber_ == AsnTag::objectIdentifier ? "oid" : "relativeOid", arcs.getString(),
                    static_cast<uint32_t>(arcs.getSize()), out);
      return true;
    }
    case AsnTag::ia5String:
      appendElement("ia5", bytes, count_, out);
      return true;
    case AsnTag::printableString:
      appendElement("printable", bytes, count_, out);
      return true;
    case AsnTag::utcTime:
      appendElement("utctime", bytes, count_, out);
      return true;
    case AsnTag::t61String: {
      XString text;
      // Converted so that the element carries UTF-8; the IA5, printable and time bytes above are
      // escaped as they stand.
      text.appendAnsiN(bytes, static_cast<int>(count_));
      appendTextElement("t61", text, out);
      return true;
    }
    case AsnTag::utf8String: {
      XString text;
      // count_ is in UTF-16 code units here, not in bytes.
      text.appendUtf16N(getCodeUnits(), static_cast<int>(count_));
      appendTextElement("utf8", text, out);
      return true;
    }
    case AsnTag::sequence:
    case AsnTag::set:
      out.append(tagNumber_ == AsnTag::sequence ? "<sequence>" : "<set>");
      childrenToXml(out, externalParts);
      out.append(tagNumber_ == AsnTag::sequence ? "</sequence>" : "</set>");
      return true;
    // BMPString, tag 30, ends up here, and toXml then writes its bytes as Base64 under the class
    // name.
    default:
      return false;
  }
}

// Keeps toXmlNamed from reading content as a kind it is not. A BIT STRING stored through
// setPrimitive, for example, holds bytes: getBits() would be null with a non-zero count, so the
// node has to take the raw form.
bool AsnItem::contentFitsTag() const {
  switch (tagNumber_) {
    case AsnTag::sequence:
    case AsnTag::set:
      return constructed_;
    case AsnTag::null:
      return !constructed_;
    case AsnTag::boolean:
      return content_ == Content::boolean;
    case AsnTag::bitString:
      // No content at all in a primitive node has count 0 and is written as an empty value. The
      // identifier cases below do not allow this, as they need arcs to print.
      return content_ == Content::bits || (content_ == Content::none && !constructed_);
    case AsnTag::objectIdentifier:
    case AsnTag::relativeOid:
      return content_ == Content::arcs;
    case AsnTag::utf8String:
      return content_ == Content::codeUnits || (content_ == Content::none && !constructed_);
    default:
      // Also true for tags without a name; toXmlNamed turns those down itself.
      return content_ == Content::bytes || (content_ == Content::none && !constructed_);
  }
}

void AsnItem::toXml(StringBuffer& out, ExtPtrArray* externalParts) const {
  // A universal node is only named when its content has the kind its tag promises; anything else keeps
  // its raw form.
  if (tagClass_ == AsnClass::universal && contentFitsTag() && toXmlNamed(out, externalParts)) return;
  toXmlTagged(out, externalParts);
}

void AsnItem::toXmlTagged(StringBuffer& out, ExtPtrArray* externalParts) const {
  // The mask keeps the index within the four names.
  const char* name = classNames[tagClass_ & 3];
  out.appendChar('<');
  out.append(name);
  out.append(" tag=\"");
  out.appendUint(tagNumber_);
  out.append("\" constructed=\"");
  out.append(constructed_ ? "1\"" : "0\"");
  // A constructed node with an empty list still gets an opening and a closing tag, while a
  // primitive one without bytes becomes a single self-closed element.
  bool hasBody = constructed_ ? children_ != nullptr : (content_ == Content::bytes && count_ > 0);
  if (!hasBody) {
    out.append(" />");
    return;
  }
  out.appendChar('>');
  if (constructed_)
    childrenToXml(out, externalParts);
  else
    appendBase64(getBytes(), count_, out);
  out.append("</");
  out.append(name);
  out.appendChar('>');
}
