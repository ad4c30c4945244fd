#pragma once
#include <afxwin.h>

class CDovoBaseControlBar;

// The bar's window rectangle (screen) given the thickness it asks for,
// its outer side kept where it is.
CRect RectOfFixedThickness(CDovoBaseControlBar* bar);
