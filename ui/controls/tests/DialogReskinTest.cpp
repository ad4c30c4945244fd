/*
 * Checks how a dialog with the visual manager style replaces its template controls by library
 * controls, tells them about look, glass and backstage changes, colours them, and lets them go
 * when it is destroyed. Most tests build a ProbeDialog from one template, switch a mode on, and
 * then read three things: the C++ object attached to a control, the registered messages that the
 * probe controls logged, and the state in m_Impl. The look style can be set before or after
 * creation; skip lists have to be filled before it is enabled. Further helpers stub desktop
 * composition and watch the last messages of dying windows.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/controls/CDovoProgressCtrl.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/ReskinResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/foundation/tests/GuiObjectCount.h"

namespace dialogtest {
namespace {

using ReskinTest = DialogTest;

// Looks only in MFC's permanent map, so the result is null for a control that no C++ object is
// attached to. CWnd::GetDlgItem would return a temporary wrapper there and hide the difference.
CWnd* ObjectOf(const CWnd& dialog, UINT id) { return CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, id)); }

// Pairs a control with its exact expected class. A type_index is stored because type_info itself
// cannot be copied.
struct TableEntry {
  UINT id;
  std::type_index type;
};

// Must list each control of the template that gets a library object, since its size is also
// compared with the number of controls made. A new control of a re-skinned class needs a row here.
const TableEntry kTable[] = {
    {IDC_RESKIN_TEXT, typeid(CDovoStatic)},
    {IDC_RESKIN_ICON, typeid(CDovoStatic)},
    {IDC_RESKIN_GROUP, typeid(CDovoGroup)},
    {IDC_RESKIN_PUSH, typeid(CDovoButton)},
    {IDC_RESKIN_CHECK, typeid(CDovoButton)},
    {IDC_RESKIN_EDIT, typeid(CDovoEdit)},
    {IDC_RESKIN_COMBO, typeid(CDovoComboBox)},
    {IDC_RESKIN_SCROLL, typeid(CDovoScrollBar)},
    {IDC_RESKIN_PROGRESS, typeid(CDovoProgressCtrl)},
    {IDC_RESKIN_SLIDER, typeid(CDovoSliderCtrl)},
    {IDC_RESKIN_SPIN, typeid(CDovoSpinButtonCtrl)},
    {IDOK, typeid(CDovoButton)},
    {IDCANCEL, typeid(CDovoButton)},
    {IDC_RESKIN_SKIPPED_TEXT, typeid(CDovoStatic)},
    {IDC_RESKIN_BOUND_TEXT, typeid(CDovoStatic)},
};

TEST_F(ReskinTest, EachTableClassGetsItsLibraryControl) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  // Enabled before the window exists, so the controls are replaced in the course of creation.
  dialog.EnableVisualManagerStyle();
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  for (const TableEntry& entry : kTable) {
    CWnd* control = ObjectOf(dialog, entry.id);
    ASSERT_NE(control, nullptr) << "control " << entry.id;
    // Compares the dynamic type, so an object of a derived or a base class would fail.
    EXPECT_EQ(std::type_index(typeid(*control)), entry.type) << "control " << entry.id;
  }
  // The probe's window class is not one that the library replaces, so no object is attached to it.
  EXPECT_EQ(ObjectOf(dialog, IDC_RESKIN_PROBE), nullptr);
  EXPECT_EQ(dialog.m_Impl.m_arSubclassedCtrls.GetSize(), static_cast<INT_PTR>(std::size(kTable)));
  dialog.DestroyWindow();
}

// The counterpart to the test above: the same template without the style leaves the edit without
// an object, and the probes log nothing.
TEST_F(ReskinTest, WithoutTheStyleNothingIsReskinnedOrTold) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  EXPECT_EQ(ObjectOf(dialog, IDC_RESKIN_EDIT), nullptr);
  EXPECT_TRUE(ProbeLog().empty());
  dialog.DestroyWindow();
}

// Library controls are asked for their flag, while the probe, which has no library object, shows
// that a foreign window is told by message. The probe is told once for each switch.
TEST_F(ReskinTest, ControlsTheLibraryDrawsHearTheLookMode) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  dialog.EnableVisualManagerStyle();
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  EXPECT_TRUE(static_cast<CDovoEdit*>(ObjectOf(dialog, IDC_RESKIN_EDIT))->IsVisualManagerStyle());
  EXPECT_TRUE(static_cast<CDovoComboBox*>(ObjectOf(dialog, IDC_RESKIN_COMBO))->IsVisualManagerStyle());
  EXPECT_TRUE(static_cast<CDovoSliderCtrl*>(ObjectOf(dialog, IDC_RESKIN_SLIDER))->IsVisualManagerStyle());
  EXPECT_TRUE(static_cast<CDovoSpinButtonCtrl*>(ObjectOf(dialog, IDC_RESKIN_SPIN))->IsVisualManagerStyle());
  EXPECT_TRUE(static_cast<CDovoProgressCtrl*>(ObjectOf(dialog, IDC_RESKIN_PROGRESS))->IsVisualManagerStyle());
  EXPECT_EQ(HeardBy(dialog.GetDlgItem(IDC_RESKIN_PROBE)->m_hWnd, DOVO_WM_ONSETCONTROLVMMODE),
            std::vector<WPARAM>{TRUE});

  // Turning the style off keeps the controls and tells them so.
  dialog.EnableVisualManagerStyle(FALSE);
  EXPECT_FALSE(static_cast<CDovoEdit*>(ObjectOf(dialog, IDC_RESKIN_EDIT))->IsVisualManagerStyle());
  // Also proves that the button object is still attached; had switching off removed it, ObjectOf
  // would return null.
  EXPECT_FALSE(static_cast<CDovoButton*>(ObjectOf(dialog, IDC_RESKIN_PUSH))->m_bVisualManagerStyle);
  EXPECT_EQ(HeardBy(dialog.GetDlgItem(IDC_RESKIN_PROBE)->m_hWnd, DOVO_WM_ONSETCONTROLVMMODE),
            (std::vector<WPARAM>{TRUE, FALSE}));
  dialog.DestroyWindow();
}

// A control that already has a C++ object when the style is applied must keep it. It is not
// replaced, but it is told about the look mode like the others.
TEST_F(ReskinTest, BoundStaticKeepsItsObjectAndHearsTheLookMode) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  dialog.m_bindStatic = TRUE;
  dialog.EnableVisualManagerStyle();
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  // Compares addresses: the attached object is the dialog's own member, not one that the library
  // made.
  EXPECT_EQ(ObjectOf(dialog, IDC_RESKIN_BOUND_TEXT), &dialog.m_bound);
  EXPECT_EQ(dialog.m_bound.m_heardLookMode, std::vector<WPARAM>{TRUE});
  dialog.DestroyWindow();
}

// Enabling the style twice must neither replace the objects nor add to the list of controls made,
// or a window would end up with two owners.
TEST_F(ReskinTest, SecondEnableMakesNoSecondControl) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  dialog.EnableVisualManagerStyle();
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  std::map<UINT, CWnd*> first;
  // Remembers the addresses, so a control that was recreated with the same class would still be
  // noticed.
  for (const TableEntry& entry : kTable) first[entry.id] = ObjectOf(dialog, entry.id);
  const INT_PTR made = dialog.m_Impl.m_arSubclassedCtrls.GetSize();

  dialog.EnableVisualManagerStyle();
  for (const TableEntry& entry : kTable) EXPECT_EQ(ObjectOf(dialog, entry.id), first[entry.id]);
  EXPECT_EQ(dialog.m_Impl.m_arSubclassedCtrls.GetSize(), made);
  EXPECT_TRUE(static_cast<CDovoButton*>(ObjectOf(dialog, IDC_RESKIN_PUSH))->m_bVisualManagerStyle);
  dialog.DestroyWindow();
}

// A control on the skip list gets no object, no look message and no brush. Each check has a
// counterpart on a control that is not listed, so it cannot pass because nothing works at all.
TEST_F(ReskinTest, SkippedControlsAreLeftAloneAndUncoloured) {
  CList<UINT, UINT> skipped;
  skipped.AddTail(IDC_RESKIN_SKIPPED_PROBE);
  skipped.AddTail(IDC_RESKIN_SKIPPED_TEXT);
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  dialog.EnableVisualManagerStyle(TRUE, FALSE, &skipped);
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));

  EXPECT_TRUE(HeardBy(dialog.GetDlgItem(IDC_RESKIN_SKIPPED_PROBE)->m_hWnd, DOVO_WM_ONSETCONTROLVMMODE).empty());
  EXPECT_FALSE(HeardBy(dialog.GetDlgItem(IDC_RESKIN_PROBE)->m_hWnd, DOVO_WM_ONSETCONTROLVMMODE).empty());
  EXPECT_EQ(ObjectOf(dialog, IDC_RESKIN_SKIPPED_TEXT), nullptr);

  CClientDC dc(&dialog);
  // A null brush means that the library has no colours for this control and leaves them to the
  // caller.
  EXPECT_EQ(dialog.m_Impl.OnCtlColor(&dc, dialog.GetDlgItem(IDC_RESKIN_SKIPPED_TEXT), CTLCOLOR_STATIC), nullptr);
  EXPECT_NE(dialog.m_Impl.OnCtlColor(&dc, dialog.GetDlgItem(IDC_RESKIN_TEXT), CTLCOLOR_STATIC), nullptr);
  dialog.DestroyWindow();
}

// Skips by window class and not by control ID, so one entry covers each control of that class in
// the dialog.
TEST_F(ReskinTest, SkippedWindowClassesAreLeftAloneAndUncoloured) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  // The names are added before the style is enabled, because the controls are replaced during
  // Create.
  dialog.m_Impl.m_lstNonSubclassedClasses.AddTail(_T("Static"));
  dialog.m_Impl.m_lstNonSubclassedClasses.AddTail(_T("ReskinProbe"));
  dialog.EnableVisualManagerStyle();
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  EXPECT_EQ(ObjectOf(dialog, IDC_RESKIN_TEXT), nullptr);
  // The edit's class is not listed, so it is still replaced; the skip does not switch off
  // re-skinning as a whole.
  EXPECT_NE(ObjectOf(dialog, IDC_RESKIN_EDIT), nullptr);
  EXPECT_TRUE(ProbeLog().empty());
  CClientDC dc(&dialog);
  EXPECT_EQ(dialog.m_Impl.OnCtlColor(&dc, dialog.GetDlgItem(IDC_RESKIN_TEXT), CTLCOLOR_STATIC), nullptr);
  dialog.DestroyWindow();
}

HBRUSH Stock(int brush) { return static_cast<HBRUSH>(::GetStockObject(brush)); }

// What a dialog hands out for WM_CTLCOLORSTATIC, by control and dialog state.
struct ColourCase {
  const char* name;
  UINT id;
  UINT kind;
  // Asks for a white dialog background. The cases show that a dark look or high contrast overrides
  // it.
  BOOL white;
  BOOL darkLook;
  BOOL backstage;
  BOOL highContrast;
  // 0 none, 1 hollow, 2 white, 3 the look's dialog brush.
  int expected;
  // FALSE: the dialog leaves its controls as the system made them.
  BOOL lookStyle = TRUE;
};

// Rows differing in one field show what wins. An icon on white gets the white brush, 2, but the
// look's brush, 3, in a dark look or high contrast. Rows without a tenth value keep lookStyle
// TRUE. For the system push button high contrast gives the hollow brush, 1, instead of white.
const ColourCase kColourCases[] = {
    {"text", IDC_RESKIN_TEXT, CTLCOLOR_STATIC, FALSE, FALSE, FALSE, FALSE, 1},
    {"text in an edit's colours", IDC_RESKIN_TEXT, CTLCOLOR_EDIT, FALSE, FALSE, FALSE, FALSE, 0},
    {"icon", IDC_RESKIN_ICON, CTLCOLOR_STATIC, FALSE, FALSE, FALSE, FALSE, 3},
    {"icon on white", IDC_RESKIN_ICON, CTLCOLOR_STATIC, TRUE, FALSE, FALSE, FALSE, 2},
    {"icon on white in a dark look", IDC_RESKIN_ICON, CTLCOLOR_STATIC, TRUE, TRUE, FALSE, FALSE, 3},
    {"icon on white in high contrast", IDC_RESKIN_ICON, CTLCOLOR_STATIC, TRUE, FALSE, FALSE, TRUE, 3},
    {"text in backstage", IDC_RESKIN_TEXT, CTLCOLOR_STATIC, FALSE, FALSE, TRUE, FALSE, 2},
    {"check box", IDC_RESKIN_CHECK, CTLCOLOR_STATIC, TRUE, FALSE, FALSE, FALSE, 3},
    {"group box", IDC_RESKIN_GROUP, CTLCOLOR_STATIC, FALSE, FALSE, FALSE, FALSE, 3},
    {"re-skinned push button, owner-drawn", IDC_RESKIN_PUSH, CTLCOLOR_STATIC, FALSE, FALSE, FALSE, FALSE, 3},
    {"system push button", IDC_RESKIN_PUSH, CTLCOLOR_STATIC, FALSE, FALSE, FALSE, FALSE, 1, FALSE},
    {"system push button on white", IDC_RESKIN_PUSH, CTLCOLOR_STATIC, TRUE, FALSE, FALSE, FALSE, 2, FALSE},
    {"system push button on white in high contrast", IDC_RESKIN_PUSH, CTLCOLOR_STATIC, TRUE, FALSE, FALSE, TRUE, 1,
     FALSE},
    {"edit", IDC_RESKIN_EDIT, CTLCOLOR_STATIC, FALSE, FALSE, FALSE, FALSE, 0},
    {"probe", IDC_RESKIN_PROBE, CTLCOLOR_STATIC, FALSE, FALSE, FALSE, FALSE, 0},
};

TEST_F(ReskinTest, ControlColoursFollowClassStyleAndBackground) {
  for (const ColourCase& test : kColourCases) {
    SCOPED_TRACE(test.name);
    // Assigned in each round, so a dark case does not carry over into the next.
    m_look.m_darkTheme = test.darkLook;
    ProbeDialog dialog(IDD_RESKIN_CONTROLS);
    dialog.EnableVisualManagerStyle(test.lookStyle);
    // Backstage mode is switched on before creation, but the white background and high contrast
    // only after it, once the window exists.
    if (test.backstage) dialog.m_Impl.EnableBackstageMode();
    ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
    if (test.white) dialog.SetWhiteBackground();
    dovoGlobalData.m_highContrastBlack = test.highContrast;

    CClientDC dc(&dialog);
    // A marker colour that the look is not expected to use, so the check below shows that
    // OnCtlColor really set the text colour.
    dc.SetTextColor(RGB(1, 2, 3));
    // Indexed by the case's expected value, so the order must match the numbers given in
    // ColourCase.
    const HBRUSH expected[] = {nullptr, Stock(NULL_BRUSH), Stock(WHITE_BRUSH),
                               static_cast<HBRUSH>(dovoGlobalData.m_brushBarFace.GetSafeHandle())};
    EXPECT_EQ(dialog.m_Impl.OnCtlColor(&dc, dialog.GetDlgItem(test.id), test.kind), expected[test.expected]);
    // Nothing is claimed about the device context when no brush is handed out or when the controls
    // are the system's own.
    if (test.expected != 0 && test.lookStyle) {
      EXPECT_EQ(dc.GetTextColor(), dovoGlobalData.m_colorBarText);
      EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    }
    // Global state, put back before the next round creates its dialog.
    dovoGlobalData.m_highContrastBlack = FALSE;
    dialog.DestroyWindow();
  }
}

// Stands in for the desktop composition the test machine may lack.
class Composition {
 public:
  // Keeps the current function pointers before replacing them. Code that asks through
  // dovoGlobalData then gets the chosen answer for as long as this object lives.
  explicit Composition(BOOL enabled)
      : m_savedQuery(dovoGlobalData.m_pfnDwmIsCompositionEnabled),
        m_savedExtend(dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea) {
    dovoGlobalData.m_pfnDwmIsCompositionEnabled = enabled ? Enabled : Disabled;
    dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea = Extend;
  }
  // Restores what the constructor found, so nested or successive objects must end in reverse order
  // of their creation.
  ~Composition() {
    dovoGlobalData.m_pfnDwmIsCompositionEnabled = m_savedQuery;
    dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea = m_savedExtend;
  }
  // A copy would restore the pointers a second time, possibly while another object still relies on
  // its own.
  Composition(const Composition&) = delete;
  Composition& operator=(const Composition&) = delete;

 private:
  // The comma expression fills the out parameter and then returns S_OK, so the query succeeds and
  // only its answer differs from Disabled.
  static HRESULT WINAPI Enabled(BOOL* enabled) { return *enabled = TRUE, S_OK; }
  static HRESULT WINAPI Disabled(BOOL* enabled) { return *enabled = FALSE, S_OK; }
  static HRESULT WINAPI Extend(HWND, const MARGINS*) { return S_OK; }

  // Taken from the members themselves, so the saved types follow any change to the pointers'
  // declarations.
  decltype(dovoGlobalData.m_pfnDwmIsCompositionEnabled) m_savedQuery;
  decltype(dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea) m_savedExtend;
};

// The dialog's background as it erases it.
wintest::MemoryCanvas ErasedBackground(CWnd& dialog) {
  CRect client;
  dialog.GetClientRect(client);
  // The dialog paints into a memory canvas through its normal erase handler, so its pixels can be
  // counted without anything being read from the screen.
  return wintest::renderDrawing(client.Size(), [&](HDC dc) { dialog.SendMessage(WM_ERASEBKGND, (WPARAM)dc); });
}

struct GlassCase {
  const char* name;
  BOOL composition;
  // In the order left, right, top, bottom: {0, 30, 0, 0} is a band 30 pixels wide at the right
  // edge.
  MARGINS margins;
  // The controls said to lie on glass.
  BOOL probeOnGlass, cornerOnGlass, editOnGlass;
};

// The probe and the edit sit at the left, the corner probe at the bottom right.
const GlassCase kGlassCases[] = {
    {"no composition", FALSE, {40, 40, 40, 40}, FALSE, FALSE, FALSE},
    {"left band", TRUE, {40, 0, 0, 0}, TRUE, FALSE, TRUE},
    {"bottom band", TRUE, {0, 0, 0, 30}, FALSE, TRUE, FALSE},
    {"right band", TRUE, {0, 30, 0, 0}, FALSE, TRUE, FALSE},
};

// Covers both effects of glass margins: controls hear whether they lie on glass, and the
// background is black inside the margins, which composition shows as glass. Without composition
// the controls are told FALSE and no band is painted.
TEST_F(ReskinTest, GlassMarginsTellControlsWhetherTheyLieOnGlass) {
  for (const GlassCase& test : kGlassCases) {
    SCOPED_TRACE(test.name);
    // Declared before the dialog, so the stubs are in place for its whole life and are removed
    // after it.
    Composition composition(test.composition);
    // The log is searched by window handle, and Windows may give a new window the handle of a
    // destroyed one, so old entries must go.
    ProbeLog().clear();
    ProbeDialog dialog(IDD_RESKIN_CONTROLS);
    ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
    EXPECT_TRUE(dialog.m_Impl.EnableAero(test.margins));
    // Margins switch the look's drawing on.
    EXPECT_TRUE(dialog.IsVisualManagerStyle());

    EXPECT_EQ(HeardBy(dialog.GetDlgItem(IDC_RESKIN_PROBE)->m_hWnd, DOVO_WM_ONSETCONTROLAERO),
              std::vector<WPARAM>{static_cast<WPARAM>(test.probeOnGlass)});
    EXPECT_EQ(HeardBy(dialog.GetDlgItem(IDC_RESKIN_CORNER_PROBE)->m_hWnd, DOVO_WM_ONSETCONTROLAERO),
              std::vector<WPARAM>{static_cast<WPARAM>(test.cornerOnGlass)});
    EXPECT_EQ(static_cast<CDovoEdit*>(ObjectOf(dialog, IDC_RESKIN_EDIT))->IsOnGlass(), test.editOnGlass);
    // The scroll bar shares the edit's expected value, as both are expected on glass in the same
    // cases.
    EXPECT_EQ(static_cast<CDovoScrollBar*>(ObjectOf(dialog, IDC_RESKIN_SCROLL))->IsOnGlass(), test.editOnGlass);

    const wintest::MemoryCanvas background = ErasedBackground(dialog);
    ASSERT_TRUE(background.valid());
    const SIZE size = background.size();
    // Left, right, top and bottom band. A margin of 0 gives an empty rectangle with area 0, so
    // only the bands that are set count.
    const RECT bands[] = {{0, 0, test.margins.cxLeftWidth, size.cy},
                          {size.cx - test.margins.cxRightWidth, 0, size.cx, size.cy},
                          {0, 0, size.cx, test.margins.cyTopHeight},
                          {0, size.cy - test.margins.cyBottomHeight, size.cx, size.cy}};
    int glassPixels = 0;
    for (const RECT& band : bands) {
      const int area = (band.right - band.left) * (band.bottom - band.top);
      const int black = background.countPixels(RGB(0, 0, 0), band);
      // With composition each pixel of a band must be black. A left margin of 40 gives an area of
      // 40 times the client height, and the three empty bands give 0.
      EXPECT_EQ(black, test.composition ? area : 0);
      // Adding up is right only because each case with composition has a single band; where two
      // bands cross, the shared pixels would be counted twice.
      glassPixels += black;
    }
    // Outside the bands the look's background stays.
    EXPECT_EQ(background.countPixels(RGB(0, 0, 0), {0, 0, size.cx, size.cy}), glassPixels);
    dialog.DestroyWindow();
  }
}

// Margins set while composition was on are kept when it goes off: the dialog has to ask again and
// tell the controls the new state, here first TRUE and then FALSE.
TEST_F(ReskinTest, CompositionChangeTellsControlsAgain) {
  const MARGINS left = {40, 0, 0, 0};
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  HWND probe = nullptr;
  {
    // Its block ends before the next stub is made, so that one saves the real pointers and not
    // these.
    Composition on(TRUE);
    ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
    probe = dialog.GetDlgItem(IDC_RESKIN_PROBE)->m_hWnd;
    dialog.m_Impl.EnableAero(left);
  }
  Composition off(FALSE);
  EXPECT_EQ(dialog.SendMessage(WM_DWMCOMPOSITIONCHANGED), 0);
  EXPECT_EQ(HeardBy(probe, DOVO_WM_ONSETCONTROLAERO), (std::vector<WPARAM>{TRUE, FALSE}));
  dialog.DestroyWindow();
}

// Uses a look that does not allow a white background, so the mode reaches the controls while the
// dialog itself stays neither white nor transparent for its static controls.
TEST_F(ReskinTest, BackstageModeTellsEveryControl) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  m_look.m_whiteBackgroundAllowed = FALSE;
  dialog.m_Impl.EnableBackstageMode();
  EXPECT_EQ(HeardBy(dialog.GetDlgItem(IDC_RESKIN_PROBE)->m_hWnd, DOVO_WM_ONSETCONTROLBACKSTAGEMODE),
            std::vector<WPARAM>{0});
  EXPECT_FALSE(dialog.m_Impl.m_bIsWhiteBackground);
  EXPECT_FALSE(dialog.m_Impl.m_bTransparentStaticCtrls);
  dialog.DestroyWindow();
}

// Notes, as each child of the watched dialog takes its last message, whether
// the library's window procedure still serves it and through which object.
class LastMessageWatch {
 public:
  // The dialog and the list are static because a hook procedure gets no user data, so only one
  // watch can exist at a time. The hook is limited to the current thread.
  explicit LastMessageWatch(HWND dialog) {
    s_dialog = dialog;
    s_seen.clear();
    m_hook = ::SetWindowsHookEx(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
  }
  ~LastMessageWatch() { ::UnhookWindowsHookEx(m_hook); }
  LastMessageWatch(const LastMessageWatch&) = delete;
  LastMessageWatch& operator=(const LastMessageWatch&) = delete;

  struct Seen {
    HWND window;
    BOOL libraryProcedure;
    CWnd* object;
  };
  // Outlives the watch and is emptied only when the next one is made.
  static std::vector<Seen> s_seen;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The hook code is checked first, as lParam is read as a message only for HC_ACTION. Only
    // direct children of the dialog are noted.
    if (code == HC_ACTION && message->message == WM_NCDESTROY && ::GetParent(message->hwnd) == s_dialog) {
      // This kind of hook runs before the window gets the message, so the procedure read here is
      // the one about to serve WM_NCDESTROY.
      const auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(message->hwnd, GWLP_WNDPROC));
      s_seen.push_back({message->hwnd, procedure == AfxGetAfxWndProc(), CWnd::FromHandlePermanent(message->hwnd)});
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static HWND s_dialog;
  HHOOK m_hook;
};

std::vector<LastMessageWatch::Seen> LastMessageWatch::s_seen;
HWND LastMessageWatch::s_dialog = nullptr;

// Each control must be back on its own window procedure and have no C++ object before its last
// message arrives; otherwise that message would go to an object being taken down.
TEST_F(ReskinTest, DestroyingTheDialogGivesControlsTheirOwnProcedureBack) {
  auto* dialog = new ProbeDialog(IDD_RESKIN_CONTROLS);
  dialog->EnableVisualManagerStyle();
  ASSERT_TRUE(dialog->Create(IDD_RESKIN_CONTROLS));
  // Counted before destruction. Comparing it with the number of entries shows that the watch saw
  // each child once, so the checks in the loop leave none out.
  const int children = [&] {
    int count = 0;
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child != nullptr; child = child->GetNextWindow()) ++count;
    return count;
  }();
  {
    // Installed only now, so that nothing from creation is seen, and removed at the end of the
    // block.
    LastMessageWatch watch(dialog->m_hWnd);
    dialog->DestroyWindow();
    ASSERT_EQ(static_cast<int>(LastMessageWatch::s_seen.size()), children);
    for (const LastMessageWatch::Seen& seen : LastMessageWatch::s_seen) {
      EXPECT_FALSE(seen.libraryProcedure) << ::GetDlgCtrlID(seen.window);
      EXPECT_EQ(seen.object, nullptr) << ::GetDlgCtrlID(seen.window);
    }
  }
  // The dialog object outlives its window here, so the list can be read: it must have been emptied
  // by the destruction of the window.
  EXPECT_EQ(dialog->m_Impl.m_arSubclassedCtrls.GetSize(), 0);
  delete dialog;
}

// Notes whether the edit it watches is still a whole CDovoEdit when its
// window takes its last message.
bool s_editWholeAtEnd = false;

LRESULT CALLBACK OuterSubclass(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    CWnd* object = CWnd::FromHandlePermanent(hWnd);
    // Null is tested first because typeid throws on a dereferenced null pointer. While an object
    // is being destroyed its dynamic type falls back to that of a base class, so an exact
    // CDovoEdit means that its destructor has not finished.
    s_editWholeAtEnd = object != nullptr && typeid(*object) == typeid(CDovoEdit);
  }
  return ::DefSubclassProc(hWnd, message, wParam, lParam);
}

// A control some other code subclassed after the dialog cannot be unhooked;
// it goes with its object still whole.
TEST_F(ReskinTest, ControlSubclassedAgainGoesWhileItsObjectIsWhole) {
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  dialog.EnableVisualManagerStyle();
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  s_editWholeAtEnd = false;
  const HWND edit = dialog.GetDlgItem(IDC_RESKIN_EDIT)->m_hWnd;
  // Added after Create, so this procedure sits on top of the library's. The library no longer
  // finds its own procedure on the window and cannot simply put the old one back.
  ASSERT_TRUE(::SetWindowSubclass(edit, OuterSubclass, 1, 0));
  dialog.DestroyWindow();
  EXPECT_FALSE(::IsWindow(edit));
  EXPECT_TRUE(s_editWholeAtEnd);
}

// Compares the process's GDI and USER object counts before and after 100 dialogs, each with
// re-skinned controls and glass margins.
TEST_F(ReskinTest, HundredDialogsComeAndGoWithoutLeaking) {
  Composition composition(TRUE);
  const MARGINS margins = {10, 10, 10, 10};
  // Returns a bool instead of using ASSERT inside, because ASSERT needs a function that returns
  // void; the callers assert the result.
  const auto makeAndDestroy = [&] {
    ProbeDialog dialog(IDD_RESKIN_CONTROLS);
    dialog.EnableVisualManagerStyle();
    if (!dialog.Create(IDD_RESKIN_CONTROLS)) return false;
    dialog.m_Impl.EnableAero(margins);
    // Shown without activation and painted at once, so that objects made only while drawing are
    // part of the count too.
    dialog.ShowWindow(SW_SHOWNA);
    dialog.UpdateWindow();
    dialog.DestroyWindow();
    return true;
  };
  // One dialog is made before counting, so that resources created on first use and then kept are
  // not taken for leaks.
  ASSERT_TRUE(makeAndDestroy());
  wintest::pumpPendingMessages();
  const DWORD gdiBefore = CountGdiObjects();
  const DWORD userBefore = CountUserObjects();
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(makeAndDestroy());
  wintest::pumpPendingMessages();
  // A lower count is accepted, since something cached may be released meanwhile. One object leaked
  // per dialog would raise the count by 100.
  EXPECT_LE(CountGdiObjects(), gdiBefore);
  EXPECT_LE(CountUserObjects(), userBefore);
}

}  // namespace
}  // namespace dialogtest
