#pragma once
#include "ui/foundation/CDovoControlRenderer.h"

// A skin counts once its bitmap is loaded, whatever its frame layout.
inline BOOL SkinHasImage(CDovoControlRenderer& skin) { return skin.GetImages().GetImageWell() != nullptr; }
