#pragma once
#include "ui/bars/CDovoToolBar.h"

// The bar inside a popup menu: its buttons are the menu's items.
class CDovoPopupMenuBar : public CDovoToolBar {};
