#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// A page of an Outlook bar: a column of large shortcut buttons on a dark pane.
class CDovoOutlookBarPane : public CDovoToolBar {};
