/*
 * Reads a DC's state through the GDI getters on construction, so that two snapshots taken around a
 * drawing call show what the call left changed. Equality is defined through DifferencesFrom, so a
 * new field has to be read in the constructor and noted there to count. Selected objects are
 * compared by handle.
 */
#include "ui/looks/office2007/tests/DcSnapshot.h"

namespace {

bool SamePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

DcSnapshot::DcSnapshot(HDC dc)
    : pen(::GetCurrentObject(dc, OBJ_PEN)),
      brush(::GetCurrentObject(dc, OBJ_BRUSH)),
      font(::GetCurrentObject(dc, OBJ_FONT)),
      bitmap(::GetCurrentObject(dc, OBJ_BITMAP)),
      textColour(::GetTextColor(dc)),
      backColour(::GetBkColor(dc)),
      backMode(::GetBkMode(dc)),
      rop2(::GetROP2(dc)),
      mapMode(::GetMapMode(dc)),
      polyFillMode(::GetPolyFillMode(dc)),
      textAlign(::GetTextAlign(dc)),
      clipKind(0),
      clipBox{},
      viewportOrigin{},
      windowOrigin{},
      brushOrigin{} {
  // GetClipRgn copies into a region that already exists, so one is made for it and deleted
  // afterwards. It returns 1 with a clip region, 0 without one and -1 on failure.
  HRGN clip = ::CreateRectRgn(0, 0, 0, 0);
  clipKind = ::GetClipRgn(dc, clip);
  // Otherwise the box keeps its zeros, so that two unclipped snapshots compare equal.
  if (clipKind == 1) ::GetRgnBox(clip, &clipBox);
  ::DeleteObject(clip);
  ::GetViewportOrgEx(dc, &viewportOrigin);
  ::GetWindowOrgEx(dc, &windowOrigin);
  ::GetBrushOrgEx(dc, &brushOrigin);
}

bool DcSnapshot::operator==(const DcSnapshot& other) const { return DifferencesFrom(other).empty(); }

std::string DcSnapshot::DifferencesFrom(const DcSnapshot& other) const {
  std::string differences;
  auto note = [&differences](bool same, const char* name) {
    // The comma goes before each name but the first, as in "pen, clip".
    if (!same) differences += std::string(differences.empty() ? "" : ", ") + name;
  };
  note(pen == other.pen, "pen");
  note(brush == other.brush, "brush");
  note(font == other.font, "font");
  note(bitmap == other.bitmap, "bitmap");
  note(textColour == other.textColour, "text colour");
  note(backColour == other.backColour, "back colour");
  note(backMode == other.backMode, "back mode");
  note(rop2 == other.rop2, "mix mode");
  note(mapMode == other.mapMode, "mapping mode");
  note(polyFillMode == other.polyFillMode, "fill mode");
  note(textAlign == other.textAlign, "text alignment");
  note(clipKind == other.clipKind && ::EqualRect(&clipBox, &other.clipBox), "clip");
  note(SamePoint(viewportOrigin, other.viewportOrigin), "viewport origin");
  note(SamePoint(windowOrigin, other.windowOrigin), "window origin");
  note(SamePoint(brushOrigin, other.brushOrigin), "brush origin");
  return differences;
}
