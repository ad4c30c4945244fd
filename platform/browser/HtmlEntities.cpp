#include "platform/browser/HtmlEntities.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "platform/browser/HtmlEntityTable.h"

namespace {

// The longest name of the table.
constexpr size_t kLongestName = 32;

bool isAsciiAlphanumeric(wchar_t character) {
  return (character >= L'0' && character <= L'9') || (character >= L'a' && character <= L'z') ||
         (character >= L'A' && character <= L'Z');
}

void appendCodePoint(unsigned long codePoint, std::wstring& out) {
  if (codePoint < 0x10000) {
    out += static_cast<wchar_t>(codePoint);
    return;
  }
  codePoint -= 0x10000;
  out += static_cast<wchar_t>(0xD800 + (codePoint >> 10));
  out += static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
}

const HtmlEntity* findEntity(const std::string& name) {
  const HtmlEntity* end = htmlEntities + htmlEntitiesSize;
  const HtmlEntity* found = std::lower_bound(
      htmlEntities, end, name, [](const HtmlEntity& entity, const std::string& key) { return entity.name < key; });
  return found != end && name == found->name ? found : nullptr;
}

void appendEntity(const HtmlEntity& entity, std::wstring& out) {
  appendCodePoint(entity.first, out);
  if (entity.second != 0) out += static_cast<wchar_t>(entity.second);
}

// The character the numeric reference body (between "&#" and ";") stands
// for, added to out; false when it stands for none.
bool decodeNumber(const std::wstring& body, std::wstring& out) {
  bool hex = !body.empty() && (body[0] == L'x' || body[0] == L'X');
  std::wstring digits = body.substr(hex ? 1 : 0);
  if (digits.empty() || digits.size() > 8) return false;
  wchar_t* end = nullptr;
  unsigned long codePoint = std::wcstoul(digits.c_str(), &end, hex ? 16 : 10);
  // Nothing, surrogates and what lies beyond Unicode are no characters.
  if (*end != L'\0' || codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return false;
  appendCodePoint(codePoint, out);
  return true;
}

// Decodes a named reference at text[ampersand]: the whole name when a
// semicolon ends it, else the longest name read without one. In an
// attribute such a name followed by a letter, digit or "=" is left alone,
// as it is likely part of an address's query. Returns the position after
// what it read; the ampersand's own position when it read nothing.
size_t decodeName(const std::wstring& text, size_t ampersand, bool inAttribute, std::wstring& out) {
  size_t end = ampersand + 1;
  while (end < text.size() && end - ampersand - 1 < kLongestName && isAsciiAlphanumeric(text[end])) ++end;
  std::string name(text.begin() + static_cast<std::ptrdiff_t>(ampersand + 1),
                   text.begin() + static_cast<std::ptrdiff_t>(end));
  if (end < text.size() && text[end] == L';') {
    if (const HtmlEntity* entity = findEntity(name)) {
      appendEntity(*entity, out);
      return end + 1;
    }
  }
  for (size_t length = name.size(); length > 0; --length) {
    const HtmlEntity* entity = findEntity(name.substr(0, length));
    if (entity == nullptr || !entity->legacy) continue;
    size_t after = ampersand + 1 + length;
    if (inAttribute && after < text.size() && (isAsciiAlphanumeric(text[after]) || text[after] == L'=')) break;
    appendEntity(*entity, out);
    return after;
  }
  return ampersand;
}

}  // namespace

std::wstring decodeHtmlEntities(const std::wstring& text, bool inAttribute) {
  std::wstring out;
  out.reserve(text.size());
  size_t position = 0;
  while (position < text.size()) {
    size_t ampersand = text.find(L'&', position);
    if (ampersand == std::wstring::npos) break;
    out.append(text, position, ampersand - position);
    size_t semicolon = text.find(L';', ampersand);
    size_t next = ampersand;
    if (ampersand + 1 < text.size() && text[ampersand + 1] == L'#') {
      if (semicolon != std::wstring::npos && semicolon - ampersand <= 12 &&
          decodeNumber(text.substr(ampersand + 2, semicolon - ampersand - 2), out))
        next = semicolon + 1;
    } else {
      next = decodeName(text, ampersand, inAttribute, out);
    }
    if (next == ampersand) {
      out += L'&';
      next = ampersand + 1;
    }
    position = next;
  }
  out.append(text, position, std::wstring::npos);
  return out;
}
