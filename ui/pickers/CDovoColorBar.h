#pragma once
#include "ui/menus/CDovoPopupMenuBar.h"

// A bar of colour buttons, alone or as the popup of a colour button.
class CDovoColorBar : public CDovoPopupMenuBar {};
