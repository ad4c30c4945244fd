/*
 * Drives a window derived from CDovoWnd through window messages and the IAccessible interface and
 * compares the answers with expected ones. ElementWindow overrides the hooks of the base class,
 * fills the accessibility record by child id and logs the calls in fills and layoutChanges.
 * BaseWindowTest turns the library-wide accessibility switch on before it creates that window and
 * puts the old value back afterwards. A test that asks for an interface must release it before
 * TearDown ends COM. The tests at the end need no fixture: they cover destruction through a base
 * class and the look style a child takes from its parent.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/foundation/tests/AccessibleChildId.h"

namespace {

// Element 1 is a described button; element 2 has an empty record; a hit
// test at packed point (3, 4) finds an element; any other value names an
// action after itself, so that a test sees which value reached the hook.
class ElementWindow : public CDovoWnd {
 public:
  // Clears the record first, so that no field of an earlier query shows up in the next answer. The
  // conditions are independent of each other: 1 fills the button, MAKELONG(3, 4) = 0x00040003 only
  // marks an element as found, and a value below 1 sets nothing but the default action. So -3
  // gives "Action -3", while 2 meets no condition and leaves the record as Clear made it.
  BOOL FillAccessibleChildData(long value) override {
    m_accessibilityRecord.Clear();
    if (value == 1) {
      m_accessibilityRecord.m_elementFilled = 1;
      m_accessibilityRecord.m_elementName = L"Save";
      m_accessibilityRecord.m_elementRole = ROLE_SYSTEM_PUSHBUTTON;
      m_accessibilityRecord.m_elementState = STATE_SYSTEM_FOCUSABLE;
      m_accessibilityRecord.m_elementHelp = L"Saves the file";
      m_accessibilityRecord.m_elementShortcut = L"Ctrl+S";
      m_accessibilityRecord.m_elementDefaultAction = L"Press";
      // These are edges, not a size: the location test expects a width of 40 - 10 = 30 and a
      // height of 60 - 20 = 40.
      m_accessibilityRecord.m_elementRect = RECT{10, 20, 40, 60};
    }
    if (value == MAKELONG(3, 4)) m_accessibilityRecord.m_elementFilled = 1;
    if (value < 1) m_accessibilityRecord.m_elementDefaultAction.Format(L"Action %ld", value);
    // Logged whatever the value is, so an empty list proves that the hook was not called.
    fills.push_back(value);
    return TRUE;
  }
  BOOL SupportsAccessibleObject() override { return supportsObject; }
  // Keeps each reported direction in order, so that a test sees both the number of reports and
  // their values.
  void OnFrameMove(BOOL rightToLeft) override { layoutChanges.push_back(rightToLeft); }
  // Tells whether the window has made its own accessible object, which the tests cannot see from
  // the answer of the system alone.
  bool HasProxy() const { return m_pAccessibleProxy != nullptr; }

  std::vector<long> fills;
  std::vector<BOOL> layoutChanges;
  BOOL supportsObject = TRUE;
};

class BaseWindowTest : public ::testing::Test {
 protected:
  // COM comes first, because the accessible objects need it. The switch is saved before it is
  // changed, so that TearDown can restore it for tests of other suites. CoInitialize may also
  // answer S_FALSE when the thread has COM already; SUCCEEDED accepts that, and the call still has
  // to be balanced by CoUninitialize.
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    m_support = dovoGlobalData.m_accessibilitySupport;
    dovoGlobalData.m_accessibilitySupport = TRUE;
    ASSERT_TRUE(
        m_window.CreateEx(0, AfxRegisterWndClass(0), L"", WS_OVERLAPPEDWINDOW, CRect(50, 50, 250, 150), nullptr, 0));
  }
  // Undoes SetUp in reverse order: the window goes while COM is still up. The handle is null when
  // SetUp did not get as far as creating the window, since TearDown runs after a failed SetUp too.
  void TearDown() override {
    if (m_window.GetSafeHwnd() != nullptr) m_window.DestroyWindow();
    dovoGlobalData.m_accessibilitySupport = m_support;
    ::CoUninitialize();
  }
  // Gets the client object as an assistive program would: the system sends WM_GETOBJECT to the
  // window and falls back to its own standard object when the answer is 0. The caller owns the
  // returned reference and must release it. The pointer stays null on failure, so callers assert
  // on it before use.
  IAccessible* Accessible() {
    IAccessible* accessible = nullptr;
    ::AccessibleObjectFromWindow(m_window.GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                                 reinterpret_cast<void**>(&accessible));
    return accessible;
  }

  ElementWindow m_window;
  BOOL m_support = FALSE;
};

// Child ids shared by the tables. Besides the window itself and two elements there are ids that a
// caller should not send: a negative number, a VT_I2 where VT_I4 is usual, and a variant with no
// type at all.
const VARIANT kSelf = ChildId(VT_I4, CHILDID_SELF);
const VARIANT kButton = ChildId(VT_I4, 1);
const VARIANT kEmpty = ChildId(VT_I4, 2);
const VARIANT kNegative = ChildId(VT_I4, -3);
const VARIANT kWrongType = ChildId(VT_I2, 5);
const VARIANT kEmptyVariant = ChildId(VT_EMPTY, 0);

// A text answer: the HRESULT and what was written, "<none>" when nothing.
struct TextCase {
  const char* name;
  // A pointer to the getter lets one loop call any text method. STDMETHODCALLTYPE belongs to the
  // pointer's type, because COM methods are __stdcall on 32-bit Windows and the types would not
  // match without it.
  HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*);
  VARIANT child;
  HRESULT result;
  const wchar_t* text;
};

// Runs each text getter over good and odd child ids. The getters differ in how they treat the same
// id: -3 is S_OK without text for the name, S_FALSE for the help, and S_OK with "Action -3" for
// the default action, which shows that the number reached the hook unchanged.
TEST_F(BaseWindowTest, TextAnswers) {
  m_window.SetWindowText(L"");
  IAccessible* accessible = Accessible();
  ASSERT_NE(accessible, nullptr);
  // Result and text are separate columns because neither follows from the other: S_OK may come
  // with no string, and an empty string is a different answer from a null one.
  const TextCase cases[] = {
      {"name of self", &IAccessible::get_accName, kSelf, S_OK, L""},
      {"name of button", &IAccessible::get_accName, kButton, S_OK, L"Save"},
      {"name of empty element", &IAccessible::get_accName, kEmpty, S_FALSE, nullptr},
      {"name of negative id", &IAccessible::get_accName, kNegative, S_OK, nullptr},
      {"value of self", &IAccessible::get_accValue, kSelf, S_FALSE, nullptr},
      {"value of button", &IAccessible::get_accValue, kButton, S_FALSE, nullptr},
      {"value of negative id", &IAccessible::get_accValue, kNegative, S_FALSE, nullptr},
      {"description of self", &IAccessible::get_accDescription, kSelf, S_OK, L""},
      {"description of negative id", &IAccessible::get_accDescription, kNegative, S_FALSE, nullptr},
      {"help of self", &IAccessible::get_accHelp, kSelf, S_OK, L"ControlPane"},
      {"help of button", &IAccessible::get_accHelp, kButton, S_OK, L"Saves the file"},
      {"help of wrong type", &IAccessible::get_accHelp, kWrongType, E_INVALIDARG, nullptr},
      {"help of negative id", &IAccessible::get_accHelp, kNegative, S_FALSE, nullptr},
      {"help of empty variant", &IAccessible::get_accHelp, kEmptyVariant, S_FALSE, nullptr},
      {"shortcut of self", &IAccessible::get_accKeyboardShortcut, kSelf, S_OK, L""},
      {"shortcut of button", &IAccessible::get_accKeyboardShortcut, kButton, S_OK, L"Ctrl+S"},
      {"shortcut of wrong type", &IAccessible::get_accKeyboardShortcut, kWrongType, E_INVALIDARG, nullptr},
      {"shortcut of negative id", &IAccessible::get_accKeyboardShortcut, kNegative, S_FALSE, nullptr},
      {"action of self", &IAccessible::get_accDefaultAction, kSelf, S_FALSE, nullptr},
      {"action of button", &IAccessible::get_accDefaultAction, kButton, S_OK, L"Press"},
      {"action of wrong type", &IAccessible::get_accDefaultAction, kWrongType, E_INVALIDARG, nullptr},
      {"action of negative id", &IAccessible::get_accDefaultAction, kNegative, S_OK, L"Action -3"},
      {"action of empty variant", &IAccessible::get_accDefaultAction, kEmptyVariant, S_OK, L"Action 0"},
  };
  for (const TextCase& c : cases) {
    // Starts as null for each row, so a string left by the row before cannot pass for an answer.
    BSTR text = nullptr;
    EXPECT_EQ((accessible->*c.get)(c.child, &text), c.result) << c.name;
    if (c.text == nullptr) {
      EXPECT_EQ(text, nullptr) << c.name;
    } else {
      // Has to stop the test, as building a std::wstring from a null pointer is undefined.
      ASSERT_NE(text, nullptr) << c.name;
      EXPECT_EQ(std::wstring(text), std::wstring(c.text)) << c.name;
    }
    ::SysFreeString(text);
  }
  accessible->Release();
}

// A VT_I4 answer: the HRESULT and the number written, or none.
struct NumberCase {
  const char* name;
  // Role and state share this signature, so one loop serves both.
  HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*);
  VARIANT child;
  HRESULT result;
  long value;
};

TEST_F(BaseWindowTest, RoleAndStateAnswers) {
  IAccessible* accessible = Accessible();
  ASSERT_NE(accessible, nullptr);
  // Preloaded into the answer below. If lVal still holds it after the call, the getter wrote no
  // number; a real answer of 0, as for the role of the empty element, can then be told from no
  // answer.
  const long none = -999;
  // The id -3 has a role but is refused with E_INVALIDARG for the state, so the two getters need
  // rows of their own for it.
  const NumberCase cases[] = {
      {"role of self", &IAccessible::get_accRole, kSelf, S_OK, ROLE_SYSTEM_TOOLBAR},
      {"role of button", &IAccessible::get_accRole, kButton, S_OK, ROLE_SYSTEM_PUSHBUTTON},
      {"role of empty element", &IAccessible::get_accRole, kEmpty, S_OK, 0},
      {"role of negative id", &IAccessible::get_accRole, kNegative, S_OK, ROLE_SYSTEM_PUSHBUTTON},
      {"role of wrong type", &IAccessible::get_accRole, kWrongType, E_INVALIDARG, none},
      {"state of self", &IAccessible::get_accState, kSelf, S_OK, STATE_SYSTEM_DEFAULT},
      {"state of button", &IAccessible::get_accState, kButton, S_OK, STATE_SYSTEM_FOCUSABLE},
      {"state of negative id", &IAccessible::get_accState, kNegative, E_INVALIDARG, none},
  };
  for (const NumberCase& c : cases) {
    VARIANT answer = ChildId(VT_EMPTY, none);
    EXPECT_EQ((accessible->*c.get)(c.child, &answer), c.result) << c.name;
    // The type counts only where a number is expected. In the other rows the check of lVal finds
    // the preloaded -999.
    if (c.value != none) {
      EXPECT_EQ(answer.vt, VT_I4) << c.name;
    }
    EXPECT_EQ(answer.lVal, c.value) << c.name;
  }
  accessible->Release();
}

// Covers the methods that fit neither table. Out values start as something the method would not
// write, such as -1 or -7, so that "wrote 0" and "wrote nothing" look different.
TEST_F(BaseWindowTest, OtherAnswers) {
  IAccessible* accessible = Accessible();
  ASSERT_NE(accessible, nullptr);
  EXPECT_TRUE(m_window.HasProxy());
  long count = -1;
  EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 0);
  VARIANT focus = ChildId(VT_EMPTY, 0);
  EXPECT_EQ(accessible->get_accFocus(&focus), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(accessible->get_accSelection(&focus), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, kButton), E_FAIL);
  VARIANT end = ChildId(VT_EMPTY, 0);
  EXPECT_EQ(accessible->accNavigate(NAVDIR_NEXT, kSelf, &end), S_FALSE);
  EXPECT_EQ(accessible->accDoDefaultAction(kButton), S_FALSE);
  EXPECT_EQ(accessible->put_accName(kButton, nullptr), S_FALSE);
  IDispatch* parent = nullptr;
  EXPECT_EQ(accessible->get_accParent(&parent), E_INVALIDARG) << "a top-level window has no parent window";
  IDispatch* child = nullptr;
  // CHILDID_SELF is not a child, so asking for it as one is an error, unlike the element ids
  // below.
  EXPECT_EQ(accessible->get_accChild(kSelf, &child), E_INVALIDARG);
  // An element is handed out as the window's standard object.
  for (const VARIANT& element : {kButton, kNegative}) {
    EXPECT_EQ(accessible->get_accChild(element, &child), S_OK);
    ASSERT_NE(child, nullptr);
    IAccessible* standard = nullptr;
    // get_accChild hands out an IDispatch. Asking it for IAccessible adds a second reference, so
    // both pointers are released below.
    child->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&standard));
    ASSERT_NE(standard, nullptr);
    VARIANT role = ChildId(VT_EMPTY, 0);
    // The client role tells the objects apart: the window's own object calls itself a toolbar.
    EXPECT_EQ(standard->get_accRole(kSelf, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);
    standard->Release();
    child->Release();
    // Without this the check for null in the next round could pass on the pointer just released.
    child = nullptr;
  }
  BSTR helpFile = nullptr;
  long topic = -7;
  EXPECT_EQ(accessible->get_accHelpTopic(&helpFile, kButton, &topic), S_FALSE);
  EXPECT_EQ(helpFile, nullptr);
  EXPECT_EQ(topic, -7);

  long left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(accessible->accLocation(&left, &top, &width, &height, kButton), S_OK);
  EXPECT_EQ(std::vector<long>({left, top, width, height}), std::vector<long>({10, 20, 30, 40}));
  CRect window;
  m_window.GetWindowRect(window);
  // The location of the window itself is its whole window rectangle in screen coordinates, not
  // only the client area.
  EXPECT_EQ(accessible->accLocation(&left, &top, &width, &height, kSelf), S_OK);
  EXPECT_EQ(std::vector<long>({left, top, width, height}),
            std::vector<long>({window.left, window.top, window.Width(), window.Height()}));
  // For id -3 the call succeeds and yet leaves all four numbers alone, so S_OK by itself does not
  // mean that a rectangle was written.
  long untouched[4] = {-7, -7, -7, -7};
  EXPECT_EQ(accessible->accLocation(&untouched[0], &untouched[1], &untouched[2], &untouched[3], kNegative), S_OK);
  EXPECT_EQ(std::vector<long>(untouched, untouched + 4), std::vector<long>(4, -7));
  accessible->Release();
}

// A point travels to the hook as one long, made from the low 16 bits of each coordinate. In the
// second case 0x10003 and 0x20004 lose their upper halves and become 3 and 4, so they find the
// same element as (3, 4). The point (100, 100) fills no element and the answer is the window
// itself.
TEST_F(BaseWindowTest, HitTestsPackThePoint) {
  IAccessible* accessible = Accessible();
  ASSERT_NE(accessible, nullptr);
  const struct {
    long x, y;
    long child;
  } cases[] = {{3, 4, MAKELONG(3, 4)}, {0x10003, 0x20004, MAKELONG(3, 4)}, {100, 100, CHILDID_SELF}};
  for (const auto& c : cases) {
    // CHILDID_SELF is 0, so the variant starts at -1 to show that the 0 was really written.
    VARIANT hit = ChildId(VT_EMPTY, -1);
    EXPECT_EQ(accessible->accHitTest(c.x, c.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, c.child) << c.x << ", " << c.y;
    // The newest entry is the one of this call, as fills keeps growing over the rows.
    EXPECT_EQ(m_window.fills.back(), static_cast<long>(MAKELONG(LOWORD(c.x), LOWORD(c.y))));
  }
  accessible->Release();
}

// The switch is turned off after SetUp has created the window, which shows that it is looked at
// when the message arrives and not at creation. An answer of 0 to WM_GETOBJECT makes the system
// supply its own object, and neither the hook nor the proxy is touched on that path.
TEST_F(BaseWindowTest, WithAccessibilityOffTheSystemAnswers) {
  dovoGlobalData.m_accessibilitySupport = FALSE;
  EXPECT_EQ(m_window.SendMessage(WM_GETOBJECT, 0, OBJID_CLIENT), 0);
  IAccessible* accessible = Accessible();
  ASSERT_NE(accessible, nullptr) << "the system's own object";
  VARIANT role = ChildId(VT_EMPTY, 0);
  accessible->get_accRole(kSelf, &role);
  EXPECT_NE(role.lVal, ROLE_SYSTEM_TOOLBAR);
  accessible->Release();
  EXPECT_TRUE(m_window.fills.empty());
  EXPECT_FALSE(m_window.HasProxy());
}

// The counterpart of the top-level case in OtherAnswers, where the parent is refused with
// E_INVALIDARG: here a parent window exists and its object comes back.
TEST_F(BaseWindowTest, AChildWindowsParentIsTheParentsObject) {
  ElementWindow child;
  ASSERT_TRUE(child.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &m_window, 7));
  IAccessible* accessible = nullptr;
  ::AccessibleObjectFromWindow(child.GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                               reinterpret_cast<void**>(&accessible));
  ASSERT_NE(accessible, nullptr);
  IDispatch* parent = nullptr;
  EXPECT_EQ(accessible->get_accParent(&parent), S_OK);
  ASSERT_NE(parent, nullptr);
  IAccessible* parentAccessible = nullptr;
  parent->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&parentAccessible));
  ASSERT_NE(parentAccessible, nullptr);
  VARIANT role = ChildId(VT_EMPTY, 0);
  EXPECT_EQ(parentAccessible->get_accRole(kSelf, &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_TOOLBAR) << "the parent answers as a base window";
  parentAccessible->Release();
  parent->Release();
  accessible->Release();
  // Destroyed here, after its interfaces are released and while the parent window still exists.
  child.DestroyWindow();
}

// Only the client object of a window that agrees, with the library's
// switch on, is the window's own; the rest is left to the system.
TEST_F(BaseWindowTest, WindowObjectGate) {
  const struct {
    const char* name;
    BOOL support;
    BOOL supportsObject;
    LONG objectId;
    bool ownObject;
  } cases[] = {
      {"switch off", FALSE, TRUE, OBJID_CLIENT, false},
      {"window refuses", TRUE, FALSE, OBJID_CLIENT, false},
      {"not the client area", TRUE, TRUE, OBJID_WINDOW, false},
      {"client area", TRUE, TRUE, OBJID_CLIENT, true},
  };
  // The row that hands out the object has to stay last. HasProxy is checked after each row on the
  // same window, so a proxy made by an earlier row could be mistaken for one made by a later row.
  for (const auto& c : cases) {
    dovoGlobalData.m_accessibilitySupport = c.support;
    m_window.supportsObject = c.supportsObject;
    const LRESULT answer = m_window.SendMessage(WM_GETOBJECT, 0, c.objectId);
    EXPECT_EQ(answer != 0, c.ownObject) << c.name;
    EXPECT_EQ(m_window.HasProxy(), c.ownObject) << c.name;
    IAccessible* accessible = nullptr;
    // A nonzero answer to WM_GETOBJECT stands for a reference. It has to be turned into a pointer
    // once and released, or the object would leak.
    if (answer != 0) ::ObjectFromLresult(answer, IID_IAccessible, 0, reinterpret_cast<void**>(&accessible));
    if (accessible != nullptr) accessible->Release();
  }
}

// Only a change of the WS_EX_LAYOUTRTL bit may call OnFrameMove. Of the five calls, the first sets
// the bit and the last clears it; those between repeat it, add another extended bit, or change the
// normal style. Hence one TRUE and one FALSE.
TEST_F(BaseWindowTest, LayoutDirectionChangesAreReportedOnce) {
  const LONG style = m_window.GetExStyle();
  ::SetWindowLong(m_window.GetSafeHwnd(), GWL_EXSTYLE, style | WS_EX_LAYOUTRTL);
  ::SetWindowLong(m_window.GetSafeHwnd(), GWL_EXSTYLE, style | WS_EX_LAYOUTRTL);
  ::SetWindowLong(m_window.GetSafeHwnd(), GWL_EXSTYLE, style | WS_EX_LAYOUTRTL | WS_EX_TOOLWINDOW);
  ::SetWindowLong(m_window.GetSafeHwnd(), GWL_STYLE, m_window.GetStyle() | WS_VSCROLL);
  ::SetWindowLong(m_window.GetSafeHwnd(), GWL_EXSTYLE, style);
  EXPECT_EQ(m_window.layoutChanges, std::vector<BOOL>({TRUE, FALSE}));
}

TEST_F(BaseWindowTest, FontsFlagsAndPressAndHold) {
  // A stock font belongs to the system, so it is not deleted here.
  HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_EQ(m_window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), 0), 0);
  EXPECT_EQ(m_window.SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(font));
  // The flags are set by registered messages whose WPARAM carries the new value, and read back
  // through the getters. Glass is also turned off again, to show that the message does more than
  // set the flag.
  m_window.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE);
  m_window.SendMessage(DOVO_WM_ONSETCONTROLAERO, TRUE);
  EXPECT_TRUE(m_window.IsVisualManagerStyle());
  EXPECT_TRUE(m_window.IsOnGlass());
  m_window.SendMessage(DOVO_WM_ONSETCONTROLAERO, FALSE);
  EXPECT_FALSE(m_window.IsOnGlass());
  EXPECT_EQ(m_window.SendMessage(0x02CC), 1);
}

// Works only if CDovoGestureBase has a virtual destructor; otherwise the delete would be undefined
// and the counter could stay at 0. The counter lives outside the object because it is read after
// the object is gone.
TEST(BaseWindowLifeTest, DeletingThroughTheGestureBaseRunsTheWindowDestructor) {
  struct Counted : CDovoWnd {
    explicit Counted(int& destroyed) : m_destroyed(destroyed) {}
    ~Counted() override { ++m_destroyed; }
    int& m_destroyed;
  };
  int destroyed = 0;
  CDovoGestureBase* gestures = new Counted(destroyed);
  delete gestures;
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(CDovoWnd().IsKindOf(RUNTIME_CLASS(CWnd)));
}

// The look-style flag of a window, set directly.
template <typename Window>
struct StyledWindow : Window {
  // this-> is needed because the member comes from a base that depends on the template parameter.
  void SetLookStyle(BOOL style) { this->m_visualManagerStyle = style; }
};

// A page whose answer differs from its implementation's flag.
struct AnsweringPage : CDovoPropertyPage {
  BOOL IsVisualManagerStyle() const override { return m_answer; }
  // Set for each row while the flag in m_Impl stays FALSE, so a child that becomes TRUE must have
  // asked the virtual method.
  BOOL m_answer = TRUE;
};

// Passes different kinds of parent to InheritParentVisualStyle. A dialog, a page or a dialog bar
// with a window passes its style on, in both directions; a plain window, a dialog without a handle
// and a null parent leave the child as it was.
TEST(BaseWindowStyleTest, AChildTakesTheLookStyleOfItsDialogPageOrDialogBar) {
  wintest::TestWindow top(SIZE{300, 200});
  wintest::TestWindow dialogWindow(top.handle(), RECT{0, 0, 50, 50});
  wintest::TestWindow pageWindow(top.handle(), RECT{50, 0, 100, 50});
  wintest::TestWindow barWindow(top.handle(), RECT{100, 0, 150, 50});
  wintest::TestWindow plainWindow(top.handle(), RECT{150, 0, 200, 50});
  CDovoDialog dialog;
  AnsweringPage page;
  StyledWindow<CDovoDialogBar> bar;
  CWnd plain;
  CDovoDialog windowless;
  // The MFC objects only borrow these handles, which the TestWindow objects own.
  dialog.Attach(dialogWindow.handle());
  page.Attach(pageWindow.handle());
  bar.Attach(barWindow.handle());
  plain.Attach(plainWindow.handle());
  page.m_Impl.m_bVisualManagerStyle = FALSE;
  // The flag is on and the child still stays off, so it is the lack of a window that decides.
  windowless.m_Impl.m_bVisualManagerStyle = TRUE;

  // In each row the child starts with the opposite of the parent's style, so inheriting always
  // shows as a change and not inheriting as none.
  const struct {
    const char* parent;
    CWnd* window;
    BOOL parentStyle;
    BOOL childBefore;
    BOOL childAfter;
  } cases[] = {
      {"dialog with the look", &dialog, TRUE, FALSE, TRUE},
      {"dialog without it", &dialog, FALSE, TRUE, FALSE},
      {"page answering yes", &page, TRUE, FALSE, TRUE},
      {"page answering no", &page, FALSE, TRUE, FALSE},
      {"dialog bar with the look", &bar, TRUE, FALSE, TRUE},
      {"dialog bar without it", &bar, FALSE, TRUE, FALSE},
      {"plain window", &plain, FALSE, TRUE, TRUE},
      {"plain window", &plain, TRUE, FALSE, FALSE},
      {"dialog without a window", &windowless, TRUE, FALSE, FALSE},
      {"no parent", nullptr, TRUE, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    dialog.m_Impl.m_bVisualManagerStyle = c.parentStyle;
    page.m_answer = c.parentStyle;
    bar.SetLookStyle(c.parentStyle);
    StyledWindow<CDovoWnd> child;
    child.SetLookStyle(c.childBefore);
    child.InheritParentVisualStyle(c.window);
    EXPECT_EQ(child.IsVisualManagerStyle(), c.childAfter) << c.parent << ", child before " << c.childBefore;
  }
  // The handles must be given back before the destructors run, since a CWnd destroys the window it
  // still holds.
  plain.Detach();
  bar.Detach();
  page.Detach();
  dialog.Detach();
}

}  // namespace
