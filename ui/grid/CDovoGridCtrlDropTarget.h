#pragma once
#include <afxole.h>

// The grid's OLE drop target, registered with its window at creation. It
// accepts what the default target accepts until the grid takes drops of
// its own.
class CDovoGridCtrlDropTarget : public COleDropTarget {};
