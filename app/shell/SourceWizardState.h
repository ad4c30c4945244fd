#pragma once
#include <afx.h>

class CMyNewTreeCtl;

// What the source wizard's pages read and write of the main frame: the
// frame keeps these for as long as it lives and lends them to every run.
struct SourceWizardFrameState {
  CMyNewTreeCtl* FolderTree = nullptr;  // the folder view's tree
  CString CurrentClient;                // the client of the current choice
  CString LoadedClient;                 // the client of the data loaded last; empty before
  int SourceIsFolder = 0;               // 1 when the tree was filled from a folder
};
