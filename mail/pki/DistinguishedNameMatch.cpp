/*
 * Decides whether two DER names are the same, and turns a directory string into UTF-8. Identical
 * bytes settle a comparison at once; otherwise both names are decoded and compared level by level:
 * the parts in order, the attributes within a part in any order, then type and value. Text values
 * are compared by their prepared characters, so string type, case and extra spacing make no
 * difference. Values that are no readable directory string are compared by their encoding.
 */
#include "mail/pki/DistinguishedNameMatch.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "mail/charset/Utf8Helpers.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/Utf16Case.h"
#include "mail/pki/Asn1.h"

namespace {

// Takes null as no match, so the result of getChild can be passed in unchecked.
bool isUniversal(const Asn1* node, uint32_t tag) {
  return node != nullptr && node->getTagClass() == AsnClass::universal && node->getTagNumber() == tag;
}

// These are the five choices of the X.520 DirectoryString; other string types, such as IA5String,
// are compared by encoding.
bool isDirectoryString(const Asn1& value) {
  if (value.getTagClass() != AsnClass::universal || !value.isPrimitive()) return false;
  switch (value.getTagNumber()) {
    case AsnTag::printableString:
    case AsnTag::t61String:
    case AsnTag::universalString:
    case AsnTag::utf8String:
    case AsnTag::bmpString:
      return true;
    default:
      return false;
  }
}

// The characters of a directory string; false when its bytes are no text of its type. Teletex strings
// are read as Latin-1, as the certificates that use them write them.
bool charactersOf(const Asn1& value, std::u32string& out) {
  const uint8_t* bytes = value.getContent();
  const uint32_t length = value.getLength();
  out.clear();
  switch (value.getTagNumber()) {
    case AsnTag::utf8String:
      for (uint32_t at = 0; at < length;) {
        uint32_t character = 0;
        int used = decodeUtf8Char(bytes + at, int(length - at), character);
        // Zero has to stop the loop as well, because the position would no longer advance.
        if (used <= 0) return false;
        out += char32_t(character);
        at += uint32_t(used);
      }
      return true;
    case AsnTag::printableString:
    case AsnTag::t61String:
      for (uint32_t at = 0; at < length; ++at) {
        if (value.getTagNumber() == AsnTag::printableString && bytes[at] >= 0x80) return false;
        out += char32_t(bytes[at]);
      }
      return true;
    case AsnTag::bmpString:
      if (length % 2 != 0) return false;
      // The high byte comes first, so 00 41 gives U+0041.
      for (uint32_t at = 0; at < length; at += 2) out += char32_t(bytes[at] << 8 | bytes[at + 1]);
      return true;
    case AsnTag::universalString:
      if (length % 4 != 0) return false;
      for (uint32_t at = 0; at < length; at += 4)
        out += char32_t(uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
      return true;
    default:
      return false;
  }
}

// Controls that end lines or tabulate, and the space separators: all compare as one space.
bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Through the upper case and back, as case folding does: long s, final sigma and the Kelvin sign
// meet their plain letters.
char32_t folded(char32_t c) {
  // The case functions take 16-bit units; a character beyond that range would be cut short, so it
  // stays as it is and must match exactly.
  if (c > 0xFFFF) return c;
  return utf16ToLower(utf16ToUpper(uint16_t(c)));
}

// White space mapped to spaces, spaces at either end dropped and inner runs made one, case folded.
std::u32string prepared(const std::u32string& characters) {
  std::u32string out;
  bool spaceDue = false;
  for (char32_t c : characters) {
    if (isWhiteSpace(c)) {
      // A space is only noted here and written when another character follows, and none is due
      // before the first one. Thus "  Example   CA " becomes "example ca".
      spaceDue = !out.empty();
      continue;
    }
    if (spaceDue) out += U' ';
    spaceDue = false;
    out += folded(c);
  }
  return out;
}

bool sameEncoding(const Asn1& a, const Asn1& b) {
  DataBuffer aDer;
  DataBuffer bDer;
  LogNull quiet;
  // An encoding that fails makes the two count as different.
  return a.encodeDer(aDer, false, nullptr, quiet) && b.encodeDer(bDer, false, nullptr, quiet) && aDer.equals(bDer);
}

bool sameValue(const Asn1& a, const Asn1& b) {
  std::u32string aCharacters;
  std::u32string bCharacters;
  // The two string types need not agree: the PrintableString "Example CA" equals the UTF8String
  // "example  ca". If either side does not decode, the encodings decide.
  if (isDirectoryString(a) && isDirectoryString(b) && charactersOf(a, aCharacters) && charactersOf(b, bCharacters))
    return prepared(aCharacters) == prepared(bCharacters);
  return sameEncoding(a, b);
}

// AttributeTypeAndValue: the same OID and the same value.
bool sameAttribute(const Asn1& a, const Asn1& b) {
  const Asn1* aType = a.getChild(0);
  const Asn1* bType = b.getChild(0);
  // These checks also guard the dereferences below, which need both children to be there; anything
  // of another shape is compared by its encoding.
  if (!isUniversal(&a, AsnTag::sequence) || !isUniversal(&b, AsnTag::sequence) || a.getNumChildren() != 2 ||
      b.getNumChildren() != 2 || !isUniversal(aType, AsnTag::objectIdentifier) ||
      !isUniversal(bType, AsnTag::objectIdentifier))
    return sameEncoding(a, b);
  return sameEncoding(*aType, *bType) && sameValue(*a.getChild(1), *b.getChild(1));
}

// The same set of attributes, in any order.
bool sameRdn(const Asn1& a, const Asn1& b) {
  if (!isUniversal(&a, AsnTag::set) || !isUniversal(&b, AsnTag::set)) return sameEncoding(a, b);
  const int count = a.getNumChildren();
  if (b.getNumChildren() != count) return false;
  // An attribute of b can be matched only once. With A, A against A, B, the first A takes the A of
  // b, the second finds only B left, and the sets differ. As the counts are equal, matching from
  // one side is enough.
  std::vector<bool> taken(size_t(count), false);
  for (int i = 0; i < count; ++i) {
    bool found = false;
    for (int j = 0; j < count && !found; ++j) {
      if (taken[size_t(j)] || !sameAttribute(*a.getChild(i), *b.getChild(j))) continue;
      taken[size_t(j)] = true;
      found = true;
    }
    if (!found) return false;
  }
  return true;
}

bool sameName(const Asn1& a, const Asn1& b) {
  if (!isUniversal(&a, AsnTag::sequence) || !isUniversal(&b, AsnTag::sequence)) return false;
  if (a.getNumChildren() != b.getNumChildren()) return false;
  // Order matters at this level: C=US, O=Example is not the same name as O=Example, C=US.
  for (int i = 0; i < a.getNumChildren(); ++i) {
    if (!sameRdn(*a.getChild(i), *b.getChild(i))) return false;
  }
  return true;
}

}  // namespace

bool sameDistinguishedName(const uint8_t* a, uint32_t aLength, const uint8_t* b, uint32_t bLength) {
  // Spares the decoding for equal bytes, and makes two names equal even when their shared bytes
  // would not decode. The length is tested for zero first, so the pointers of empty names are not
  // read.
  if (aLength == bLength && (aLength == 0 || std::equal(a, a + aLength, b))) return true;
  LogNull quiet;
  std::unique_ptr<Asn1> aName(decodeDerToAsn(a, aLength, nullptr, quiet));
  std::unique_ptr<Asn1> bName(decodeDerToAsn(b, bLength, nullptr, quiet));
  return aName && bName && sameName(*aName, *bName);
}

bool sameDistinguishedName(const DataBuffer& a, const DataBuffer& b) {
  return sameDistinguishedName(a.getData(), a.getSize(), b.getData(), b.getSize());
}

bool directoryStringText(const Asn1& value, std::string& utf8) {
  std::u32string characters;
  utf8.clear();
  if (!isDirectoryString(value) || !charactersOf(value, characters)) return false;
  DataBuffer codePoints;
  for (char32_t c : characters) {
    // The conversion is fed four bytes for each character, lowest first: U+00E9 goes in as E9 00
    // 00 00.
    const uint8_t littleEndian[4] = {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)};
    codePoints.appendBytes(littleEndian, 4);
  }
  DataBuffer text;
  // An empty string is valid text; it skips the conversion and gives an empty result with true.
  if (!characters.empty() && !utf32ToUtf8(codePoints, text)) return false;
  utf8.assign(reinterpret_cast<const char*>(text.getData()), text.getSize());
  return true;
}
