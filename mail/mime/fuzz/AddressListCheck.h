/*
 * Runs the two parsers on one text and returns a message for the first rule found broken.
 * checkAddressParsers drives it: the address list is checked with duplicates kept, then dropped,
 * and the splitter comes last. With no expected result at hand, the address check parses the same
 * text into objects and into plain strings and holds the two against each other.
 */
#pragma once

// What the address-list parser and the quoted-section splitter must hold on any input, shared by the
// fuzz target and the regression test that replays its corpus.

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/mime/AddressList.h"
#include "mail/mime/ParamString.h"
#include "mail/mime/Rfc822Address.h"

#include <cstdint>
#include <string>

namespace addresscheck {

inline std::string checkAddressList(const std::string& text, bool noDuplicates) {
  LogNull log;
  ExtPtrArray objects;
  objects.setOwnsObjects(true);
  int found = parseAddressList(text.c_str(), true, objects, noDuplicates, log);
  ExtPtrArray texts;
  texts.setOwnsObjects(true);
  if (parseAddressList(text.c_str(), false, texts, noDuplicates, log) != found)
    return "the two output forms count differently";
  // The count may include addresses that noDuplicates left out of the list, so with that flag the
  // list may be shorter than found, but not longer.
  if (objects.getSize() != texts.getSize() || objects.getSize() > found) return "more entries than addresses";
  if (!noDuplicates && objects.getSize() != found) return "an address was counted but not listed";
  for (int i = 0; i < objects.getSize(); ++i) {
    auto* address = static_cast<Rfc822Address*>(objects.elementAt(i));
    StringBuffer name(address->getName());
    if (!name.is7bit(0)) return "a display name holds 8-bit bytes";
    if (!static_cast<StringBuffer*>(texts.elementAt(i))->equals(address->getAddress()))
      return "the text form lists another address";
    for (int j = 0; noDuplicates && j < i; ++j) {
      if (static_cast<Rfc822Address*>(objects.elementAt(j))->addressSb().equalsIgnoreCaseSb(address->addressSb()))
        return "a duplicate was kept";
    }
    StringBuffer full;
    address->getFullAddress(full);
    address->emitFullAddress(full);
  }
  return "";
}

inline std::string checkParamString(const std::string& text) {
  ParamString params;
  // The parity of the length picks the flag, so a corpus can cover both values while a given input
  // repeats exactly.
  params.setString(text.c_str(), text.size() % 2 == 0);
  std::string placeholders = params.getString();
  int sections = 0;
  while (params.getParam(sections) != nullptr) ++sections;
  for (int i = 0; i < sections; ++i) {
    if (placeholders.find("<[[" + std::to_string(i) + "]]>") == std::string::npos)
      return "a section without its placeholder";
  }
  return "";
}

// Empty when every property holds, otherwise what broke.
inline std::string checkAddressParsers(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Cuts the text at its first NUL: the five bytes "ab\0cd" become "ab", and checkParamString
  // takes the parity of what the parsers see.
  text = text.c_str();
  for (bool noDuplicates : {false, true}) {
    std::string failure = checkAddressList(text, noDuplicates);
    if (!failure.empty()) return failure;
  }
  return checkParamString(text);
}

}  // namespace addresscheck
