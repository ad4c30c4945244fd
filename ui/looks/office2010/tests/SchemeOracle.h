#pragma once
#include <afxwin.h>

#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/OracleModule.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

// The 2010 look made current with the generator's whole blue text, whose
// skins give every part of every frame a colour of its own: a pixel the look
// drew from a skin tells its image, frame and part.
class SchemeOracle {
 public:
  SchemeOracle();
  // Leaves the classic look current and the program's resources in place.
  ~SchemeOracle();
  SchemeOracle(const SchemeOracle&) = delete;
  SchemeOracle& operator=(const SchemeOracle&) = delete;

  // Null when the module or its text did not load.
  CDovoVisualManager2010* MakeCurrent();
  // The look made current with the generator's text of that style, whether
  // the look took it or refused it; null when the module did not load.
  CDovoVisualManager2010* MakeStyleCurrent(int style);
  FrameOracle::Part Decode(COLORREF colour) const { return m_module.Decode(colour); }

 private:
  OracleModule m_module;
  HINSTANCE m_program = nullptr;
};
