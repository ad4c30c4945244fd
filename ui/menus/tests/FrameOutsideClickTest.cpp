#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"

namespace {

// A view that shows nothing; it deletes itself with its window.
class PlainView : public CView {
 protected:
  void OnDraw(CDC* /*dc*/) override {}
};

// A ribbon combo whose edit window is the test's text box.
class TextBoxCombo : public CDovoRibbonComboBox {
 public:
  CWnd* GetEditWindow() const override { return m_window; }
  CWnd* m_window = nullptr;
};

// A frame with a text box, and a view and another child away from it; the
// text box's list opens under it.
class FrameOutsideClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 400)));
    m_frameHandle = m_frame->GetSafeHwnd();
    ASSERT_TRUE(m_textBox.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 34), m_frame, 1));
    ASSERT_TRUE(m_elsewhere.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(300, 200, 450, 260), m_frame, 2));
    m_view = new PlainView;
    ASSERT_TRUE(m_view->Create(nullptr, L"View", WS_CHILD | WS_VISIBLE, CRect(250, 80, 450, 180), m_frame, 3));
    m_combo.m_window = &m_textBox;
  }
  void TearDown() override {
    if (m_list != nullptr && m_list->GetSafeHwnd() != nullptr) m_list->DestroyWindow();
    CDovoPopupMenu::SetActiveMenu(nullptr);
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  void Open(BOOL ribbon) {
    m_list = ribbon ? std::make_unique<CDovoDropDownList>(&m_combo) : std::make_unique<CDovoDropDownList>(&m_textBox);
    for (const wchar_t* item : {L"Inbox", L"Sent", L"Drafts"}) {
      // A ribbon combo fills its list with its own items.
      if (ribbon) m_combo.AddItem(item);
      m_list->AddString(item);
    }
    CRect below;
    m_textBox.GetWindowRect(below);
    ASSERT_TRUE(m_list->Track(CPoint(below.left, below.bottom), &m_textBox));
    ASSERT_EQ(CDovoPopupMenu::GetActiveMenu(), m_list.get());
  }
  // The frame's look at a left click in the middle of the child.
  BOOL ClickIn(CWnd& child) {
    CRect client;
    child.GetClientRect(client);
    const CPoint point = client.CenterPoint();
    MSG msg{child.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y), 0, {}};
    return m_frame->PreTranslateMessage(&msg);
  }

  CDovoFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  CWnd m_textBox;
  CWnd m_elsewhere;
  CView* m_view = nullptr;  // deletes itself with its window
  TextBoxCombo m_combo;
  std::unique_ptr<CDovoDropDownList> m_list;
};

// A click away from the list closes it. The ribbon gets the click that
// closed its combo's list; the one that closed a text box's is kept from a
// view, which would act on it, and goes on to any other window.
TEST_F(FrameOutsideClickTest, AClickElsewhereClosesTheListAndIsKeptOnlyFromAView) {
  const struct {
    const char* what;
    BOOL ribbon;
    CWnd* window;
    BOOL consumed;
  } cases[] = {{"a text box's list, over a view", FALSE, m_view, TRUE},
               {"a text box's list, over another window", FALSE, &m_elsewhere, FALSE},
               {"a ribbon combo's list, over a view", TRUE, m_view, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.ribbon);
    EXPECT_EQ(ClickIn(*c.window), c.consumed);
    EXPECT_EQ(m_list->GetSafeHwnd(), nullptr) << "closed";
  }
}

// The user clicks into the text box to go on typing: the list stays.
TEST_F(FrameOutsideClickTest, AClickInTheFocusedTextBoxLeavesItsListOpen) {
  Open(FALSE);
  m_textBox.SetFocus();
  EXPECT_FALSE(ClickIn(m_textBox));
  EXPECT_NE(m_list->GetSafeHwnd(), nullptr);
  m_elsewhere.SetFocus();
  EXPECT_FALSE(ClickIn(m_textBox)) << "without the focus the click closes the list, and goes on to the text box";
  EXPECT_EQ(m_list->GetSafeHwnd(), nullptr);
}

TEST_F(FrameOutsideClickTest, ClicksInsideTheListAreTheLists) {
  Open(FALSE);
  CRect rectList;
  m_list->GetWindowRect(rectList);
  const CPoint middle = rectList.CenterPoint();
  MSG msg{m_list->GetSafeHwnd(), WM_NCLBUTTONDOWN, HTCLIENT, MAKELPARAM(middle.x, middle.y), 0, {}};
  EXPECT_FALSE(m_frame->PreTranslateMessage(&msg));
  EXPECT_NE(m_list->GetSafeHwnd(), nullptr);
}

using RibbonComboFrameTest = FrameOutsideClickTest;

// The item is chosen: the keyboard goes from the combo's text box back to
// the frame, and the combo's list is up no more.
TEST_F(RibbonComboFrameTest, AChosenItemGivesTheKeyboardBackToTheFrame) {
  Open(TRUE);
  m_textBox.SetFocus();
  m_combo.m_bIsDroppedDown = TRUE;
  m_list->SetCurSel(1);
  m_list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(m_combo.GetCurSel(), 1);
  EXPECT_FALSE(m_combo.IsDroppedDown());
  EXPECT_EQ(::GetFocus(), m_frameHandle);
}

}  // namespace
