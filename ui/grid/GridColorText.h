#pragma once
#include <afxwin.h>

// A colour as a grid cell shows it: six lower-case hexadecimal digits, red
// first; the automatic colour (-1) has no text of its own.
CString GridColorText(COLORREF color);

// Typed text back into a colour. Hexadecimal digits only, at most six,
// trailing blanks ignored: up to two digits for each of red, green and blue,
// and fewer than three such fields give the automatic colour (-1), as an
// empty text does. FALSE, with color untouched, for any other text.
BOOL ParseGridColorText(const CString& text, COLORREF& color);
