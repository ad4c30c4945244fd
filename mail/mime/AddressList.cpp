/*
 * Turns the text of an address header into entries of the caller's array. The text is cut at
 * commas, each piece loses its group syntax, and createRfc822Address decides whether an address is
 * left; a piece that gives none is skipped. The output array is also where duplicates are looked
 * up, so entries from earlier calls count too.
 */
#include "mail/mime/AddressList.h"

#include "mail/core/StringBuffer.h"
#include "mail/mime/Rfc822Address.h"
#include "mail/mime/Rfc822ParseHelp.h"

#include <memory>
#include <new>

namespace {

// The casts are unchecked: every entry in the array must be of the kind asObjects names.
const StringBuffer& addressTextOf(ZuradidObject* entry, bool asObjects) {
  if (asObjects) return static_cast<Rfc822Address*>(entry)->addressSb();
  return *static_cast<StringBuffer*>(entry);
}

bool alreadyListed(const ExtPtrArray& out, bool asObjects, const StringBuffer& address) {
  for (int i = 0; i < out.getSize(); ++i) {
    ZuradidObject* entry = out.elementAt(i);
    if (entry != nullptr && addressTextOf(entry, asObjects).equalsIgnoreCaseSb(address)) return true;
  }
  return false;
}

// A group ("Team: a@x.org, b@y.org;") lists its members: the group's name before its colon and the ';'
// that closes it name nobody. A colon in quotes, or after an address has begun, is no group's.
void dropGroupSyntax(StringBuffer& piece) {
  const char* text = piece.getString();
  bool quoted = false;
  for (int i = 0; text[i] != '\0'; ++i) {
    char c = text[i];
    if (c == '\\' && quoted && text[i + 1] != '\0')
      ++i;
    else if (c == '"')
      quoted = !quoted;
    else if (!quoted && (c == '<' || c == '@'))
      break;
    else if (!quoted && c == ':') {
      piece.removeChunk(0, i + 1);
      break;
    }
  }
  // Trimmed first, so that a ';' followed by blanks is still the last character.
  piece.trimSpacesTabs();
  if (piece.endsWith(";")) piece.shorten(1);
}

}  // namespace

int parseAddressList(const char* text, bool asObjects, ExtPtrArray& out, bool noDuplicates, LogBase& log) {
  if (text == nullptr) return 0;
  StringBuffer value(text);
  value.trimSpacesTabs();
  unfoldHeaderText(value);

  ExtPtrArray pieces;
  pieces.setOwnsObjects(true);
  value.split(pieces, ',', true, true);

  int found = 0;
  for (int i = 0; i < pieces.getSize(); ++i) {
    auto* piece = static_cast<StringBuffer*>(pieces.elementAt(i));
    dropGroupSyntax(*piece);
    std::unique_ptr<Rfc822Address> address(createRfc822Address(*piece, log));
    if (address == nullptr) continue;
    ++found;
    if (noDuplicates && alreadyListed(out, asObjects, address->addressSb())) continue;
    if (asObjects) {
      // The array has the object once appendPtr succeeds; otherwise the unique_ptr still deletes
      // it.
      if (out.appendPtr(address.get())) address.release();
      continue;
    }
    auto* addressText = new (std::nothrow) StringBuffer(address->getAddress());
    if (addressText != nullptr && !out.appendPtr(addressText)) delete addressText;
  }
  return found;
}
