#pragma once

// The lines tools/make-header-expectations writes for one header as Python's email package reads it,
// and the same items taken from our own reading, so that the two compare item by item.

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/mime/AddressList.h"
#include "mail/mime/MimeHeader.h"
#include "mail/mime/Rfc822Address.h"
#include "mail/mime/tests/MimeTestText.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pythonreading {

const char* const addressFields[] = {"from", "to", "cc", "bcc", "reply-to"};

inline std::string fromHex(const std::string& hex) {
  std::string bytes;
  if (hex == "-") return bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

inline std::string toHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex.empty() ? "-" : hex;
}

inline std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

inline bool isAddressField(const std::string& name) {
  return std::find(std::begin(addressFields), std::end(addressFields), lowered(name)) != std::end(addressFields);
}

// Values compare with folding blanks collapsed: each side unfolds in its own way.
inline std::string collapsed(const std::string& value) {
  StringBuffer buffer(value.c_str());
  buffer.trimInsideSpaces();
  buffer.trim2();
  return text(buffer);
}

inline bool isUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t j = 1; j < length; ++j) {
      if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Python keeps raw 8-bit text undecoded: it is read in the code page our parser decided.
inline std::string asUtf8(const std::string& text, int codePage) {
  if (isUtf8(text)) return text;
  StringBuffer converted(text.c_str());
  converted.convertEncoding(codePage, 65001);
  return ::text(converted);
}

// One reading of a header, ours or Python's: the field names in order and comparable texts by item
// ("field NAME", "addresses FIELD", "param FIELD NAME"); the defects Python reported.
struct Reading {
  std::vector<std::string> names;
  std::map<std::string, std::string> items;
  std::vector<std::string> defects;
};

inline void addAddress(Reading& reading, const std::string& field, const std::string& name,
                       const std::string& address) {
  std::string& list = reading.items["addresses " + field];
  list += (list.empty() ? "" : "; ") + (name.empty() ? "<" + address + ">" : name + " <" + address + ">");
}

// Takes one answer line; false at the line "end".
inline bool takeLine(Reading& reading, const std::string& line, int codePage) {
  std::istringstream fields(line);
  std::string kind, first, second, third;
  fields >> kind >> first >> second >> third;
  if (kind == "end") return false;
  if (kind == "field") {
    std::string name = fromHex(first);
    reading.names.push_back(name);
    reading.items.emplace("field " + name, collapsed(asUtf8(fromHex(second), codePage)));
  } else if (kind == "address") {
    addAddress(reading, fromHex(first), asUtf8(fromHex(second), codePage), asUtf8(fromHex(third), codePage));
  } else if (kind == "param") {
    reading.items["param " + fromHex(first) + " " + fromHex(second)] = fromHex(third);
  } else if (kind == "defect") {
    reading.defects.push_back(fromHex(first) + ": " + fromHex(second));
  }
  return true;
}

// Our reading of the items Python's reading names.
inline Reading ourReading(const MimeHeader& header, const Reading& python) {
  Reading reading;
  LogNull log;
  for (int i = 0; i < header.getNumFields(); ++i) {
    StringBuffer name;
    StringBuffer value;
    header.getFieldName(i, name);
    header.getFieldValue(i, value);
    reading.names.push_back(text(name));
    reading.items.emplace("field " + text(name), collapsed(text(value)));
    if (!isAddressField(text(name))) continue;
    ExtPtrArray addresses;
    addresses.setOwnsObjects(true);
    parseAddressList(value.getString(), true, addresses, false, log);
    for (int j = 0; j < addresses.getSize(); ++j) {
      auto* address = static_cast<Rfc822Address*>(addresses.elementAt(j));
      StringBuffer displayName;
      address->getNameDecoded(displayName);
      addAddress(reading, text(name), text(displayName), address->getAddress());
    }
  }
  for (const auto& item : python.items) {
    if (item.first.rfind("param ", 0) != 0) continue;
    std::istringstream words(item.first);
    std::string kind, field, parameter;
    words >> kind >> field >> parameter;
    StringBuffer value;
    header.getFieldParam(field.c_str(), parameter.c_str(), value);
    reading.items[item.first] = text(value);
  }
  return reading;
}

inline std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ",") + name;
  return out;
}

inline std::string itemOf(const std::map<std::string, std::string>& items, const std::string& key) {
  auto found = items.find(key);
  return found == items.end() ? "(missing)" : found->second;
}

}  // namespace pythonreading
