/*
 * Checks that the scoped pen, brush and font stay selected in a device context while they live and
 * that the earlier objects come back when they go. The test notes the current objects, looks at
 * the selected ones inside an inner block and compares again once that block has closed.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoScopedBrush.h"
#include "ui/foundation/CDovoScopedFont.h"
#include "ui/foundation/CDovoScopedPen.h"

namespace {

TEST(ScopedObjectsTest, SelectForTheirLifeAndRestore) {
  wintest::MemoryCanvas canvas({4, 4});
  CDC& dc = *CDC::FromHandle(canvas.dc());
  // Handles are kept, not colours or widths, so the checks after the block prove that the very
  // same objects are back.
  const HGDIOBJ pen = ::GetCurrentObject(dc, OBJ_PEN);
  const HGDIOBJ brush = ::GetCurrentObject(dc, OBJ_BRUSH);
  const HGDIOBJ font = ::GetCurrentObject(dc, OBJ_FONT);
  {
    CDovoScopedPen scopedPen(dc, RGB(1, 2, 3), 2);
    CDovoScopedBrush scopedBrush(dc, RGB(4, 5, 6));
    CDovoScopedFont scopedFont(dc);
    LOGPEN logPen = {};
    ::GetObject(::GetCurrentObject(dc, OBJ_PEN), sizeof(logPen), &logPen);
    EXPECT_EQ(logPen.lopnColor, RGB(1, 2, 3));
    EXPECT_EQ(logPen.lopnWidth.x, 2);
    LOGBRUSH logBrush = {};
    ::GetObject(::GetCurrentObject(dc, OBJ_BRUSH), sizeof(logBrush), &logBrush);
    EXPECT_EQ(logBrush.lbColor, RGB(4, 5, 6));
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), dovoGlobalData.m_fontMain.GetSafeHandle());
  }
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), pen);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_BRUSH), brush);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font);
}

}  // namespace
