#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2010/tests/SchemeOracle.h"

// Drawing with the 2010 look current on the oracle's scheme: each drawing
// goes on a fresh canvas of one background colour, and a pixel tells the
// skin, frame and part it came from.
class SchemeDrawingTest : public ::testing::Test {
 protected:
  SchemeDrawingTest(SIZE canvas, COLORREF background) : m_size(canvas), m_background(background) {}

  void SetUp() override;

  // A fresh canvas in the background colour; the reads below read it.
  CDC& Canvas();
  // Keeps the canvas for review in the test output folder; a null name keeps nothing.
  void Save(const char* png) const;
  FrameOracle::Part At(int x, int y) const;
  FrameOracle::Part At(const CRect& rect) const;  // at its centre

  SchemeOracle m_oracle;
  CDovoVisualManager2010* m_look = nullptr;
  std::unique_ptr<wintest::MemoryCanvas> m_canvas;

 private:
  SIZE m_size;
  COLORREF m_background;
};
