/*
 * Gives the in-place frame class its run-time type information and dynamic creation.
 */
#include "platform/mfc/COleDocIPFrameWnd.h"

IMPLEMENT_DYNCREATE(COleDocIPFrameWnd, COleIPFrameWnd)
