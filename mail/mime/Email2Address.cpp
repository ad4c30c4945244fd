/*
 * Sets and reads a message's address fields and date. The setters for From and Reply-To parse the
 * given text into an address, rewrite its display name as an encoded word, emit the full address
 * and store that text through setFieldRaw. The sender's parsed address also stays in m_from, which
 * getFromFullAddress reads, so the header field and the member have to change together.
 */
#include "mail/mime/Email2.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/DateParser.h"
#include "mail/core/LogNull.h"
#include "mail/mime/Rfc822Address.h"

#include <cstdlib>
#include <new>

namespace {

// The name is always written as one UTF-8 Q word, plain ASCII included, so that every reader takes it
// as encoded text.
void encodeNameAsQWord(Rfc822Address& address) {
  StringBuffer name;
  address.getNameDecoded(name);
  // A leading UTF-8 byte order mark would otherwise be encoded as part of the name.
  if (name.beginsWith("\xEF\xBB\xBF")) name.removeChunk(0, 3);
  if (name.getSize() == 0) {
    address.setName("");
    return;
  }
  int count = 0;
  char* encoded = ContentCoding::encodeQBlock(name.getString(), name.getSize(), &count);
  StringBuffer word("=?utf-8?Q?");
  if (encoded != nullptr) word.appendN(encoded, count);
  std::free(encoded);
  word.append("?=");
  address.setName(word.getString());
}

Rfc822Address* parseOneAddress(const char* text) {
  if (text == nullptr) return nullptr;
  LogNull quiet;
  Rfc822Address* address = createRfc822Address(StringBuffer(text), quiet);
  if (address != nullptr) encodeNameAsQWord(*address);
  return address;
}

}  // namespace

// The header keeps field values decoded; the sender's Q word is the one value stored as written.
void Email2::setFieldRaw(const char* name, const char* value) {
  m_header.removeField(name, true);
  auto* field = new (std::nothrow) MimeField();
  if (field == nullptr) return;
  field->setNameValue(name, "");
  field->setValue(value);
  m_header.appendField(field);
}

void Email2::setFromFullAddress(const char* text) {
  Rfc822Address* address = parseOneAddress(text);
  if (address == nullptr) return;
  StringBuffer value;
  address->emitFullAddress(value);
  setFieldRaw("From", value.getString());
  // The message owns m_from. The old address goes once the new one has parsed, so text that does
  // not parse leaves the sender as it was.
  delete m_from;
  m_from = address;
  // An existing Return-Path survives a change of sender; a missing one gets the bare address
  // without the name.
  if (!m_header.hasField("Return-Path")) m_header.replaceField("Return-Path", address->getAddress());
}

void Email2::setReplyTo(const char* text) {
  Rfc822Address* address = parseOneAddress(text);
  if (address == nullptr) return;
  StringBuffer value;
  address->emitFullAddress(value);
  setFieldRaw("Reply-To", value.getString());
  // Unlike the sender, this address has no member to hold it, so the header text is all that
  // remains.
  delete address;
}

void Email2::getFromFullAddress(StringBuffer& out) const {
  if (m_from != nullptr) m_from->getFullAddress(out);
}

bool Email2::getToAddr(int index, StringBuffer& out) const {
  auto* address = static_cast<Rfc822Address*>(m_to.elementAt(index));
  if (address == nullptr) return false;
  address->getFullAddress(out);
  return true;
}

void Email2::setDate(const char* text) {
  if (text != nullptr) DateParser::parseRfc822Date(text, m_date);
  m_header.replaceField("Date", text);
}
