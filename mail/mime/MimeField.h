#pragma once

#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

class LogBase;
class _mkCharset;

// One header field: its name as written and its value, held unfolded, in UTF-8 and with RFC 2047 words
// decoded. The value is encoded and folded again only when the field is written out.
class MimeField : public ZuradidObject {
 public:
  MimeField() = default;
  ~MimeField() override = default;
  MimeField(const MimeField&) = delete;
  MimeField& operator=(const MimeField&) = delete;

  const char* getName() const { return m_name.getString(); }
  const char* getValue() const { return m_value.getString(); }
  bool nameEquals(const char* name) const { return m_name.equalsIgnoreCase(name); }
  void appendName(StringBuffer& out) const { out.appendSb2(m_name); }
  void appendValue(StringBuffer& out) const { out.appendSb2(m_value); }
  void setValue(const char* value) { m_value.setString(value); }
  bool isNoFold() const { return m_noFold; }

  // Stores both, decoding encoded words and removing folds from the value.
  void setNameValue(const char* name, const char* value);
  // Loads one unfolded raw field line; false when it has no colon.
  bool loadFromRaw(const StringBuffer& line, LogBase& log, bool verbose);

  // Appends name, ": " and the value encoded and folded for the output charset.
  void assemble(StringBuffer& out, const _mkCharset& charset, LogBase& log, bool verbose) const;

 private:
  enum class WordForm { b, q };

  void decodeAddressWords();
  void removeFolds();

  // The steps of assemble, each appending to its output.
  void encodeValue(StringBuffer& out, const _mkCharset& charset, LogBase& log, bool verbose) const;
  void encodeStructuredValue(WordForm form, const StringBuffer& bytes, const _mkCharset& charset,
                             StringBuffer& out) const;
  void encodeParams(WordForm form, const char* bytes, int count, const _mkCharset& charset, StringBuffer& out,
                    StringBuffer& line, StringBuffer& pending) const;
  void appendParamValue(WordForm form, const char* bytes, int count, bool extended, const _mkCharset& charset,
                        StringBuffer& out) const;
  void encodeValueSegment(WordForm form, bool parameterMode, bool blankFold, const char* bytes, int count,
                          const _mkCharset& charset, StringBuffer& out) const;
  void encodeWords(WordForm form, const char* bytes, int count, const _mkCharset& charset, StringBuffer& out) const;
  void foldValue(StringBuffer& out, bool blankFold, LogBase& log, bool verbose) const;
  void foldText(StringBuffer& out, bool blankFold, const char* text, int count) const;

  bool m_noFold = false;
  StringBuffer m_name;
  StringBuffer m_value;
};
