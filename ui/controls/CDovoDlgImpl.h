#pragma once
#include <afxwin.h>

// The library's dialog behaviour, shared by its dialogs and property sheets.
class CDovoDlgImpl {
 public:
  // The owner counts as captioned even without the full WS_CAPTION, so the
  // look keeps a caption height and rounds its top corners.
  BOOL m_bHadCaption = TRUE;
};
