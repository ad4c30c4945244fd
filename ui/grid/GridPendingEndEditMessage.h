#pragma once
#include <windows.h>

// The grid posts this to itself after an edit ends; its handler sends the
// oldest pending end record to the owner. Posted to the grid, not the owner,
// so that no record is read after the grid is gone.
inline const UINT DOVO_WM_GRID_SEND_PENDING_ENDEDIT = ::RegisterWindowMessageW(L"DovoGridSendPendingEndEdit");
