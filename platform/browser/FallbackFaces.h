#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

// Finds, for a character the page's font has no glyph for, an installed
// TrueType face that has one, as a browser falls back on another font
// rather than draw a box. The faces are listed once, on the first need.
class FallbackFaces {
 public:
  explicit FallbackFaces(HDC dc) : m_dc(dc) {}

  // Empty when no installed face draws the character.
  const std::wstring& faceFor(wchar_t character);

 private:
  void listFaces();
  bool hasGlyph(const std::wstring& face, wchar_t character);

  HDC m_dc;
  bool m_listed = false;
  std::vector<std::wstring> m_faces;
  std::vector<std::wstring> m_used;  // faces found so far, the first found first
  std::map<wchar_t, std::wstring> m_found;
};
