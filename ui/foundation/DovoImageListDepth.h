#pragma once
#include <afxcmn.h>

// The image list flag that keeps a bitmap's colour depth; depths an image
// list has no flag for get 4 bits.
inline UINT DovoImageListColourFlags(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8:
      return ILC_COLOR8;
    case 16:
      return ILC_COLOR16;
    case 24:
      return ILC_COLOR24;
    case 32:
      return ILC_COLOR32;
    default:
      return ILC_COLOR4;
  }
}
