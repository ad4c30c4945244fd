/*
 * Checks which colour a ribbon button passes for its text when it is drawn on glass. OnGlass
 * switches the drawing mode for a scope, and GlassLook records the colour instead of drawing, so
 * each case compares one recorded list.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

// RGB leaves the top byte zero, so this value, 0xFFFFFFFF, can't equal a colour made with it.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
constexpr COLORREF kDisabledColour = RGB(1, 2, 3);

// Keeps the colours texts on glass were drawn with.
class GlassLook : public RibbonTestLook {
 public:
  COLORREF GetDisabledTextColor() override { return kDisabledColour; }
  BOOL DrawTextOnGlass(CDC* /*pDC*/, const CString& /*strText*/, CRect /*rect*/, DWORD /*dwFlags*/, int /*nGlowSize*/,
                       COLORREF clrText) override {
    m_colours.push_back(clrText);
    return TRUE;
  }
  std::vector<COLORREF> m_colours;
};

// Drawing on glass for the scope.
class OnGlass {
 public:
  // The mode is set through a static call and the destructor always sets FALSE, so these scopes
  // must not be nested.
  OnGlass() { CDovoToolBarImages::SetDrawingOnGlass(TRUE); }
  ~OnGlass() { CDovoToolBarImages::SetDrawingOnGlass(FALSE); }
  OnGlass(const OnGlass&) = delete;
  OnGlass& operator=(const OnGlass&) = delete;
};

TEST(RibbonButtonGlassTest, ADisabledButtonOnGlassGivesTheDisabledTextColour) {
  const struct {
    const char* name;
    BOOL disabled;
    COLORREF expected;
  } cases[] = {
      {"enabled", FALSE, kNoColour},
      {"disabled", TRUE, kDisabledColour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new look for each case starts with an empty list, so the single expected entry also proves
    // that the text was drawn exactly once.
    GlassLook look;
    OnGlass glass;
    wintest::MemoryCanvas canvas(CSize(120, 30));
    CDC* dc = CDC::FromHandle(canvas.dc());
    CDovoRibbonButton button(0x9701, L"Send");
    button.OnCalcTextSize(dc);
    button.SetInitialMode();
    button.SetRect(CRect(0, 0, 120, 30));
    button.OnAfterChangeRect(dc);
    button.m_bIsDisabled = c.disabled;
    button.OnDraw(dc);
    EXPECT_EQ(std::vector<COLORREF>{c.expected}, look.m_colours);
  }
}

}  // namespace
