#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

// The strip between docked bars that the user drags to resize them; its
// alignment is the edge of the bars it separates.
class CDovoSlider : public CDovoBaseControlBar {};
