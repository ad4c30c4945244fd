#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"

// The process-wide set of small standard glyphs (arrows, check mark, close,
// pin, window buttons, chevrons) that looks, buttons and bars draw instead
// of bitmaps of their own: one strip of 9 x 9 black glyphs on magenta and
// five recoloured copies, built on first use at the screen's scale and
// emptied when the system colours change.
class CDovoGlyphImages {
 public:
  enum Resource : UINT { kStrip4Bit = 16129, kStrip24Bit = 17080 };
  enum Variant { kBase = 0, kGray = 1, kLightGray = 2, kWhite = 3, kDarkGray = 4, kBlack = 5 };

  CDovoGlyphImages() = delete;

  static BOOL Initialize();
  static CSize Size();
  // A size of 0 x 0 draws the glyph at its own size.
  static BOOL Draw(CDC* dc, UINT id, CPoint topLeft, int variant = kBase, CSize size = CSize(0, 0));
  static BOOL DrawCentered(CDC* dc, UINT id, const CRect& rect, int variant = kBase, CSize size = CSize(0, 0));
  // kWhite where dark glyphs would not show against or beside the colour.
  static int GetStateByColor(COLORREF color, BOOL background);
  // -1 keeps the glyphs black; variant 0 replaces the base strip.
  static void SetVariantColor(int variant, COLORREF color);
  static void CleanUp();
};

// The base strip and its five recoloured copies, by variant number.
using DovoGlyphStrips = CDovoToolBarImages[6];
extern DovoGlyphStrips dovoGlyphStrips;
