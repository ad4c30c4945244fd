#pragma once
// Private messages of the class library that the frame, bar and control
// code exchanges, with their fixed numbers.
#include "afxwin.h"
#include "platform/mfc/CDockBar.h"
#include "platform/mfc/CDockState.h"
#include "platform/mfc/CMiniDockFrameWnd.h"
#include "platform/mfc/CPreviewDC.h"
#include "platform/mfc/CPrintPreviewState.h"
#include "platform/mfc/CPreviewView.h"

#define WM_QUERYAFXWNDPROC 0x0360
#define WM_SIZEPARENT 0x0361
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364
#define WM_COMMANDHELP 0x0365
#define WM_HELPHITTEST 0x0366
#define WM_EXITHELPMODE 0x0367
#define WM_RECALCPARENT 0x0368
#define WM_SIZECHILD 0x0369
#define WM_KICKIDLE 0x036A
#define WM_QUERYCENTERWND 0x036B
#define WM_DISABLEMODAL 0x036C
#define WM_FLOATSTATUS 0x036D
#define WM_ACTIVATETOPLEVEL 0x036E

// The command id that stands for a system command in prompts and help.
#define ID_COMMAND_FROM_SC(sc) ((((sc)-0xF000) >> 4) + AFX_IDS_SCFIRST)

// WM_FLOATSTATUS wParam flags.
#define FS_SHOW 0x01
#define FS_HIDE 0x02
#define FS_ACTIVATE 0x04
#define FS_DEACTIVATE 0x08
#define FS_ENABLE 0x10
#define FS_DISABLE 0x20
#define FS_SYNCACTIVE 0x40

// What WM_SIZEPARENT carries to each bar of a frame being laid out.
struct AFX_SIZEPARENTPARAMS {
  HDWP hDWP;
  RECT rect;
  SIZE sizeTotal;
  BOOL bStretch;
};
