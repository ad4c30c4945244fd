#pragma once
// Extensions of the window classes.
#include "afxwin.h"
#include "platform/mfc/CSplitterWnd.h"
#include "platform/mfc/CDialogBar.h"
#include "platform/mfc/CReBar.h"
#include "platform/mfc/CStatusBar.h"
#include "platform/mfc/CToolBar.h"
