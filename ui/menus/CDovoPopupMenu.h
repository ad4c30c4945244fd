#pragma once
#include <afxwin.h>

// A popup menu window: the frame around a CDovoPopupMenuBar.
class CDovoPopupMenu : public CMiniFrameWnd {};
