/*
 * Defines the MFC runtime class data by which IsKindOf recognises this toolbar.
 */
#include "ui/frames/CZODIrevIradazErudido.h"

IMPLEMENT_DYNAMIC(CZODIrevIradazErudido, CDovoToolBar)
