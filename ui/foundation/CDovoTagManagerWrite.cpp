/*
 * Writes values as tagged text and converts entities and UTF-8. The value formatters return an
 * empty string for a value equal to its default, and empty content is then left out by AppendItem
 * and, unless forced, by WriteItem and AppendTag. Output grows in the caller's string;
 * s_formatOutput adds the line breaks and tabs. Points, sizes and colours are written as the
 * comma-separated lists that the parsers accept.
 */
#include <iterator>

#include "ui/foundation/CDovoTagManager.h"

namespace {

struct Entity {
  LPCTSTR entity;
  LPCTSTR character;
};

// "&" comes first so that entities made later are not encoded again. The
// last two pairs are crossed on purpose: documents already written depend on
// "&#0A;" standing for a carriage return.
const Entity kEntities[] = {
    {L"&amp;", L"&"},  {L"&lt;", L"<"},    {L"&gt;", L">"},   {L"&quot;", L"\""}, {L"&apos;", L"'"},
    {L"&circ;", L"^"}, {L"&tilde;", L"~"}, {L"&#09;", L"\t"}, {L"&#0A;", L"\r"},  {L"&#0D;", L"\n"},
};

}  // namespace

// Each pair runs through the whole text before the next starts: "<" becomes "&lt;", while a
// literal "&lt;" becomes "&amp;lt;".
CString CDovoTagManager::EncodeEntities(const CString& text) {
  CString encoded = text;
  for (const Entity& pair : kEntities) encoded.Replace(pair.character, pair.entity);
  return encoded;
}

// The reverse order of encoding, "&amp;" last, so that an escaped entity such
// as "&amp;lt;" comes back as the literal "&lt;" it was.
CString CDovoTagManager::DecodeEntities(const CString& text) {
  CString decoded = text;
  for (auto pair = std::rbegin(kEntities); pair != std::rend(kEntities); ++pair) {
    decoded.Replace(pair->entity, pair->character);
  }
  return decoded;
}

// The caller owns the returned array and frees it with delete[]. On empty or failed conversion
// text is null and the result 0.
int CDovoTagManager::UTF8ToString(LPCSTR source, LPTSTR& text, int length) {
  text = nullptr;
  const int count = ::MultiByteToWideChar(CP_UTF8, 0, source, length, nullptr, 0);
  if (count <= 1) return 0;
  // With an explicit length the count includes no terminator unless the source bytes hold one. The
  // extra element, zeroed by the initialiser, ends the text.
  const int allocated = length != -1 ? count + 1 : count;
  text = new wchar_t[allocated]();
  ::MultiByteToWideChar(CP_UTF8, 0, source, length, text, count);
  return count - 1;
}

// The comparison with the default comes first, so force does not bring back an item equal to it;
// force matters only for an empty value whose default is not empty. The value is written as given,
// without entity encoding.
CString CDovoTagManager::WriteItem(const CString& tag, const CString& value, const CString& defaultValue, BOOL force) {
  CString item;
  if (value == defaultValue) return item;
  if (!value.IsEmpty() || force) item.Format(L"<%s>%s</%s>", tag.GetString(), value.GetString(), tag.GetString());
  return item;
}

CString CDovoTagManager::WriteEntityString(const CString& tag, const CString& value, const CString& defaultValue,
                                           BOOL force) {
  // Both sides are encoded so that like is compared with like; a raw default of "a&b" would never
  // match its encoded value.
  return WriteItem(tag, EncodeEntities(value), EncodeEntities(defaultValue), force);
}

CString CDovoTagManager::WritePoint(const CPoint& value, const CPoint& defaultValue) {
  CString text;
  if (value != defaultValue) text.Format(L"%d, %d", value.x, value.y);
  return text;
}

CString CDovoTagManager::WriteSize(const CSize& value, const CSize& defaultValue) {
  return WritePoint(CPoint(value.cx, value.cy), CPoint(defaultValue.cx, defaultValue.cy));
}

CString CDovoTagManager::WriteBool(BOOL value, BOOL defaultValue) {
  // The comparison is by number: a value of 2 against a default of TRUE counts as different and is
  // written as TRUE.
  if (value == defaultValue) return CString();
  return value ? CString(L"TRUE") : CString(L"FALSE");
}

CString CDovoTagManager::WriteInt(int value, int defaultValue) {
  CString text;
  if (value != defaultValue) text.Format(L"%d", value);
  return text;
}

CString CDovoTagManager::WriteUInt(UINT value, UINT defaultValue) {
  CString text;
  if (value != defaultValue) text.Format(L"%u", value);
  return text;
}

// The top byte is dropped: 0x801E140A is written as "10, 20, 30". ParseColor treats such a text as
// a three-part colour and adapts it.
CString CDovoTagManager::FormatColor(COLORREF value) {
  CString text;
  text.Format(L"%d, %d, %d", GetRValue(value), GetGValue(value), GetBValue(value));
  return text;
}

CString CDovoTagManager::WriteColor(COLORREF value, COLORREF defaultValue) {
  return value == defaultValue ? CString() : FormatColor(value);
}

void CDovoTagManager::AppendItem(CString& out, const CString& item) {
  if (item.IsEmpty()) return;
  // The break goes in front of each item but the first, so the output never ends with one.
  if (s_formatOutput && !out.IsEmpty()) out += L"\r\n";
  out += item;
}

// Each level of nesting indents its lines by one more tab.
void CDovoTagManager::AppendTag(CString& out, const CString& tag, const CString& value, BOOL forceEmpty) {
  if (value.IsEmpty() && !forceEmpty) return;
  CString written = value;
  if (s_formatOutput && !value.IsEmpty()) {
    // The leading break is added before the replacement so that the first line is indented too,
    // the closing one after it so that the end tag stays at the outer level. "A" becomes a break,
    // a tab, "A" and a break.
    written = L"\r\n" + value;
    written.Replace(L"\r\n", L"\r\n\t");
    written += L"\r\n";
  }
  if (s_formatOutput && !out.IsEmpty()) out += L"\r\n";
  CString item;
  item.Format(L"<%s>%s</%s>", tag.GetString(), written.GetString(), tag.GetString());
  out += item;
}
