#pragma once

#include <windows.h>

#include "platform/browser/PageDocument.h"

// The GUI font in the four styles runs use: plain, bold, underlined, both.
class PageFonts {
 public:
  PageFonts();
  ~PageFonts();
  PageFonts(const PageFonts&) = delete;
  PageFonts& operator=(const PageFonts&) = delete;

  static int styleOf(const PageRun& run) { return (run.bold ? 1 : 0) | (run.underline ? 2 : 0); }
  HFONT of(int style) const { return m_fonts[style]; }

 private:
  HFONT m_fonts[4] = {};
};
