#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/pickers/CDovoFontDesc.h"

// Lists the fonts of the screen and of the default printer as font
// descriptions, one for each face under each script.
class CDovoToolbarFontCombo {
 public:
  using FontList = std::vector<std::shared_ptr<CDovoFontDesc>>;

  // Fills the list; fonts of a Mac character set, vertical faces on
  // double-byte systems and fonts of another pitch are left out.
  CDovoToolbarFontCombo(FontList& fonts, int nFontType, BYTE nCharSet, BYTE nPitchAndFamily);

 private:
  static int CALLBACK EnumFamScreenCallBackEx(const LOGFONT* pLogFont, const TEXTMETRIC* pMetric, DWORD dwType,
                                              LPARAM lParam);
  void EnumerateFonts(HDC dc);
  void AddFont(const ENUMLOGFONTEX& font, DWORD dwType);

  FontList& m_fonts;
  int m_nFontType;
  BYTE m_nCharSet;
  BYTE m_nPitchAndFamily;
};
