/*
 * Supplies the runtime class information that identifies CDockBar as a CControlBar.
 */
#include "platform/mfc/CDockBar.h"

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)
