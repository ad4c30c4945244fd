#pragma once
#include <afxwin.h>

class CDovoToolBarImages;

// The images of the edits' browse button, as resources of the program: the
// 32-bit ones where the screen shows them, else the 16-colour ones.

// The resource ids.
const UINT kDovoBrowseStrip4Bit = 17032;
const UINT kDovoBrowseStrip32Bit = 17049;
const UINT kDovoSearchImage4Bit = 17136;
const UINT kDovoSearchImage32Bit = 17137;
const UINT kDovoClearImage4Bit = 17138;
const UINT kDovoClearImage32Bit = 17139;

// At least 16 bits per pixel and no high-contrast scheme.
BOOL DovoCanUse32BitImages();
// Folder (0), file (1) and calculator (2), 16 x 15, magenta transparent.
void DovoLoadBrowseImages(CDovoToolBarImages& images);
// The magnifier and the cross, each as one image on the button face colour.
void DovoLoadSearchImage(CDovoToolBarImages& images);
void DovoLoadClearImage(CDovoToolBarImages& images);
