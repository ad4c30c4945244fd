#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/office2007/CDovoVisualManager2007.h"

// The look made current with one of the four styles the program carries.
class RealStyleFixture : public ::testing::Test {
 protected:
  struct Style {
    int index;
    LPCWSTR prefix;
    const char* name;
  };
  static const Style kStyles[4];

  void TearDown() override;
  // Null when the look did not become current.
  static CDovoVisualManager2007* MakeCurrent(int style);
};
