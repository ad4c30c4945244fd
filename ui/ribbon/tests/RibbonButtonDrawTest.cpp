#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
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

// The look of these tests gives backstage commands a font twice the menu font's height.
class BackstageFontLook : public wintest::RecordingLook {
 public:
  BackstageFontLook() {
    LOGFONT logFont{};
    dovoGlobalData.m_fontMain.GetLogFont(&logFont);
    logFont.lfHeight *= 2;
    m_font.CreateFontIndirect(&logFont);
  }
  CFont* GetBackstageCommandFont() override { return &m_font; }
  CFont m_font;
};

// The rows of the canvas that hold ink: dark pixels of text, as (first, last + 1).
std::pair<int, int> InkRows(const wintest::MemoryCanvas& canvas) {
  int first = -1;
  int last = -1;
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
      const COLORREF pixel = canvas.pixel(x, y);
      if (GetRValue(pixel) < 100 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last + 1};
}

// The first column that holds dark ink.
int FirstInkColumn(const wintest::MemoryCanvas& canvas) {
  for (int x = 0; x < canvas.size().cx; ++x) {
    for (int y = 0; y < canvas.size().cy; ++y) {
      const COLORREF pixel = canvas.pixel(x, y);
      if (GetRValue(pixel) < 100 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100) return x;
    }
  }
  return -1;
}

// Measures, places and draws the button on a white canvas with the menu
// font, as wide as asked or else as its intermediate size; the canvas.
wintest::MemoryCanvas DrawInFont(CDovoRibbonButton& button, CSize canvasSize, int width = 0) {
  wintest::MemoryCanvas canvas(canvasSize);
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, canvasSize.cx, canvasSize.cy, kBackground);
  CFont* oldFont = dc->SelectObject(&dovoGlobalData.m_fontMain);
  button.CleanUpSizes();
  button.OnCalcTextSize(dc);
  button.m_rect = CRect(CPoint(0, 0), button.GetIntermediateSize(dc));
  if (width > 0) button.m_rect.right = width;
  button.OnAfterChangeRect(dc);
  button.OnDraw(dc);
  dc->SelectObject(oldFont);
  return canvas;
}

// A backstage command that shows a page speaks in the look's font for it,
// measured and drawn; without a page, or under a look without such a font,
// the DC's font stays.
TEST(RibbonButtonDraw, ABackstageCommandWithAPageIsMeasuredAndDrawnInTheLooksFont) {
  CDovoRibbonButton command(0x9001, L"Print");
  command.SetCommandButtonMode();
  command.AddSubItem(std::make_unique<CDovoRibbonButton>(0, L"Print page"));
  CDovoRibbonButton plain(0x9002, L"Print");
  plain.SetCommandButtonMode();
  const wintest::MemoryCanvas before = DrawInFont(command, CSize(200, 80));
  const CSize sizeBefore = command.GetRect().Size();
  const std::pair<int, int> rowsBefore = InkRows(before);
  BackstageFontLook look;
  const wintest::MemoryCanvas withPage = DrawInFont(command, CSize(200, 80));
  wintest::savePng(withPage, TEST_OUTPUT_DIR "/ribbon-backstage-command-font.png");
  const wintest::MemoryCanvas withoutPage = DrawInFont(plain, CSize(200, 80));
  EXPECT_GT(command.GetRect().Width(), sizeBefore.cx + 10);
  EXPECT_GT(command.GetRect().Height(), sizeBefore.cy);
  const std::pair<int, int> rows = InkRows(withPage);
  ASSERT_GE(rowsBefore.first, 0);
  ASSERT_GE(rows.first, 0);
  EXPECT_GT(rows.second - rows.first, rowsBefore.second - rowsBefore.first + 4);
  const std::pair<int, int> plainRows = InkRows(withoutPage);
  EXPECT_EQ(rowsBefore.second - rowsBefore.first, plainRows.second - plainRows.first);
}

// In a menu whose panel lays out an image column, every text starts at the
// column's end and three margins, wherever the item's own image ends.
TEST(RibbonButtonDraw, AFixedTextOffsetStartsTheTextBesideTheImageColumn) {
  const struct {
    const char* name;
    int textOffset;
    int firstInk;
  } cases[] = {{"no offset", 0, 3 + 16 + 3}, {"an image column of 40", 40, 40 + 3 * 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton button(0x9001, MakeIcon(16, kSmallColour), L"Tell", TRUE);
    button.m_nTextOffset = c.textOffset;
    // A menu gives each item its whole width.
    const wintest::MemoryCanvas canvas = DrawInFont(button, CSize(200, 40), 200);
    const int ink = FirstInkColumn(canvas);
    EXPECT_GE(ink, c.firstInk);
    EXPECT_LE(ink, c.firstInk + 3);
  }
}

// At 150 %, a menu's small image keeps its stored size, as classic menu
// items do; on the ribbon and in the application menu it is scaled.
TEST(RibbonButtonDraw, InAMenuASmallImageIsDrawnWithoutScaling) {
  const struct {
    const char* name;
    BOOL inMenu;
    BOOL applicationMenu;
    int pixels;
  } cases[] = {
      {"on the ribbon", FALSE, FALSE, 24 * 24},
      {"in a menu", TRUE, FALSE, 16 * 16},
      {"in the application menu", TRUE, TRUE, 24 * 24},
  };
  DpiScale scale(1.5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonPanelMenuBar menuBar;
    menuBar.m_bIsMenuMode = TRUE;
    menuBar.m_bMainPanel = c.applicationMenu;
    CDovoRibbonButton button(0x9001, MakeIcon(16, kSmallColour), L"Tell", TRUE);
    if (c.inMenu) button.m_pParentMenu = &menuBar;
    wintest::MemoryCanvas canvas(CSize(120, 60));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 120, 60, kBackground);
    button.m_rect = CRect(0, 0, 120, 40);
    button.OnDraw(dc);
    EXPECT_EQ(c.pixels, Count(canvas, kSmallColour, CRect(0, 0, 120, 60)));
  }
}

}  // namespace
