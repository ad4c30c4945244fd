#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

// A look that keeps where it was asked to mark a panel entry of a list.
class PanelEntryLook : public wintest::RecordingLook {
 public:
  void OnDrawRibbonDefaultPaneButtonIndicator(CDC* /*pDC*/, CDovoRibbonButton* pButton, CRect rect, BOOL bIsSelected,
                                              BOOL bHighlighted) override {
    ++m_marks;
    m_button = pButton;
    m_rect = rect;
    m_selected = bIsSelected;
    m_highlighted = bHighlighted;
  }
  int m_marks = 0;
  CDovoRibbonButton* m_button = nullptr;
  CRect m_rect;
  BOOL m_selected = FALSE;
  BOOL m_highlighted = FALSE;
};

// Its copies are collapsed buttons too: a copy on the quick access toolbar
// opens the panel as the ribbon's own does.
TEST(RibbonDefaultPanelButtonTest, ItsCopiesAreDefaultPanelButtons) {
  CDovoRibbonCategory category;
  CDovoRibbonPanel* panel = category.AddPanel(L"Clipboard");
  std::unique_ptr<CDovoBaseRibbonElement> copy(panel->GetDefaultButton().CreateQATCopy());
  ASSERT_NE(nullptr, copy);
  auto* button = dynamic_cast<CDovoRibbonDefaultPanelButton*>(copy.get());
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(panel, button->GetParentPanel());
  EXPECT_TRUE(button->IsQATMode());
}

class RibbonDefaultPanelButtonListTest : public RibbonElementTest {};

// The customization lists offer a panel's collapsed form, but not the application menu's.
TEST_F(RibbonDefaultPanelButtonListTest, TheListOffersEveryPanelButTheApplicationMenu) {
  CDovoRibbonCommandsListBox list(&m_ribbon);
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 100));
  CDovoRibbonCategory category(&m_ribbon);
  CDovoRibbonPanel* panel = category.AddPanel(L"Clipboard");
  EXPECT_EQ(0, panel->GetDefaultButton().AddToListBox(&list, FALSE));
  CDovoRibbonMainPanel menu(L"Application menu");
  EXPECT_EQ(-1, menu.GetDefaultButton().AddToListBox(&list, FALSE));
  EXPECT_EQ(1, list.GetCount());
}

// In a list its row shows the panel's name after the image column, with
// the look's panel mark over the row.
TEST(RibbonDefaultPanelButtonTest, ItsListRowShowsTheNameAndThePanelMark) {
  PanelEntryLook look;
  CDovoRibbonCategory category;
  CDovoRibbonPanel* panel = category.AddPanel(L"Clipboard");
  CDovoRibbonDefaultPanelButton& button = panel->GetDefaultButton();
  wintest::MemoryCanvas canvas(CSize(160, 24));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 160, 24, RGB(255, 255, 255));
  dc->SetTextColor(RGB(0, 0, 0));
  dc->SetBkMode(TRANSPARENT);
  CFont* oldFont = dc->SelectObject(&dovoGlobalData.m_fontMain);
  const CRect row(0, 0, 160, 24);
  button.OnDrawOnList(dc, L"Clipboard", 30, row, TRUE, FALSE);
  dc->SelectObject(oldFont);
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-default-panel-button-list-row.png");
  EXPECT_EQ(1, look.m_marks);
  EXPECT_EQ(&button, look.m_button);
  EXPECT_EQ(row, look.m_rect);
  EXPECT_TRUE(look.m_selected);
  EXPECT_FALSE(look.m_highlighted);
  EXPECT_EQ(0, canvas.countPixels(RGB(0, 0, 0), CRect(0, 0, 33, 24))) << "nothing in the image column";
  EXPECT_GT(canvas.countPixels(RGB(0, 0, 0), CRect(33, 0, 160, 24)), 20) << "the name";
}

}  // namespace
