#pragma once

#include "testing/win32/win32/ProgramProcess.h"

// Closes, with Cancel, the source wizard that the program opens once its
// frame is up, so that the frame takes commands. False when no wizard came.
bool CancelStartWizard(const wintest::ProgramProcess& program);
