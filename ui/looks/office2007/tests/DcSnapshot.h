#pragma once
#include <windows.h>

#include <string>

// What a drawing operation must give back: the selected objects, colours,
// modes, clipping and origins of a DC.
struct DcSnapshot {
  // A CDC converts to its HDC.
  explicit DcSnapshot(HDC dc);
  bool operator==(const DcSnapshot& other) const;
  // The fields that differ from `other`, for failure messages.
  std::string DifferencesFrom(const DcSnapshot& other) const;

  HGDIOBJ pen;
  HGDIOBJ brush;
  HGDIOBJ font;
  HGDIOBJ bitmap;
  COLORREF textColour;
  COLORREF backColour;
  int backMode;
  int rop2;
  int mapMode;
  int polyFillMode;
  UINT textAlign;
  int clipKind;
  RECT clipBox;
  POINT viewportOrigin;
  POINT windowOrigin;
  POINT brushOrigin;
};
