#pragma once
#include <afxwin.h>

// Fills indices 1, 2, 3, 5, 6, 7, 8 and 9 of a twelve-colour set with shades
// of one base colour; the other indices are left as they are.
void DeriveColorSet(COLORREF clrBase, COLORREF (&colors)[12]);
