/*
 * Defines the run-time class record that IsKindOf uses to recognise control bars.
 */
#include "platform/mfc/CControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
