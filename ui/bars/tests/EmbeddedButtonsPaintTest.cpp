/*
 * Paints a toolbar with a drop-down combo, a list combo that has just a prompt, and an edit box,
 * saves the picture and checks by pixel counts that each shows its text. The order matters: the
 * buttons get their contents, are placed and measured, and then the bar is repainted and captured.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

class EmbeddedButtonsPaintTest : public embeddedtest::EmbeddedButtonTest {
 protected:
  void TearDown() override {
    EmbeddedButtonTest::TearDown();
    GetCmdMgr()->ClearAllCmdImages();
  }
};

TEST_F(EmbeddedButtonsPaintTest, AToolbarWithAComboAndAnEditBoxForAPersonToLookAt) {
  auto folders = std::make_unique<CDovoToolbarComboBoxButton>(320, -1, CBS_DROPDOWN, 110);
  // Items and selection are given before place(), so the windows made there have to take them over
  // from the button.
  folders->AddItem(L"Inbox");
  folders->AddItem(L"Sent");
  folders->SelectItem(0);
  CDovoToolbarComboBoxButton& combo = place(std::move(folders), 110);
  auto list = std::make_unique<CDovoToolbarComboBoxButton>(321, -1, CBS_DROPDOWNLIST, 70);
  // This combo has no items and no selection, so its prompt is what it has to show.
  list->SetPrompt(L"Sort");
  CDovoToolbarComboBoxButton& sort = place(std::move(list), 70);
  auto page = std::make_unique<CDovoToolbarEditBoxButton>();
  page->m_nID = 322;
  page->SetContents(L"page 12");
  CDovoToolbarEditBoxButton& edit = place(std::move(page), 80);
  {
    // As the bar's layout measures its buttons: flat combos hide their own window.
    CClientDC dc(&m_bar);
    for (CDovoToolbarButton* button :
         {static_cast<CDovoToolbarButton*>(&combo), static_cast<CDovoToolbarButton*>(&sort),
          static_cast<CDovoToolbarButton*>(&edit)}) {
      button->OnCalculateSize(&dc, CSize(23, 22), TRUE);
    }
  }
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_bar.GetSafeHwnd());
  // A failed capture ends the test here, before its pixels are counted.
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/toolbar-combo-and-edit.png"));

  // The combo's text shows in its edit, the list combo draws its prompt, and
  // the edit box shows its contents: dark text pixels in each.
  CRect text;
  combo.GetEditCtrl()->GetWindowRect(text);
  // GetWindowRect answers in screen coordinates while the canvas begins at the bar's client
  // corner, so the rectangle is converted before counting.
  m_bar.ScreenToClient(text);
  EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorWindowText, text), 10);
  CRect prompt = sort.GetComboRect();
  // Cut at the drop button, so that pixels of the button cannot pass for prompt text.
  prompt.right = sort.GetDropButtonRect().left;
  EXPECT_GT(canvas.countPixels(CDovoVisualManager::GetInstance()->GetPromptTextColor(), prompt), 10);
  edit.GetEditBox()->GetWindowRect(text);
  m_bar.ScreenToClient(text);
  EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorWindowText, text), 10);
  // The look draws the list combo's drop button: its arrow is dark.
  EXPECT_GT(canvas.countPixels(RGB(0, 0, 0), sort.GetDropButtonRect()), 3);
}

}  // namespace
