#include "ui/pickers/CDovoToolbarFontCombo.h"

#include <winspool.h>

CDovoToolbarFontCombo::CDovoToolbarFontCombo(FontList& fonts, int nFontType, BYTE nCharSet, BYTE nPitchAndFamily)
    : m_fonts(fonts), m_nFontType(nFontType), m_nCharSet(nCharSet), m_nPitchAndFamily(nPitchAndFamily) {
  if (HDC screen = ::GetDC(nullptr)) {
    EnumerateFonts(screen);
    ::ReleaseDC(nullptr, screen);
  }
  DWORD length = 0;
  ::GetDefaultPrinter(nullptr, &length);
  if (length == 0) return;
  CString printer;
  const BOOL found = ::GetDefaultPrinter(printer.GetBuffer(static_cast<int>(length)), &length);
  printer.ReleaseBuffer();
  if (!found) return;
  if (HDC printerDC = ::CreateDC(nullptr, printer, nullptr, nullptr)) {
    EnumerateFonts(printerDC);
    ::DeleteDC(printerDC);
  }
}

void CDovoToolbarFontCombo::EnumerateFonts(HDC dc) {
  LOGFONT wanted{};
  wanted.lfCharSet = m_nCharSet;
  ::EnumFontFamiliesEx(dc, &wanted, &EnumFamScreenCallBackEx, reinterpret_cast<LPARAM>(this), 0);
}

int CALLBACK CDovoToolbarFontCombo::EnumFamScreenCallBackEx(const LOGFONT* pLogFont, const TEXTMETRIC* /*pMetric*/,
                                                            DWORD dwType, LPARAM lParam) {
  auto* self = reinterpret_cast<CDovoToolbarFontCombo*>(lParam);
  self->AddFont(*reinterpret_cast<const ENUMLOGFONTEX*>(pLogFont), dwType);
  return 1;
}

void CDovoToolbarFontCombo::AddFont(const ENUMLOGFONTEX& font, DWORD dwType) {
  const LOGFONT& logFont = font.elfLogFont;
  if (logFont.lfCharSet == MAC_CHARSET) return;
  if (logFont.lfFaceName[0] == _T('@') && ::GetSystemMetrics(SM_DBCSENABLED)) return;
  const BYTE pitch = m_nPitchAndFamily & 0x0F;
  if (pitch != DEFAULT_PITCH && (logFont.lfPitchAndFamily & 0x0F) != pitch) return;
  for (const auto& known : m_fonts) {
    // The printer lists the screen's fonts again.
    if (known->m_strName == logFont.lfFaceName && known->m_nCharSet == logFont.lfCharSet) return;
  }
  m_fonts.push_back(std::make_shared<CDovoFontDesc>(logFont.lfFaceName, font.elfScript, logFont.lfCharSet,
                                                    logFont.lfPitchAndFamily, dwType));
}
