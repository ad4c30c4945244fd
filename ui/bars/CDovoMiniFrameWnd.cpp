/*
 * Supplies the runtime class data MFC needs to create this frame dynamically.
 */
#include "ui/docking/CDovoMiniFrameWnd.h"

IMPLEMENT_DYNCREATE(CDovoMiniFrameWnd, CMiniFrameWnd)
