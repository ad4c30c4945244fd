/*
 * Checks how toolbar buttons with embedded windows react to changes of state: style, customize
 * mode, hiding, cancelling, glass and a window that cannot be made. Each test puts buttons on the
 * bar with place(), which also makes their child windows, then calls the button and reads the
 * outcome from those windows. TearDown undoes what would outlive a test: the static customize
 * flag, the bar's move into a frame and the command images.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

constexpr UINT kFolder = 370;
constexpr UINT kGoTo = 371;

// Reads the window's own style bit. IsWindowVisible would also ask whether the parents are shown,
// and so answer for the bar and its owner too.
BOOL IsShown(const CWnd* window) { return (window->GetStyle() & WS_VISIBLE) != 0; }

// An edit box that notes each time its edit is shown or hidden.
class WatchedEditBox : public CDovoToolbarEditBoxButton {
 public:
  // The id and the width are set before place() makes the edit window; 90 is also the width the
  // tests pass to place().
  WatchedEditBox() {
    m_nID = kGoTo;
    OnSize(90);
  }
  // Replaces the base version instead of extending it. The values stay in call order, so back() is
  // the latest one.
  void OnShowEditbox(BOOL bShow) override { m_shown.push_back(bShow); }
  std::vector<BOOL> m_shown;
};

// A combo whose combo box cannot be made.
class ComboWithoutWindow : public CDovoToolbarComboBoxButton {
 public:
  ComboWithoutWindow() : CDovoToolbarComboBoxButton(kFolder, -1, CBS_DROPDOWN, 120) {}
  CDovoComboBox* CreateCombo(CWnd* /*pWndParent*/, const CRect& /*rect*/) override { return nullptr; }
};

class EmbeddedButtonStateTest : public embeddedtest::EmbeddedButtonTest {
 protected:
  void TearDown() override {
    // The table test ends with the flag TRUE, and being static it would carry over into later
    // tests.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    if (m_frame != nullptr) {
      // The bar leaves the frame first, because destroying the frame would destroy its child
      // windows before the base teardown runs.
      m_bar.SetParent(CWnd::FromHandle(m_owner->handle()));
      m_frame->DestroyWindow();
    }
    EmbeddedButtonTest::TearDown();
    GetCmdMgr()->ClearAllCmdImages();
  }
  CDovoToolbarComboBoxButton& placeCombo() {
    auto combo = std::make_unique<CDovoToolbarComboBoxButton>(kFolder, -1, CBS_DROPDOWN, 120);
    combo->AddItem(L"Inbox");
    combo->AddItem(L"Sent");
    CDovoToolbarComboBoxButton& placed = place(std::move(combo), 120);
    CClientDC dc(&m_bar);
    // place() does not measure. This call is what hides a flat combo's own window and leaves its
    // edit showing.
    placed.OnCalculateSize(&dc, CSize(23, 22), TRUE);
    return placed;
  }

  // Deletes itself when destroyed.
  CFrameWnd* m_frame = nullptr;
};

// Outside customize mode TBBS_DISABLED decides. In customize mode the id decides: kFolder with
// TBBS_DISABLED comes out enabled, SC_CLOSE with style 0 disabled.
TEST_F(EmbeddedButtonStateTest, ADisabledOrUncustomizableButtonDisablesItsControls) {
  CDovoToolbarComboBoxButton& combo = placeCombo();
  auto made = std::make_unique<WatchedEditBox>();
  CDovoToolbarEditBoxButton& edit = place(std::move(made), 90);
  const struct {
    BOOL customizing;
    UINT id;
    UINT style;
    BOOL enabled;
  } cases[] = {
      {FALSE, kFolder, 0, TRUE},
      {FALSE, kFolder, TBBS_DISABLED, FALSE},
      {TRUE, kFolder, TBBS_DISABLED, TRUE},
      // System commands are never customized.
      {TRUE, SC_CLOSE, 0, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.customizing << " " << test.id << " " << test.style);
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    // A plain assignment that touches no window, so the ids come first and SetStyle then works
    // from them.
    combo.m_nID = test.id;
    edit.m_nID = test.id;
    combo.SetStyle(test.style);
    edit.SetStyle(test.style);
    EXPECT_EQ(combo.GetComboBox()->IsWindowEnabled(), test.enabled);
    EXPECT_EQ(combo.GetEditCtrl()->IsWindowEnabled(), test.enabled);
    EXPECT_EQ(edit.GetEditBox()->IsWindowEnabled(), test.enabled);
  }
}

TEST_F(EmbeddedButtonStateTest, ShowingAFlatComboShowsItsEditOnlyAndAnEditBoxSaysWhenItsEditShows) {
  CDovoToolbarComboBoxButton& combo = placeCombo();
  auto made = std::make_unique<WatchedEditBox>();
  // The reference outlives the move: place() passes the same object on to m_owned, which keeps it
  // alive.
  WatchedEditBox& edit = *made;
  place(std::move(made), 90);
  // Drops whatever was noted while place() made the windows.
  edit.m_shown.clear();

  combo.OnShow(FALSE);
  edit.OnShow(FALSE);
  EXPECT_FALSE(IsShown(combo.GetEditCtrl()));
  EXPECT_FALSE(IsShown(combo.GetComboBox()));
  EXPECT_FALSE(IsShown(edit.GetEditBox()));
  combo.OnShow(TRUE);
  edit.OnShow(TRUE);
  EXPECT_TRUE(IsShown(combo.GetEditCtrl()));
  EXPECT_FALSE(IsShown(combo.GetComboBox()));
  EXPECT_TRUE(IsShown(edit.GetEditBox()));
  // One entry for each OnShow call, so neither call may report twice.
  EXPECT_EQ(edit.m_shown, (std::vector<BOOL>{FALSE, TRUE}));

  // A button the bar has no room for hides its edit and measures nothing.
  CClientDC dc(&m_bar);
  edit.m_bVisible = FALSE;
  EXPECT_EQ(edit.OnCalculateSize(&dc, CSize(23, 22), TRUE), CSize(0, 0));
  EXPECT_FALSE(IsShown(edit.GetEditBox()));
  EXPECT_EQ(edit.m_shown.back(), FALSE);
}

// OnClick opens the list and focuses the edit. OnCancelMode closes the list and hands the focus to
// the frame, but just when the edit had it.
TEST_F(EmbeddedButtonStateTest, CancellingClosesTheListAndGivesTheFocusToTheFrame) {
  m_frame = new CFrameWnd;
  ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240)));
  m_frame->ShowWindow(SW_SHOWNOACTIVATE);
  m_bar.SetParent(m_frame);
  CDovoToolbarComboBoxButton& combo = placeCombo();
  ASSERT_TRUE(combo.OnClick(&m_bar, FALSE));
  EXPECT_TRUE(combo.GetComboBox()->GetDroppedState());
  EXPECT_EQ(::GetFocus(), combo.GetEditCtrl()->GetSafeHwnd());
  combo.OnCancelMode();
  EXPECT_FALSE(combo.GetComboBox()->GetDroppedState());
  EXPECT_EQ(::GetFocus(), m_frame->GetSafeHwnd());
  // Without the focus there is nothing to give back.
  m_bar.SetFocus();
  combo.OnCancelMode();
  EXPECT_EQ(::GetFocus(), m_bar.GetSafeHwnd());
}

TEST_F(EmbeddedButtonStateTest, OnGlassTheComboTellsItsEdit) {
  CDovoToolbarComboBoxButton& combo = placeCombo();
  combo.SetOnGlass(TRUE);
  EXPECT_TRUE(combo.GetEditCtrl()->IsOnGlass());
  combo.SetOnGlass(FALSE);
  EXPECT_FALSE(combo.GetEditCtrl()->IsOnGlass());
}

// Without a box there is no edit either, and clicks and notifications are reported as not handled.
// Selecting index -1 still succeeds, as it needs no window.
TEST_F(EmbeddedButtonStateTest, AComboWhoseBoxCannotBeMadeIsAPlainButton) {
  auto made = std::make_unique<ComboWithoutWindow>();
  made->m_strText = L"Folder";
  CDovoToolbarComboBoxButton& combo = place(std::move(made), 120);
  EXPECT_EQ(combo.GetHwnd(), nullptr);
  EXPECT_EQ(combo.GetEditCtrl(), nullptr);
  EXPECT_FALSE(combo.IsEmbeddedWindowVisible());
  EXPECT_FALSE(combo.OnClick(&m_bar, FALSE));
  EXPECT_FALSE(combo.NotifyCommand(CBN_SELENDOK));
  EXPECT_TRUE(combo.SelectItem(-1));
}

}  // namespace
