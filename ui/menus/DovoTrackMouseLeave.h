#pragma once
#include <windows.h>

// Posts WM_MOUSELEAVE (0, 0) to the request's window once the cursor has left
// its client area or gone onto another window over it, such as a child; one
// message per request. The request reads as a TRACKMOUSEEVENT; only its size,
// its TME_LEAVE flag and its window count. FALSE, tracking nothing, for a
// size below 16 bytes, a window that does not exist or no TME_LEAVE.
BOOL TrackMouseLeave(LPTRACKMOUSEEVENT request);
