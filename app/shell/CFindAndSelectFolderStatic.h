#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoStatic.h"

// The folder search dialog's banner: bitmap 243 at the top left, at the
// bitmap's own size, clipped to the static.
class CFindAndSelectFolderStatic : public CDovoStatic {
 protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
