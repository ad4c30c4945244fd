/*
 * Defines the run-time class record of CToolBar, based on CControlBar.
 */
#include "platform/mfc/CToolBar.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
