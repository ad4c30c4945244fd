/*
 * Supplies the runtime class data that links CStatusBar to CControlBar.
 */
#include "platform/mfc/CStatusBar.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
