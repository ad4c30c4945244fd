/*
 * Loads the font type pictures in the colour depth that suits the screen.
 */
#include "ui/pickers/DovoFontTypeImages.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

void DovoLoadFontTypeImages(CDovoToolBarImages& images) {
  // All three must hold, so high contrast takes the 16-colour set even at 32 bits per pixel.
  const BOOL highColour =
      dovoGlobalData.m_highColorImages && dovoGlobalData.m_bitsPerPixel >= 16 && !dovoGlobalData.IsHighContrast();
  images.SetImageSize(CSize(16, 15));
  if (highColour) {
    images.Load(kDovoFontTypeImages32Bit);
  } else {
    images.SetTransparentColor(RGB(255, 255, 255));
    images.Load(kDovoFontTypeImages4Bit);
  }
}
