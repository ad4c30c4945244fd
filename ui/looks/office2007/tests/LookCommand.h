#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/looks/office2007/tests/LookOperations.h"

// A command of the application's look menu: the look's run-time class, the
// 2007 colour style it sets first and the rows of the operation table that
// run under it.
struct LookCommand {
  const char* label;
  // The sheet's file name: contact-sheet-<sheetName>.png.
  const char* sheetName;
  CRuntimeClass* lookClass;
  int office2007Style;  // -1 for the looks without styles
  LookOperation::Looks kind;
};

// The ten look commands in the order of the menu.
const std::vector<LookCommand>& LookCommands();

// Switches the current look the way the look menu does and returns it.
CDovoVisualManager* SwitchLook(const LookCommand& command);
