/*
 * Draws toolbar buttons with embedded controls into memory canvases, or captures the bar, and
 * checks both the pixels and the calls made while drawing. The evidence comes from two recorders:
 * the swatch combo box keeps the DRAWITEMSTRUCTs it is handed, and the look keeps the label states
 * and highlight flags the buttons pass to it. Tests place the buttons, lay them out, clear the
 * recorder they read and then draw, so that a record holds the drawing under test and not earlier
 * painting.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

constexpr UINT kColour = 360;
constexpr UINT kGoTo = 361;
// CBS_HASSTRINGS makes an owner-drawn combo keep its item texts, which DrawItem reads back with
// GetLBText.
constexpr DWORD kOwnerDrawnList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// Differs from the swatch, edit and prompt colours used here, so pixels of this colour can be put
// down to label text.
constexpr COLORREF kLabel = RGB(0x10, 0x70, 0x30);

// A combo box that draws each item as a swatch of the colour its data hold
// and the item's text, and notes what it was asked to draw.
class SwatchComboBox : public CDovoComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    // Stored before the early return, so a call for no item counts too. The copied hDC is of use
    // only during the call; the tests read the other fields.
    m_drawn.push_back(*item);
    // itemID is unsigned and holds (UINT)-1 when there is no item to draw; the cast turns that
    // into -1.
    if (static_cast<int>(item->itemID) < 0) return;
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect swatch = item->rcItem;
    // A square as wide as the item is high: an item from 4,4 to 90,20 gets a swatch from 4 to 20,
    // and its text starts at 23.
    swatch.right = swatch.left + swatch.Height();
    dc->FillSolidRect(swatch, static_cast<COLORREF>(item->itemData));
    CString text;
    GetLBText(static_cast<int>(item->itemID), text);
    CRect rest = item->rcItem;
    rest.left = swatch.right + 3;
    // Keeps DrawText from filling a background box behind the letters.
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(text, rest, DT_SINGLELINE | DT_VCENTER);
  }
  std::vector<DRAWITEMSTRUCT> m_drawn;
};

class SwatchComboButton : public CDovoToolbarComboBoxButton {
 public:
  // The colours travel as item data and come back to DrawItem in itemData. Selecting index 2,
  // Blue, fixes what the drawing tests expect: itemID 2 and RGB(0x20, 0x40, 0xD0).
  explicit SwatchComboButton(DWORD style) : CDovoToolbarComboBoxButton(kColour, -1, style, 120) {
    AddItem(L"Red", RGB(0xD0, 0x20, 0x20));
    AddItem(L"Green", RGB(0x20, 0xA0, 0x20));
    AddItem(L"Blue", RGB(0x20, 0x40, 0xD0));
    SelectItem(2);
  }
  CDovoComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override {
    auto* combo = new SwatchComboBox;
    // If the window cannot be made, the button never gets the object, so it is deleted here and
    // null reports the failure.
    if (!combo->Create(GetComboStyle(), rect, pWndParent, m_nID)) {
      delete combo;
      return nullptr;
    }
    return combo;
  }
  // The cast holds because CreateCombo makes no other class. It dereferences the combo box, so the
  // button must have been placed first.
  SwatchComboBox& swatches() const { return static_cast<SwatchComboBox&>(*GetComboBox()); }
};

// Labels in a colour of their own; notes whether each control frame it
// draws is highlighted.
class LabelLook : public embeddedtest::EditColoursLook {
 public:
  // The colour returned is the same for every state, so pixels cannot tell a hot label from a
  // regular one; the recorded state can.
  COLORREF GetToolbarButtonTextColor(CDovoToolbarButton* /*pButton*/, CDovoButtonState state) override {
    m_labelStates.push_back(state);
    return kLabel;
  }
  // Notes the flag and then leaves the drawing to the base look, so recording does not change the
  // picture.
  void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                         CDovoToolbarComboBoxButton* pButton) override {
    m_comboFrames.push_back(bIsHighlighted);
    EditColoursLook::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
  }
  void OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                           CDovoToolbarEditBoxButton* pButton) override {
    m_editFrames.push_back(bIsHighlighted);
    EditColoursLook::OnDrawEditBoxBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
  }

  std::vector<CDovoButtonState> m_labelStates;
  std::vector<BOOL> m_comboFrames;
  std::vector<BOOL> m_editFrames;
};

class EmbeddedButtonsDrawingTest : public embeddedtest::EmbeddedButtonTest {
 protected:
  void TearDown() override {
    EmbeddedButtonTest::TearDown();
    GetCmdMgr()->ClearAllCmdImages();
  }
  // Lays the buttons out as the bar does and gives each the height it asked for.
  void layOut(std::initializer_list<CDovoToolbarButton*> buttons) {
    CClientDC dc(&m_bar);
    for (CDovoToolbarButton* button : buttons) {
      const CSize size = button->OnCalculateSize(&dc, CSize(23, 22), TRUE);
      // place() gives each button a height of 22, from 1 to 23, which is too little for a label
      // below. A measured height of 40 moves the bottom to 41.
      button->m_rect.bottom = button->m_rect.top + size.cy;
      // Comes after the new bottom is set, so that the button positions its windows by the final
      // rectangle.
      button->OnMove();
    }
  }
  // A combo and a "Go to" edit box, each with its label below it.
  std::pair<SwatchComboButton*, CDovoToolbarEditBoxButton*> placeLabelledPair(DWORD comboStyle, LPCTSTR comboLabel) {
    // Text and label position are set before place() makes the windows. The raw pointers returned
    // stay valid because the fixture owns both buttons.
    auto combo = std::make_unique<SwatchComboButton>(comboStyle);
    combo->m_bTextBelow = TRUE;
    combo->m_strText = comboLabel;
    SwatchComboButton& placedCombo = place(std::move(combo), 120);
    auto edit = std::make_unique<CDovoToolbarEditBoxButton>();
    edit->m_nID = kGoTo;
    edit->m_bTextBelow = TRUE;
    edit->m_strText = L"Go to";
    edit->OnSize(90);
    return {&placedCombo, &place(std::move(edit), 90)};
  }
  wintest::MemoryCanvas paintBar() {
    // RDW_UPDATENOW paints before the call returns, and RDW_ALLCHILDREN takes in the embedded
    // windows. Pumping then handles what was posted meanwhile, before the capture.
    m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
    return wintest::captureClient(m_bar.GetSafeHwnd());
  }

  LabelLook m_labels;
};

// OnDraw must lead to exactly one DrawItem call on the combo box, with the selected item described
// as Windows would describe it for the selection field. The disabled combo must add ODS_DISABLED,
// and the plain list combo must make no such call.
TEST_F(EmbeddedButtonsDrawingTest, AnOwnerDrawnListComboHasItsSelectedItemDrawnByTheCombo) {
  auto& combo = place(std::make_unique<SwatchComboButton>(kOwnerDrawnList), 120);
  layOut({&combo});
  combo.swatches().m_drawn.clear();
  const wintest::MemoryCanvas canvas = wintest::renderDrawing(SIZE{200, 40}, [&combo](HDC hdc) {
    combo.OnDraw(CDC::FromHandle(hdc), combo.m_rect, nullptr, TRUE, FALSE, FALSE, TRUE, FALSE);
  });
  ASSERT_EQ(combo.swatches().m_drawn.size(), 1u);
  const DRAWITEMSTRUCT& item = combo.swatches().m_drawn.front();
  EXPECT_EQ(item.CtlType, static_cast<UINT>(ODT_COMBOBOX));
  EXPECT_EQ(item.CtlID, kColour);
  EXPECT_EQ(item.itemID, 2u);
  EXPECT_EQ(item.itemAction, 0u);
  EXPECT_EQ(item.itemState, static_cast<UINT>(ODS_COMBOBOXEDIT));
  EXPECT_EQ(item.hwndItem, combo.GetHwnd());
  EXPECT_EQ(item.itemData, static_cast<ULONG_PTR>(RGB(0x20, 0x40, 0xD0)));
  // Inside the frame, left of the drop button.
  CRect text = combo.GetComboRect();
  // The cut at the drop button comes between the two insets, so the text also keeps 2 pixels away
  // from the button. A combo rectangle from 0,0 to 120,22 with its drop button at 102 gives 4,4 to
  // 100,18.
  text.DeflateRect(2, 2);
  text.right = combo.GetDropButtonRect().left;
  text.DeflateRect(2, 2);
  EXPECT_EQ(CRect(item.rcItem), text);
  // A loose lower bound: a swatch 14 pixels high would already give 196.
  EXPECT_GT(canvas.countPixels(RGB(0x20, 0x40, 0xD0), text), 20);

  // Disabled, the combo hears so; a combo that is not owner drawn draws its text itself.
  combo.SetStyle(TBBS_DISABLED);
  combo.swatches().m_drawn.clear();
  wintest::renderDrawing(SIZE{200, 40}, [&combo](HDC hdc) {
    combo.OnDraw(CDC::FromHandle(hdc), combo.m_rect, nullptr, TRUE, FALSE, FALSE, TRUE, FALSE);
  });
  ASSERT_EQ(combo.swatches().m_drawn.size(), 1u);
  EXPECT_EQ(combo.swatches().m_drawn.front().itemState, static_cast<UINT>(ODS_COMBOBOXEDIT | ODS_DISABLED));
  auto& plain = place(std::make_unique<SwatchComboButton>(CBS_DROPDOWNLIST), 120);
  layOut({&plain});
  plain.swatches().m_drawn.clear();
  // This button starts 124 pixels right of the first one, its width of 120 plus the gap of 4, so a
  // 200 pixel canvas would cut it off.
  wintest::renderDrawing(SIZE{400, 40}, [&plain](HDC hdc) {
    plain.OnDraw(CDC::FromHandle(hdc), plain.m_rect, nullptr, TRUE, FALSE, FALSE, TRUE, FALSE);
  });
  EXPECT_TRUE(plain.swatches().m_drawn.empty());
}

// SendMessage returns once the edit has handled the message. A frame recorded by then shows that
// the button was repainted at once, with no message loop in between.
TEST_F(EmbeddedButtonsDrawingTest, AFlatControlIsRedrawnHighlightedAtOnceWhileTheMouseIsOverIt) {
  auto& combo = place(std::make_unique<SwatchComboButton>(CBS_DROPDOWN), 120);
  auto page = std::make_unique<CDovoToolbarEditBoxButton>();
  page->m_nID = kGoTo;
  page->OnSize(90);
  CDovoToolbarEditBoxButton& edit = place(std::move(page), 90);
  layOut({&combo, &edit});
  // Neither edit is focused or hovered to begin with.
  m_bar.SetFocus();
  for (CWnd* hovered : {static_cast<CWnd*>(combo.GetEditCtrl()), static_cast<CWnd*>(edit.GetEditBox())}) {
    hovered->SendMessage(WM_MOUSELEAVE);
  }
  paintBar();
  ASSERT_FALSE(combo.IsHotEdit());
  ASSERT_FALSE(edit.IsHotEdit());
  const struct {
    const char* name;
    CWnd* edit;
    // References to the look's own lists, so clearing and reading them here works on what the look
    // records during each message.
    std::vector<BOOL>& frames;
  } cases[] = {{"combo", combo.GetEditCtrl(), m_labels.m_comboFrames},
               {"edit box", edit.GetEditBox(), m_labels.m_editFrames}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    test.frames.clear();
    test.edit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    // Stops the test before back() is called on an empty vector.
    ASSERT_FALSE(test.frames.empty());
    EXPECT_TRUE(test.frames.back());
    test.frames.clear();
    test.edit->SendMessage(WM_MOUSELEAVE);
    ASSERT_FALSE(test.frames.empty());
    EXPECT_FALSE(test.frames.back());
  }
}

// OnDraw gets the same arguments in both rounds, so the hot state set beforehand is all that can
// turn the label from regular to highlighted.
TEST_F(EmbeddedButtonsDrawingTest, ALabelBelowAControlIsHighlightedWhileTheControlIsHot) {
  auto [comboButton, editButton] = placeLabelledPair(CBS_DROPDOWN, L"Folder");
  SwatchComboButton& combo = *comboButton;
  CDovoToolbarEditBoxButton& edit = *editButton;
  m_bar.SetWindowPos(nullptr, 0, 0, 300, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  layOut({&combo, &edit});
  const struct {
    const char* name;
    CDovoToolbarButton* button;
    std::function<void(BOOL)> setHot;
  } cases[] = {{"combo", &combo, [&combo](BOOL hot) { combo.SetHotEdit(hot); }},
               {"edit box", &edit, [&edit](BOOL hot) { edit.SetHotEdit(hot); }}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    for (const BOOL hot : {FALSE, TRUE}) {
      test.setHot(hot);
      m_labels.m_labelStates.clear();
      wintest::renderDrawing(SIZE{300, 50}, [&test](HDC hdc) {
        test.button->OnDraw(CDC::FromHandle(hdc), test.button->m_rect, nullptr, TRUE, FALSE, FALSE, TRUE, FALSE);
      });
      ASSERT_FALSE(m_labels.m_labelStates.empty());
      EXPECT_EQ(m_labels.m_labelStates.back(),
                hot ? CDovoVisualManager::ButtonsIsHighlighted : CDovoVisualManager::ButtonsIsRegular);
    }
    // Leaves the first control cold again before the other one is tried.
    test.setHot(FALSE);
  }
}

// The plain button's row returns the width it used, which tells where a sample may begin. The
// combo and edit box are never placed on a bar, so their rows are drawn without any embedded
// window.
TEST_F(EmbeddedButtonsDrawingTest, CustomizeListRowsShowAControlSampleAtTheirRightEnd) {
  CDovoToolbarComboBoxButton combo(kColour, -1, CBS_DROPDOWN, 120);
  CDovoToolbarEditBoxButton edit;
  edit.m_nID = kGoTo;
  CDovoToolbarButton plain;
  plain.m_nID = kGoTo;
  const CRect row(0, 0, 220, 20);
  int used = 0;
  wintest::renderDrawing(SIZE{220, 20},
                         [&](HDC hdc) { used = plain.OnDrawOnCustomizeList(CDC::FromHandle(hdc), row, FALSE); });
  const struct {
    const char* name;
    CDovoToolbarButton* button;
    int minimumWidth;
    int inset;
  } cases[] = {{"combo", &combo, 20, 1}, {"edit box", &edit, 8, 2}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    int width = 0;
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(
        SIZE{220, 20}, [&](HDC hdc) { width = test.button->OnDrawOnCustomizeList(CDC::FromHandle(hdc), row, FALSE); });
    EXPECT_EQ(width, row.Width());
    CRect sample = row;
    // The sample takes what is left after the used width and a gap of 10, but at least its
    // minimum. With 60 used it is 220 - 70 = 150 wide and starts at 70; with 205 used only 5 would
    // be left, so a combo takes 20 and starts at 200.
    sample.left = row.right - std::max(test.minimumWidth, row.Width() - (used + 10));
    // The inset leaves 18 of the row's 20 pixels in height for the combo and 16 for the edit box.
    sample.DeflateRect(test.inset, test.inset);
    const CRect topEdge(sample.left, sample.top, sample.right, sample.top + 1);
    // Every pixel of this one pixel high strip must be in the shadow colour, so the frame has to
    // span the whole computed width.
    EXPECT_EQ(canvas.countPixels(dovoGlobalData.m_colorShadow, topEdge), sample.Width());
    // Five columns next to the left edge are enough, and they keep clear of the combo's drop
    // button at the other end.
    CRect inside(sample.left + 1, sample.top + 1, sample.left + 6, sample.bottom - 1);
    EXPECT_EQ(canvas.countPixels(dovoGlobalData.m_colorWindow, inside), inside.Width() * inside.Height());
  }
}

TEST_F(EmbeddedButtonsDrawingTest, LabelsBelowTheControlsForAPersonToLookAt) {
  auto [comboButton, editButton] = placeLabelledPair(kOwnerDrawnList, L"Colour");
  SwatchComboButton& combo = *comboButton;
  CDovoToolbarEditBoxButton& edit = *editButton;
  edit.SetContents(L"page 12");
  // paintBar captures the bar's client area, so the bar must be tall enough for the labels under
  // the controls.
  m_bar.SetWindowPos(nullptr, 0, 0, 300, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  layOut({&combo, &edit});
  const wintest::MemoryCanvas canvas = paintBar();
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/toolbar-labelled-combo-and-edit.png"));

  // Each label lies under its control, in the look's label colour.
  CRect comboLabel = combo.m_rect;
  comboLabel.top = combo.GetComboRect().bottom;
  EXPECT_GT(canvas.countPixels(kLabel, comboLabel), 10);
  CRect editBorder;
  edit.GetEditBorderRect(editBorder);
  CRect editLabel = edit.m_rect;
  editLabel.top = editBorder.bottom;
  EXPECT_GT(canvas.countPixels(kLabel, editLabel), 10);
  // No label pixel may fall within the edit box's frame, which would mean that text and control
  // overlap.
  EXPECT_EQ(canvas.countPixels(kLabel, editBorder), 0);
  // The owner drew the selected colour in the combo.
  EXPECT_GT(canvas.countPixels(RGB(0x20, 0x40, 0xD0), combo.GetComboRect()), 20);
}

}  // namespace
