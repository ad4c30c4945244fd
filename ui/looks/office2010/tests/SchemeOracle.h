#pragma once
#include <afxwin.h>

#include <string>
#include <vector>

#include "ui/looks/office2007/tests/FrameOracle.h"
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
  FrameOracle::Part Decode(COLORREF colour) const;

 private:
  HMODULE m_module = nullptr;
  HINSTANCE m_program = nullptr;
  std::vector<std::string> m_images;  // by the number the red channel gives, from 1
};
