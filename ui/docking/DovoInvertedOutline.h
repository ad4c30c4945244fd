#pragma once
#include <afxwin.h>

// Draws the outline inverted on the screen, erasing the old one (when given)
// in the same pass: drawn twice, an outline leaves the screen as it was.
void DovoInvertOutline(const CRect* rectOld, const CRect& rectNew, int nNewWidth, int nOldWidth);
