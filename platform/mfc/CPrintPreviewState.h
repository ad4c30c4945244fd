#pragma once
#include "platform/mfc/AfxDefs.h"

// What a frame puts aside while a print preview fills it, to give back
// when the preview closes.
struct CPrintPreviewState {
  UINT nIDMainPane = 0;       // id of the client window set aside
  HMENU hMenu = nullptr;      // the frame's menu
  DWORD dwStates = 0;         // bit n: bar AFX_IDW_CONTROLBAR_FIRST + n was visible
  HWND hWndFocus = nullptr;
  HACCEL hAccelTable = nullptr;
};
