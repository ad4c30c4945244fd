#include "ui/looks/office2007/tests/DcSnapshot.h"

DcSnapshot::DcSnapshot(CDC& dc)
    : pen(::GetCurrentObject(dc, OBJ_PEN)),
      brush(::GetCurrentObject(dc, OBJ_BRUSH)),
      font(::GetCurrentObject(dc, OBJ_FONT)),
      bitmap(::GetCurrentObject(dc, OBJ_BITMAP)),
      text(dc.GetTextColor()),
      back(dc.GetBkColor()),
      bkMode(dc.GetBkMode()),
      rop2(dc.GetROP2()),
      mapMode(dc.GetMapMode()),
      polyFillMode(dc.GetPolyFillMode()),
      textAlign(dc.GetTextAlign()),
      viewportOrg(dc.GetViewportOrg()),
      windowOrg(dc.GetWindowOrg()),
      brushOrg(dc.GetBrushOrg()) {
  clipKind = dc.GetClipBox(&clipBox);
}

bool DcSnapshot::operator==(const DcSnapshot& o) const {
  return pen == o.pen && brush == o.brush && font == o.font && bitmap == o.bitmap && text == o.text && back == o.back &&
         bkMode == o.bkMode && rop2 == o.rop2 && mapMode == o.mapMode && polyFillMode == o.polyFillMode &&
         textAlign == o.textAlign && viewportOrg == o.viewportOrg && windowOrg == o.windowOrg &&
         brushOrg == o.brushOrg && clipBox == o.clipBox && clipKind == o.clipKind;
}
