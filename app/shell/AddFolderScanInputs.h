#pragma once
#include <afxcmn.h>

// What the mailbox path page hands the add-folder scan once the user chose
// a folder. Windows and the flag stay the page's.
struct AddFolderScanInputs {
  CString folder;                           // as the folder browser gave it; a drive root keeps its "\"
  CString clientKey;                        // the client page's code
  CTreeCtrl* tree = nullptr;                // the frame's folder tree, with check boxes
  HWND progressText = nullptr;              // shows the sub-folder being entered; may be null
  HWND notifyWnd = nullptr;                 // is sent UWM_SCAN_DONE once the walk has ended
  const volatile LONG* stopFlag = nullptr;  // set by the page's Stop and Cancel
};
