#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "platform/browser/PageDocument.h"

// The GUI font in the four styles runs use (plain, bold, underlined, both),
// and at its size the faces that stand in for it where it has no glyph.
class PageFonts {
 public:
  PageFonts();
  ~PageFonts();
  PageFonts(const PageFonts&) = delete;
  PageFonts& operator=(const PageFonts&) = delete;

  static int styleOf(const PageRun& run) { return (run.bold ? 1 : 0) | (run.underline ? 2 : 0); }
  // The GUI font itself when the face is empty.
  HFONT of(int style, const std::wstring& face);

 private:
  LOGFONTW m_base = {};
  HFONT m_fonts[4] = {};
  std::map<std::pair<std::wstring, int>, HFONT> m_standIns;
};
