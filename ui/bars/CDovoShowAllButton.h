#pragma once
#include "ui/bars/CDovoToolbarMenuButton.h"

// The last item of a menu that hides its rarely used items: it shows them all.
class CDovoShowAllButton : public CDovoToolbarMenuButton {};
