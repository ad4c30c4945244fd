/*
 * Supplies the MFC runtime class information that lets IsKindOf recognise the group.
 */
#include "ui/ribbon/CDovoRibbonCustomGroup.h"

IMPLEMENT_DYNAMIC(CDovoRibbonCustomGroup, CObject)
