#pragma once
#include <windows.h>

// Scope record of one drawing pass over a strip; the caller keeps it on its
// stack between PrepareDrawImage and EndDrawImage.
struct CDovoImageDrawRecord {
  HBITMAP mask = nullptr;
  HGDIOBJ previousMask = nullptr;
  HGDIOBJ previousImage = nullptr;
  BOOL gray = FALSE;  // set by the caller: draw the grey image
};
