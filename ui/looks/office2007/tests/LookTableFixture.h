#pragma once
#include <functional>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/LookOperations.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

// Runs the rows of the operation table under the looks they name: the
// classic and the Office XP looks without the system's visual styles, then
// the 2007 look with each of its four styles and with the frame oracle of
// type 10.
class LookTableFixture : public RealStyleFixture {
 public:
  static constexpr SIZE kCellSize = {100, 36};
  static constexpr COLORREF kPaper = RGB(251, 250, 253);

 protected:
  using LookVisit = std::function<void(const char* lookName, CDovoVisualManager& look, LookOperation::Looks kind)>;
  // Fails the test when a look does not become current.
  static void ForEachLook(const LookVisit& visit);

  // Draws one cell on a canvas of kCellSize whose DC holds a state of its
  // own (objects, colours, modes, clip and origins); returns what the call
  // left changed, empty when it gave the DC back as it found it.
  static std::string DrawCell(const LookOperation& operation, CDovoVisualManager& look, const PartState& state,
                              wintest::MemoryCanvas& canvas);
};
