#pragma once
#include <afx.h>

class CMyNewTreeCtl;

// What the source wizard reads and writes of the main frame: the frame
// keeps these for as long as it lives and lends them to every run.
struct SourceWizardFrameState {
  CMyNewTreeCtl* folderTree = nullptr;  // the folder view's tree
  CString currentClient;                // the client of the current choice
  CString loadedClient;                 // the client of the data loaded last; empty before
  int sourceIsFolder = 0;               // 1 when the tree was filled from a folder
};

// What the wizard's client page tells the path page during one run.
struct ClientPageChoice {
  CString clientCode = L"AppleMail";
  // Rows of the path page's list when the user last went back; 0 after a
  // switch of client, so that the list starts empty.
  int listedFileCount = 0;
};
