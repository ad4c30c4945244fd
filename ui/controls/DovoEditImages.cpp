/*
 * Loads the edit button's images, choosing between the 32-bit and 4-bit resources by one test of
 * the screen. The choice is made when loading, so after a change of colour depth or contrast the
 * images need loading again.
 */
#include "ui/controls/DovoEditImages.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);

void LoadSingleImage(CDovoToolBarImages& images, UINT id4Bit, UINT id32Bit) {
  // The face colour is read at each load, so images loaded earlier do not follow a later change of
  // it.
  images.SetTransparentColor(dovoGlobalData.m_colorFace);
  images.Load(DovoCanUse32BitImages() ? id32Bit : id4Bit);
  images.SetSingleImage();
}

}  // namespace

BOOL DovoCanUse32BitImages() { return dovoGlobalData.m_bitsPerPixel >= 16 && !dovoGlobalData.IsHighContrast(); }

void DovoLoadBrowseImages(CDovoToolBarImages& images) {
  images.SetImageSize(CSize(16, 15));
  // Skipped when the colour is already magenta, so repeated loads do not rebuild the state images.
  if (images.GetTransparentColor() != kMagenta) {
    images.SetTransparentColor(kMagenta);
    // The faded and shadow images follow the new transparent colour.
    images.CreateStateImage(0);
    images.CreateStateImage(1);
  }
  images.Load(DovoCanUse32BitImages() ? kDovoBrowseStrip32Bit : kDovoBrowseStrip4Bit);
}

void DovoLoadSearchImage(CDovoToolBarImages& images) {
  LoadSingleImage(images, kDovoSearchImage4Bit, kDovoSearchImage32Bit);
}

void DovoLoadClearImage(CDovoToolBarImages& images) {
  LoadSingleImage(images, kDovoClearImage4Bit, kDovoClearImage32Bit);
}
