#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonBar.h"

// What one layout pass of the bar measured and placed so far, handed from
// step to step.
struct CDovoRibbonBar::LayoutRows {
  CRect client;
  // The frame is too small, or the backstage view takes the tab row's place: only the caption row shows.
  BOOL hidden = FALSE;
  BOOL backstageOverRibbon = FALSE;
  // The height below the tabs the active category's panels take.
  int categoryPart = 0;
  // The quick access toolbar's row below the ribbon; 0 while it sits in the caption.
  int qatRow = 0;
  int titleWidth = 0;
  int applicationButtonWidth = 0;
  int tabElementsWidth = 0;
  int tabsTop = 0;
  int tabsBottom = 0;
  // The caption text's right edge before the tabs' context captions moved it.
  int captionTextRight = 0;
  BOOL firstContextCaption = TRUE;
  BOOL titleMoved = FALSE;
  // Where the repainted area below the tabs starts.
  int repaintLeft = 0;
};
