#pragma once
#include <functional>
#include <vector>

#include "ui/looks/office2007/tests/LookCall.h"

// A row of the table: an operation as a control calls it. Looks says which
// looks it runs under: one bit per look of the look menu (the 2007 look
// once, with each of its styles), a family for a look and those built on it,
// or (kAll) every one of them. kScriptedWindowsTheme runs a row under the
// Windows-theme look against the scripted visual style only, for a part
// Wine's theme lacks, where the look would show its Office XP fallback.
struct LookOperation {
  enum Looks {
    kClassic = 1,
    kOffice2007 = 2,
    kOfficeXP = 4,
    kOffice2003 = 8,
    kWindowsTheme = 16,
    kVS2005 = 32,
    kVS2008 = 64,
    kScriptedWindowsTheme = 128,
    kOffice2003Family = kOffice2003 | kVS2005 | kVS2008 | kOffice2007,
    kOfficeXPFamily = kOfficeXP | kWindowsTheme | kOffice2003Family,
    kAll = kClassic | kOfficeXPFamily
  };
  const char* name;
  Looks looks;
  std::function<void(LookCall&)> draw;
};

// The ribbon caption row drawn into the given frame window; checked puts
// the quick access toolbar in the caption.
void DrawRibbonCaptionIn(LookCall& c, HWND frame);

constexpr LookOperation::Looks operator|(LookOperation::Looks a, LookOperation::Looks b) {
  return static_cast<LookOperation::Looks>(static_cast<int>(a) | static_cast<int>(b));
}

// The looks of a family but one.
constexpr LookOperation::Looks Except(LookOperation::Looks family, LookOperation::Looks look) {
  return static_cast<LookOperation::Looks>(static_cast<int>(family) & ~static_cast<int>(look));
}

// Every drawing operation of the looks; add a new one here.
const std::vector<LookOperation>& LookOperations();
