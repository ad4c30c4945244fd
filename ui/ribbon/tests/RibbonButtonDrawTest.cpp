#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;
using ribbontest::MakeIcon;

const COLORREF kBackground = RGB(255, 255, 255);
const COLORREF kLargeColour = RGB(0, 128, 0);
const COLORREF kSmallColour = RGB(0, 0, 192);

// The application button keeps the image rect it is asked to draw in; its
// image is a 32-pixel one of the category's strips.
class ApplicationButton : public CDovoRibbonButton {
 public:
  BOOL IsMainButton() const override { return TRUE; }
  CSize GetImageSize(RibbonImageType /*type*/) const override { return CSize(32, 32); }
  BOOL DrawImage(CDC* /*pDC*/, RibbonImageType /*type*/, CRect rectImage) override {
    m_rectImage = rectImage;
    return TRUE;
  }
  CRect m_rectImage;
};

TEST(RibbonButtonDraw, TheApplicationButtonShrinksItsImageToFourFifthsOfTheScale) {
  struct {
    double scale;
    int width;
  } const cases[] = {{1.0, 32}, {1.25, 32}, {1.5, 38}, {2.0, 51}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    DpiScale scale(c.scale);
    ApplicationButton button;
    button.m_rect = CRect(0, 0, 60, 60);
    wintest::MemoryCanvas canvas(CSize(60, 60));
    button.OnDraw(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(c.width, button.m_rectImage.Width());
    EXPECT_EQ(c.width, button.m_rectImage.Height());
  }
}

// How many pixels of the colour the rect of the canvas holds.
int Count(const wintest::MemoryCanvas& canvas, COLORREF colour, const CRect& rect) {
  return canvas.countPixels(colour, rect);
}

// One button with a large and a small icon and a two-word text, in each mode.
class RibbonButtonModesTest : public testing::Test {
 protected:
  void SetUp() override {
    m_button = std::make_unique<CDovoRibbonButton>(0x9001, L"Paste Special", MakeIcon(32, kLargeColour), FALSE,
                                                   MakeIcon(16, kSmallColour), TRUE);
    m_button->AddSubItem(std::make_unique<CDovoRibbonButton>(0x9002, L"Paste Link"));
  }

  // Lays the button out in the mode at (10, 10) of a white canvas and draws it.
  CRect Draw(wintest::MemoryCanvas& canvas, int steps) {
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, canvas.size().cx, canvas.size().cy, kBackground);
    CFont* oldFont = dc->SelectObject(&dovoGlobalData.m_fontMain);
    m_button->OnCalcTextSize(dc);
    m_button->SetInitialMode();
    for (int i = 0; i < steps; ++i) m_button->SetCompactMode();
    m_button->m_rect = CRect(CPoint(10, 10), m_button->GetSize(dc));
    m_button->OnAfterChangeRect(dc);
    m_button->OnDraw(dc);
    dc->SelectObject(oldFont);
    return m_button->GetRect();
  }

  std::unique_ptr<CDovoRibbonButton> m_button;
};

TEST_F(RibbonButtonModesTest, EachModeShowsItsImageAndTheTextWhereItBelongs) {
  const char* names[] = {"ribbon-button-large", "ribbon-button-intermediate", "ribbon-button-compact"};
  CRect rects[3];
  for (int steps = 0; steps < 3; ++steps) {
    SCOPED_TRACE(names[steps]);
    wintest::MemoryCanvas canvas(CSize(160, 100));
    rects[steps] = Draw(canvas, steps);
    wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/") + names[steps] + ".png");
    const CRect& rect = rects[steps];
    // The text is dark ink: below the image when large, beside it when
    // intermediate, and nowhere when compact; the arrow is in the menu part.
    const COLORREF ink = RGB(0, 0, 0);
    const CRect menu = m_button->GetMenuRect();
    if (steps == 0) {
      EXPECT_TRUE(m_button->IsLargeLayout());
      EXPECT_EQ(32 * 32, Count(canvas, kLargeColour, rect));
      EXPECT_EQ(0, Count(canvas, kSmallColour, rect));
      EXPECT_GT(Count(canvas, ink, CRect(rect.left, rect.top + 40, rect.right, rect.bottom)), 60);
      continue;
    }
    EXPECT_FALSE(m_button->IsLargeLayout());
    EXPECT_EQ(0, Count(canvas, kLargeColour, rect));
    EXPECT_EQ(16 * 16, Count(canvas, kSmallColour, rect));
    EXPECT_GT(Count(canvas, ink, menu), 5) << "the menu arrow";
    const CRect left(rect.left, rect.top, menu.left, rect.bottom);
    if (steps == 1) {
      EXPECT_GT(Count(canvas, ink, left), 60);
    } else {
      EXPECT_EQ(0, Count(canvas, ink, left));
    }
  }
  EXPECT_GT(rects[0].Height(), rects[1].Height());
  EXPECT_GT(rects[1].Width(), rects[2].Width());
}

TEST(RibbonButtonCopy, ACopyDrawsItsIconAfterTheSourceIsGone) {
  auto source = std::make_unique<CDovoRibbonButton>(0x9001, L"Paste", MakeIcon(32, kLargeColour), FALSE,
                                                    MakeIcon(16, kSmallColour), TRUE);
  CDovoRibbonButton copy;
  copy.CopyFrom(*source);
  source.reset();

  wintest::MemoryCanvas canvas(CSize(40, 40));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 40, 40, kBackground);
  copy.m_rect = CRect(0, 0, 40, 40);
  EXPECT_TRUE(copy.DrawImage(dc, CDovoBaseRibbonElement::RibbonImageLarge, CRect(4, 4, 36, 36)));
  EXPECT_EQ(32 * 32, Count(canvas, kLargeColour, CRect(0, 0, 40, 40)));
  const HICON icon = copy.GetIcon(FALSE);
  ASSERT_NE(nullptr, icon);
  ICONINFO info = {};
  EXPECT_TRUE(::GetIconInfo(icon, &info));
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  ::DestroyIcon(icon);
}

TEST(RibbonButtonCopy, ACopyOfACopyLeadsToTheFirstButton) {
  CDovoRibbonButton button(0x9001, L"Paste");
  std::unique_ptr<CDovoBaseRibbonElement> first(button.CreateQATCopy());
  std::unique_ptr<CDovoBaseRibbonElement> second(first->CreateQATCopy());
  EXPECT_EQ(&button, first->GetOriginal());
  EXPECT_EQ(&button, second->GetOriginal());
  EXPECT_TRUE(second->IsQATMode());
  EXPECT_TRUE(second->IsKindOf(RUNTIME_CLASS(CDovoRibbonButton)));
}

}  // namespace
