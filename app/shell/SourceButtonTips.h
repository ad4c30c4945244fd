#pragma once
#include <afxcmn.h>

// The tips of a source page's Add File(s), Add Folder and Remove File(s)
// buttons, in a tooltip control made for the page and switched on. False
// when the control could not be made.
bool AddSourceButtonTips(CToolTipCtrl& tips, CWnd& page, CWnd& addFiles, CWnd& addFolder, CWnd& removeFiles);
