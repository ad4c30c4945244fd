#include "mail/mime/MimeHeader.h"

#include "mail/mime/Rfc2231Param.h"

namespace {

// Name and value at the first '='; a quoted value keeps its inner blanks, which continuations rely on.
void splitParameter(const StringBuffer& piece, StringBuffer& name, StringBuffer& value) {
  const char* text = piece.getString();
  int equals = 0;
  while (text[equals] != '=') ++equals;
  name.appendN(text, equals);
  name.trim2();
  value.appendN(text + equals + 1, piece.getSize() - equals - 1);
  value.trim2();
  if (value.getSize() >= 2 && value.getString()[0] == '"' && value.lastChar() == '"') {
    value.shorten(1);
    value.removeChunk(0, 1);
  }
}

}  // namespace

// A parameter sent in RFC 2231 form is preferred: its plain twin, where both are sent, is the fallback
// for readers that lack the extended form and may have lost characters.
bool MimeHeader::getFieldParam(const char* fieldName, const char* paramName, StringBuffer& out) const {
  out.clear();
  MimeField* field = findField(fieldName);
  if (field == nullptr || paramName == nullptr || paramName[0] == '\0') return false;
  StringBuffer value(field->getValue());
  if (!value.containsSubstringNoCase(paramName)) return false;

  ExtPtrArray pieces;
  pieces.setOwnsObjects(true);
  value.split(pieces, ';', true, true);
  Rfc2231Param extended(paramName);
  bool plainFound = false;
  for (int i = 0; i < pieces.getSize(); ++i) {
    auto* piece = static_cast<StringBuffer*>(pieces.elementAt(i));
    if (!piece->containsChar('=')) continue;
    StringBuffer name;
    StringBuffer pieceValue;
    splitParameter(*piece, name, pieceValue);
    if (!plainFound && name.equalsIgnoreCase(paramName)) {
      out.setSb(pieceValue);
      plainFound = true;
      continue;
    }
    extended.take(name, pieceValue);
  }
  if (extended.found()) {
    out.clear();
    extended.appendUtf8(out);
    return true;
  }
  return plainFound;
}
