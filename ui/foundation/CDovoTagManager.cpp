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

CDovoTagManager::CDovoTagManager(const CDovoTagManager& other)
    : CObject(), m_text(other.m_text), m_pieces(other.m_pieces), m_recordLookups(other.m_recordLookups) {}

CDovoTagManager& CDovoTagManager::operator=(const CDovoTagManager& other) {
  m_text = other.m_text;
  m_pieces = other.m_pieces;
  m_recordLookups = other.m_recordLookups;
  return *this;
}

void CDovoTagManager::SetBuffer(LPCTSTR buffer) {
  // Every empty manager shares one empty text.
  static const std::shared_ptr<const CString> empty = std::make_shared<const CString>();
  m_pieces.clear();
  if (buffer == nullptr || *buffer == L'\0') {
    m_text = empty;
    return;
  }
  m_text = std::make_shared<const CString>(buffer);
  m_pieces.push_back({0, m_text->GetLength()});
}

CString CDovoTagManager::GetBuffer() const {
  int length = 0;
  for (const Piece& piece : m_pieces) length += piece.end - piece.begin;
  CString text;
  LPTSTR out = text.GetBuffer(length);
  for (const Piece& piece : m_pieces) {
    const int count = piece.end - piece.begin;
    wmemcpy(out, m_text->GetString() + piece.begin, static_cast<size_t>(count));
    out += count;
  }
  text.ReleaseBuffer(length);
  return text;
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
  DWORD length = 0;
  while (length < size && bytes[length] != '\0') ++length;
  const int wideLength = ::MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), nullptr, 0);
  std::vector<wchar_t> text(static_cast<size_t>(wideLength) + 1, L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), text.data(), wideLength);
  SetBuffer(text.data());
  return TRUE;
}

BOOL CDovoTagManager::ExcludeTag(LPCTSTR tag, CString& value, BOOL characterList) {
  CDovoTagManager item(nullptr, m_recordLookups);
  const BOOL found = CutTag(tag, item, nullptr);
  if (s_lookups != nullptr && m_recordLookups && tag != nullptr) s_lookups->push_back({tag, found});
  if (!found) return FALSE;
  value = item.GetBuffer();
  if (characterList) ApplyCharacterList(value);
  return TRUE;
}

BOOL CDovoTagManager::ExcludeTag(LPCTSTR tag, CDovoTagManager& item, CDovoTagManager* wholeItem) {
  CDovoTagManager value(nullptr, m_recordLookups);
  const BOOL found = CutTag(tag, value, wholeItem);
  if (s_lookups != nullptr && m_recordLookups && tag != nullptr) s_lookups->push_back({tag, found});
  if (found) item = value;
  return found;
}

void CDovoTagManager::Append(const CDovoTagManager& other) {
  if (other.m_pieces.empty()) return;
  if (m_pieces.empty() || m_text == other.m_text) {
    if (m_pieces.empty()) m_text = other.m_text;
    m_pieces.insert(m_pieces.end(), other.m_pieces.begin(), other.m_pieces.end());
    return;
  }
  SetBuffer(GetBuffer() + other.GetBuffer());
}

BOOL CDovoTagManager::CutTag(LPCTSTR tag, CDovoTagManager& value, CDovoTagManager* wholeItem) {
  if (tag == nullptr || *tag == L'\0' || m_pieces.empty()) return FALSE;
  CString openTag;
  openTag.Format(L"<%s>", tag);
  CString closeTag;
  closeTag.Format(L"</%s>", tag);
  Position start{};
  Position valueStart{};
  if (!Find(openTag, start, valueStart)) return FALSE;
  Position close{};
  Position end{};
  if (!FindClosingTag(valueStart, openTag, closeTag, close, end)) return FALSE;
  TakeRange(valueStart, close, value);
  value.TrimPieces();
  if (wholeItem != nullptr) TakeRange(start, end, *wholeItem);
  RemoveRange(start, end);
  return TRUE;
}

CDovoTagManager::Position CDovoTagManager::Start() const {
  return m_pieces.empty() ? Position{0, 0} : Position{0, m_pieces.front().begin};
}

void CDovoTagManager::Advance(Position& position) const {
  if (++position.at < m_pieces[position.piece].end) return;
  ++position.piece;
  position.at = AtEnd(position) ? 0 : m_pieces[position.piece].begin;
}

BOOL CDovoTagManager::MatchesAt(Position position, const CString& pattern, Position* after) const {
  for (int index = 0; index < pattern.GetLength(); ++index) {
    if (AtEnd(position) || CharAt(position) != pattern[index]) return FALSE;
    Advance(position);
  }
  if (after != nullptr) *after = position;
  return TRUE;
}

BOOL CDovoTagManager::Seek(Position& position, wchar_t character) const {
  LPCTSTR text = m_text->GetString();
  while (!AtEnd(position)) {
    const int end = m_pieces[position.piece].end;
    const wchar_t* hit = wmemchr(text + position.at, character, static_cast<size_t>(end - position.at));
    if (hit != nullptr) {
      position.at = static_cast<int>(hit - text);
      return TRUE;
    }
    ++position.piece;
    position.at = AtEnd(position) ? 0 : m_pieces[position.piece].begin;
  }
  return FALSE;
}

BOOL CDovoTagManager::Find(const CString& pattern, Position& found, Position& after) const {
  for (Position position = Start(); Seek(position, pattern[0]); Advance(position)) {
    if (MatchesAt(position, pattern, &after)) {
      found = position;
      return TRUE;
    }
  }
  return FALSE;
}

// Items of the same name nest: each opening tag met on the way needs a
// closing tag of its own before the item ends.
BOOL CDovoTagManager::FindClosingTag(Position valueStart, const CString& openTag, const CString& closeTag,
                                     Position& close, Position& after) const {
  int level = 1;
  Position position = valueStart;
  while (Seek(position, L'<')) {
    if (MatchesAt(position, openTag, &position)) {
      ++level;
    } else if (MatchesAt(position, closeTag, &after)) {
      if (--level == 0) {
        close = position;
        return TRUE;
      }
      position = after;
    } else {
      Advance(position);
    }
  }
  return FALSE;
}

void CDovoTagManager::TakeRange(const Position& from, const Position& to, CDovoTagManager& part) const {
  part.m_text = m_text;
  part.m_pieces.clear();
  for (size_t index = from.piece; index < m_pieces.size() && index <= to.piece; ++index) {
    Piece piece = m_pieces[index];
    if (index == from.piece) piece.begin = from.at;
    if (index == to.piece) piece.end = to.at;
    if (piece.begin < piece.end) part.m_pieces.push_back(piece);
  }
}

void CDovoTagManager::RemoveRange(const Position& from, const Position& to) {
  std::vector<Piece> kept;
  kept.reserve(m_pieces.size() + 1);
  for (size_t index = 0; index < m_pieces.size(); ++index) {
    const Piece& piece = m_pieces[index];
    if (index < from.piece || index > to.piece) {
      kept.push_back(piece);
      continue;
    }
    if (index == from.piece && piece.begin < from.at) kept.push_back({piece.begin, from.at});
    if (index == to.piece && to.at < piece.end) kept.push_back({to.at, piece.end});
  }
  m_pieces.swap(kept);
}

void CDovoTagManager::TrimPieces() {
  LPCTSTR text = m_text->GetString();
  while (!m_pieces.empty()) {
    Piece& first = m_pieces.front();
    while (first.begin < first.end && iswspace(text[first.begin])) ++first.begin;
    if (first.begin < first.end) break;
    m_pieces.erase(m_pieces.begin());
  }
  while (!m_pieces.empty()) {
    Piece& last = m_pieces.back();
    while (last.begin < last.end && iswspace(text[last.end - 1])) --last.end;
    if (last.begin < last.end) break;
    m_pieces.pop_back();
  }
}

void CDovoTagManager::ApplyCharacterList(CString& value) {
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
  CString encoded;
  if (!ExcludeTag(tag, encoded)) return FALSE;
  value = DecodeEntities(encoded);
  return TRUE;
}

template <typename Value, typename Parser>
BOOL CDovoTagManager::ReadTrimmed(LPCTSTR tag, Value& value, Parser parse) {
  CString text;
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
