#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoToolBarImages.h"

// A page of an Outlook bar: a column of large shortcut buttons on a dark pane.
class CDovoOutlookBarPane : public CDovoToolBar {
 public:
  BOOL HasBackgroundImage() const { return m_imagesBackground.GetCount() > 0; }

  // Drawn behind the buttons instead of the plain pane.
  CDovoToolBarImages m_imagesBackground;
};
