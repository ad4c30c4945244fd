#pragma once
#include <afx.h>

// The column filter of a grid, made by CDovoGridCtrl::CreateFilter and
// owned by the grid.
class CDovoGridFilter : public CObject {};
