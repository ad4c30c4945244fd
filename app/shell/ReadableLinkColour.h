#pragma once
#include <windows.h>

// A link colour that reads on the background: the colour itself when it
// stands out enough from it (a contrast of 4.5 to 1, as for body text),
// else a dark blue on a light background or a light blue on a dark one.
COLORREF ReadableLinkColour(COLORREF link, COLORREF background);
