/*
 * Keeps the ordered header fields of one MIME part and does all looking up, replacing, removing
 * and joining on them. Lookups by name go through findField, so the first match counts. Replacing
 * is removal of the old fields followed by an insertion, which moves a replaced field to the end
 * or the front, while replaceInField and combineFields change a field where it stands. The list
 * owns its fields, so whatever takes one out of it deletes it.
 */
#include "mail/mime/MimeHeader.h"

#include "mail/core/LogNull.h"
#include "mail/core/TextMatch.h"

#include <cstring>
#include <new>

MimeHeader::MimeHeader() { m_fields.setOwnsObjects(true); }

void MimeHeader::clear() {
  m_fields.removeAllObjects();
  // Zero stands for no known code page; a page left from an earlier header would otherwise steer
  // how the next one is assembled.
  m_codePage = 0;
}

MimeField* MimeHeader::findField(const char* name) const {
  if (name == nullptr || name[0] == '\0') return nullptr;
  for (int i = 0; i < m_fields.getSize(); ++i) {
    MimeField* field = fieldAt(i);
    if (field != nullptr && field->nameEquals(name)) return field;
  }
  return nullptr;
}

bool MimeHeader::getFieldName(int index, StringBuffer& out) const {
  MimeField* field = fieldAt(index);
  if (field == nullptr) return false;
  field->appendName(out);
  return true;
}

bool MimeHeader::getFieldValue(int index, StringBuffer& out) const {
  MimeField* field = fieldAt(index);
  if (field == nullptr) return false;
  field->appendValue(out);
  return true;
}

bool MimeHeader::getField(const char* name, StringBuffer& out, LogBase&) const {
  MimeField* field = findField(name);
  if (field == nullptr) return false;
  field->appendValue(out);
  return true;
}

bool MimeHeader::getFieldUtf8(const char* name, StringBuffer& out) const {
  // No conversion happens here: 8-bit text is converted when parsing builds the fields.
  LogNull quiet;
  return getField(name, out, quiet);
}

bool MimeHeader::hasField(const char* name) const { return findField(name) != nullptr; }

// Goes on past the first field with the name, so a match in a later repeat counts too.
bool MimeHeader::fieldMatches(const char* name, const char* pattern, bool ignoreCase) const {
  for (int i = 0; i < m_fields.getSize(); ++i) {
    MimeField* field = fieldAt(i);
    if (field != nullptr && field->nameEquals(name) && wildcardMatch(field->getValue(), pattern, !ignoreCase))
      return true;
  }
  return false;
}

void MimeHeader::replaceField(const char* name, const char* value) { replaceFieldEx(name, value, false); }

void MimeHeader::replaceFieldEx(const char* name, const char* value, bool atFront) {
  // The old fields are deleted before name and value are read again, so neither may point into a
  // field that goes here.
  removeField(name, true);
  if (value == nullptr) return;
  // The index strspn gives is that of the first character that is not blank; if that is the
  // terminator, the value is blank and the call amounts to a removal.
  if (value[std::strspn(value, " \t\r\n")] == '\0') return;
  auto* field = new (std::nothrow) MimeField();
  if (field == nullptr) return;
  field->setNameValue(name, value);
  if (atFront)
    prependField(field);
  else
    appendField(field);
}

void MimeHeader::replaceWithField(const MimeField& field) { replaceField(field.getName(), field.getValue()); }

bool MimeHeader::replaceInField(const char* name, const char* text, const char* replacement) {
  MimeField* field = findField(name);
  if (field == nullptr) return false;
  StringBuffer value(field->getValue());
  if (!value.replaceFirstOccurance(text, replacement)) return false;
  field->setValue(value.getString());
  return true;
}

// Each field of the other header removes those set before it under the same name, so of two fields
// there with one name only the second arrives.
void MimeHeader::replaceFields(const MimeHeader& other) {
  for (int i = 0; i < other.getNumFields(); ++i) {
    MimeField* field = other.fieldAt(i);
    if (field != nullptr) replaceWithField(*field);
  }
}

void MimeHeader::removeField(const char* name, bool all) {
  for (int i = 0; i < m_fields.getSize();) {
    MimeField* field = fieldAt(i);
    if (field == nullptr || !field->nameEquals(name)) {
      ++i;
      continue;
    }
    // The next field moves into slot i, so i stays: with A, B, B the second B is also found at
    // index 1.
    delete static_cast<MimeField*>(m_fields.removeAt(i));
    if (!all) return;
  }
}

void MimeHeader::appendField(MimeField* field) {
  // Ownership passes even on failure: a field the list cannot take is deleted here, and the caller
  // must not touch it again.
  if (field != nullptr && !m_fields.appendPtr(field)) delete field;
}

void MimeHeader::prependField(MimeField* field) {
  if (field != nullptr && !m_fields.insertAt(0, field)) delete field;
}

void MimeHeader::combineFields(const char* name) {
  MimeField* first = findField(name);
  if (first == nullptr) return;
  StringBuffer joined;
  first->appendValue(joined);
  bool combined = false;
  for (int i = 0; i < m_fields.getSize();) {
    MimeField* field = fieldAt(i);
    // The first field is told apart by its address, since its name matches too. Values a, b and c
    // end as a,b,c in the first field.
    if (field == first || field == nullptr || !field->nameEquals(name)) {
      ++i;
      continue;
    }
    joined.appendChar(',');
    field->appendValue(joined);
    delete static_cast<MimeField*>(m_fields.removeAt(i));
    combined = true;
  }
  if (combined) first->setValue(joined.getString());
}
