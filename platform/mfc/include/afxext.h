#pragma once
// Extensions of the window classes.
#include "afxwin.h"
