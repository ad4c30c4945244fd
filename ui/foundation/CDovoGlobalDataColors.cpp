/*
 * Reads the system colours into the global data and derives brushes, pens and the lighter text
 * colour from them. UpdateSysColors is the full refresh: it finds the contrast scheme and colour
 * depth, reads the colours, then rebuilds the GDI objects and discards images made in the old
 * colours. RecreateBrushesAndPens can also run alone after colour fields were changed. GetColor
 * answers from the cached fields and asks the system for other indices.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Per channel, face + (highlight - face) / 2 with the difference halved
// toward zero.
COLORREF Halfway(COLORREF face, COLORREF highlight) {
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    // A COLORREF holds red in its lowest byte, so i runs through red, green and blue, the order
    // RGB takes them in.
    const int from = (face >> (8 * i)) & 0xFF;
    const int to = (highlight >> (8 * i)) & 0xFF;
    // From 240 to 255 the result is 240 + 7 = 247; from 255 down to 240 it is 255 - 7 = 248. The
    // sum stays between the two inputs, so the mask does not alter it.
    channels[i] = (from + (to - from) / 2) & 0xFF;
  }
  return RGB(channels[0], channels[1], channels[2]);
}

// An 8 by 8 checkerboard of palette colours 0 and 1 as a packed DIB.
struct CheckerboardDib {
  // Header, palette and pixel rows must stay adjacent and in this order, because a packed DIB is
  // passed as a single pointer.
  BITMAPINFOHEADER header;
  RGBQUAD palette[2];
  // DIB rows are padded to 32 bits, so each 8-pixel row takes a whole DWORD although only its
  // first byte is used.
  DWORD rows[8];
};

// RGBQUAD stores blue first, the reverse of COLORREF: RGB(1, 2, 3) becomes {3, 2, 1, 0}.
RGBQUAD Quad(COLORREF color) { return RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 0}; }

}  // namespace

// At 8 bits or fewer a computed shade may not be in the palette, so the system's own gray text is
// used.
COLORREF CDovoGlobalData::LightTextColor(COLORREF windowText, COLORREF grayText, int bitsPerPixel) {
  return bitsPerPixel > 8 ? CDovoDrawManager::ColorMakeLighter(windowText, 0.45) : grayText;
}

// The brush must be empty on entry, since MFC attaches the new handle to it;
// RecreateBrushesAndPens deletes the old one first.
BOOL CDovoGlobalData::CreateLightBrush(CBrush& brush, COLORREF face, COLORREF highlight, int bitsPerPixel) {
  if (bitsPerPixel > 8) return brush.CreateSolidBrush(Halfway(face, highlight));
  CheckerboardDib dib = {};
  dib.header.biSize = sizeof(dib.header);
  dib.header.biWidth = 8;
  dib.header.biHeight = 8;
  dib.header.biPlanes = 1;
  dib.header.biBitCount = 1;
  dib.header.biClrUsed = 2;
  dib.palette[0] = Quad(face);
  dib.palette[1] = Quad(highlight);
  // In little-endian memory 0x5555AAAA starts with the byte AA, bits 10101010, and 0xAAAA5555
  // starts with 55, bits 01010101. Neighbouring rows are thus shifted by one pixel, with bit 0
  // showing the face and bit 1 the highlight.
  for (int row = 0; row < 8; ++row) dib.rows[row] = row % 2 == 0 ? 0x5555AAAA : 0xAAAA5555;
  return brush.CreateDIBPatternBrush(&dib, DIB_RGB_COLORS);
}

void CDovoGlobalData::UpdateSysColors() {
  m_highContrastBlack = ::GetSysColor(COLOR_3DLIGHT) == kWhite && ::GetSysColor(COLOR_BTNFACE) == kBlack;
  m_highContrastWhite = ::GetSysColor(COLOR_3DDKSHADOW) == kBlack && ::GetSysColor(COLOR_BTNFACE) == kWhite;
  {
    // The inner block releases the screen DC as soon as the depth is read. The depth is needed by
    // ReadColors for the light text and by CreateLightBrush.
    CWindowDC screen(nullptr);
    m_bitsPerPixel = screen.GetDeviceCaps(BITSPIXEL);
  }
  ReadColors();
  // These three brushes belong to the system and must not be deleted, unlike the CBrush members.
  m_hbrSysBtnHighlight = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
  m_hbrSysBtnShadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
  m_hbrSysWindow = ::GetSysColorBrush(COLOR_WINDOW);
  RecreateBrushesAndPens();
  // Dock managers make their smart-docking markers anew in the new colours.
  CDovoDockManager::m_refreshSmartDocking = TRUE;
  // The glyphs were made in the old colours; they are made again on use.
  CDovoGlyphImages::CleanUp();
}

// Also resets the bar colours to the system values, so a look that replaced them must apply its
// own again after a refresh.
void CDovoGlobalData::ReadColors() {
  m_colorFace = m_colorBarFace = ::GetSysColor(COLOR_BTNFACE);
  m_colorShadow = m_colorBarShadow = ::GetSysColor(COLOR_BTNSHADOW);
  m_colorDarkShadow = m_colorBarDarkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
  m_colorLight = m_colorBarLight = ::GetSysColor(COLOR_3DLIGHT);
  m_colorBtnHighlight = m_colorBarHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  m_colorBtnText = m_colorBarText = ::GetSysColor(COLOR_BTNTEXT);
  m_colorGrayText = ::GetSysColor(COLOR_GRAYTEXT);
  m_colorWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
  m_colorSelection = ::GetSysColor(COLOR_HIGHLIGHT);
  m_colorSelectionText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  m_colorWindow = m_colorWindowCopy = ::GetSysColor(COLOR_WINDOW);
  m_colorWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
  // Depends on the window text and gray text colours read above.
  m_colorLightText = LightTextColor(m_colorWindowText, m_colorGrayText, m_bitsPerPixel);
  m_colorCaptionText = ::GetSysColor(COLOR_CAPTIONTEXT);
  m_colorMenuText = ::GetSysColor(COLOR_MENUTEXT);
  m_colorActiveCaption = ::GetSysColor(COLOR_ACTIVECAPTION);
  m_colorInactiveCaption = ::GetSysColor(COLOR_INACTIVECAPTION);
  // Without gradient colours both ends of a caption gradient are equal, which gives a flat
  // caption.
  const BOOL gradients = !m_isNT4 && !m_isWin9x;
  m_colorActiveCaptionGradient = gradients ? ::GetSysColor(COLOR_GRADIENTACTIVECAPTION) : m_colorActiveCaption;
  m_colorInactiveCaptionGradient = gradients ? ::GetSysColor(COLOR_GRADIENTINACTIVECAPTION) : m_colorInactiveCaption;
  m_colorActiveBorder = ::GetSysColor(COLOR_ACTIVEBORDER);
  m_colorInactiveBorder = ::GetSysColor(COLOR_INACTIVEBORDER);
  m_colorInactiveCaptionText = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
  ReadLinkColors();
}

// Runs after the window text colour and the contrast flags are set. Only the black scheme gives
// links the plain text colour; the white one takes the ordinary branches.
void CDovoGlobalData::ReadLinkColors() {
  if (m_highContrastBlack) {
    m_colorLink = m_colorLinkHot = m_colorWindowText;
  } else if (m_isWin2000Plus) {
    m_colorLink = ::GetSysColor(COLOR_HOTLIGHT);
    m_colorLinkHot = RGB(0, 0, 255);
  } else {
    m_colorLink = RGB(0, 0, 255);
    m_colorLinkHot = RGB(255, 0, 255);
  }
}

void CDovoGlobalData::RecreateBrushesAndPens() {
  const struct {
    CBrush* brush;
    COLORREF color;
  } brushes[] = {
      {&m_brushFace, m_colorFace},
      {&m_brushBarFace, m_colorBarFace},
      {&m_brushActiveCaption, m_colorActiveCaption},
      {&m_brushInactiveCaption, m_colorInactiveCaption},
      {&m_brushSelection, m_colorSelection},
      {&m_brushDarkShadow, m_colorDarkShadow},
      {&m_brushWindow, m_colorWindow},
  };
  for (const auto& entry : brushes) {
    // The old object has to go before a new one is created in the same wrapper. On the first run
    // there is none, and DeleteObject just returns FALSE.
    entry.brush->DeleteObject();
    entry.brush->CreateSolidBrush(entry.color);
  }
  const struct {
    CPen* pen;
    COLORREF color;
  } pens[] = {
      {&m_penSelection, m_colorSelection}, {&m_penBarFace, m_colorBarFace}, {&m_penBarShadow, m_colorBarShadow}};
  for (const auto& entry : pens) {
    entry.pen->DeleteObject();
    entry.pen->CreatePen(PS_SOLID, 1, entry.color);
  }
  m_brushLight.DeleteObject();
  // Built from the system face and highlight, so replaced bar colours do not affect this brush.
  CreateLightBrush(m_brushLight, m_colorFace, ::GetSysColor(COLOR_BTNHIGHLIGHT), m_bitsPerPixel);
}

// Button indices return the system colours, not the bar colours a look may have replaced. The
// COLOR_3DFACE and COLOR_3DSHADOW names share values with their COLOR_BTN counterparts and reach
// the same cases.
COLORREF CDovoGlobalData::GetColor(int index) const {
  switch (index) {
    case COLOR_ACTIVECAPTION:
      return m_colorActiveCaption;
    case COLOR_INACTIVECAPTION:
      return m_colorInactiveCaption;
    case COLOR_WINDOW:
      return m_colorWindow;
    case COLOR_WINDOWFRAME:
      return m_colorWindowFrame;
    case COLOR_MENUTEXT:
      return m_colorMenuText;
    case COLOR_WINDOWTEXT:
      return m_colorWindowText;
    case COLOR_CAPTIONTEXT:
      return m_colorCaptionText;
    case COLOR_ACTIVEBORDER:
      return m_colorActiveBorder;
    case COLOR_INACTIVEBORDER:
      return m_colorInactiveBorder;
    case COLOR_HIGHLIGHT:
      return m_colorSelection;
    case COLOR_HIGHLIGHTTEXT:
      return m_colorSelectionText;
    case COLOR_BTNFACE:
      return m_colorFace;
    case COLOR_BTNSHADOW:
      return m_colorShadow;
    case COLOR_GRAYTEXT:
      return m_colorGrayText;
    case COLOR_BTNTEXT:
      return m_colorBtnText;
    case COLOR_INACTIVECAPTIONTEXT:
      return m_colorInactiveCaptionText;
    case COLOR_BTNHIGHLIGHT:
      return m_colorBtnHighlight;
    case COLOR_3DDKSHADOW:
      return m_colorDarkShadow;
    case COLOR_3DLIGHT:
      return m_colorLight;
    default:
      // Also reached for the gradient captions and COLOR_HOTLIGHT, which are therefore read live.
      return ::GetSysColor(index);
  }
}
