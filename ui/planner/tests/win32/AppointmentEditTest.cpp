/*
 * Tests editing an appointment's description in place, in a real planner window. A test paints the
 * planner, selects an appointment, calls BeginEdit and then ends the edit by a key, by moving the
 * focus or by EndEdit. It then checks the description, the focus and the notifications recorded by
 * the owner window. The probed classes at the end watch from outside when the edit object is
 * deleted during its own loss of focus.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/CDovoAppointmentEdit.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// A planner with one painted appointment, its edit rectangle known.
struct EditedAppointment {
  EditedAppointment() {
    app = window.Add(May(6, 9), May(6, 10));
    app->SetDescription(L"Budget");
    // Painting must happen before BeginEdit, because it is what gives the appointment its edit
    // rectangle.
    window.planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Drops what was logged during setup, so that later counts cover only the edit.
    window.owner.clear();
  }

  // The edit is a child of the planner with control ID 2; null means that no edit is open.
  CEdit* Edit() const { return static_cast<CEdit*>(window.planner.GetDlgItem(2)); }

  // Types text into the open edit and sends it the key.
  void TypeAndPress(const wchar_t* text, UINT key) {
    Edit()->SetWindowText(text);
    MSG msg = {};
    msg.hwnd = Edit()->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    // No message loop runs here, so the key is handed straight to PreTranslateMessage.
    // FromHandlePermanent finds the edit's own C++ object and never makes a temporary wrapper,
    // which would miss the edit's override.
    EXPECT_TRUE(CWnd::FromHandlePermanent(msg.hwnd)->PreTranslateMessage(&msg)) << "the key is eaten";
  }

  PlannerWindow window;
  CDovoAppointment* app = nullptr;
};

// BeginEdit refuses an appointment that is not selected, a null parent and a second call while an
// edit is open. When it succeeds, the edit shows the current description and has the focus.
TEST(AppointmentEditTest, OnlyASelectedAppointmentOpensAnEdit) {
  EditedAppointment edited;
  EXPECT_FALSE(edited.app->BeginEdit(&edited.window.planner));
  EXPECT_EQ(edited.Edit(), nullptr);
  edited.window.planner.SelectAppointment(edited.app, TRUE, FALSE);
  EXPECT_FALSE(edited.app->BeginEdit(nullptr));
  ASSERT_TRUE(edited.app->BeginEdit(&edited.window.planner));
  ASSERT_NE(edited.Edit(), nullptr);
  CString text;
  edited.Edit()->GetWindowText(text);
  EXPECT_EQ(text, L"Budget");
  EXPECT_EQ(CWnd::GetFocus(), edited.Edit());
  EXPECT_FALSE(edited.app->BeginEdit(&edited.window.planner)) << "one edit at a time";
}

// Each key closes the edit and returns the focus to the planner. Enter and Tab store the text and
// send one update; Escape leaves "Budget" in place and sends none.
TEST(AppointmentEditTest, EnterAndTabKeepTheTextAndEscapeDropsIt) {
  const struct {
    UINT key;
    const wchar_t* description;
    size_t updates;
  } cases[] = {{VK_RETURN, L"Budget review", 1}, {VK_TAB, L"Budget review", 1}, {VK_ESCAPE, L"Budget", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EditedAppointment edited;
    edited.window.planner.SelectAppointment(edited.app, TRUE, FALSE);
    ASSERT_TRUE(edited.app->BeginEdit(&edited.window.planner));
    edited.TypeAndPress(L"Budget review", c.key);
    EXPECT_EQ(edited.Edit(), nullptr) << "the edit is gone";
    EXPECT_FALSE(edited.app->IsEditing());
    EXPECT_EQ(edited.app->GetDescription(), c.description);
    EXPECT_EQ(edited.window.owner.entriesNamed(L"DOVO_PLANNER_UPDATE_APPOINTMENT").size(), c.updates);
    EXPECT_EQ(CWnd::GetFocus(), &edited.window.planner);
  }
}

TEST(AppointmentEditTest, ARefusedUpdateBringsTheOldTextBack) {
  EditedAppointment edited;
  // An answer of -1 to the notification sent before the update vetoes it, so the old text returns
  // and the update message itself is never sent.
  edited.window.owner.answer(DOVO_WM_PLANNER_BEFORE_UPDATE_APPOINTMENT, -1);
  edited.window.planner.SelectAppointment(edited.app, TRUE, FALSE);
  ASSERT_TRUE(edited.app->BeginEdit(&edited.window.planner));
  edited.TypeAndPress(L"Something else", VK_RETURN);
  EXPECT_EQ(edited.app->GetDescription(), L"Budget");
  EXPECT_EQ(edited.window.owner.entriesNamed(L"DOVO_PLANNER_BEFORE_UPDATE_APPOINTMENT").size(), 1u);
  EXPECT_EQ(edited.window.owner.entriesNamed(L"DOVO_PLANNER_UPDATE_APPOINTMENT").size(), 0u);
}

TEST(AppointmentEditTest, LosingTheFocusKeepsTheText) {
  EditedAppointment edited;
  edited.window.planner.SelectAppointment(edited.app, TRUE, FALSE);
  ASSERT_TRUE(edited.app->BeginEdit(&edited.window.planner));
  edited.Edit()->SetWindowText(L"Moved to Friday");
  // Moving the focus to the planner is enough to end the edit, with the same result as Enter.
  edited.window.planner.SetFocus();
  EXPECT_FALSE(edited.app->IsEditing());
  EXPECT_EQ(edited.app->GetDescription(), L"Moved to Friday");
  EXPECT_EQ(edited.Edit(), nullptr);
}

TEST(AppointmentEditTest, AnEditTallerThanARowWrapsItsLinesAndTakesThePlannersFont) {
  // One hour fits a single row, so the edit scrolls sideways; three hours span several rows, so it
  // is multiline and wraps.
  for (const int hours : {1, 3}) {
    SCOPED_TRACE(hours);
    PlannerWindow window;
    CDovoAppointment* app = window.Add(May(6, 9), May(6, 9 + hours));
    window.planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    window.planner.SelectAppointment(app, TRUE, FALSE);
    ASSERT_TRUE(app->BeginEdit(&window.planner));
    CWnd* edit = window.planner.GetDlgItem(2);
    ASSERT_NE(edit, nullptr);
    const DWORD style = edit->GetStyle();
    EXPECT_EQ((style & ES_MULTILINE) != 0, hours > 1);
    EXPECT_EQ((style & ES_AUTOHSCROLL) != 0, hours == 1);
    EXPECT_EQ(edit->SendMessage(WM_GETFONT), window.planner.SendMessage(WM_GETFONT));
    EXPECT_TRUE(app->EndEdit(TRUE));
    // Only the call that really closes the edit returns true.
    EXPECT_FALSE(app->EndEdit(TRUE)) << "nothing left to end";
  }
}

// What an edit's life looked like from outside the object.
struct EditProbe {
  bool deleted = false;
  // Whether the object still lived when its own focus loss returned to it.
  bool aliveAfterFocusLoss = false;
};

// Reports to a probe that lives outside the edit, so the result can still be read after the edit
// is deleted.
class ProbedEdit : public CDovoAppointmentEdit {
 public:
  ProbedEdit(CDovoAppointment* appointment, EditProbe* probe) : CDovoAppointmentEdit(appointment), probe_(probe) {}
  ~ProbedEdit() override { probe_->deleted = true; }

 protected:
  // The focus loss tells the planner, and the planner ends the edit, while
  // the edit's own handling of it is still running.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Copied to a local because the base call may end the edit; if the object were deleted in
    // there, reading probe_ afterwards would touch freed memory.
    EditProbe* probe = probe_;
    const LRESULT result = CDovoAppointmentEdit::DefWindowProc(message, wParam, lParam);
    if (message == WM_KILLFOCUS) probe->aliveAfterFocusLoss = !probe->deleted;
    return result;
  }

 private:
  EditProbe* probe_;
};

class ProbedAppointment : public CDovoAppointment {
 public:
  explicit ProbedAppointment(EditProbe* probe) : probe_(probe) {}
  // Opens a ProbedEdit in place of the usual edit, under the same ID 2 that the tests look up. It
  // takes the focus here so that there is a focus to lose later.
  CWnd* CreateEditWindow(CWnd* pParent) override {
    auto* edit = new ProbedEdit(this, probe_);
    if (!edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, GetEditRect(), pParent, 2)) {
      delete edit;
      return nullptr;
    }
    edit->SetFocus();
    return edit;
  }

 private:
  EditProbe* probe_;
};

TEST(AppointmentEditTest, AnEditEndedByItsOwnFocusLossEndsOnceAndOutlivesThatMessage) {
  // Declared before the window so that it is destroyed after it, since the edit's destructor
  // writes to the probe.
  EditProbe probe;
  PlannerWindow window;
  auto* app = new ProbedAppointment(&probe);
  app->SetInterval(May(6, 9), May(6, 10));
  ASSERT_TRUE(window.planner.AddAppointment(app));
  window.planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  window.planner.SelectAppointment(app, TRUE, FALSE);
  ASSERT_TRUE(app->BeginEdit(&window.planner));
  window.planner.GetDlgItem(2)->SetWindowText(L"Moved");
  window.owner.clear();

  // SetFocus sends WM_KILLFOCUS to the edit and returns only when it has been handled, so both
  // probe flags are final on the next line. The single update shows that closing the edit did not
  // end it a second time.
  window.planner.SetFocus();
  EXPECT_TRUE(probe.aliveAfterFocusLoss) << "the edit was deleted inside its own message";
  EXPECT_TRUE(probe.deleted) << "and is deleted once that message is done";
  EXPECT_EQ(window.planner.GetDlgItem(2), nullptr);
  EXPECT_EQ(app->GetDescription(), L"Moved");
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_UPDATE_APPOINTMENT").size(), 1u) << "ended once";
}

}  // namespace
