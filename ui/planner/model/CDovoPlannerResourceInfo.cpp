/*
 * Gives the abstract class its MFC runtime class, so IsKindOf recognises it.
 */
#include "ui/planner/model/CDovoPlannerResourceInfo.h"

IMPLEMENT_DYNAMIC(CDovoPlannerResourceInfo, CObject)
