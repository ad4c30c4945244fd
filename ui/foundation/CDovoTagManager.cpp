/*
 * Cuts named items out of a tag text and turns their values into strings, numbers, rectangles,
 * colours and drawing records. CutTag does the cutting on the shared text; the two ExcludeTag
 * overloads add the lookup record and hand the value on, and the Read methods pass that value to
 * the matching parser. Because reading removes the item, the order of reads matters when a name
 * occurs more than once. The lookup list and the adaptation colours are static, so one setting
 * holds for every manager.
 */
#include "ui/foundation/CDovoTagManager.h"

#include <cwchar>
#include <cwctype>
#include <vector>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoToolBarImages.h"

BOOL CDovoTagManager::s_formatOutput = TRUE;
COLORREF CDovoTagManager::s_adaptBaseColor = static_cast<COLORREF>(-1);
COLORREF CDovoTagManager::s_adaptTargetColor = static_cast<COLORREF>(-1);
std::vector<CDovoTagManager::Lookup>* CDovoTagManager::s_lookups = nullptr;

CDovoTagManager::CDovoTagManager(LPCTSTR buffer) { SetBuffer(buffer); }

CDovoTagManager::CDovoTagManager(LPCTSTR buffer, BOOL recordLookups) : m_recordLookups(recordLookups) {
  SetBuffer(buffer);
}

// CObject cannot be copied, so its part is built afresh and just the members are taken over.
CDovoTagManager::CDovoTagManager(const CDovoTagManager& other)
    : CObject(), m_text(other.m_text), m_recordLookups(other.m_recordLookups) {}

CDovoTagManager& CDovoTagManager::operator=(const CDovoTagManager& other) {
  m_text = other.m_text;
  m_recordLookups = other.m_recordLookups;
  return *this;
}

void CDovoTagManager::SetBuffer(LPCTSTR buffer) {
  // A null buffer is allowed and means an empty text.
  m_text = buffer != nullptr ? TagText(buffer, wcslen(buffer)) : TagText();
}

CString CDovoTagManager::GetBuffer() const {
  const std::wstring text = m_text.Str();
  return CString(text.data(), static_cast<int>(text.size()));
}

BOOL CDovoTagManager::LoadFromResource(LPCTSTR resourceName, LPCTSTR resourceType) {
  if (resourceName == nullptr || resourceType == nullptr) return FALSE;
  HINSTANCE module = AfxFindResourceHandle(resourceName, resourceType);
  HRSRC resource = ::FindResource(module, resourceName, resourceType);
  if (resource == nullptr) return FALSE;
  HGLOBAL loaded = ::LoadResource(module, resource);
  const char* bytes = loaded != nullptr ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
  if (bytes == nullptr) return FALSE;
  const DWORD size = ::SizeofResource(module, resource);
  // Resource data need not end in a zero, so the scan is bounded by the resource's size.
  DWORD length = 0;
  while (length < size && bytes[length] != '\0') ++length;
  const int wideLength = ::MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), nullptr, 0);
  // One longer than the text and zero-filled, which supplies the terminator SetBuffer measures by.
  // An empty resource gives a length of 0, so the buffer becomes empty and the load still
  // succeeds.
  std::vector<wchar_t> text(static_cast<size_t>(wideLength) + 1, L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), text.data(), wideLength);
  SetBuffer(text.data());
  return TRUE;
}

BOOL CDovoTagManager::ExcludeTag(LPCTSTR tag, CString& value, BOOL characterList) {
  CDovoTagManager item(nullptr, m_recordLookups);
  const BOOL found = CutTag(tag, item, nullptr);
  // Recorded before the early return, so that misses are listed too.
  if (s_lookups != nullptr && m_recordLookups && tag != nullptr) s_lookups->push_back({tag, found});
  if (!found) return FALSE;
  value = item.GetBuffer();
  if (characterList) ApplyCharacterList(value);
  return TRUE;
}

BOOL CDovoTagManager::ExcludeTag(LPCTSTR tag, CDovoTagManager& item, CDovoTagManager* wholeItem) {
  // Cut into a local, so the caller's item stays as it was on a miss. It inherits the recording
  // switch, and the assignment below passes that on to the reads made from the item.
  CDovoTagManager value(nullptr, m_recordLookups);
  const BOOL found = CutTag(tag, value, wholeItem);
  if (s_lookups != nullptr && m_recordLookups && tag != nullptr) s_lookups->push_back({tag, found});
  if (found) item = value;
  return found;
}

void CDovoTagManager::Append(const CDovoTagManager& other) { m_text.Append(other.m_text); }

BOOL CDovoTagManager::CutTag(LPCTSTR tag, CDovoTagManager& value, CDovoTagManager* wholeItem) {
  // Ends the search for a null name, which the callers also keep out of the lookups.
  if (tag == nullptr) return FALSE;
  return m_text.Cut(tag, value.m_text, wholeItem != nullptr ? &wholeItem->m_text : nullptr);
}

void CDovoTagManager::ApplyCharacterList(CString& value) {
  // Drops the first and last characters of a value that opens with a quote: a quoted ab has length
  // 4, and Mid(1, 2) leaves ab. A lone quote is too short and stays.
  if (value.GetLength() > 1 && value[0] == L'"') value = value.Mid(1, value.GetLength() - 2);
  value.Replace(L"\\t", L"\t");
  value.Replace(L"\\n", L"\n");
  value.Replace(L"\\r", L"\r");
  value.Replace(L"\\b", L"\b");
  value.Replace(L"LT", L"<");
  value.Replace(L"GT", L">");
  value.Replace(L"AMP", L"&");
}

BOOL CDovoTagManager::ReadString(LPCTSTR tag, CString& value) { return ExcludeTag(tag, value); }

BOOL CDovoTagManager::ReadEntityString(LPCTSTR tag, CString& value) {
  // Read into a local, so the caller's value is untouched when the item is missing.
  CString encoded;
  if (!ExcludeTag(tag, encoded)) return FALSE;
  value = DecodeEntities(encoded);
  return TRUE;
}

template <typename Value, typename Parser>
BOOL CDovoTagManager::ReadTrimmed(LPCTSTR tag, Value& value, Parser parse) {
  CString text;
  // The item is cut out before it is parsed, so a value that does not parse is used up all the
  // same, and the next read of the name finds the next item.
  if (!ExcludeTag(tag, text)) return FALSE;
  text.Trim();
  return parse(text, value);
}

BOOL CDovoTagManager::ReadBool(LPCTSTR tag, BOOL& value) { return ReadTrimmed(tag, value, ParseBool); }
BOOL CDovoTagManager::ReadInt(LPCTSTR tag, int& value) { return ReadTrimmed(tag, value, ParseInt); }
BOOL CDovoTagManager::ReadUInt(LPCTSTR tag, UINT& value) { return ReadTrimmed(tag, value, ParseUInt); }
BOOL CDovoTagManager::ReadPoint(LPCTSTR tag, CPoint& value) { return ReadTrimmed(tag, value, ParsePoint); }
BOOL CDovoTagManager::ReadSize(LPCTSTR tag, CSize& value) { return ReadTrimmed(tag, value, ParseSize); }
BOOL CDovoTagManager::ReadRect(LPCTSTR tag, CRect& value) { return ReadTrimmed(tag, value, ParseRect); }
BOOL CDovoTagManager::ReadColor(LPCTSTR tag, COLORREF& value) { return ReadTrimmed(tag, value, ParseColor); }

BOOL CDovoTagManager::ReadControlRendererParams(LPCTSTR tag, CDovoControlRendererParams& params) {
  CString text;
  // The parser runs only when the item was found, so a missing item leaves the caller's record
  // alone. The text goes in as cut, without the Trim of ReadTrimmed.
  return ExcludeTag(tag, text) && ParseControlRendererParams(text, params);
}

BOOL CDovoTagManager::ReadControlRenderer(LPCTSTR tag, CDovoControlRenderer& renderer, LPCTSTR resourceName) {
  CString text;
  return ExcludeTag(tag, text) && ParseControlRenderer(text, renderer, resourceName);
}

BOOL CDovoTagManager::ReadToolBarImages(LPCTSTR tag, CDovoToolBarImages& images, LPCTSTR resourceName) {
  CString text;
  return ExcludeTag(tag, text) && ParseToolBarImages(text, images, resourceName);
}
