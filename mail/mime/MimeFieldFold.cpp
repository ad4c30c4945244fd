/*
 * Breaks long 7-bit text into folded lines: foldValue takes the whole value, foldText one segment
 * of it. Both count from the column the output has already reached and copy text that fits as it
 * is. Otherwise they walk through it by character and break only outside double quotes, at places
 * that depend on the kind of field.
 */
#include "mail/mime/MimeField.h"

#include "mail/core/LogBase.h"
#include "mail/mime/HeaderFieldKinds.h"
#include "mail/mime/HeaderLines.h"

#include <cstring>

namespace {

constexpr int lineWidth = 78;
// Blank-fold fields fold at the first blank past this column.
constexpr int blankFoldColumn = 68;
// Other fields fold at a blank past this column, or at ';' and ',' past the next.
constexpr int blankColumn = 60;
constexpr int separatorColumn = 20;
constexpr int commaStyleLength = 60;

bool contains(const char* text, int count, char c) { return std::memchr(text, c, count) != nullptr; }

}  // namespace

void MimeField::foldValue(StringBuffer& out, bool blankFold, LogBase& log, bool verbose) const {
  const char* text = m_value.getString();
  const int count = m_value.getSize();
  // The field name counts too: after "Subject: ", which takes 9 columns, a value of 69 characters
  // still fits.
  int column = currentLineLength(out);
  if (column + count <= lineWidth) {
    out.appendSb2(m_value);
    return;
  }
  // Long text with both '@' and ',' is taken for an address list, which then breaks after commas
  // and not at blanks.
  bool commaStyle = !headerkinds::isBlankFold(m_name) && count > commaStyleLength && contains(text, count, '@') &&
                    contains(text, count, ',');
  if (verbose) log.logDataLong("foldBehavior", commaStyle ? 1 : 4);
  bool quoted = false;
  for (int i = 0; i < count; ++i) {
    char c = text[i];
    bool last = i + 1 == count;
    if (c == '"') quoted = !quoted;
    // A break after the last character would leave an empty folded line. Handling it here also
    // keeps text[i + 1] below inside the value.
    if (m_noFold || quoted || last) {
      out.appendChar(c);
      ++column;
      continue;
    }
    if (blankFold) {
      if (c == ' ' && column > blankFoldColumn) {
        // The blank itself becomes the one that starts the new line, hence column 1.
        out.append("\r\n ");
        column = 1;
      } else {
        out.appendChar(c);
        ++column;
      }
      continue;
    }
    bool separator = (c == ';' && text[i + 1] != '>') || (commaStyle && c == ',');
    if (separator && column > separatorColumn) {
      out.appendChar(c);
      out.append("\r\n");
      char next = text[i + 1];
      // An existing blank is used as the fold's own, so "a; b" does not gain a second one.
      if (next == ' ' || next == '\t') {
        out.appendChar(next);
        ++i;
      } else {
        out.appendChar(' ');
      }
      column = 1;
    } else if (!commaStyle && (c == ' ' || c == '\t') && column > blankColumn) {
      out.append("\r\n");
      // The break goes in front of the blank, which is kept, so taking out the line break alone
      // restores the text.
      out.appendChar(c);
      column = 1;
    } else {
      out.appendChar(c);
      ++column;
    }
  }
}

void MimeField::foldText(StringBuffer& out, bool blankFold, const char* text, int count) const {
  int column = currentLineLength(out);
  if (column + count <= lineWidth) {
    out.appendN(text, count);
    return;
  }
  bool commaStyle = !headerkinds::isBlankFold(m_name) && count > commaStyleLength && contains(text, count, '@') &&
                    contains(text, count, ',');
  bool quoted = false;
  for (int i = 0; i < count; ++i) {
    char c = text[i];
    bool last = i + 1 == count;
    if (c == '"') quoted = !quoted;
    if (m_noFold || quoted || last) {
      out.appendChar(c);
      ++column;
      continue;
    }
    if (blankFold) {
      if (c == ' ' && column > blankFoldColumn) {
        out.append("\r\n ");
        column = 1;
      } else {
        out.appendChar(c);
        ++column;
      }
      continue;
    }
    out.appendChar(c);
    bool separator = (c == ';' && text[i + 1] != '>') || (commaStyle && c == ',');
    if (separator && column > separatorColumn) {
      // Unlike foldValue, this adds its blank whatever character comes next, and single blanks are
      // no place to break.
      out.append("\r\n ");
      column = 1;
    } else {
      ++column;
    }
  }
}
