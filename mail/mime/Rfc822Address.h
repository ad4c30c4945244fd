#pragma once

#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/mime/Rfc822ParseHelp.h"

class LogBase;

// One mail address found in free header text by tolerant rules: X.400 forms, quoted names with escaped
// quotes, names in apostrophes and missing angle brackets all give an address. The display name is kept
// 7-bit: a name with 8-bit bytes is held as an RFC 2047 word.
class Rfc822Address : public Rfc822ParseHelp, public ZuradidObject {
 public:
  Rfc822Address(const StringBuffer* text, LogBase& log);
  ~Rfc822Address() override = default;
  Rfc822Address(const Rfc822Address&) = delete;
  Rfc822Address& operator=(const Rfc822Address&) = delete;

  bool isValid() const { return m_valid; }
  const char* getAddress() const { return m_address.getString(); }
  void appendAddress(StringBuffer& out) const { out.appendSb2(m_address); }
  StringBuffer& addressSb() { return m_address; }
  const char* getName() const { return m_displayName.getString(); }
  void setName(const char* name) { m_displayName.setString(name); }

  // The name decoded and without enclosing apostrophes, quoted, then " <address>"; or the address alone
  // ("<>" for the null address).
  void getFullAddress(StringBuffer& out) const;
  // The name as stored, quoted, then " <address>"; or the address, bracketed when it holds a space or
  // is the null address.
  void emitFullAddress(StringBuffer& out) const;
  // The display name with its encoded words decoded to UTF-8.
  void getNameDecoded(StringBuffer& out) const;

 private:
  void parse(const StringBuffer& text);
  bool parseX400();
  bool parseNullAddress();
  void parseAroundAtSign();
  void takeNameBefore(int separator);
  void encodeName();

  bool m_valid = false;
  StringBuffer m_fullText;
  StringBuffer m_displayName;
  StringBuffer m_address;
};

// The address of the text, or null when the text holds none.
Rfc822Address* createRfc822Address(const StringBuffer& text, LogBase& log);
