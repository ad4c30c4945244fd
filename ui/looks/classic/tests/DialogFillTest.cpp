/*
 * Checks how the look fills dialogs, white pages and the list area of a property sheet, and how it
 * passes on the size grip. Most tests run the same call on the plain look and on OwnDialogLook,
 * whose overrides return colours found nowhere else. A pixel then shows whether the drawing code
 * asked the virtual method or used a fixed colour. The size grip test draws nothing and inspects
 * the recorded arguments instead.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

constexpr COLORREF kOwnDialogColour = RGB(33, 44, 55);
constexpr COLORREF kOwnListColour = RGB(66, 77, 88);
constexpr COLORREF kOwnLineColour = RGB(99, 11, 22);

// A look that paints dialogs, white pages and property sheet lists its own way.
class OwnDialogLook : public PlainClassicLook {
 public:
  // The overrides return references to these brushes, so they are created once here and live as
  // long as the look.
  OwnDialogLook() {
    m_dialogBrush.CreateSolidBrush(kOwnDialogColour);
    m_listBrush.CreateSolidBrush(kOwnListColour);
  }
  CBrush& GetDlgBackBrush(CWnd* /*pDlg*/) override { return m_dialogBrush; }
  BOOL IsWhiteBackgroundAllowed() const override { return FALSE; }
  CBrush& GetPropertySheetListBrush(CDovoPropertySheet* /*pSheet*/, COLORREF* pclrLine) override {
    // The line colour is an optional output: a caller that wants only the brush passes null.
    if (pclrLine != nullptr) *pclrLine = kOwnLineColour;
    return m_listBrush;
  }
  void OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) override {
    sizeBoxDc = pDC;
    sizeBoxBar = pStatusBar;
    sizeBox = rectSizeBox;
  }

  CDC* sizeBoxDc = nullptr;
  // Starts as a non-null marker that is compared but not dereferenced. The size grip test expects
  // null, which it can find only if the override really ran.
  CDovoStatusBar* sizeBoxBar = reinterpret_cast<CDovoStatusBar*>(1);
  CRect sizeBox;

 private:
  CBrush m_dialogBrush;
  CBrush m_listBrush;
};

using ClassicDialogFillTest = ClassicLookTest;

TEST_F(ClassicDialogFillTest, DialogsFillWithTheBrushTheLookGivesThem) {
  OwnDialogLook own;
  const struct {
    const char* name;
    CDovoVisualManager* look;
    COLORREF fill;
  } cases[] = {{"classic", m_look.get(), kBarFace}, {"own brush", &own, kOwnDialogColour}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    // The fill covers columns 2 to 29 and rows 3 to 19; (30, 20) and (1, 3) lie just outside.
    EXPECT_TRUE(c.look->OnFillDialog(canvas.DC(), nullptr, CRect(2, 3, 30, 20)));
    EXPECT_EQ(c.fill, canvas.At(2, 3));
    EXPECT_EQ(c.fill, canvas.At(29, 19));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(30, 20));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(1, 3));
  }
}

TEST_F(ClassicDialogFillTest, WhiteDialogsKeepTheHighContrastWindowColour) {
  OwnDialogLook noWhite;
  const struct {
    const char* name;
    CDovoVisualManager* look;
    BOOL black, white;
    COLORREF fill;
  } cases[] = {
      {"normal", m_look.get(), FALSE, FALSE, RGB(255, 255, 255)},
      {"black high contrast", m_look.get(), TRUE, FALSE, kWindow},
      {"white high contrast", m_look.get(), FALSE, TRUE, kWindow},
      {"white not allowed", &noWhite, FALSE, FALSE, kBarFace},
      {"white not allowed, high contrast", &noWhite, TRUE, FALSE, kWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags are written on each pass, so a high contrast case does not leak into the next
    // one.
    dovoGlobalData.m_highContrastBlack = c.black;
    dovoGlobalData.m_highContrastWhite = c.white;
    ClassicCanvas canvas;
    c.look->OnFillWhiteDialog(canvas.DC(), nullptr, CRect(0, 0, 10, 10));
    EXPECT_EQ(c.fill, canvas.At(0, 0));
    EXPECT_EQ(c.fill, canvas.At(9, 9));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(10, 10));
  }
}

TEST_F(ClassicDialogFillTest, TheSizeGripIsTheStatusBarSizeBoxOfNoBar) {
  OwnDialogLook look;
  ClassicCanvas canvas;
  look.OnDrawDialogSizeGrip(canvas.DC(), nullptr, CRect(20, 20, 36, 36));
  EXPECT_EQ(canvas.DC(), look.sizeBoxDc);
  EXPECT_EQ(nullptr, look.sizeBoxBar);
  EXPECT_EQ(CRect(20, 20, 36, 36), look.sizeBox);
}

TEST_F(ClassicDialogFillTest, APropertySheetListIsFilledUnderALineAlongItsTop) {
  OwnDialogLook own;
  const struct {
    const char* name;
    CDovoVisualManager* look;
    COLORREF fill, line;
  } cases[] = {{"classic", m_look.get(), kBarShadow, kBarDarkShadow}, {"own", &own, kOwnListColour, kOwnLineColour}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    c.look->OnDrawPropertySheetListArea(canvas.DC(), nullptr, CRect(4, 5, 30, 25));
    // The line takes row 5 from column 4 to 29, and the fill takes rows 6 to 24 below it.
    EXPECT_EQ(c.line, canvas.At(4, 5));
    EXPECT_EQ(c.line, canvas.At(29, 5));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(30, 5));
    EXPECT_EQ(c.fill, canvas.At(4, 6));
    EXPECT_EQ(c.fill, canvas.At(29, 24));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(4, 25));
  }
}

}  // namespace
