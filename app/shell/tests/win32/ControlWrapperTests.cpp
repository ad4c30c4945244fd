/*
 * Checks that the wrapper classes CWebBrowser2, CMdcText and CRichText can be made from their
 * runtime classes and ask COM for the expected control. For each one a ClassRequests object is
 * registered as the factory for the class id, counts the request and refuses it, so the real
 * control need not be installed. OLE and MFC's control container have to be ready before Create is
 * called.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/CMdcText.h"
#include "app/shell/CRichText.h"
#include "app/shell/CWebBrowser2.h"
#include "testing/win32/win32/OleSession.h"

namespace {

// Stands for the classes of one id for this thread: notes that an object
// of that class was asked for, and makes none.
class ClassRequests : public IClassFactory {
 public:
  explicit ClassRequests(const CLSID& clsid) {
    m_result = ::CoRegisterClassObject(clsid, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie);
  }
  ~ClassRequests() {
    // COM holds a pointer to this stack object until it is revoked, so that must happen before the
    // object goes.
    if (SUCCEEDED(m_result)) ::CoRevokeClassObject(m_cookie);
  }
  ClassRequests(const ClassRequests&) = delete;
  ClassRequests& operator=(const ClassRequests&) = delete;

  bool ok() const { return SUCCEEDED(m_result); }
  int requests() const { return m_requests; }

  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // Lives on the test's stack.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  // The counts are fixed and nothing is deleted on release; the test's scope alone ends the
  // object.
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** ppv) override {
    ++m_requests;
    *ppv = nullptr;
    return E_OUTOFMEMORY;
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  HRESULT m_result = E_FAIL;
  DWORD m_cookie = 0;
  int m_requests = 0;
};

TEST(ControlWrapper, EachIsMadeByItsRuntimeClassAndAsksForItsControlsClass) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  // AfxEnableControlContainer changes this global, so the old value is kept and put back at the
  // end.
  COccManager* previousManager = afxOccManager;
  AfxEnableControlContainer();
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("parent"), WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  const struct {
    CRuntimeClass* runtimeClass;
    // Written out here, so a wrapper asking for another id would leave the count at 0.
    CLSID clsid;
  } cases[] = {
      {RUNTIME_CLASS(CWebBrowser2), {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}}},
      {RUNTIME_CLASS(CMdcText), {0x8BD21D10, 0xEC42, 0x11CE, {0x9E, 0x0D, 0x00, 0xAA, 0x00, 0x60, 0x02, 0xF3}}},
      {RUNTIME_CLASS(CRichText), {0x3B7C8860, 0xD78F, 0x101B, {0xB9, 0xB5, 0x04, 0x02, 0x1C, 0x00, 0x94, 0x02}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runtimeClass->m_lpszClassName);
    ClassRequests requests(c.clsid);
    ASSERT_TRUE(requests.ok());
    CObject* object = c.runtimeClass->CreateObject();
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    auto* wrapper = static_cast<CWnd*>(object);
    // Has to fail, because the factory hands out no object; the count below shows that it was
    // asked.
    EXPECT_FALSE(wrapper->Create(nullptr, _T("control"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &parent, 100));
    EXPECT_EQ(requests.requests(), 1);
    EXPECT_EQ(wrapper->m_hWnd, nullptr);
    delete wrapper;
  }
  parent.DestroyWindow();
  afxOccManager = previousManager;
}

}  // namespace
