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
  static std::string DrawCell(const LookOperation& operation, CDovoVisualManager& look, const PartState& state,
                              wintest::MemoryCanvas& canvas);

 private:
  // The Windows-theme look with every theme class open in the scripted
  // visual style, whose parts are filled with ScriptedTheme::kFill.
  static void VisitScriptedWindowsTheme(const LookVisit& visit);
};
