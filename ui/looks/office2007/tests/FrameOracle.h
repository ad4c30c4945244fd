#pragma once
#include <afxwin.h>

#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/tests/OracleModule.h"

// The 2007 look made current with the frame oracle: styles whose skin images
// give each of the nine parts of each frame a colour of its own, so that a
// pixel the look drew from a skin tells its image, frame and part. The
// styles live in a module of their own beside the test program, since their
// texts take the names of the styles the program carries.
class FrameOracle {
 public:
  // The look's style type: 20, as the shipped styles but aqua, or 10, which
  // none of them is.
  enum Type { kType20 = 20, kType10 = 10 };
  using Part = OracleModule::Part;

  FrameOracle();
  // Leaves the classic look current.
  ~FrameOracle();
  FrameOracle(const FrameOracle&) = delete;
  FrameOracle& operator=(const FrameOracle&) = delete;

  // Null when the module or its style did not load.
  CDovoVisualManager2007* MakeCurrent(Type type = kType20);
  Part Decode(COLORREF colour) const { return m_module.Decode(colour); }

 private:
  OracleModule m_module;
};
