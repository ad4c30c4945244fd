/*
 * Tests the view that wraps a planner control: which control it makes, and how focus, size, edit
 * commands, planner messages and printing pass between the two. ViewWindow supplies the owner
 * window, a fixed clock and, where none exists, an application object, then creates a ProbedView
 * that records what reaches its overrides. Tests send messages to the view or run a command update
 * on it, then look at the control or the records.
 */
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/CDovoPlannerManagerView.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/tests/win32/PlannerPrintJob.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

// A control class of an application's own.
class OwnPlannerCtrl : public CDovoPlannerManagerCtrl {
  // Gives the class the run-time information and the creation function through which a view can
  // make it from a CRuntimeClass alone.
  DECLARE_DYNCREATE(OwnPlannerCtrl)
};
IMPLEMENT_DYNCREATE(OwnPlannerCtrl, CDovoPlannerManagerCtrl)

namespace {

// A view that makes its control from the class given, and notes what the
// planner reports and what it answered.
class ProbedView : public CDovoPlannerManagerView {
 public:
  // Set in the constructor because the choice of control must be known before the view's window is
  // created. A null class leaves the embedded control in use.
  explicit ProbedView(CRuntimeClass* ctrlClass = nullptr) { controlClass = ctrlClass; }
  using CDovoPlannerManagerView::OnBeginPrinting;
  using CDovoPlannerManagerView::OnEndPrinting;
  using CDovoPlannerManagerView::OnPreparePrinting;
  using CDovoPlannerManagerView::OnPrint;
  CDovoPlannerManagerCtrl* External() const { return externalCtrl; }
  CDovoPlannerManagerCtrl* Embedded() { return &embeddedCtrl; }

  BOOL OnBeforeSelectAppointment(CDovoAppointment*, BOOL) override { return allowSelect; }
  void OnDblClkPlanner(UINT flags, int x, int y) override { clicks.push_back({static_cast<int>(flags), x, y}); }
  void OnKeyDownPlanner(UINT key, UINT repeat, UINT flags) override {
    keys.push_back({static_cast<int>(key), static_cast<int>(repeat), static_cast<int>(flags)});
  }

  BOOL allowSelect = TRUE;
  // One entry a call: flags, x, y. The list of keys below holds key, repeat count, flags.
  std::vector<std::vector<int>> clicks;
  std::vector<std::vector<int>> keys;
};

// Keeps what an update handler said.
class NotedCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn) override { enabled = bOn; }
  // BOOL is an int, so -1 can stand for "Enable was not called". EXPECT_FALSE fails on it, which
  // tells a command nobody updated from one that was disabled.
  BOOL enabled = -1;
};

BOOL UpdateOf(CCmdTarget& view, UINT id) {
  NotedCmdUI ui;
  ui.m_nID = id;
  // FALSE keeps MFC from disabling a command that has no handler, so a disabled answer comes from
  // the view itself.
  ui.DoUpdate(&view, FALSE);
  return ui.enabled;
}

struct ViewWindow {
  explicit ViewWindow(CRuntimeClass* ctrlClass = nullptr)
      : owner(SIZE{500, 600}), previousClock(PlannerSetClock(&PlannerWindow::Noon)), view(new ProbedView(ctrlClass)) {
    // MFC allows one application object in a process; one that already exists is used and left
    // alone.
    if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"PlannerManagerViewTest");
    previousMain = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = CWnd::FromHandle(owner.handle());
    created =
        view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), CWnd::FromHandle(owner.handle()), 1);
  }
  ~ViewWindow() {
    // The view goes first, while the owner window, the application object and the test clock are
    // still there. It is held by a plain pointer because deleting it here as well would free it
    // twice.
    if (created) view->DestroyWindow();  // the view deletes itself
    AfxGetApp()->m_pMainWnd = previousMain;
    PlannerSetClock(previousClock);
  }
  CDovoPlannerManagerCtrl& Ctrl() { return view->GetManagerCtrl(); }
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) { return view->SendMessage(message, wParam, lParam); }

  wintest::TestOwnerWindow owner;
  PlannerClock previousClock;
  std::unique_ptr<CWinApp> ownApp;
  CWnd* previousMain = nullptr;
  ProbedView* view;
  BOOL created = FALSE;
};

// A class that is not derived from the planner control is passed over and the embedded control is
// used, as if no class had been given.
TEST(PlannerManagerViewTest, TheControlComesFromADerivedClassOnlyAndFillsTheView) {
  const struct {
    const char* name;
    CRuntimeClass* ctrlClass;
    bool external;
  } cases[] = {{"none", nullptr, false},
               {"not a planner control", RUNTIME_CLASS(CDovoAppointment), false},
               {"a derived control", RUNTIME_CLASS(OwnPlannerCtrl), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewWindow window(c.ctrlClass);
    ASSERT_TRUE(window.created);
    EXPECT_EQ(window.view->External() != nullptr, c.external);
    CDovoPlannerManagerCtrl& ctrl = window.Ctrl();
    EXPECT_EQ(&ctrl == window.view->Embedded(), !c.external);
    EXPECT_EQ(ctrl.IsKindOf(RUNTIME_CLASS(OwnPlannerCtrl)) != FALSE, c.external);
    ASSERT_NE(ctrl.GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetParent(ctrl.GetSafeHwnd()), window.view->GetSafeHwnd());
    // Just one of the two controls ever has a window; the embedded one stays without when another
    // is in use.
    EXPECT_EQ(window.view->Embedded()->GetSafeHwnd() != nullptr, !c.external);
    window.view->SetWindowPos(nullptr, 0, 0, 320, 240, SWP_NOZORDER | SWP_NOMOVE);
    CRect rect;
    ctrl.GetWindowRect(&rect);
    // The control has followed the view's new size, and by the next check it also takes the focus
    // given to the view.
    EXPECT_EQ(rect.Size(), CSize(320, 240));
    window.view->SetFocus();
    EXPECT_EQ(::GetFocus(), ctrl.GetSafeHwnd());
  }
}

TEST(PlannerManagerViewTest, EditCommandsFollowTheControlAndNeedItsWindow) {
  // Never created, so its control has no window: the updates have to answer "disabled" without
  // relying on one.
  ProbedView unmade;
  EXPECT_FALSE(UpdateOf(unmade, ID_EDIT_COPY));
  EXPECT_FALSE(UpdateOf(unmade, ID_EDIT_CUT));
  EXPECT_FALSE(UpdateOf(unmade, ID_EDIT_PASTE));

  ViewWindow window;
  CDovoPlannerManagerCtrl& ctrl = window.Ctrl();
  CDovoAppointment* app = PlannerWindow::Make(May(6, 10, 15), May(6, 10, 45));
  app->SetDescription(L"Copied");
  ASSERT_TRUE(ctrl.AddAppointment(app));
  EXPECT_FALSE(UpdateOf(*window.view, ID_EDIT_COPY));
  EXPECT_FALSE(UpdateOf(*window.view, ID_EDIT_CUT));
  ctrl.SelectAppointment(app, TRUE, FALSE);
  EXPECT_TRUE(UpdateOf(*window.view, ID_EDIT_COPY));
  EXPECT_TRUE(UpdateOf(*window.view, ID_EDIT_CUT));
  // Fills the clipboard with the selected appointment, which is what makes paste available on the
  // next line.
  window.Send(WM_COMMAND, ID_EDIT_COPY, 0);
  EXPECT_TRUE(UpdateOf(*window.view, ID_EDIT_PASTE));
  // A read-only planner still lets its appointments be copied, but neither cut nor paste may
  // change it.
  ctrl.m_bReadOnly = TRUE;
  EXPECT_TRUE(UpdateOf(*window.view, ID_EDIT_COPY));
  EXPECT_FALSE(UpdateOf(*window.view, ID_EDIT_CUT));
  EXPECT_FALSE(UpdateOf(*window.view, ID_EDIT_PASTE));
  ctrl.m_bReadOnly = FALSE;

  // Paste from the menu goes to the start of the selection.
  ctrl.ClearAppointmentSelection(FALSE);
  ctrl.GetCurrentView()->SetSelection(May(6, 15), May(6, 15, 29, 59), FALSE);
  window.Send(WM_COMMAND, ID_EDIT_PASTE, 0);
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  ctrl.GetStorage()->QueryRange(all, May(6), May(6, 23, 59, 59));
  ASSERT_EQ(all.GetSize(), 2);
  // The selection gives the hour and the appointment keeps its minutes: copied from 10:15, pasted
  // at 15:00, it starts at 15:15.
  EXPECT_EQ(all[1]->GetStart(), May(6, 15, 15));
  EXPECT_EQ(all[1]->GetDescription(), L"Copied");
}

// The view's FALSE turns into the answer -1 and its TRUE into 0. The control asks the same
// question when told to select, so a refusal leaves its count at 0.
TEST(PlannerManagerViewTest, AViewRefusingASelectionAnswersMinusOneAndTheSelectionStays) {
  ViewWindow window;
  CDovoPlannerManagerCtrl& ctrl = window.Ctrl();
  CDovoAppointment* app = PlannerWindow::Make(May(6, 9), May(6, 10));
  ASSERT_TRUE(ctrl.AddAppointment(app));
  window.view->allowSelect = FALSE;
  EXPECT_EQ(window.Send(DOVO_WM_PLANNER_BEFORE_SELECT_APPOINTMENT, TRUE, reinterpret_cast<LPARAM>(app)), -1);
  ctrl.SelectAppointment(app, TRUE, FALSE);
  EXPECT_EQ(ctrl.GetSelectedAppointmentsCount(), 0);
  window.view->allowSelect = TRUE;
  EXPECT_EQ(window.Send(DOVO_WM_PLANNER_BEFORE_SELECT_APPOINTMENT, TRUE, reinterpret_cast<LPARAM>(app)), 0);
  ctrl.SelectAppointment(app, TRUE, FALSE);
  EXPECT_EQ(ctrl.GetSelectedAppointmentsCount(), 1);
}

// Each message is sent with an lParam of 0, so the handlers have to do without an appointment. The
// answer 0 lets the planner go on.
TEST(PlannerManagerViewTest, EveryPlannerMessageIsAnsweredAsTheDefaultsAllow) {
  ViewWindow window;
  const struct {
    UINT message;
    WPARAM wParam;
    LRESULT answer;
  } cases[] = {
      {DOVO_WM_PLANNER_ADD_APPOINTMENT, 0, 0},      {DOVO_WM_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, 0},
      {DOVO_WM_PLANNER_UPDATE_APPOINTMENT, 0, 0},   {DOVO_WM_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0},
      {DOVO_WM_PLANNER_REMOVE_APPOINTMENT, 0, 0},   {DOVO_WM_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0},
      {DOVO_WM_PLANNER_SELECT_APPOINTMENT, 1, 0},   {DOVO_WM_PLANNER_TYPE_CHANGED, 0, 0},
      {DOVO_WM_PLANNER_DATE_CHANGED, 0, 0},         {DOVO_WM_PLANNER_RESOURCEID_CHANGED, 0, 0},
      {DOVO_WM_PLANNER_ICONUPDOWN_CLICK, 9, 0},     {DOVO_WM_PLANNER_DAYCAPTION_CLICK, 0, 0},
      {DOVO_WM_PLANNER_WEEKCAPTION_CLICK, 0, 0},    {DOVO_WM_PLANNER_DROP_APPOINTMENTS, 0, 0},
      {DOVO_WM_PLANNER_DRAG_APPOINTMENTS, 2, 0},    {DOVO_WM_PLANNER_BEGIN_CHANGE_OPERATION, 2, 0},
      {DOVO_WM_PLANNER_END_CHANGE_OPERATION, 2, 0}, {DOVO_WM_PLANNER_LBUTTONDBLCLK, MK_LBUTTON, 0},
      {DOVO_WM_PLANNER_KEYDOWN, VK_DELETE, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window.Send(c.message, c.wParam, 0), c.answer) << wintest::TestOwnerWindow::registeredName(c.message);
  }
  // The click's point is signed, the key's repeat count and flags are not.
  window.Send(DOVO_WM_PLANNER_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(-5), 7));
  window.Send(DOVO_WM_PLANNER_KEYDOWN, VK_DELETE, MAKELPARAM(3, 0xC153));
  // Two, because the loop above already sent one double click and one key; the entries checked are
  // at index 1.
  ASSERT_EQ(window.view->clicks.size(), 2u);
  EXPECT_EQ(window.view->clicks[1], (std::vector<int>{MK_LBUTTON, -5, 7}));
  ASSERT_EQ(window.view->keys.size(), 2u);
  EXPECT_EQ(window.view->keys[1], (std::vector<int>{VK_DELETE, 3, 0xC153}));
}

}  // namespace

// The view prints nothing of its own: its printing steps are the control's,
// and without the control's window only the view's own preparation runs.
TEST(PlannerManagerViewTest, ThePrintingStepsAreTheControlsOnlyWithItsWindow) {
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  // A direct job skips the print dialog, which would otherwise wait for a user.
  job.Info().m_bDirect = TRUE;
  {
    ProbedView unmade;
    // Must neither fail nor make the control choose a print, as there is no window to print from.
    unmade.OnPreparePrinting(&job.Info());
    EXPECT_EQ(unmade.GetManagerCtrl().GetPrint(), nullptr);
  }
  ViewWindow window;
  ASSERT_TRUE(window.created);
  // The order is that of a real job: preparing makes the control's print object, beginning and
  // printing use it, and ending discards it.
  window.view->OnPreparePrinting(&job.Info());
  ASSERT_NE(window.Ctrl().GetPrint(), nullptr) << "the control chose no layout";
  window.view->OnBeginPrinting(&job.Open(), &job.Info());
  job.ChoosePage();
  window.view->OnPrint(&job.DC(), &job.Info());
  window.view->OnEndPrinting(&job.DC(), &job.Info());
  EXPECT_EQ(window.Ctrl().GetPrint(), nullptr) << "the control's print outlived the job";
  EXPECT_FALSE(job.Close().texts.empty()) << "the control printed nothing";
}
