#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/MimeField.h"

class LogBase;
class _mkCharset;

// The ordered header fields of one MIME part. Names compare ignoring case; where a name repeats, the
// first field counts.
class MimeHeader {
 public:
  MimeHeader();
  virtual ~MimeHeader() = default;
  MimeHeader(const MimeHeader&) = delete;
  MimeHeader& operator=(const MimeHeader&) = delete;

  void clear();
  int getCodePage() const { return m_codePage; }
  int getNumFields() const { return m_fields.getSize(); }
  bool getFieldName(int index, StringBuffer& out) const;
  bool getFieldValue(int index, StringBuffer& out) const;
  bool getField(const char* name, StringBuffer& out, LogBase& log) const;
  bool getFieldUtf8(const char* name, StringBuffer& out) const;
  bool hasField(const char* name) const;
  // The value of a parameter of the first field with the name, RFC 2231 forms decoded to UTF-8.
  bool getFieldParam(const char* fieldName, const char* paramName, StringBuffer& out) const;
  bool fieldMatches(const char* name, const char* pattern, bool ignoreCase) const;

  // Removes every field with the name, then appends (or puts first) a new one unless the value is blank.
  void replaceField(const char* name, const char* value);
  void replaceFieldEx(const char* name, const char* value, bool atFront);
  void replaceWithField(const MimeField& field);
  // Replaces the first occurrence of a text in the first field with the name, where the field stands;
  // false when there is no such field or text.
  bool replaceInField(const char* name, const char* text, const char* replacement);
  void replaceFields(const MimeHeader& other);
  void removeField(const char* name, bool all);
  // Take the field over; null is ignored.
  void appendField(MimeField* field);
  void prependField(MimeField* field);
  // Joins the values of all fields with the name into the first one, with ',' between.
  void combineFields(const char* name);

  // Replaces the fields by those of raw header text in any line ends and character set.
  void ParseMimeHeader(const char* text, LogBase& log, bool verbose);
  // The same for header text whose body stands apart and names the charsets bodyCharsets tells
  // (charsetsNamedIn), asked only when the header's code page turns on them: a charset named there
  // counts as one named in the message.
  void parseMimeHeaderBefore(const char* text, const std::function<uint32_t()>& bodyCharsets, LogBase& log,
                             bool verbose);
  // Appends the fields, encoded and folded for the charset (or the one detected when parsing), one line
  // block without a final line break. Fields whose names begin with skipPrefix are left out; with
  // contentFieldsOnly, all but Content-Type, Content-Transfer-Encoding and Content-Disposition.
  void AssembleMimeHeader(StringBuffer& out, const char* skipPrefix, const _mkCharset& charset, bool contentFieldsOnly,
                          LogBase& log, bool verbose) const;

 private:
  MimeField* fieldAt(int index) const { return static_cast<MimeField*>(m_fields.elementAt(index)); }
  MimeField* findField(const char* name) const;
  bool completeField(StringBuffer& collected, LogBase& log, bool verbose);
  // As replaceWithField, set again in the parsed field's own object instead of a new one.
  void replaceWithParsedField(std::unique_ptr<MimeField> field);

  int m_codePage = 0;
  ExtPtrArray m_fields;
};
