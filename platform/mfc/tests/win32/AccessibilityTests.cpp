/*
 * Checks how a window answers accessibility clients and how it finds the child control under a
 * point. NamedWnd overrides its name alone; the tests fetch an IAccessible for its client area, as
 * a client would, and question it before and after EnableActiveAccessibility and once the window
 * is gone. The hit test uses plain controls and reads the TOOLINFO that OnToolHitTest fills in.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

// Describes itself by name and leaves everything else to the standard object.
class NamedWnd : public CWnd {
 public:
  // Accepts the window itself and turns down child ids. The caller frees the returned string.
  HRESULT get_accName(VARIANT varChild, BSTR* pszName) override {
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return E_INVALIDARG;
    *pszName = ::SysAllocString(L"Folder tree");
    return S_OK;
  }
};

// Declare it ahead of the window, so that COM is closed after the window object is gone.
class ComSession {
 public:
  ComSession() { ::CoInitialize(nullptr); }
  ~ComSession() { ::CoUninitialize(); }
};

VARIANT Self() {
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// Windows asks the window through WM_GETOBJECT and falls back on its standard object. The caller
// owns the returned reference and must release it.
IAccessible* ClientObject(HWND hWnd) {
  IAccessible* pAccessible = nullptr;
  EXPECT_EQ(::AccessibleObjectFromWindow(hWnd, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&pAccessible)),
            S_OK);
  return pAccessible;
}

TEST(Accessibility, TheSystemAnswersUntilTheWindowEnablesItsOwnObject) {
  ComSession com;
  NamedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"caption", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
  // Both cases use one window, and enabling is not undone, so the disabled case has to come first.
  const struct {
    bool enable;
    const wchar_t* name;
  } cases[] = {
      {false, L"caption"},
      {true, L"Folder tree"},
  };
  for (const auto& c : cases) {
    if (c.enable) wnd.EnableActiveAccessibility();
    IAccessible* pAccessible = ClientObject(wnd.m_hWnd);
    ASSERT_NE(pAccessible, nullptr);
    BSTR name = nullptr;
    EXPECT_EQ(pAccessible->get_accName(Self(), &name), S_OK);
    EXPECT_STREQ(name, c.name);
    ::SysFreeString(name);
    pAccessible->Release();
  }
  wnd.DestroyWindow();
}

TEST(Accessibility, ClientObjectAnswersThroughTheWindowsMembers) {
  ComSession com;
  NamedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"caption", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
  wnd.EnableActiveAccessibility();
  IAccessible* pAccessible = ClientObject(wnd.m_hWnd);
  ASSERT_NE(pAccessible, nullptr);

  BSTR name = nullptr;
  ASSERT_EQ(pAccessible->get_accName(Self(), &name), S_OK);
  EXPECT_STREQ(name, L"Folder tree") << "the override answers";
  ::SysFreeString(name);

  VARIANT role;
  ::VariantInit(&role);
  ASSERT_EQ(pAccessible->get_accRole(Self(), &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT) << "the standard object answers the rest";
  EXPECT_EQ(pAccessible->get_accRole(Self(), nullptr), E_POINTER);
  long left = 0;
  // One good pointer is not enough: the other three are null.
  EXPECT_EQ(pAccessible->accLocation(&left, nullptr, nullptr, nullptr, Self()), E_POINTER);

  // A client may hold the object longer than the window lives.
  wnd.DestroyWindow();
  name = nullptr;
  // The held reference keeps the object alive, but its window is gone, so the call reports a
  // disconnect. The null check still comes first, as the last call shows.
  EXPECT_EQ(pAccessible->get_accName(Self(), &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(pAccessible->get_accName(Self(), nullptr), E_POINTER);
  pAccessible->Release();
}

TEST(ToolHitTest, FindsTheControlUnderThePoint) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
  CWnd button;
  ASSERT_TRUE(button.CreateEx(0, L"BUTTON", L"ok", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 21));
  CWnd label;
  ASSERT_TRUE(label.CreateEx(0, L"STATIC", L"text", WS_CHILD | WS_VISIBLE, CRect(100, 10, 150, 40), &parent, 22));
  CWnd hidden;
  ASSERT_TRUE(hidden.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(10, 60, 60, 90), &parent, 23));

  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  EXPECT_EQ(parent.OnToolHitTest(CPoint(20, 20), &info), 21);
  EXPECT_EQ(info.hwnd, parent.m_hWnd);
  // With TTF_IDISHWND set, uId is the control's window handle, while the return value is its
  // control id.
  EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(button.m_hWnd));
  EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
  // One comparison checks both flags: the first set, the second clear.
  EXPECT_EQ(info.uFlags & (TTF_IDISHWND | TTF_NOTBUTTON), static_cast<UINT>(TTF_IDISHWND));

  TOOLINFO labelInfo = {};
  EXPECT_EQ(parent.OnToolHitTest(CPoint(110, 20), &labelInfo), 22);
  EXPECT_NE(labelInfo.uFlags & TTF_NOTBUTTON, 0u);

  // The point lies inside the hidden control, which covers 10 to 60 across and 60 to 90 down.
  EXPECT_EQ(parent.OnToolHitTest(CPoint(20, 70), nullptr), -1) << "hidden controls are no tools";
  EXPECT_EQ(parent.OnToolHitTest(CPoint(180, 90), nullptr), -1) << "nor is the window itself";
  parent.DestroyWindow();
}

}  // namespace
