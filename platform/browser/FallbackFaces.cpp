#include "platform/browser/FallbackFaces.h"

#include <algorithm>

namespace {

// Symbol fonts put their glyphs at private code points, and vertical faces
// ("@" first) turn them on their side: neither stands in for text.
int CALLBACK addFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) {
  auto* list = reinterpret_cast<std::vector<std::wstring>*>(faces);
  if ((type & TRUETYPE_FONTTYPE) == 0 || font->lfCharSet == SYMBOL_CHARSET || font->lfFaceName[0] == L'@') return 1;
  if (std::find(list->begin(), list->end(), font->lfFaceName) == list->end()) list->push_back(font->lfFaceName);
  return 1;
}

}  // namespace

const std::wstring& FallbackFaces::faceFor(wchar_t character) {
  auto found = m_found.find(character);
  if (found != m_found.end()) return found->second;
  if (!m_listed) listFaces();
  std::wstring& face = m_found[character];
  // A face that had one character of a script mostly has the next as well.
  for (const std::wstring& candidate : m_used) {
    if (hasGlyph(candidate, character)) return face = candidate;
  }
  for (const std::wstring& candidate : m_faces) {
    if (hasGlyph(candidate, character)) {
      m_used.push_back(candidate);
      return face = candidate;
    }
  }
  return face;
}

void FallbackFaces::listFaces() {
  m_listed = true;
  LOGFONTW all = {};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(m_dc, &all, addFace, reinterpret_cast<LPARAM>(&m_faces), 0);
  std::sort(m_faces.begin(), m_faces.end());
}

bool FallbackFaces::hasGlyph(const std::wstring& face, wchar_t character) {
  LOGFONTW description = {};
  description.lfHeight = -12;
  description.lfCharSet = DEFAULT_CHARSET;
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&description);
  HGDIOBJ previous = SelectObject(m_dc, font);
  WORD glyph = 0xFFFF;
  GetGlyphIndicesW(m_dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(m_dc, previous);
  DeleteObject(font);
  return glyph != 0xFFFF;
}
