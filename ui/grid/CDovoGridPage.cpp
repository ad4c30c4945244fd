/*
 * Supplies the run-time class information that MFC's IsKindOf checks rely on.
 */
#include "ui/grid/CDovoGridPage.h"

IMPLEMENT_DYNAMIC(CDovoGridPage, CObject)
