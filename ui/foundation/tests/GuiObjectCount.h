#pragma once
#include <windows.h>

// How many GDI and USER objects this process holds. Where the system does
// not answer GetGuiResources (Wine), the objects are counted by asking
// every handle value whether it names a live object of this process.
DWORD CountGdiObjects();
DWORD CountUserObjects();
