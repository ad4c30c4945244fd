#pragma once
#include <afxwin.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/looks/office2007/CDovoVisualManager2007.h"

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

  struct Part {
    std::string image;  // without the prefix; empty for a colour no skin gave
    int frame;
    int part;  // 0 to 8 row by row: 0 top left, 4 the middle, 8 bottom right
    bool operator==(const Part& other) const {
      return image == other.image && frame == other.frame && part == other.part;
    }
  };

  FrameOracle();
  // Leaves the classic look current.
  ~FrameOracle();
  FrameOracle(const FrameOracle&) = delete;
  FrameOracle& operator=(const FrameOracle&) = delete;

  // Null when the module or its style did not load.
  CDovoVisualManager2007* MakeCurrent(Type type = kType20);
  Part Decode(COLORREF colour) const;

 private:
  HMODULE m_module = nullptr;
  std::vector<std::string> m_images;  // by the number the red channel gives, from 1
};

std::ostream& operator<<(std::ostream& out, const FrameOracle::Part& part);
