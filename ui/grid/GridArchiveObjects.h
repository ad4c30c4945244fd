#pragma once
#include <afx.h>

class CDovoGridItem;
class CDovoGridRow;

// Rows and cells read back from a grid archive, which is outside input: only
// a new object of one of the grid's own row or cell classes is made. A null
// object, a reference to an object read before, or any other class throws
// CArchiveException::badClass before anything is created. The caller owns
// what is returned; a cell that refuses its record gives null.
CDovoGridRow* ReadGridRowObject(CArchive& ar);
CDovoGridItem* ReadGridItemObject(CArchive& ar);
