/*
 * Turns a raw header line, or a name and value from a caller, into the decoded and unfolded form
 * the class keeps. loadFromRaw splits the line at its first colon, decodes the value, removes
 * folds and then makes the repairs that depend on the field name. Address fields take a longer way
 * through decodeAddressWords, which parses the decoded list and writes it anew.
 */
#include "mail/mime/MimeField.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/LogNull.h"
#include "mail/mime/AddressList.h"
#include "mail/mime/HeaderFieldKinds.h"
#include "mail/mime/Rfc822Address.h"

namespace {

using headerkinds::isOneOf;

// Looks only for the middle of "=?charset?Q?text?="; plain text such as "why?b?" passes too and is
// left to the decoder.
bool hasEncodedWords(const StringBuffer& value) {
  return value.containsSubstringNoCase("?Q?") || value.containsSubstringNoCase("?B?");
}

// A name that decodes to text with a comma or blank is quoted so that the list still splits right.
void appendRebuiltAddress(const Rfc822Address& address, StringBuffer& out) {
  StringBuffer name;
  address.getNameDecoded(name);
  // The placeholder may turn back into a comma only now, when the list has already been split into
  // addresses.
  name.replaceAllOccurances("_COMMA_", ",");
  bool quoted = name.containsChar(',') || name.containsChar(' ');
  if (quoted) out.appendChar('"');
  out.appendSb2(name);
  if (quoted) out.appendChar('"');
  out.append(" <");
  out.append(address.getAddress());
  out.appendChar('>');
}

// Recipients separated by ';', as some clients write them, get ','; the ';' that closes a group
// ("undisclosed-recipients:;") stays, or the group would no longer parse.
void separateRecipientsWithCommas(StringBuffer& value) {
  // Both separators are one byte, so the text is edited in place: "a@x;b@y" becomes "a@x,b@y",
  // while in "team:a@x;b@y" the ';' ends the group and stays.
  char* bytes = value.charAt(0);
  bool quoted = false;
  bool inGroup = false;
  int angleDepth = 0;
  for (int i = 0; i < value.getSize(); ++i) {
    char c = bytes[i];
    if (quoted) {
      // Skips the escaped character, so that \" does not end the quoted string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '<') {
      ++angleDepth;
    } else if (c == '>' && angleDepth > 0) {
      --angleDepth;
    } else if (c == ':' && angleDepth == 0) {
      inGroup = true;
    } else if (c == ';' && angleDepth == 0 && inGroup) {
      inGroup = false;
    } else if (c == ';') {
      bytes[i] = ',';
    }
  }
}

}  // namespace

void MimeField::removeFolds() {
  if (!m_value.containsChar('\n')) return;
  m_value.replaceAllOccurances("\r\n\t", "");
  m_value.replaceAllOccurances("\r\n ", "");
}

void MimeField::setNameValue(const char* name, const char* value) {
  m_name.setString(name);
  m_value.setString(value);
  if (hasEncodedWords(m_value)) ContentCoding::decodeEncodedWordsToUtf8(m_value);
  removeFolds();
  // The flag makes foldValue and foldText copy the value without a break, however long it is.
  m_noFold = isOneOf(m_name, {"user-agent", "accept", "accept-charset"});
}

// Words decoded in an address field may hold commas; the decoded list is rebuilt with those names quoted.
void MimeField::decodeAddressWords() {
  StringBuffer original;
  original.setSb(m_value);
  bool commasEscaped = false;
  ContentCoding::decodeEncodedWordsCommaSafe(m_value, commasEscaped);
  if (m_value.equalsSb(original)) return;
  LogNull quiet;
  ExtPtrArray addresses;
  addresses.setOwnsObjects(true);
  parseAddressList(m_value.getString(), true, addresses, false, quiet);
  StringBuffer rebuilt;
  for (int i = 0; i < addresses.getSize(); ++i) {
    if (i != 0) rebuilt.appendChar(',');
    appendRebuiltAddress(*static_cast<Rfc822Address*>(addresses.elementAt(i)), rebuilt);
  }
  m_value.setSb(rebuilt);
}

bool MimeField::loadFromRaw(const StringBuffer& line, LogBase& log, bool verbose) {
  LogContextScope context(log, "MimeField", verbose);
  m_name.clear();
  m_value.clear();
  const char* text = line.getString();
  int colon = -1;
  for (int i = 0; i < line.getSize() && colon < 0; ++i) {
    if (text[i] == ':') colon = i;
  }
  // Both strings were cleared above, so a rejected line leaves no old name or value behind.
  if (colon < 0) return false;
  if (verbose) log.logData("rawField", text);

  m_name.appendN(text, colon);
  m_name.trim2();
  int valueStart = colon + 1;
  // Only one blank belongs to the colon. A subject is not trimmed below, so "Subject:  x" keeps "
  // x".
  if (valueStart < line.getSize() && (text[valueStart] == ' ' || text[valueStart] == '\t')) ++valueStart;
  m_value.appendN(text + valueStart, line.getSize() - valueStart);
  if (!m_name.equalsIgnoreCase("subject")) m_value.trim2();
  // Runs after the trim, or outer blanks would become hyphens too; "My Field" gives "My-Field".
  m_name.replaceCharsAnyOf5(" <>\"'", '-');

  if (hasEncodedWords(m_value)) {
    if (headerkinds::isAddress(m_name))
      decodeAddressWords();
    else
      ContentCoding::decodeEncodedWordsToUtf8(m_value);
  }
  removeFolds();
  if (m_name.equalsIgnoreCase("user-agent")) m_noFold = true;
  if (isOneOf(m_name, {"to", "cc", "bcc"})) separateRecipientsWithCommas(m_value);
  if (isOneOf(m_name, {"received", "DKIM-Signature", "DomainKey-Signature"})) m_value.trimInsideSpaces();
  if (verbose) {
    log.logData("name", m_name.getString());
    log.logData("value", m_value.getString());
  }
  return true;
}
