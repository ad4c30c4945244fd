#include "ui/looks/office2007/tests/DcSnapshot.h"

DcSnapshot::DcSnapshot(HDC dc)
    : pen(::GetCurrentObject(dc, OBJ_PEN)),
      brush(::GetCurrentObject(dc, OBJ_BRUSH)),
      font(::GetCurrentObject(dc, OBJ_FONT)),
      bitmap(::GetCurrentObject(dc, OBJ_BITMAP)),
      textColour(::GetTextColor(dc)),
      backColour(::GetBkColor(dc)),
      backMode(::GetBkMode(dc)),
      clipKind(0),
      clipBox{},
      viewportOrigin{},
      windowOrigin{} {
  HRGN clip = ::CreateRectRgn(0, 0, 0, 0);
  clipKind = ::GetClipRgn(dc, clip);
  if (clipKind == 1) ::GetRgnBox(clip, &clipBox);
  ::DeleteObject(clip);
  ::GetViewportOrgEx(dc, &viewportOrigin);
  ::GetWindowOrgEx(dc, &windowOrigin);
}

bool DcSnapshot::operator==(const DcSnapshot& other) const { return DifferencesFrom(other).empty(); }

std::string DcSnapshot::DifferencesFrom(const DcSnapshot& other) const {
  std::string differences;
  auto note = [&differences](bool same, const char* name) {
    if (!same) differences += std::string(differences.empty() ? "" : ", ") + name;
  };
  note(pen == other.pen, "pen");
  note(brush == other.brush, "brush");
  note(font == other.font, "font");
  note(bitmap == other.bitmap, "bitmap");
  note(textColour == other.textColour, "text colour");
  note(backColour == other.backColour, "back colour");
  note(backMode == other.backMode, "back mode");
  note(clipKind == other.clipKind && ::EqualRect(&clipBox, &other.clipBox), "clip");
  note(viewportOrigin.x == other.viewportOrigin.x && viewportOrigin.y == other.viewportOrigin.y, "viewport origin");
  note(windowOrigin.x == other.windowOrigin.x && windowOrigin.y == other.windowOrigin.y, "window origin");
  return differences;
}
