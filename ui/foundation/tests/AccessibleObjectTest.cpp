/*
 * Checks what a CDovoBaseAccessibleObject answers when a client calls it through IAccessible. The
 * fixture puts a scripted element behind the hit test of a real window, fetches the interface by
 * that route, and the tests compare result codes and outputs with tables of expected answers. The
 * element's answers depend on the window it says it is shown in, which a test can switch between
 * calls, and its hooks record what they were called with, so a test can tell whether a hook ran at
 * all. The later tests look at reference counts, module state and what happens to a client in
 * another apartment when the element is deleted.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "ui/foundation/CDovoBaseAccessibleObject.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoWnd.h"
#include "ui/foundation/tests/AccessibleChildId.h"

namespace {

// A folder element: it describes itself as "Inbox"; its child 1 is a
// described button and child 2 has nothing to say; any other value names
// an action after itself, so that a test sees which value reached the hook.
class FolderElement : public CDovoBaseAccessibleObject {
 public:
  // Decides whether the element can describe itself: the tests set shownIn to the host, to null,
  // or to a window without a handle.
  CWnd* GetAccessibleParentWnd() override { return shownIn; }

  // Answers for the element itself (CHILDID_SELF). Value, description, shortcut and help stay
  // empty after the Clear, and the cases for the empty texts of self depend on that.
  BOOL FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) override {
    record.Clear();
    record.m_elementFilled = 1;
    record.m_elementName = L"Inbox";
    record.m_elementRole = ROLE_SYSTEM_OUTLINEITEM;
    record.m_elementState = STATE_SYSTEM_SELECTED;
    record.m_elementDefaultAction = L"Open";
    // Stays null until this hook runs, so it shows both whether the element was asked to describe
    // itself and for which window.
    describedIn = window;
    return TRUE;
  }

  // Answers for a child id. The id is logged before anything else, so an empty fills list proves
  // that no call got this far. Child 2 still returns TRUE, with a cleared record, which separates
  // "described, but empty" from a failed fill.
  BOOL FillAccessibleChildData(long childId) override {
    fills.push_back(childId);
    // Taken inside the hook, because the module state is switched back once the call returns.
    stateDuringFill = AfxGetModuleState();
    // The record may still hold what an earlier call wrote; without the Clear, child 2 could
    // answer with the button's texts.
    AccessibilityRecord().Clear();
    if (childId == 1) {
      AccessibilityRecord().m_elementFilled = 1;
      AccessibilityRecord().m_elementName = L"Save";
      AccessibilityRecord().m_elementValue = L"On";
      AccessibilityRecord().m_elementDescription = L"Stores the draft";
      AccessibilityRecord().m_elementRole = ROLE_SYSTEM_PUSHBUTTON;
      AccessibilityRecord().m_elementState = STATE_SYSTEM_FOCUSABLE;
      AccessibilityRecord().m_elementHelp = L"Saves the message";
      AccessibilityRecord().m_elementShortcut = L"Ctrl+S";
      AccessibilityRecord().m_elementDefaultAction = L"Press";
    } else if (childId != 2) {
      // The id becomes part of the answer: -3 gives "Action -3", and a call that arrives as child
      // 0 gives "Action 0".
      AccessibilityRecord().m_elementDefaultAction.Format(L"Action %ld", childId);
    }
    return TRUE;
  }

  CWnd* shownIn = nullptr;
  CWnd* describedIn = nullptr;
  std::vector<long> fills;
  AFX_MODULE_STATE* stateDuringFill = nullptr;
};

// Hands its element out from its hit test, as ribbons and grids do.
class HostWindow : public CDovoWnd {
 public:
  // Ignores the point, so a hit test at any coordinates yields the element.
  HRESULT accHitTest(long, long, VARIANT* child) override {
    ::VariantInit(child);
    child->vt = VT_DISPATCH;
    // TRUE asks for an added reference, which passes to the caller inside the variant and is
    // dropped when the caller clears it.
    child->pdispVal = element->GetIDispatch(TRUE);
    return S_OK;
  }

  // Not owned. It must be set before the hit test is called, which is why SetUp fills it in before
  // the window exists.
  CDovoBaseAccessibleObject* element = nullptr;
};

enum class Shown { kInWindow, kNowhere, kInWindowWithoutHandle };

// Owns the element and one IAccessible reference to it. Both pointers may be null by the time
// TearDown runs, because a test may give them up early.
class AccessibleObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SUCCEEDED also accepts S_FALSE, the answer when COM is already initialized on this thread.
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    // The flag is global to the process, so its old value is kept and put back in TearDown for the
    // tests that follow.
    m_support = dovoGlobalData.m_accessibilitySupport;
    dovoGlobalData.m_accessibilitySupport = TRUE;
    // On the heap, so that a test can delete it while a client still holds a reference.
    m_element = new FolderElement;
    m_host.element = m_element;
    ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), L"Folders", WS_OVERLAPPEDWINDOW, CRect(40, 40, 240, 200),
                                nullptr, 0));
    m_accessible = ElementThroughItsWindow();
    ASSERT_NE(m_accessible, nullptr);
  }

  void TearDown() override {
    // The interface goes before the element, since Release on a deleted element would touch freed
    // memory.
    if (m_accessible != nullptr) m_accessible->Release();
    // Does nothing when a test has already deleted the element and set the pointer to null.
    delete m_element;
    m_host.DestroyWindow();
    dovoGlobalData.m_accessibilitySupport = m_support;
    ::CoUninitialize();
  }

  // The road of a screen reader: the window's object, its hit test, and
  // IAccessible from the element's IDispatch.
  IAccessible* ElementThroughItsWindow() {
    IAccessible* window = nullptr;
    ::AccessibleObjectFromWindow(m_host.GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                                 reinterpret_cast<void**>(&window));
    // A null result is turned into a test failure by the ASSERT_NE in SetUp.
    if (window == nullptr) return nullptr;
    VARIANT hit;
    ::VariantInit(&hit);
    IAccessible* element = nullptr;
    // QueryInterface takes a reference of its own, so clearing the variant afterwards drops only
    // the hit test's reference and the returned pointer stays valid.
    if (window->accHitTest(60, 60, &hit) == S_OK && hit.vt == VT_DISPATCH)
      hit.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&element));
    ::VariantClear(&hit);
    window->Release();
    return element;
  }

  // Maps the enum to the pointer the element will report, and takes effect from the next
  // IAccessible call.
  void Show(Shown shown) {
    const std::pair<Shown, CWnd*> windows[] = {
        {Shown::kInWindow, &m_host}, {Shown::kNowhere, nullptr}, {Shown::kInWindowWithoutHandle, &m_unattached}};
    for (const auto& window : windows)
      if (window.first == shown) m_element->shownIn = window.second;
  }

  HostWindow m_host;
  // Never created, so it is a valid CWnd whose window handle is null.
  CWnd m_unattached;
  FolderElement* m_element = nullptr;
  IAccessible* m_accessible = nullptr;
  BOOL m_support = FALSE;
};

// The child arguments the tables share. ChildId stores the number in lVal whatever the type says,
// so type and number can be varied separately.
const VARIANT kSelf = ChildId(VT_I4, CHILDID_SELF);
const VARIANT kButton = ChildId(VT_I4, 1);
const VARIANT kSilent = ChildId(VT_I4, 2);
const VARIANT kNegative = ChildId(VT_I4, -3);
// A number under a type other than VT_I4; name ignores it with S_OK, while help, shortcut, action
// and role refuse it with E_INVALIDARG.
const VARIANT kForeign = ChildId(VT_I2, 5);
// No type, but lVal is 0, so a getter that reads the number without checking the type sees child
// 0.
const VARIANT kEmptyVariant = ChildId(VT_EMPTY, 0);

using TextCall = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

// The six text getters share one signature, so a member pointer lets a single loop run them all.
struct TextCase {
  const char* name;
  TextCall get;
  Shown shown;
  VARIANT child;
  HRESULT result;
  const wchar_t* text;  // null: nothing written
};

// Self without a usable window is handled as child 0, which is why its action is "Action 0" and
// not "Open". Empty texts are not treated alike: for self an empty value is S_OK with "" and an
// empty help is S_FALSE, while for child 2 it is the other way round. Name returns S_OK for ids of
// zero or below yet writes nothing, so a client cannot rely on the result code alone.
TEST_F(AccessibleObjectTest, TextAnswers) {
  const TextCall name = &IAccessible::get_accName, value = &IAccessible::get_accValue,
                 description = &IAccessible::get_accDescription, help = &IAccessible::get_accHelp,
                 shortcut = &IAccessible::get_accKeyboardShortcut, action = &IAccessible::get_accDefaultAction;
  const Shown in = Shown::kInWindow, nowhere = Shown::kNowhere;
  const TextCase cases[] = {
      {"name of self", name, in, kSelf, S_OK, L"Inbox"},
      {"empty value of self", value, in, kSelf, S_OK, L""},
      {"empty description of self", description, in, kSelf, S_OK, L""},
      {"empty shortcut of self", shortcut, in, kSelf, S_OK, L""},
      {"action of self", action, in, kSelf, S_OK, L"Open"},
      {"help of self", help, in, kSelf, S_FALSE, nullptr},
      {"name of self shown nowhere", name, nowhere, kSelf, S_OK, nullptr},
      {"name of self in a window without handle", name, Shown::kInWindowWithoutHandle, kSelf, S_OK, nullptr},
      {"value of self shown nowhere", value, nowhere, kSelf, S_FALSE, nullptr},
      {"description of self shown nowhere", description, nowhere, kSelf, S_FALSE, nullptr},
      {"shortcut of self shown nowhere", shortcut, nowhere, kSelf, S_FALSE, nullptr},
      {"action of self shown nowhere", action, nowhere, kSelf, S_OK, L"Action 0"},
      {"name of button", name, in, kButton, S_OK, L"Save"},
      {"value of button", value, in, kButton, S_OK, L"On"},
      {"description of button", description, in, kButton, S_OK, L"Stores the draft"},
      {"help of button", help, in, kButton, S_OK, L"Saves the message"},
      {"shortcut of button", shortcut, in, kButton, S_OK, L"Ctrl+S"},
      {"action of button", action, in, kButton, S_OK, L"Press"},
      {"name of silent child", name, in, kSilent, S_FALSE, nullptr},
      {"value of silent child", value, in, kSilent, S_FALSE, nullptr},
      {"help of silent child", help, in, kSilent, S_OK, L""},
      {"shortcut of silent child", shortcut, in, kSilent, S_FALSE, nullptr},
      {"action of silent child", action, in, kSilent, S_FALSE, nullptr},
      {"name of negative id", name, in, kNegative, S_OK, nullptr},
      {"value of negative id", value, in, kNegative, S_FALSE, nullptr},
      {"description of negative id", description, in, kNegative, S_FALSE, nullptr},
      {"help of negative id", help, in, kNegative, E_INVALIDARG, nullptr},
      {"shortcut of negative id", shortcut, in, kNegative, S_FALSE, nullptr},
      {"action of negative id", action, in, kNegative, S_OK, L"Action -3"},
      {"name of foreign type", name, in, kForeign, S_OK, nullptr},
      {"help of foreign type", help, in, kForeign, E_INVALIDARG, nullptr},
      {"shortcut of foreign type", shortcut, in, kForeign, E_INVALIDARG, nullptr},
      {"action of foreign type", action, in, kForeign, E_INVALIDARG, nullptr},
      {"shortcut of empty variant", shortcut, in, kEmptyVariant, S_FALSE, nullptr},
      {"action of empty variant", action, in, kEmptyVariant, S_OK, L"Action 0"},
  };
  for (const TextCase& c : cases) {
    Show(c.shown);
    // Starts as null so that a getter that writes nothing can be told from one that returns an
    // empty string.
    BSTR text = nullptr;
    EXPECT_EQ((m_accessible->*c.get)(c.child, &text), c.result) << c.name;
    if (c.text == nullptr) {
      EXPECT_EQ(text, nullptr) << c.name;
    } else {
      // Fatal, because building a std::wstring from a null pointer on the next line is undefined.
      ASSERT_NE(text, nullptr) << c.name;
      EXPECT_EQ(std::wstring(text), std::wstring(c.text)) << c.name;
    }
    ::SysFreeString(text);
  }
  // The cases for self shown nowhere or without a handle come after the last one in the host, so a
  // fill for them would have left a different pointer here.
  EXPECT_EQ(m_element->describedIn, &m_host);
}

using NumberCall = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);

struct NumberCase {
  const char* name;
  NumberCall get;
  Shown shown;
  VARIANT child;
  HRESULT result;
  // The number expected in lVal, or the marker "none" when the getter must leave the variant as it
  // was.
  long value;
};

TEST_F(AccessibleObjectTest, RoleAndStateAnswers) {
  const NumberCall role = &IAccessible::get_accRole, state = &IAccessible::get_accState;
  const Shown in = Shown::kInWindow, nowhere = Shown::kNowhere;
  // A marker outside the expected answers. Zero would not do, since role 0 is the real answer for
  // the silent child.
  const long none = -999;
  const NumberCase cases[] = {
      {"role of self", role, in, kSelf, S_OK, ROLE_SYSTEM_OUTLINEITEM},
      {"state of self", state, in, kSelf, S_OK, STATE_SYSTEM_SELECTED},
      {"role of self shown nowhere", role, nowhere, kSelf, S_OK, none},
      {"state of self shown nowhere", state, nowhere, kSelf, E_INVALIDARG, none},
      {"role of button", role, in, kButton, S_OK, ROLE_SYSTEM_PUSHBUTTON},
      {"state of button", state, in, kButton, S_OK, STATE_SYSTEM_FOCUSABLE},
      {"role of silent child", role, in, kSilent, S_OK, 0},
      {"role of negative id", role, in, kNegative, S_OK, none},
      {"state of negative id", state, in, kNegative, E_INVALIDARG, none},
      {"role of foreign type", role, in, kForeign, E_INVALIDARG, none},
      {"role of empty variant", role, in, kEmptyVariant, S_OK, none},
      {"state of empty variant", state, in, kEmptyVariant, E_INVALIDARG, none},
  };
  for (const NumberCase& c : cases) {
    Show(c.shown);
    // Type and number are both preset, so a write to either one shows up in the checks below.
    VARIANT answer = ChildId(VT_EMPTY, none);
    EXPECT_EQ((m_accessible->*c.get)(c.child, &answer), c.result) << c.name;
    EXPECT_EQ(answer.vt, c.value == none ? VT_EMPTY : VT_I4) << c.name;
    EXPECT_EQ(answer.lVal, c.value) << c.name;
  }
}

// Even child 3 and the negative id, which the hook would describe, yield no object. An integer id
// gives S_FALSE and other types give E_INVALIDARG, but the output is set to null in both cases.
TEST_F(AccessibleObjectTest, ChildrenAreNeverHandedOut) {
  BSTR folder = ::SysAllocString(L"Sent");
  VARIANT byName;
  ::VariantInit(&byName);
  byName.vt = VT_BSTR;
  byName.bstrVal = folder;
  const struct {
    const char* name;
    VARIANT child;
    HRESULT result;
  } cases[] = {{"self", kSelf, S_FALSE},
               {"child 3", ChildId(VT_I4, 3), S_FALSE},
               {"negative id", kNegative, S_FALSE},
               {"name", byName, E_INVALIDARG},
               {"empty variant", kEmptyVariant, E_INVALIDARG}};
  for (const auto& c : cases) {
    // A non-null pointer that is only compared, never called through; it proves that the method
    // itself writes the null.
    IDispatch* child = reinterpret_cast<IDispatch*>(&m_host);
    EXPECT_EQ(m_accessible->get_accChild(c.child, &child), c.result) << c.name;
    EXPECT_EQ(child, nullptr) << c.name;
  }
  ::SysFreeString(folder);

  long count = -1;
  EXPECT_EQ(m_accessible->get_accChildCount(&count), S_OK);
  // Zero although the hook describes a button as child 1: the count does not come from the hook.
  EXPECT_EQ(count, 0);
  IDispatch* parent = reinterpret_cast<IDispatch*>(&m_host);
  EXPECT_EQ(m_accessible->get_accParent(&parent), S_OK);
  EXPECT_EQ(parent, nullptr);
}

// What a base element cannot do is refused without touching the outputs.
TEST_F(AccessibleObjectTest, FixedAnswers) {
  // Each numeric output starts at -7, so one comparison at the end finds a write to any of them.
  const long untouched = -7;
  long left = untouched, top = untouched, width = untouched, height = untouched, topic = untouched;
  VARIANT result = ChildId(VT_EMPTY, untouched);
  BSTR helpFile = nullptr;
  BSTR name = ::SysAllocString(L"Renamed");
  // The calls run while this table is being initialized, in the order written, so the name can be
  // freed before the results are compared.
  const struct {
    const char* name;
    HRESULT actual;
    HRESULT expected;
  } cases[] = {
      {"help topic", m_accessible->get_accHelpTopic(&helpFile, kButton, &topic), E_NOTIMPL},
      {"focus", m_accessible->get_accFocus(&result), E_NOTIMPL},
      {"selection", m_accessible->get_accSelection(&result), E_NOTIMPL},
      {"select", m_accessible->accSelect(SELFLAG_TAKEFOCUS, kButton), S_FALSE},
      {"location", m_accessible->accLocation(&left, &top, &width, &height, kSelf), S_FALSE},
      {"navigate", m_accessible->accNavigate(NAVDIR_NEXT, kSelf, &result), S_FALSE},
      {"hit test", m_accessible->accHitTest(50, 50, &result), S_FALSE},
      {"default action", m_accessible->accDoDefaultAction(kButton), S_FALSE},
      {"put name", m_accessible->put_accName(kButton, name), S_FALSE},
      {"put value", m_accessible->put_accValue(kSelf, name), S_FALSE},
  };
  ::SysFreeString(name);
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_EQ(std::vector<long>({left, top, width, height, topic, result.lVal}), std::vector<long>(6, untouched));
  EXPECT_EQ(result.vt, VT_EMPTY);
  EXPECT_EQ(helpFile, nullptr);
  // Several of these calls name the button, yet none of them may reach the child hook.
  EXPECT_TRUE(m_element->fills.empty()) << "nothing was described";
}

TEST_F(AccessibleObjectTest, NullResultPointersAreRefusedBeforeAnyFill) {
  const struct {
    const char* name;
    HRESULT actual;
  } cases[] = {
      {"parent", m_accessible->get_accParent(nullptr)},
      {"child count", m_accessible->get_accChildCount(nullptr)},
      {"child", m_accessible->get_accChild(kButton, nullptr)},
      {"name", m_accessible->get_accName(kButton, nullptr)},
      {"value", m_accessible->get_accValue(kButton, nullptr)},
      {"description", m_accessible->get_accDescription(kButton, nullptr)},
      {"role", m_accessible->get_accRole(kButton, nullptr)},
      {"state", m_accessible->get_accState(kButton, nullptr)},
      {"help", m_accessible->get_accHelp(kButton, nullptr)},
      {"shortcut", m_accessible->get_accKeyboardShortcut(kButton, nullptr)},
      {"action", m_accessible->get_accDefaultAction(kButton, nullptr)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, E_INVALIDARG) << c.name;
  // Both records start when the element is created, so this also shows that fetching the interface
  // in SetUp described nothing.
  EXPECT_TRUE(m_element->fills.empty());
  EXPECT_EQ(m_element->describedIn, nullptr);
}

// Both interfaces must share one reference count and one identity, or a client releasing through
// one would upset holders of the other.
TEST_F(AccessibleObjectTest, OneObjectBehindEveryInterface) {
  // FALSE adds no reference, so this pointer is borrowed and needs no Release of its own.
  IDispatch* dispatch = m_element->GetIDispatch(FALSE);
  IAccessible* fromDispatch = nullptr;
  ASSERT_EQ(dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&fromDispatch)), S_OK);
  EXPECT_EQ(fromDispatch, m_accessible);
  // Already includes the reference taken by the query above. If it is 3, AddRef makes it 4, the
  // Release through the other interface returns it to 3, and releasing fromDispatch leaves 2.
  const LONG held = m_element->m_dwRef;
  EXPECT_EQ(m_accessible->AddRef(), static_cast<ULONG>(held + 1));
  EXPECT_EQ(m_element->m_dwRef, held + 1);
  EXPECT_EQ(dispatch->Release(), static_cast<ULONG>(held));
  fromDispatch->Release();
  EXPECT_EQ(m_element->m_dwRef, held - 1);

  IUnknown* identityOfDispatch = nullptr;
  IUnknown* identityOfAccessible = nullptr;
  // COM requires the same IUnknown pointer from every interface of one object; clients compare
  // these pointers to tell objects apart.
  dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identityOfDispatch));
  m_accessible->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identityOfAccessible));
  EXPECT_EQ(identityOfDispatch, identityOfAccessible);
  identityOfDispatch->Release();
  identityOfAccessible->Release();

  // No dispatch map: the automation side knows no names and no members.
  UINT typeInfos = 9;
  // The count was preset to 9, so reading 0 afterwards proves it was written.
  EXPECT_EQ(m_accessible->GetTypeInfoCount(&typeInfos), S_OK);
  EXPECT_EQ(typeInfos, 0u);
  OLECHAR member[] = L"accName";
  LPOLESTR names[] = {member};
  DISPID id = 0;
  EXPECT_EQ(m_accessible->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);
  DISPPARAMS none = {};
  EXPECT_EQ(m_accessible->Invoke(DISPID_ACC_NAME, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, nullptr,
                                 nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);

  const CRuntimeClass* runtimeClass = m_element->GetRuntimeClass();
  // FolderElement declares no runtime class of its own, so the base class's is reported.
  EXPECT_STREQ(runtimeClass->m_lpszClassName, "CDovoBaseAccessibleObject");
  EXPECT_EQ(runtimeClass->m_pBaseClass, RUNTIME_CLASS(CCmdTarget));
  // With no creation function, MFC cannot create this class from its runtime class.
  EXPECT_EQ(RUNTIME_CLASS(CDovoBaseAccessibleObject)->m_pfnCreateObject, nullptr);
  EXPECT_TRUE(m_element->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
}

// A call from outside must switch to the module state stored in the element for the time of the
// hook and then restore the caller's, since MFC looks up resources and handle maps through it.
TEST_F(AccessibleObjectTest, CallsRunInTheElementsModuleState) {
  AFX_MODULE_STATE elementState;
  AFX_MODULE_STATE* const before = AfxGetModuleState();
  m_element->m_pModuleState = &elementState;
  BSTR name = nullptr;
  EXPECT_EQ(m_accessible->get_accName(kButton, &name), S_OK);
  ::SysFreeString(name);
  EXPECT_EQ(m_element->stateDuringFill, &elementState);
  EXPECT_EQ(AfxGetModuleState(), before);
}

// Only an element something beyond its owner holds has clients for COM to
// cut off when it goes.
TEST(AccessibleObjectHoldTest, HeldOnlyWhileAClientOrCOMHoldsIt) {
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
  {
    // The inner block destroys the element before COM is shut down. The reference it is created
    // with belongs to its owner and does not count as a client.
    FolderElement element;
    EXPECT_FALSE(element.IsHeldByClients()) << "never handed out";
    IDispatch* dispatch = element.GetIDispatch(TRUE);
    EXPECT_TRUE(element.IsHeldByClients()) << "handed out";
    IStream* stream = nullptr;
    ASSERT_EQ(::CoMarshalInterThreadInterfaceInStream(IID_IDispatch, dispatch, &stream), S_OK);
    // Drops the direct reference, so only the one COM took for the marshalled stream is left to
    // count as a holder.
    dispatch->Release();
    EXPECT_TRUE(element.IsHeldByClients()) << "marshalled for another apartment";
    IDispatch* unmarshalled = nullptr;
    ASSERT_EQ(::CoGetInterfaceAndReleaseStream(stream, IID_IDispatch, reinterpret_cast<void**>(&unmarshalled)), S_OK);
    unmarshalled->Release();
    EXPECT_FALSE(element.IsHeldByClients()) << "every client gone";
  }
  ::CoUninitialize();
}

// Runs messages of this thread (incoming calls of other apartments)
// until the event is set; false when it never is.
bool PumpUntil(HANDLE event) {
  // Milliseconds for one wait, not for the whole loop: each message that arrives starts the time
  // again.
  const DWORD giveUpAfter = 10000;
  for (;;) {
    // With one handle, WAIT_OBJECT_0 means the event and WAIT_OBJECT_0 + 1 means a message is
    // waiting; a timeout or an error is neither and ends the loop.
    const DWORD woken = ::MsgWaitForMultipleObjects(1, &event, FALSE, giveUpAfter, QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0) return true;
    if (woken != WAIT_OBJECT_0 + 1) return false;
    // The queue is emptied completely, because the wait wakes only for input that arrived since
    // the queue was last looked at.
    MSG message;
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&message);
  }
}

// The element lives in this thread's apartment and the client in the multithreaded one, so the
// client's calls arrive here as messages. The events fix the order: first call, deletion, second
// call.
TEST_F(AccessibleObjectTest, DeletingTheElementCutsOffClientsElsewhere) {
  IStream* stream = nullptr;
  ASSERT_EQ(::CoMarshalInterThreadInterfaceInStream(IID_IAccessible, m_accessible, &stream), S_OK);
  // Manual-reset events stay set, so it does not matter whether the signal or the wait comes
  // first, and setting one twice is harmless.
  HANDLE firstCallDone = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE elementDeleted = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE clientDone = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
  // Both results start with a value the checks at the end reject, so a call that was never made
  // cannot pass.
  HRESULT beforeDeletion = E_UNEXPECTED;
  HRESULT afterDeletion = S_OK;
  long count = -1;
  std::thread client([&] {
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IAccessible* remote = nullptr;
    // If unmarshalling fails, the calls are skipped but the events below are still set, so the
    // main thread does not wait for its timeout.
    if (::CoGetInterfaceAndReleaseStream(stream, IID_IAccessible, reinterpret_cast<void**>(&remote)) == S_OK) {
      beforeDeletion = remote->get_accChildCount(&count);
      ::SetEvent(firstCallDone);
      ::WaitForSingleObject(elementDeleted, INFINITE);
      afterDeletion = remote->get_accChildCount(&count);
      remote->Release();
    }
    ::SetEvent(firstCallDone);
    ::CoUninitialize();
    ::SetEvent(clientDone);
  });
  // A plain wait here would block the client, whose call can only run while this thread handles
  // messages.
  const bool firstCallReturned = PumpUntil(firstCallDone);
  m_accessible->Release();
  // Null tells TearDown that the reference is already gone.
  m_accessible = nullptr;
  // The client's proxy still holds the element through COM at this point; deleting it must
  // disconnect that proxy rather than leave it pointing at freed memory.
  delete m_element;
  m_element = nullptr;
  ::SetEvent(elementDeleted);
  const bool clientFinished = PumpUntil(clientDone);
  // Joined only after pumping, since a thread blocked in join serves no incoming calls.
  client.join();
  for (HANDLE event : {firstCallDone, elementDeleted, clientDone}) ::CloseHandle(event);

  // Checked after the join, because a fatal assertion returns at once and destroying a std::thread
  // that is still joinable ends the program.
  ASSERT_TRUE(firstCallReturned && clientFinished);
  EXPECT_EQ(beforeDeletion, S_OK);
  // The channel may name the cut-off object or its interface as unknown.
  const HRESULT disconnected[] = {RPC_E_DISCONNECTED, CO_E_OBJNOTCONNECTED, HRESULT_FROM_WIN32(RPC_S_UNKNOWN_IF)};
  EXPECT_NE(std::find(std::begin(disconnected), std::end(disconnected), afterDeletion), std::end(disconnected))
      << std::hex << afterDeletion;
}

}  // namespace
