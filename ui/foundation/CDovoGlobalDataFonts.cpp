/*
 * Builds the library's set of fonts from the system's menu and status fonts and measures them for
 * layout. UpdateFonts drives it all: it reads the DPI scale, deletes the old fonts, settles one
 * base LOGFONT, derives the others from it or from the stock GUI font, measures, and then raises
 * the event. The CFont members are shared state, so each font created here must also be in the
 * list of DeleteFonts.
 */
#include <cstdlib>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoUILibraryEvents.h"

namespace {

const wchar_t kFaceTahoma[] = L"Tahoma";
const wchar_t kFaceSegoeUi[] = L"Segoe UI";
const wchar_t kFaceMsSansSerif[] = L"MS Sans Serif";
const wchar_t kFaceArial[] = L"Arial";
const wchar_t kFaceMarlett[] = L"Marlett";

struct InstalledFaces {
  BOOL segoeUi = FALSE;
  BOOL tahoma = FALSE;
};

// Runs once per family. It returns 1 even after a match, because 0 would end the enumeration
// before the other face is seen.
int CALLBACK NoteFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  InstalledFaces& faces = *reinterpret_cast<InstalledFaces*>(data);
  if (_wcsicmp(font->lfFaceName, kFaceSegoeUi) == 0) faces.segoeUi = TRUE;
  if (_wcsicmp(font->lfFaceName, kFaceTahoma) == 0) faces.tahoma = TRUE;
  return 1;
}

InstalledFaces FindInstalledFaces(HDC dc) {
  InstalledFaces faces;
  ::EnumFontFamiliesW(dc, nullptr, NoteFace, reinterpret_cast<LPARAM>(&faces));
  return faces;
}

void SetFace(LOGFONT& font, const wchar_t* face) { lstrcpynW(font.lfFaceName, face, LF_FACESIZE); }

// A negative lfHeight asks for a character height and a positive one for a cell height, so scaled
// sizes must keep the sign.
LONG KeepSign(LONG reference, LONG magnitude) { return reference < 0 ? -magnitude : magnitude; }

void CreateWithHeight(CFont& font, LOGFONT logFont, LONG height) {
  logFont.lfHeight = height;
  font.CreateFontIndirect(&logFont);
}

}  // namespace

// 120 pixels per inch give 1.25. 105 give about 1.09 and are rounded to 1.0, while 72 stay at
// 0.75.
double CDovoGlobalData::DpiScaleFromLogPixels(int logPixels) {
  const double scale = logPixels / 96.0;
  // Near-100 % screens draw unscaled.
  return scale > 1.0 && scale < 1.1 ? 1.0 : scale;
}

// Takes one off heights above 12 and makes all others 11: -15 becomes -14, and both -12 and -9
// become -11.
LONG CDovoGlobalData::MainFontHeight(LONG menuFontHeight) {
  const LONG height = std::labs(menuFontHeight);
  return KeepSign(menuFontHeight, height > 12 ? height - 1 : 11);
}

void CDovoGlobalData::ChooseMainFontFace(LOGFONT& font, BOOL segoeUiInstalled, BOOL tahomaInstalled) {
  if (segoeUiInstalled) {
    SetFace(font, kFaceSegoeUi);
    font.lfQuality = CLEARTYPE_QUALITY;
  } else if (tahomaInstalled) {
    SetFace(font, kFaceTahoma);
  } else {
    SetFace(font, kFaceMsSansSerif);
  }
}

// SYMBOL_CHARSET is 2, so the ANSI, default and symbol sets give up the menu face. A set such as
// SHIFTJIS_CHARSET (128) keeps it, since the replacement faces may lack its characters.
BOOL CDovoGlobalData::KeepsMenuFontFace(BYTE menuCharSet, BOOL chineseLocale) {
  return chineseLocale || menuCharSet > SYMBOL_CHARSET;
}

void CDovoGlobalData::UpdateFonts() {
  CWindowDC screen(nullptr);
  m_dpiScale = DpiScaleFromLogPixels(screen.GetDeviceCaps(LOGPIXELSX));
  // A CFont must be empty before CreateFontIndirect can attach a new handle, so the deletion comes
  // before every create step.
  DeleteFonts();

  NONCLIENTMETRICS metrics;
  GetNonClientMetrics(metrics);
  const LOGFONT& menuFont = metrics.lfMenuFont;
  LOGFONT font = {};
  font.lfCharSet = static_cast<BYTE>(::GetTextCharsetInfo(screen.GetSafeHdc(), nullptr, 0));
  font.lfHeight = MainFontHeight(menuFont.lfHeight);
  font.lfWeight = menuFont.lfWeight;
  font.lfItalic = menuFont.lfItalic;
  SetFace(font, menuFont.lfFaceName);
  if (!KeepsMenuFontFace(menuFont.lfCharSet, m_chineseLocale)) {
    const InstalledFaces faces = FindInstalledFaces(screen.GetSafeHdc());
    ChooseMainFontFace(font, faces.segoeUi, faces.tahoma);
  }
  CreateMainFonts(font);
  CreateDerivedFonts(font, metrics);
  CreateVerticalAndGuiFonts(menuFont);
  UpdateTextMetrics();
  // Raised last, so that listeners find the new fonts and their measurements in place.
  DovoRaiseUILibraryEvent(DovoUILibraryEvent::kFontsChanged);
}

void CDovoGlobalData::CreateMainFonts(LOGFONT font) {
  m_fontMain.CreateFontIndirect(&font);
  const LONG height = font.lfHeight;
  const LONG absolute = std::labs(height);
  // Multiplying before dividing keeps the precision in whole numbers. A height of -11 gives 12 * 2
  // / 3 = 8 for small, 13 * 3 / 2 = 19 for large and 11 * 5 / 4 = 13 for medium, all negative
  // again.
  CreateWithHeight(m_fontSmall, font, KeepSign(height, (absolute + 1) * 2 / 3));
  CreateWithHeight(m_fontLarge, font, KeepSign(height, (absolute + 2) * 3 / 2));
  CreateWithHeight(m_fontMedium, font, KeepSign(height, absolute * 5 / 4));
}

void CDovoGlobalData::CreateDerivedFonts(LOGFONT font, const NONCLIENTMETRICS& metrics) {
  font.lfWeight = metrics.lfStatusFont.lfWeight;
  font.lfItalic = metrics.lfStatusFont.lfItalic;
  m_fontTip.CreateFontIndirect(&font);

  font.lfWeight = metrics.lfMenuFont.lfWeight;
  font.lfItalic = metrics.lfMenuFont.lfItalic;
  font.lfUnderline = TRUE;
  m_fontMainUnderline.CreateFontIndirect(&font);
  // The same LOGFONT is changed step by step, so the underline must be cleared or the bold font
  // would inherit it.
  font.lfUnderline = FALSE;
  font.lfWeight = FW_BOLD;
  m_fontMainBold.CreateFontIndirect(&font);

  LOGFONT symbols = font;
  symbols.lfCharSet = SYMBOL_CHARSET;
  // The copy is bold at this point, so the weight is set back to "don't care" for the Marlett
  // glyphs.
  symbols.lfWeight = 0;
  symbols.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK) - 1;
  SetFace(symbols, kFaceMarlett);
  m_fontSymbols.CreateFontIndirect(&symbols);
}

void CDovoGlobalData::CreateVerticalAndGuiFonts(const LOGFONT& menuFont) {
  LOGFONT gui = {};
  const HGDIOBJ guiFont = ::GetStockObject(DEFAULT_GUI_FONT);
  // Without the stock font none of the four fonts below is created.
  if (guiFont == nullptr || ::GetObjectW(guiFont, sizeof(gui), &gui) == 0) return;
  LOGFONT vertical = gui;
  vertical.lfOrientation = 900;
  // Angles are in tenths of a degree, counted anticlockwise: 2700 makes the text run down and 900
  // makes it run up.
  vertical.lfEscapement = 2700;
  vertical.lfHeight = menuFont.lfHeight;
  vertical.lfWeight = menuFont.lfWeight;
  vertical.lfItalic = menuFont.lfItalic;
  SetFace(vertical, kFaceArial);
  m_fontVertDown.CreateFontIndirect(&vertical);
  vertical.lfEscapement = 900;
  m_fontVertUp.CreateFontIndirect(&vertical);

  gui.lfUnderline = TRUE;
  m_fontGuiUnderline.CreateFontIndirect(&gui);
  gui.lfUnderline = FALSE;
  gui.lfWeight = FW_BOLD;
  m_fontGuiBold.CreateFontIndirect(&gui);
}

void CDovoGlobalData::DeleteFonts() {
  for (CFont* font :
       {&m_fontMain, &m_fontLarge, &m_fontTip, &m_fontMainBold, &m_fontGuiBold, &m_fontMainUnderline,
        &m_fontGuiUnderline, &m_fontVertDown, &m_fontVertUp, &m_fontSmall, &m_fontMedium, &m_fontSymbols}) {
    // Deleting a CFont that holds no handle does nothing, so the first run needs no special case.
    font->DeleteObject();
  }
}

void CDovoGlobalData::UpdateTextMetrics() {
  CWindowDC screen(nullptr);
  const auto metricsOf = [&screen](CFont& font) {
    TEXTMETRIC metrics = {};
    CFont* previous = screen.SelectObject(&font);
    screen.GetTextMetrics(&metrics);
    // The old font goes back in, so that the measured one is not left selected in the DC and can
    // be deleted later.
    screen.SelectObject(previous);
    return metrics;
  };
  // A font 14 pixels high gets a margin of 2, one of 15 gets 5. A main font of 14 thus gives a
  // text height of 16.
  const auto marginFor = [](const TEXTMETRIC& metrics) { return metrics.tmHeight < 15 ? 2 : 5; };

  const TEXTMETRIC main = metricsOf(m_fontMain);
  m_textMargin = marginFor(main);
  m_textHeight = main.tmHeight + m_textMargin;
  m_textWidth = main.tmMaxCharWidth + m_textMargin;

  const TEXTMETRIC vertical = metricsOf(m_fontVertDown);
  m_vertTextMargin = marginFor(vertical);
  m_vertTextHeight = vertical.tmHeight + m_vertTextMargin;
  m_vertTextWidth = vertical.tmMaxCharWidth + m_vertTextMargin;

  const TEXTMETRIC large = metricsOf(m_fontLarge);
  // Large text takes the main font's margin, so m_textMargin must be set before this.
  m_largeTextHeight = large.tmHeight + m_textMargin;
  m_largeTextWidth = large.tmMaxCharWidth + m_textMargin;
}
