#pragma once
#include "ui/bars/CDovoToolbarMenuButton.h"

// The chevron at the end of a toolbar that opens its customize menu.
class CCustomizeButton : public CDovoToolbarMenuButton {};
