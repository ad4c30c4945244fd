#include "platform/browser/HtmlEntities.h"

#include <cwchar>

namespace {

const struct {
  const wchar_t* name;
  wchar_t character;
} kNamedEntities[] = {
    {L"amp", L'&'},      {L"lt", L'<'},      {L"gt", L'>'},      {L"quot", L'"'},    {L"apos", L'\''},
    {L"nbsp", 0x00A0},   {L"copy", 0x00A9},  {L"reg", 0x00AE},   {L"trade", 0x2122}, {L"euro", 0x20AC},
    {L"pound", 0x00A3},  {L"yen", 0x00A5},   {L"cent", 0x00A2},  {L"sect", 0x00A7},  {L"deg", 0x00B0},
    {L"laquo", 0x00AB},  {L"raquo", 0x00BB}, {L"ndash", 0x2013}, {L"mdash", 0x2014}, {L"hellip", 0x2026},
    {L"lsquo", 0x2018},  {L"rsquo", 0x2019}, {L"ldquo", 0x201C}, {L"rdquo", 0x201D}, {L"bull", 0x2022},
    {L"middot", 0x00B7}, {L"times", 0x00D7}, {L"auml", 0x00E4},  {L"ouml", 0x00F6},  {L"uuml", 0x00FC},
    {L"Auml", 0x00C4},   {L"Ouml", 0x00D6},  {L"Uuml", 0x00DC},  {L"szlig", 0x00DF}, {L"eacute", 0x00E9},
};

void appendCodePoint(unsigned long codePoint, std::wstring& out) {
  if (codePoint < 0x10000) {
    out += static_cast<wchar_t>(codePoint);
    return;
  }
  codePoint -= 0x10000;
  out += static_cast<wchar_t>(0xD800 + (codePoint >> 10));
  out += static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
}

// The character the reference body (between "&" and ";") stands for, added
// to out; false when it stands for none.
bool decodeReference(const std::wstring& body, std::wstring& out) {
  if (body.size() > 1 && body[0] == L'#') {
    bool hex = body[1] == L'x' || body[1] == L'X';
    std::wstring digits = body.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return false;
    wchar_t* end = nullptr;
    unsigned long codePoint = std::wcstoul(digits.c_str(), &end, hex ? 16 : 10);
    // Nothing, surrogates and what lies beyond Unicode are no characters.
    if (*end != L'\0' || codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
      return false;
    appendCodePoint(codePoint, out);
    return true;
  }
  for (const auto& entity : kNamedEntities) {
    if (body == entity.name) {
      out += entity.character;
      return true;
    }
  }
  return false;
}

}  // namespace

std::wstring decodeHtmlEntities(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  size_t position = 0;
  while (position < text.size()) {
    size_t ampersand = text.find(L'&', position);
    if (ampersand == std::wstring::npos) break;
    out.append(text, position, ampersand - position);
    size_t semicolon = text.find(L';', ampersand);
    if (semicolon != std::wstring::npos && semicolon - ampersand <= 12 &&
        decodeReference(text.substr(ampersand + 1, semicolon - ampersand - 1), out)) {
      position = semicolon + 1;
    } else {
      out += L'&';
      position = ampersand + 1;
    }
  }
  out.append(text, position, std::wstring::npos);
  return out;
}
