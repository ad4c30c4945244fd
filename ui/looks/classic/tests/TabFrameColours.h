#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

// What a look's GetTabFrameColors gives a tab window, in one record.
struct TabFrameColours {
  COLORREF dark, black, highlight, face, darkShadow, light;
  CBrush* faceBrush;
  CBrush* blackBrush = nullptr;
};

inline TabFrameColours TabFrameColoursOf(CDovoVisualManager& look, CDovoTabWnd& tabs) {
  TabFrameColours c{};
  look.GetTabFrameColors(&tabs, c.dark, c.black, c.highlight, c.face, c.darkShadow, c.light, c.faceBrush, c.blackBrush);
  return c;
}
