#pragma once
#include <afxwin.h>

#include <functional>
#include <vector>

// Where `draw` writes text, in device units of a DC without origin: the
// drawing is recorded into an enhanced metafile, whose text records carry
// their bounds. Fonts differ between machines, so these are the areas a
// comparison of pixels leaves out.
std::vector<RECT> TextAreas(const std::function<void(CDC&)>& draw);
