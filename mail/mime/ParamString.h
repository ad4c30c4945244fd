#pragma once

#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"

// A header value with each double-quoted section replaced by the placeholder "<[[n]]>", n counting from 0,
// so that parameter parsers can split the value at ';' and blanks without cutting quoted text.
class ParamString {
 public:
  ParamString();
  virtual ~ParamString() = default;
  ParamString(const ParamString&) = delete;
  ParamString& operator=(const ParamString&) = delete;

  // With honourBackslash, a backslash takes the byte after it into the section; it stays there too,
  // except before a double quote.
  void setString(const char* text, bool honourBackslash);
  const char* getString() const { return m_text.getString(); }
  // The content of section n; null when there is none.
  const StringBuffer* getParam(int index) const;

 private:
  StringBuffer m_text;
  ExtPtrArray m_sections;
};
