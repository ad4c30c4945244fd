#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"

// A window docked at an edge of the screen as an application bar. As the
// application's main window it hosts its bars without a dock manager.
class CDovoAppBarWnd : public CDovoWnd {};
