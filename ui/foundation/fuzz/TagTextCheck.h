#pragma once

// The tag text the ribbon description's readers consume, checked against a
// plain reading of the same characters as one string: every item a reader
// would take out, at every level it would descend to, gives the same value,
// the same whole item and the same rest. Shared by the fuzz target and the
// tests that replay its corpus.

#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "ui/foundation/TagText.h"

namespace tagtextcheck {

// Deeper than this the description reader refuses a text before reading it.
constexpr int kMaxNesting = 128;

// The names the description's readers ask for at every level.
inline const std::vector<std::wstring>& readerTags() {
  static const std::vector<std::wstring> tags = {
      L"DOVO_RIBBON", L"HEADER", L"RIBBON_BAR", L"STATUSBAR", L"ELEMENTS",   L"ELEMENT",  L"ELEMENT_NAME",
      L"ITEMS",       L"ITEM",   L"PANELS",     L"PANEL",     L"CATEGORIES", L"CATEGORY", L"ID"};
  return tags;
}

struct Item {
  std::wstring value;
  std::wstring whole;
  std::wstring rest;
};

inline std::wstring trimmed(const std::wstring& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::iswspace(text[begin])) ++begin;
  while (end > begin && std::iswspace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The first item of the name in the flat text, its own items of the same name counted.
inline bool referenceCut(const std::wstring& text, const std::wstring& tag, Item& item) {
  const std::wstring open = L"<" + tag + L">";
  const std::wstring close = L"</" + tag + L">";
  const size_t start = text.find(open);
  if (start == std::wstring::npos) return false;
  const size_t valueStart = start + open.size();
  int level = 1;
  for (size_t at = text.find(L'<', valueStart); at != std::wstring::npos; at = text.find(L'<', at)) {
    if (text.compare(at, open.size(), open) == 0) {
      ++level;
      at += open.size();
    } else if (text.compare(at, close.size(), close) == 0) {
      if (--level == 0) {
        const size_t end = at + close.size();
        item.value = trimmed(text.substr(valueStart, at - valueStart));
        item.whole = text.substr(start, end - start);
        item.rest = text.substr(0, start) + text.substr(end);
        return true;
      }
      at += close.size();
    } else {
      ++at;
    }
  }
  return false;
}

// The names of the first few items that open in the text, besides the readers' own.
inline std::vector<std::wstring> tagsIn(const std::wstring& text) {
  std::vector<std::wstring> tags = readerTags();
  size_t found = 0;
  for (size_t at = text.find(L'<'); at != std::wstring::npos && found < 4; at = text.find(L'<', at + 1)) {
    const size_t end = text.find(L'>', at);
    if (end == std::wstring::npos) break;
    const std::wstring name = text.substr(at + 1, end - at - 1);
    if (name.empty() || name[0] == L'/' || name.find(L'<') != std::wstring::npos) continue;
    tags.push_back(name);
    ++found;
  }
  return tags;
}

inline std::string narrow(const std::wstring& text) {
  std::string out;
  for (const wchar_t character : text.substr(0, 40)) {
    out += character >= 0x20 && character < 0x7F ? static_cast<char>(character) : '?';
  }
  return out;
}

// The deepest the readers could descend: each name counts its own open items.
inline bool nestingWithin(const std::wstring& text, int maxDepth) {
  std::map<std::wstring, int> openByName;
  int depth = 0;
  for (size_t at = text.find(L'<'); at != std::wstring::npos; at = text.find(L'<', at + 1)) {
    const size_t end = text.find_first_of(L"<>", at + 1);
    if (end == std::wstring::npos) break;
    if (text[end] == L'<') continue;
    const std::wstring name = text.substr(at + 1, end - at - 1);
    if (name.empty() || name[0] == L'?' || name[0] == L'!') continue;
    if (name[0] != L'/') {
      ++openByName[name];
      if (++depth > maxDepth) return false;
    } else if (openByName[name.substr(1)] > 0) {
      --openByName[name.substr(1)];
      --depth;
    }
  }
  return true;
}

// Takes every item of every name out of the text, as the readers would, and
// descends into each value; the first difference from the flat reading, or "".
inline std::string descend(TagText& text, int level) {
  if (level > kMaxNesting + 1) return "a descent deeper than the text's nesting";
  const std::wstring start = text.Str();
  if (text.IsNestingWithin(kMaxNesting) != nestingWithin(start, kMaxNesting)) {
    return "nesting differs at level " + std::to_string(level);
  }
  for (const std::wstring& tag : tagsIn(start)) {
    for (;;) {
      const std::wstring before = text.Str();
      Item expected;
      const bool expectedFound = referenceCut(before, tag, expected);
      TagText value;
      TagText whole;
      const bool found = text.Cut(tag, value, &whole);
      if (found != expectedFound) return "<" + narrow(tag) + "> found differs at level " + std::to_string(level);
      if (!found) {
        if (text.Str() != before) return "a failed cut of <" + narrow(tag) + "> changed the text";
        break;
      }
      if (value.Str() != expected.value) return "<" + narrow(tag) + "> value differs: " + narrow(value.Str());
      if (whole.Str() != expected.whole) return "<" + narrow(tag) + "> whole item differs";
      if (text.Str() != expected.rest) return "the rest after <" + narrow(tag) + "> differs";
      TagText joined = text;
      joined.Append(whole);
      if (joined.Str() != expected.rest + expected.whole) return "the rest and the item put together differ";
      const std::wstring wholeText = whole.Str();
      TagText copied = text;
      copied.Append(TagText(wholeText.data(), wholeText.size()));
      if (copied.Str() != expected.rest + expected.whole) return "the rest and a copy of the item differ";
      const std::string below = descend(value, level + 1);
      if (!below.empty()) return below;
    }
  }
  return "";
}

// The whole check of one text: the reader refuses a text nested too deep,
// and reads every other one alike in pieces and flat.
inline std::string difference(const std::wstring& input) {
  TagText text(input.data(), input.size());
  if (text.Str() != input) return "the text does not read back";
  const bool within = text.IsNestingWithin(kMaxNesting);
  if (within != nestingWithin(input, kMaxNesting)) return "nesting differs";
  if (within) return descend(text, 1);
  // Refused whole by the reader; one item still comes out as the flat reading has it.
  for (const std::wstring& tag : tagsIn(input)) {
    Item expected;
    TagText value;
    TagText whole;
    TagText rest = text;
    const bool found = rest.Cut(tag, value, &whole);
    if (found != referenceCut(input, tag, expected)) return "<" + narrow(tag) + "> found differs in a deep text";
    if (found && (value.Str() != expected.value || rest.Str() != expected.rest)) {
      return "<" + narrow(tag) + "> differs in a deep text";
    }
  }
  return "";
}

// Fuzz input: each byte one character.
inline std::wstring fromBytes(const unsigned char* data, size_t size) { return std::wstring(data, data + size); }

}  // namespace tagtextcheck
