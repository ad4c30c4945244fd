#pragma once
#include <afxwin.h>

class CDovoFullScreenImpl;

// The full-screen mode of a library frame, single or MDI; null for any other window.
CDovoFullScreenImpl* RibbonFrameFullScreen(CWnd* pFrame);
