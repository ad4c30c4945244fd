#pragma once
#include <afxwin.h>

// What the look in force asks of image strips as they draw. The looks are
// built on this library, so the look system hands in a reader of the current
// look; while it has none, or no look is in force, strips draw as they always
// did: no embossing, no shadow images, plain grey.
struct DovoImageLook {
  // A disabled image below 24 bits is embossed in the button-highlight colour.
  BOOL embossDisabled = FALSE;
  // Highlighted images below 32 bits get a shadow image under them.
  BOOL shadowHighlighted = FALSE;
  // The colour shadow images are made from, taken at 67 percent; -1 for the
  // button shadow.
  COLORREF shadowBase = static_cast<COLORREF>(-1);
  // The colour disabled images of 24 bits or more are greyed toward; -1 none.
  COLORREF disabledTint = static_cast<COLORREF>(-1);
  // The luminosity of grey images, 1 as they are.
  double grayLuminosity = 1.0;
};

// The reader fills in the current look's answers and returns FALSE when no
// look is in force; it never makes one. Returns the reader it replaces.
using DovoImageLookReader = BOOL (*)(DovoImageLook& look);
DovoImageLookReader DovoSetImageLookReader(DovoImageLookReader reader);
DovoImageLook DovoCurrentImageLook();
