#include "ui/looks/office2007/tests/DcStateCheck.h"

#include <cstring>

#include "testing/win32/win32/MemoryCanvas.h"

DcState::DcState(HDC dc) {
  const UINT kinds[4] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP};
  for (int index = 0; index < 4; ++index) m_objects[index] = ::GetCurrentObject(dc, kinds[index]);
  m_textColour = ::GetTextColor(dc);
  m_backColour = ::GetBkColor(dc);
  m_backMode = ::GetBkMode(dc);
  ::GetViewportOrgEx(dc, &m_origin);
  m_clipKind = ::GetClipBox(dc, &m_clipBox);
}

bool DcState::operator==(const DcState& other) const {
  return std::memcmp(m_objects, other.m_objects, sizeof(m_objects)) == 0 && m_textColour == other.m_textColour &&
         m_backColour == other.m_backColour && m_backMode == other.m_backMode && m_origin.x == other.m_origin.x &&
         m_origin.y == other.m_origin.y && ::EqualRect(&m_clipBox, &other.m_clipBox) && m_clipKind == other.m_clipKind;
}

std::vector<std::uint32_t> DrawnPixels(SIZE size, COLORREF blank, const std::function<void(CDC&)>& draw) {
  wintest::MemoryCanvas canvas(size);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(0, 0, size.cx, size.cy, blank);
  ExpectDcKept(dc, [&] { draw(dc); });
  const std::uint32_t* bits = canvas.bits();
  return {bits, bits + size.cx * size.cy};
}
