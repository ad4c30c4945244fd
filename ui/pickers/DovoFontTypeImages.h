#pragma once
#include <afxwin.h>

class CDovoToolBarImages;

// The font combo boxes' pictures of the font types, as resources of the
// program: five 32-bit ones (device, TrueType, PostScript OpenType, TrueType
// OpenType, Type 1) where the screen shows them, else the first two in 16
// colours on white.
const UINT kDovoFontTypeImages32Bit = 17294;
const UINT kDovoFontTypeImages4Bit = 17000;

// 16 x 15 each.
void DovoLoadFontTypeImages(CDovoToolBarImages& images);
