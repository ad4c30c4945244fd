#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr UINT kFind = 0x9311;
constexpr UINT kSize = 0x9312;
constexpr UINT kName = 0x9313;

// A ribbon whose one panel holds a search edit with its prompt, a labelled
// edit with spin buttons and a labelled edit with text, laid out and painted
// as the program shows them.
class RibbonEditDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"&Home")->AddPanel(L"Edits");
    auto find = std::make_unique<CDovoRibbonEdit>(kFind, 120);
    find->EnableSearchMode(TRUE, L"Search mail");
    m_find = find.get();
    auto size = std::make_unique<CDovoRibbonEdit>(kSize, 50, L"Size:");
    size->EnableSpinButtons(1, 72);
    size->SetEditText(L"11");
    m_size = size.get();
    auto name = std::make_unique<CDovoRibbonEdit>(kName, 90, L"Name:");
    name->SetEditText(L"Inbox");
    m_name = name.get();
    panel->Add(std::move(find));
    panel->Add(std::move(size));
    panel->Add(std::move(name));
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }

  SandboxedApplication m_application;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonEdit* m_find = nullptr;
  CDovoRibbonEdit* m_size = nullptr;
  CDovoRibbonEdit* m_name = nullptr;
};

TEST_F(RibbonEditDrawTest, ThePanelShowsEachEditsWindowInItsBoxWithItsLabelBeside) {
  CRect frame;
  m_frame->GetClientRect(frame);
  const CSize bar = m_ribbon.CalcFixedLayout(FALSE, TRUE);
  m_ribbon.SetWindowPos(nullptr, 0, 0, frame.Width(), bar.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  m_ribbon.RecalcLayout();
  m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_ribbon.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-edits.png")));

  for (CDovoRibbonEdit* edit : {m_find, m_size, m_name}) {
    SCOPED_TRACE(edit->GetID());
    ASSERT_NE(edit->GetEditCtrl(), nullptr) << "the layout makes the window";
    CRect window;
    edit->GetEditCtrl()->GetWindowRect(window);
    m_ribbon.ScreenToClient(window);
    EXPECT_TRUE(edit->GetRect().PtInRect(window.TopLeft()));
    EXPECT_LE(window.right, edit->GetRect().right);
    EXPECT_GE(window.left, edit->GetRect().right - edit->GetEditBoxWidth()) << "in the box at the element's right end";
  }
  // The labelled edits' labels stand left of their boxes and were drawn there.
  CRect label = m_name->GetRect();
  label.right -= m_name->GetEditBoxWidth();
  int dark = 0;
  for (int y = label.top; y < label.bottom; ++y) {
    for (int x = label.left; x < label.right; ++x) {
      const COLORREF c = canvas.pixel(x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++dark;
    }
  }
  EXPECT_GT(dark, 10) << "the label's text";
  // The empty search edit shows its prompt in the look's prompt colour.
  CRect findWindow;
  m_find->GetEditCtrl()->GetWindowRect(findWindow);
  m_ribbon.ScreenToClient(findWindow);
  const COLORREF prompt = CDovoVisualManager::GetInstance()->GetPromptTextColor();
  int promptPixels = 0;
  for (int y = findWindow.top; y < findWindow.bottom; ++y) {
    for (int x = findWindow.left; x < findWindow.right; ++x) promptPixels += canvas.pixel(x, y) == prompt ? 1 : 0;
  }
  EXPECT_GT(promptPixels, 10);
}

// Notes the box the look fills for an edit drawn in a command list.
class EditBoxLook : public CDovoVisualManager {
 public:
  EditBoxLook() : CDovoVisualManager(WithoutCurrentLook()) {}
  COLORREF OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) override {
    box = pButton->GetRect();
    command = pButton->GetCommandRect();
    return CDovoVisualManager::OnFillRibbonButton(pDC, pButton);
  }

  CRect box;
  CRect command;

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

// In a command list an edit shows its name and, at the right, a box of two
// row heights whose command part leaves 15 pixels at its end; a plain edit
// draws a text cursor in the box's middle; the edit keeps its own place.
TEST(RibbonEditListTest, OnAListTheEditShowsABoxWithATextCursorAtTheRight) {
  EditBoxLook look;
  CDovoRibbonEdit edit(0x9350, 80, L"Find");
  edit.SetRect(CRect(5, 5, 90, 27));
  wintest::MemoryCanvas canvas(CSize(200, 20));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 200, 20, RGB(255, 255, 255));
  edit.OnDrawOnList(dc, L"Find", 0, CRect(0, 0, 200, 20), FALSE, FALSE);
  EXPECT_EQ(look.box, CRect(161, 1, 199, 19));
  EXPECT_EQ(look.command, CRect(161, 1, 184, 19));
  EXPECT_EQ(edit.GetRect(), CRect(5, 5, 90, 27));
  // The cursor's upright stroke runs down the box's middle column.
  int stroke = 0;
  for (int y = 4; y < 16; ++y) stroke += canvas.pixel(180, y) == RGB(0, 0, 0) ? 1 : 0;
  EXPECT_GE(stroke, 10);
}

}  // namespace
