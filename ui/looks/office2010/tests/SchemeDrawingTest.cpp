/*
 * Runs the drawing fixture: SetUp makes the look current, Canvas starts a drawing, and At decodes
 * pixels of the last one.
 */
#include "ui/looks/office2010/tests/SchemeDrawingTest.h"

#include <string>

#include "testing/win32/win32/PngFile.h"

void SchemeDrawingTest::SetUp() {
  m_look = m_oracle.MakeCurrent();
  ASSERT_NE(m_look, nullptr);
}

CDC& SchemeDrawingTest::Canvas() {
  // The old canvas dies here, and with it the CDC reference an earlier call gave out.
  m_canvas = std::make_unique<wintest::MemoryCanvas>(m_size);
  CDC& dc = *CDC::FromHandle(m_canvas->dc());
  dc.FillSolidRect(0, 0, m_size.cx, m_size.cy, m_background);
  return dc;
}

void SchemeDrawingTest::Save(const char* png) const {
  if (png != nullptr) wintest::savePng(*m_canvas, std::string(TEST_OUTPUT_DIR "/") + png);
}

FrameOracle::Part SchemeDrawingTest::At(int x, int y) const { return m_oracle.Decode(m_canvas->pixel(x, y)); }

FrameOracle::Part SchemeDrawingTest::At(const CRect& rect) const {
  const CPoint centre = rect.CenterPoint();
  return At(centre.x, centre.y);
}
