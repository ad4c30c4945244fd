/*
 * Defines the class record that links CReBar to CControlBar.
 */
#include "platform/mfc/CReBar.h"

IMPLEMENT_DYNAMIC(CReBar, CControlBar)
