/*
 * Checks how the menu item that shows all commands draws and measures itself. A look that notes
 * its calls stands in for the visual manager: the item is drawn into a memory canvas, and the
 * noted steps are compared as text, with rectangle, state and order. The size test sets the height
 * that the look answers with.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoShowAllButton.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

using wintest::MemoryCanvas;
using wintest::RecordingLook;
using ButtonState = CDovoVisualManager::CDovoButtonState;

const CRect kItem(0, 0, 120, 22);

// Notes the face, glyph and border the item asks of the look, in order.
class ShowAllLook : public RecordingLook {
 public:
  // Like the other drawing overrides, this notes the call first and then passes it on, so the base
  // look still does its part.
  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, ButtonState state) override {
    m_steps.push_back("face " + describe(rect) + " " + std::to_string(state));
    RecordingLook::OnFillButtonInterior(pDC, pButton, rect, state);
  }
  void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, ButtonState state) override {
    m_steps.push_back("glyph " + describe(rect) + " " + std::to_string(state));
    RecordingLook::OnDrawShowAllMenuItems(pDC, rect, state);
  }
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, ButtonState state) override {
    m_steps.push_back("border " + describe(rect) + " " + std::to_string(state));
    RecordingLook::OnDrawButtonBorder(pDC, pButton, rect, state);
  }
  int GetShowAllMenuItemsHeight(CDC* pDC, const CSize& size) override {
    // Zero leaves the answer to the base look; a test sets a positive height to replace it.
    return m_rowHeight > 0 ? m_rowHeight : RecordingLook::GetShowAllMenuItemsHeight(pDC, size);
  }

  std::vector<std::string> m_steps;
  int m_rowHeight = 0;
};

MemoryCanvas Draw(CDovoShowAllButton& button, BOOL highlight) {
  MemoryCanvas canvas(SIZE{kItem.Width(), kItem.Height()});
  CDC dc;
  dc.Attach(canvas.dc());
  dc.FillSolidRect(kItem, dovoGlobalData.m_colorBarFace);
  button.OnDraw(&dc, kItem, nullptr, FALSE, FALSE, highlight, TRUE, TRUE);
  // The canvas owns the DC. Without the detach, the CDC destructor would delete it while the
  // returned canvas still needs it.
  dc.Detach();
  return canvas;
}

class ShowAllButtonTest : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so the button goes before the look it draws with.
  ClassWideToolBarState m_toolBarState;
  ShowAllLook m_look;
  CDovoShowAllButton m_button;
};

// The glyph sits 1 pixel inside the item; a pressed border wins over a
// hot one, and a plain item has none.
TEST_F(ShowAllButtonTest, TheGlyphIsDrawnInsideTheFaceWithTheStateBorder) {
  const std::string face = RecordingLook::describe(kItem);
  const std::string inner = RecordingLook::describe(CRect(1, 1, 119, 21));
  // The number that ends each step is the button state. The last case shows that the border is
  // chosen on its own: the face and glyph are drawn with 2 for hot, the border with 1 for checked.
  const struct {
    const char* name;
    UINT style;
    BOOL highlight;
    std::vector<std::string> steps;
  } cases[] = {
      {"plain", 0, FALSE, {"face " + face + " 0", "glyph " + inner + " 0"}},
      {"hot", 0, TRUE, {"face " + face + " 2", "glyph " + inner + " 2", "border " + inner + " 2"}},
      {"pressed", TBBS_PRESSED, FALSE, {"face " + face + " 1", "glyph " + inner + " 1", "border " + inner + " 1"}},
      {"checked and hot",
       TBBS_CHECKED,
       TRUE,
       {"face " + face + " 2", "glyph " + inner + " 2", "border " + inner + " 1"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The look is shared by all cases, so the steps of the one before have to go.
    m_look.m_steps.clear();
    m_button.m_nStyle = test.style;
    Draw(m_button, test.highlight);
    EXPECT_EQ(m_look.m_steps, test.steps);
  }
}

TEST_F(ShowAllButtonTest, TheItemIsFiftyWideAndAsHighAsTheLookSays) {
  CDC dc;
  dc.Attach(::CreateCompatibleDC(nullptr));
  // The width is 50 although the default button size passed in is 23 by 22. The height is the base
  // look's: the glyph height plus 6.
  EXPECT_EQ(m_button.OnCalculateSize(&dc, CSize(23, 22), FALSE), CSize(50, CDovoGlyphImages::Size().cy + 6));
  m_look.m_rowHeight = 31;
  // Only the height follows the look; the width stays 50.
  EXPECT_EQ(m_button.OnCalculateSize(&dc, CSize(23, 22), FALSE), CSize(50, 31));
  ::DeleteDC(dc.Detach());
}

}  // namespace
