#pragma once
#include "afxres.h"
#include "platform/mfc/AfxDefs.h"

class CView;

// What a frame puts aside while a print preview fills it, to give back
// when the preview closes.
struct CPrintPreviewState {
  UINT nIDMainPane = AFX_IDW_PANE_FIRST;  // id of the client window set aside
  HMENU hMenu = nullptr;                  // the frame's menu
  DWORD dwStates = 0;                     // bit n: bar AFX_IDW_CONTROLBAR_FIRST + n was visible
  HWND hWndFocus = nullptr;
  HACCEL hAccelTable = nullptr;
  CView* pViewActiveOld = nullptr;  // the frame's active view before
};
