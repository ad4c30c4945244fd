#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// A bar of bands that holds other bars; they take its background.
class CDovoReBar : public CDovoControlBar {};
