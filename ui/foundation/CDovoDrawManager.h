#pragma once
#include <afxwin.h>

// Drawing helpers of the UI library: effects plain GDI lacks (shadows,
// gradients, highlighting, greying, mirroring, shapes that keep alpha on
// glass), made on a stack object around the DC being painted. The colour
// operations are static: the looks derive whole colour sets from one base
// colour with them, and image recolouring and effects compute their pixels
// with them. Channel operations treat the three low bytes alike, so they
// serve for 32-bit pixel words too. Colours of -1 mean none.
class CDovoDrawManager : public CObject {
 public:
  // The DC stays the caller's.
  explicit CDovoDrawManager(CDC& dc) : m_dc(dc) {}

  BOOL HighlightRect(CRect rect, int percentage = -1, COLORREF transparent = static_cast<COLORREF>(-1),
                     int tolerance = 0, COLORREF blend = static_cast<COLORREF>(-1));
  BOOL GrayRect(CRect rect, int percentage = -1, COLORREF transparent = static_cast<COLORREF>(-1),
                COLORREF disabled = static_cast<COLORREF>(-1));
  void MirrorRect(CRect rect, BOOL horizontal = TRUE);
  void FillAlpha(const CRect& rect, BYTE alpha = 255);

  void FillGradient(CRect rect, COLORREF start, COLORREF finish, BOOL horizontal = TRUE, int startFlat = 0,
                    int endFlat = 0);
  void FillGradientAngle(CRect rect, COLORREF start, COLORREF finish, int angle = 45);
  void Fill4ColorsGradient(CRect rect, COLORREF start1, COLORREF finish1, COLORREF start2, COLORREF finish2,
                           BOOL horizontal = TRUE, int split = 50);
  static void DrawGradientBorder(CDC& dc, int left, int top, int right, int bottom, COLORREF color1, COLORREF color2,
                                 COLORREF color3, COLORREF color4);
  static void FillGradient4Rows(CDC& dc, int left, int top, int right, int bottom, COLORREF color1, COLORREF color2,
                                COLORREF color3, COLORREF color4);

  // The save bitmaps keep the finished shadow between paints so that a
  // repaint restores it instead of darkening it again; they are the caller's.
  BOOL DrawShadow(CRect rect, int depth, int minBrightness = 100, int maxBrightness = 50, CBitmap* saveBottom = nullptr,
                  CBitmap* saveSide = nullptr, COLORREF base = static_cast<COLORREF>(-1), BOOL rightSide = TRUE);
  void DrawRotated(int left, int top, int right, int bottom, CDC& source, BOOL flip);

  // Shapes drawn into a 32-bit bitmap with alpha and blended onto the DC,
  // so that they survive on glass and in layered windows.
  void DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int dashStyle = 0);
  void DrawLineAntialiased(double x1, double y1, double x2, double y2, COLORREF color, int dashStyle = 0);
  void DrawEllipse(const CRect& rect, COLORREF fill, COLORREF line, int dashStyle = 0);
  void DrawRect(const CRect& rect, COLORREF fill, COLORREF line);
  void DrawFocusRect(const CRect& rect, COLORREF color);
  static void AlphaBlendRect(CDC& destination, const CRect& destinationRect, CDC& source, const CRect& sourceRect,
                             BYTE opacity = 255);

  // Bottom-up 32- and 24-bit DIB sections; a negative height gives a
  // top-down one. Null for a width of 0 or less or a height of 0.
  static HBITMAP CreateBitmap32(const CSize& size, void** bits);
  static HBITMAP CreateBitmap24(const CSize& size, void** bits);
  // A 32-bit copy of a DIB section whose alpha is 0 where the transparent
  // colour was and 255 elsewhere.
  static HBITMAP CreateBitmap32FromBitmap(HBITMAP bitmap, COLORREF transparent);
  static void SetAlphaChannel(const CRect& rect, HBITMAP bitmap, BYTE alpha);
  static void MakeColorTransparent(const CRect& rect, HBITMAP bitmap, COLORREF color);
  // A 32-bit bitmap of the icon with its alpha; icons without alpha take
  // theirs from the mask.
  static HBITMAP CreateBitmapFromIcon(HICON icon);
  // A new bitmap turned by a quarter: clockwise when the flag is set.
  static HBITMAP RotateBitmap(HBITMAP bitmap, BOOL clockwise);
  static HBITMAP CreateShadowBitmap(int depth, COLORREF color, int firstPercent, int secondPercent, double smoothness,
                                    double darkness);

  static COLORREF ScaleColorPercent(COLORREF color, int percentage);
  static COLORREF ScaleColorChannels(COLORREF color, double lowFactor, double middleFactor, double highFactor);
  static COLORREF MixColorsPercent(COLORREF color1, COLORREF color2, int percentage1);
  static COLORREF InterpolateColors(COLORREF color1, COLORREF color2, double fraction);
  static COLORREF SmartMixColors(COLORREF color1, COLORREF color2, double lightnessRatio, int weight1, int weight2);

  // Hue 0 to 1.
  static void RGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness);
  static COLORREF HLStoRGB(double hue, double lightness, double saturation);
  static COLORREF HLStoRGBDegrees(double hue, double lightness, double saturation);
  // Hue in degrees; -1 for black.
  static void RGBtoHSV(COLORREF color, double* hue, double* saturation, double* value);
  static COLORREF HSVtoRGB(double hue, double saturation, double value);

  static COLORREF ColorMakeLighter(COLORREF color, double ratio);
  static COLORREF ColorMakeDarker(COLORREF color, double ratio);
  static BOOL IsDarkColor(COLORREF color);
  static BOOL IsLightColor(COLORREF color);

  // x minus its integer part, kept in 0 to 1.
  static double FractionalPart(double x);

  // A COLORREF in the blue, green, red order of a 32-bit pixel word.
  static DWORD PixelWord(COLORREF color) { return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF); }

 private:
  void FillBrushGradient(CRect rect, COLORREF start, COLORREF finish, BOOL horizontal, int startFlat, int endFlat);
  void BlendShape(const CRect& bounds, HBITMAP shape, CDC& shapeDC);

  CDC& m_dc;
};
