#pragma once
#include <afx.h>
#include <commctrl.h>

// The shell's system image list and the index of a file name's icon in it.
class CUseShGetFileInfo {
 public:
  // The shell's list, which belongs to the shell: never destroy it.
  static HIMAGELIST GetSystemImageList(BOOL bSmall);
  // By the name alone: the file need not exist.
  static int GetIconIndex(LPCTSTR lpszFileName, BOOL bSmall);
};
