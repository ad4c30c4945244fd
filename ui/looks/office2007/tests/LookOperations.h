#pragma once
#include <functional>
#include <vector>

#include "ui/looks/office2007/tests/LookCall.h"

// A row of the table: an operation as a control calls it. Looks says which
// looks it runs under: the 2007 look with each of its styles, the classic
// look, the Office XP look, or (kAll) every one of them.
struct LookOperation {
  enum Looks { kClassic = 1, kOffice2007 = 2, kOfficeXP = 4, kAll = kClassic | kOffice2007 | kOfficeXP };
  const char* name;
  Looks looks;
  std::function<void(LookCall&)> draw;
};

// The ribbon caption row drawn into the given frame window; checked puts
// the quick access toolbar in the caption.
void DrawRibbonCaptionIn(LookCall& c, HWND frame);

// Every drawing operation of the classic, Office XP and 2007 looks; add a new one here.
const std::vector<LookOperation>& LookOperations();
