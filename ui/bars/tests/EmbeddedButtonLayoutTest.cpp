/*
 * Checks where an edit or combo box embedded in a toolbar button ends up when the row is taller
 * than the button or a label stands below the control. Tests place a button, most of them run it
 * through measure, and then compare the button's rectangles with those of the real control in the
 * bar's coordinates. Expected label heights come from DrawText in the bar's own DC, so they follow
 * the font in use. Button sizes and the centring of combos are static, which is why the teardown
 * puts them back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

constexpr UINT kFolder = 340;
constexpr UINT kGoTo = 341;
const CSize kDefaultSize(23, 22);
// The height EmbeddedButtonTest::place gives a button.
constexpr int kPlacedHeight = 22;

// Gives the window's place in the parent's client coordinates, the ones a button's m_rect uses, so
// the two can be compared directly.
CRect WindowRectIn(const CWnd& window, const CWnd& parent) {
  CRect rect;
  window.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}

class EmbeddedButtonLayoutTest : public embeddedtest::EmbeddedButtonTest {
 protected:
  void TearDown() override {
    CDovoToolbarComboBoxButton::m_bCenterVert = FALSE;
    CDovoToolBar::SetSizes(kDefaultSize, CSize(16, 15));
    EmbeddedButtonTest::TearDown();
    GetCmdMgr()->ClearAllCmdImages();
  }
  // The height DrawText gives the label in the bar's DC, `width` wide.
  int labelHeight(const CString& label, int width) {
    // The label may wrap, so its height depends on the width given. DT_CALCRECT makes DrawText
    // measure and draw nothing.
    CClientDC dc(&m_bar);
    CRect rect(0, 0, width, kDefaultSize.cy);
    dc.DrawText(label, rect, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    return rect.Height();
  }
  // Measures the button as the bar's layout does and gives it the height it answered.
  template <typename Button>
  CSize measure(Button& button) {
    CClientDC dc(&m_bar);
    const CSize size = button.OnCalculateSize(&dc, kDefaultSize, TRUE);
    // The answered height goes into the rectangle before OnMove, which places the control by it;
    // otherwise the control would stay where the earlier height had put it.
    button.m_rect.bottom = button.m_rect.top + size.cy;
    button.OnMove();
    return size;
  }
};

TEST_F(EmbeddedButtonLayoutTest, CentredCombosSitInTheMiddleOfATallRow) {
  CDovoToolBar::SetSizes(CSize(23, 40), CSize(16, 15));
  const struct {
    BOOL centred;
    BOOL labelBelow;
    // Whether the combo should shift down: centring does so for a combo without a label below, and
    // a label below cancels it.
    BOOL moved;
  } cases[] = {{FALSE, FALSE, FALSE}, {TRUE, FALSE, TRUE}, {TRUE, TRUE, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.centred << test.labelBelow);
    CDovoToolbarComboBoxButton::m_bCenterVert = test.centred;
    auto made = std::make_unique<CDovoToolbarComboBoxButton>(kFolder, -1, CBS_DROPDOWN, 120);
    made->m_bTextBelow = test.labelBelow;
    made->m_strText = L"Folder";
    CDovoToolbarComboBoxButton& combo = place(std::move(made), 120);
    // The offset is taken from the height the bar placed the button at.
    const int offset = test.moved ? (m_bar.GetRowHeight() - kPlacedHeight) / 2 : 0;
    ASSERT_GT(m_bar.GetRowHeight(), kPlacedHeight);
    // place puts the top of a button at 1. With a row 40 high the offset is (40 - 22) / 2 = 9, so
    // a centred combo starts at 10; the others stay at 1. The edit sits 3 pixels lower still,
    // inside the combo's border.
    EXPECT_EQ(combo.GetComboRect().top, 1 + offset);
    EXPECT_EQ(WindowRectIn(*combo.GetEditCtrl(), m_bar).top, 1 + offset + 3);
    CDovoToolbarComboBoxButton::m_bCenterVert = FALSE;
  }
}

TEST_F(EmbeddedButtonLayoutTest, AComboWithItsLabelBelowIsTheComboAndTheLabelHigh) {
  auto made = std::make_unique<CDovoToolbarComboBoxButton>(kFolder, -1, CBS_DROPDOWN, 120);
  made->m_bTextBelow = TRUE;
  made->m_strText = L"Folder";
  CDovoToolbarComboBoxButton& combo = place(std::move(made), 120);
  // The height of the control's own window, read before measuring, so it holds nothing of the
  // label.
  const int comboHeight = WindowRectIn(*combo.GetComboBox(), m_bar).Height();
  const CSize size = measure(combo);
  EXPECT_EQ(size, CSize(120, comboHeight + labelHeight(L"Folder", 120)));
  // The combo keeps to the top; the rest of the button is the label's.
  EXPECT_EQ(combo.m_rect.Height(), size.cy);
  EXPECT_EQ(combo.GetComboRect().top, combo.m_rect.top);
  EXPECT_LT(combo.GetComboRect().bottom, combo.m_rect.bottom);
  EXPECT_LE(WindowRectIn(*combo.GetEditCtrl(), m_bar).bottom, combo.GetComboRect().bottom);

  // The label setting is still on, but an empty text takes no room, so the height falls back to
  // that of the combo.
  combo.m_strText.Empty();
  EXPECT_EQ(measure(combo), CSize(120, comboHeight));
}

TEST_F(EmbeddedButtonLayoutTest, AnEditBoxWithItsLabelBelowCentresTheEditAboveTheLabel) {
  auto made = std::make_unique<CDovoToolbarEditBoxButton>();
  made->m_nID = kGoTo;
  made->m_bTextBelow = TRUE;
  made->m_strText = L"Go to";
  made->OnSize(90);
  CDovoToolbarEditBoxButton& edit = place(std::move(made), 90);
  const int label = labelHeight(L"Go to", 90);
  EXPECT_EQ(measure(edit), CSize(90, kDefaultSize.cy + label));
  const int editHeight = dovoGlobalData.m_textHeight;
  const CRect box = WindowRectIn(*edit.GetEditBox(), m_bar);
  EXPECT_EQ(box.Height(), editHeight);
  // The edit is centred in the 22 pixels above the label, not in the whole button. With a text
  // height of 16 it would start (22 - 16) / 2 = 3 pixels below the top.
  EXPECT_EQ(box.top, edit.m_rect.top + (kDefaultSize.cy - editHeight) / 2);
}

TEST_F(EmbeddedButtonLayoutTest, ALabelledEditBoxRedrawsItsLabelsWidthDownToItsBottom) {
  auto made = std::make_unique<CDovoToolbarEditBoxButton>();
  made->m_nID = kGoTo;
  made->OnSize(90);
  CDovoToolbarEditBoxButton& edit = place(std::move(made), 90);
  measure(edit);
  // Without a label the area to redraw is just the button's rectangle.
  EXPECT_EQ(edit.GetInvalidateRect(), edit.m_rect);

  edit.m_bTextBelow = TRUE;
  edit.m_strText = L"Go";
  measure(edit);
  CClientDC dc(&m_bar);
  // "Go" is narrower than the 90 pixel button, so the width tells the label's area from the
  // button's.
  const int labelWidth = dc.GetTextExtent(L"Go").cx;
  const CRect redrawn = edit.GetInvalidateRect();
  // Centring rounds each edge on its own.
  EXPECT_NEAR(redrawn.Width(), labelWidth, 1);
  EXPECT_NEAR(redrawn.CenterPoint().x, edit.m_rect.CenterPoint().x, 1);
  EXPECT_EQ(redrawn.top, edit.m_rect.top);
  EXPECT_GE(redrawn.bottom, edit.m_rect.bottom);

  // Measured for a vertical bar, the button goes back to its own rectangle although the label
  // setting and the text are unchanged.
  edit.OnCalculateSize(&dc, kDefaultSize, FALSE);
  EXPECT_EQ(edit.GetInvalidateRect(), edit.m_rect);
}

}  // namespace
