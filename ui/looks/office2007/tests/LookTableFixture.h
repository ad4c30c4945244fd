#pragma once
#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/LookOperations.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

// Runs the rows of the operation table under the looks they name: the look
// of each command of the look menu, made current as the menu does, the
// Windows-theme look against a scripted visual style (Wine loads none), then
// the 2007 look with the frame oracle of type 10.
class LookTableFixture : public RealStyleFixture {
 public:
  static constexpr SIZE kCellSize = {100, 36};
  static constexpr COLORREF kPaper = RGB(251, 250, 253);

  // The mapping a caller may hand an operation: a scrolled view moves the
  // origins, a print preview maps in a mode of its own. shift is where the
  // logical point (0, 0) lands on the device.
  struct DcMapping {
    const char* name;
    int mapMode;
    POINT windowOrg;
    POINT viewportOrg;
    SIZE shift;
  };
  // The cells of the DC-state check.
  static const DcMapping kViewportOrigin;
  // Logical and device units the same: what the origin cases are compared with.
  static const DcMapping kNoOrigin;
  // Window and viewport origins, and a mapping mode other than MM_TEXT
  // with extents of one to one.
  static const DcMapping kOriginCases[3];

  // Draws one cell of a contact sheet into dc as a window would have it
  // drawn: on the light paper, in transparent text mode, with the window
  // text colour and the library's font, the DC's own pen and brush, no
  // origin and no clip; the DC is given back as it was.
  static void DrawSheetCell(const LookOperation& operation, CDovoVisualManager& look, const PartState& state, CDC& dc);

 protected:
  // sheetName names the look in file names and messages.
  using LookVisit = std::function<void(const char* sheetName, CDovoVisualManager& look, LookOperation::Looks kind)>;
  // Fails the test when a look does not become current.
  static void ForEachLook(const LookVisit& visit);

  // The rows of the table that run under a look of this kind, in order.
  static std::vector<const LookOperation*> RowsOf(LookOperation::Looks kind);

  // Draws one cell on a canvas of kCellSize whose DC holds a state of its
  // own (objects, colours, modes, clip and origins); returns what the call
  // left changed, empty when it gave the DC back as it found it.
  // The canvas may be bigger than kCellSize: the cell's clip and the
  // drawing move with the mapping's shift.
  static std::string DrawCell(const LookOperation& operation, CDovoVisualManager& look, const PartState& state,
                              wintest::MemoryCanvas& canvas, const DcMapping& mapping = kViewportOrigin);

 private:
  // The Windows-theme look with every theme class open in the scripted
  // visual style, whose parts are filled with ScriptedTheme::kFill.
  static void VisitScriptedWindowsTheme(const LookVisit& visit);
};
