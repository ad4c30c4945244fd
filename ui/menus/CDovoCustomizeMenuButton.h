#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

// An item of a toolbar's "Add or Remove Buttons" menu: a check item that
// shows or hides one button of the toolbar.
class CDovoCustomizeMenuButton : public CDovoToolbarMenuButton {};
