#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoStatic.h"

// The text lines of the saving progress dialog.
class CStaticEx : public CDovoStatic {};
