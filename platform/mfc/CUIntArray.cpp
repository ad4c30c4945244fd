/*
 * Supplies the run-time class information for a CObject-based array of UINTs.
 */
#include "platform/mfc/CUIntArray.h"

IMPLEMENT_DYNAMIC(CUIntArray, CObject)
