#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The ribbon: categories of panels of elements, in place of menus and toolbars.
class CDovoRibbonBar : public CDovoControlBar {};
