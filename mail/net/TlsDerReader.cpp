/*
 * Steps through DER elements by advancing one offset. Elements point into the caller's bytes,
 * which must outlive them.
 */
#include "mail/net/TlsDerReader.h"

#include <cstring>

#include "mail/pki/AsnHeader.h"

bool TlsDerReader::Element::sameContent(const uint8_t* bytes, uint32_t count) const {
  return length == count && std::memcmp(content, bytes, count) == 0;
}

bool TlsDerReader::next(Element& element) {
  AsnHeader header;
  // The content length is compared with what remains, since adding it to at_ could overflow. A
  // failed read moves nothing.
  if (atEnd() || !ParseAsnHeader(bytes_ + at_, length_ - at_, header, log_, false) || header.indefinite ||
      header.contentLength > length_ - at_ - header.headerLength)
    return false;
  element.tag = bytes_[at_];
  element.start = bytes_ + at_;
  element.content = bytes_ + at_ + header.headerLength;
  element.length = header.contentLength;
  element.total = header.headerLength + header.contentLength;
  at_ += element.total;
  return true;
}
