/*
 * Exercises the COM side of CCmdTarget: how an object with automation enabled hands out its
 * dispatch, how interface maps answer queries, and how references add up in m_dwRef. Exposed maps
 * one interface, and ExposedWindow derives from it and maps a second. The nested parts forward
 * their IUnknown calls to the outer object, so the parts share one count and one identity. A test
 * either creates its object on the heap and lets the last release delete it, or keeps it on the
 * stack, where the references taken must be given back before the scope ends.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

const CLSID kExposedClassId = {0x6f1c0a52, 0x3b7d, 0x4e2a, {0x9c, 0x41, 0x17, 0x5e, 0x22, 0x8a, 0x90, 0x0d}};

// A command target that exposes IPersist through an interface part, with
// automation enabled as accessible elements have it.
class Exposed : public CCmdTarget {
 public:
  // The flag belongs to the test and has to outlive the object, since the destructor writes
  // through the pointer.
  explicit Exposed(bool* pDeleted) : m_pDeleted(pDeleted) { EnableAutomation(); }
  ~Exposed() override { *m_pDeleted = true; }

  // The macros declare a nested class XPersist and embed one instance of it, m_xPersist, in the
  // outer object. The part has no lifetime or count of its own, which is why its IUnknown methods
  // are written out below.
  BEGIN_INTERFACE_PART(Persist, IPersist)
  STDMETHOD(GetClassID)(CLSID* pClassID) override;
  END_INTERFACE_PART(Persist)

  DECLARE_INTERFACE_MAP()

 private:
  bool* m_pDeleted;
};

BEGIN_INTERFACE_MAP(Exposed, CCmdTarget)
INTERFACE_PART(Exposed, IID_IPersist, Persist)
END_INTERFACE_MAP()

ULONG Exposed::XPersist::AddRef() {
  // METHOD_PROLOGUE subtracts the part's offset within Exposed from `this` to get pThis, so the
  // class and part named here must match the method's own.
  METHOD_PROLOGUE(Exposed, Persist)
  return pThis->ExternalAddRef();
}

ULONG Exposed::XPersist::Release() {
  METHOD_PROLOGUE(Exposed, Persist)
  return pThis->ExternalRelease();
}

HRESULT Exposed::XPersist::QueryInterface(REFIID iid, LPVOID* ppvObj) {
  // The query goes to the outer object's maps and not to this part alone, so an IPersist pointer
  // can lead back to the dispatch or to an interface a derived class maps.
  METHOD_PROLOGUE(Exposed, Persist)
  return static_cast<HRESULT>(pThis->ExternalQueryInterface(&iid, ppvObj));
}

HRESULT Exposed::XPersist::GetClassID(CLSID* pClassID) {
  *pClassID = kExposedClassId;
  return S_OK;
}

// Adds a second interface in a map of its own, on top of the base's.
class ExposedWindow : public Exposed {
 public:
  ExposedWindow(bool* pDeleted, HWND hWnd) : Exposed(pDeleted), m_hWndShown(hWnd) {}

  BEGIN_INTERFACE_PART(OleWindow, IOleWindow)
  STDMETHOD(GetWindow)(HWND* phwnd) override;
  STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode) override;
  END_INTERFACE_PART(OleWindow)

  DECLARE_INTERFACE_MAP()

 private:
  HWND m_hWndShown;
};

BEGIN_INTERFACE_MAP(ExposedWindow, Exposed)
INTERFACE_PART(ExposedWindow, IID_IOleWindow, OleWindow)
END_INTERFACE_MAP()

ULONG ExposedWindow::XOleWindow::AddRef() {
  METHOD_PROLOGUE(ExposedWindow, OleWindow)
  return pThis->ExternalAddRef();
}

ULONG ExposedWindow::XOleWindow::Release() {
  METHOD_PROLOGUE(ExposedWindow, OleWindow)
  return pThis->ExternalRelease();
}

HRESULT ExposedWindow::XOleWindow::QueryInterface(REFIID iid, LPVOID* ppvObj) {
  METHOD_PROLOGUE(ExposedWindow, OleWindow)
  return static_cast<HRESULT>(pThis->ExternalQueryInterface(&iid, ppvObj));
}

// Unlike GetClassID, which returns a constant, this needs the prologue to reach a member of the
// outer object.
HRESULT ExposedWindow::XOleWindow::GetWindow(HWND* phwnd) {
  METHOD_PROLOGUE(ExposedWindow, OleWindow)
  *phwnd = pThis->m_hWndShown;
  return S_OK;
}

HRESULT ExposedWindow::XOleWindow::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// A pointer returned from here carries a reference that the caller must release; a failed query
// gives null. The cast starts from void*, so Interface has to be the type that iid names, as the
// compiler can't check it.
template <typename Interface>
Interface* Query(IUnknown* pUnknown, REFIID iid) {
  void* pResult = nullptr;
  return pUnknown->QueryInterface(iid, &pResult) == S_OK ? static_cast<Interface*>(pResult) : nullptr;
}

TEST(Automation, DispatchLeadsToTheMappedInterfacesAndBack) {
  bool deleted = false;
  auto* pObject = new Exposed(&deleted);
  IDispatch* pDispatch = pObject->GetIDispatch(TRUE);
  ASSERT_NE(pDispatch, nullptr);
  // A new object starts with a count of 1, its owner's, and GetIDispatch(TRUE) adds one for the
  // caller.
  EXPECT_EQ(pObject->m_dwRef, 2) << "the owner's reference and the client's";

  IPersist* pPersist = Query<IPersist>(pDispatch, IID_IPersist);
  ASSERT_NE(pPersist, nullptr);
  CLSID classId = {};
  EXPECT_EQ(pPersist->GetClassID(&classId), S_OK);
  EXPECT_TRUE(IsEqualCLSID(classId, kExposedClassId));

  IDispatch* pBack = Query<IDispatch>(pPersist, IID_IDispatch);
  EXPECT_EQ(pBack, pDispatch);
  IUnknown* pFromDispatch = Query<IUnknown>(pDispatch, IID_IUnknown);
  IUnknown* pFromPersist = Query<IUnknown>(pPersist, IID_IUnknown);
  EXPECT_EQ(pFromDispatch, pFromPersist) << "one identity whichever interface is asked";
  EXPECT_EQ(pFromDispatch, static_cast<IUnknown*>(pPersist)) << "the first mapped interface stands for the object";

  // Starts out non-null so that the check below can tell a cleared result from an untouched one.
  void* pNothing = &classId;
  EXPECT_EQ(pDispatch->QueryInterface(IID_IStream, &pNothing), E_NOINTERFACE);
  EXPECT_EQ(pNothing, nullptr);

  // Four queries succeeded, taking the count from 2 to 6; these four releases bring it back to 2.
  for (IUnknown* pHeld : {static_cast<IUnknown*>(pBack), pFromDispatch, pFromPersist, static_cast<IUnknown*>(pPersist)})
    pHeld->Release();
  EXPECT_EQ(pObject->m_dwRef, 2);
  // A client handing the interface back through a variant releases it too.
  VARIANT held;
  ::VariantInit(&held);
  held.vt = VT_DISPATCH;
  // The plain assignment adds no reference, so the variant takes over the one from
  // GetIDispatch(TRUE), and VariantClear lowers the count from 2 to 1.
  held.pdispVal = pDispatch;
  EXPECT_EQ(::VariantClear(&held), S_OK);
  EXPECT_EQ(pObject->m_dwRef, 1);
  EXPECT_FALSE(deleted);

  // This gives up the owner's reference. pObject dangles afterwards, so only the local flag is
  // read.
  EXPECT_EQ(pObject->ExternalRelease(), 0u);
  EXPECT_TRUE(deleted) << "the last reference deletes the object";
}

TEST(Automation, DispatchWithoutADispatchMapKnowsNoMembers) {
  bool deleted = false;
  Exposed object(&deleted);
  IDispatch* pDispatch = object.GetIDispatch(FALSE);
  ASSERT_NE(pDispatch, nullptr);
  EXPECT_EQ(object.m_dwRef, 1) << "no reference added";

  // The 7 here and the 5 in dispId are arbitrary starting values that the calls have to overwrite,
  // even when the name isn't found.
  UINT nTypeInfos = 7;
  EXPECT_EQ(pDispatch->GetTypeInfoCount(&nTypeInfos), S_OK);
  EXPECT_EQ(nTypeInfos, 0u);

  OLECHAR name[] = L"Refresh";
  LPOLESTR names[] = {name};
  DISPID dispId = 5;
  EXPECT_EQ(pDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &dispId), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(dispId, DISPID_UNKNOWN);

  DISPPARAMS noArguments = {};
  EXPECT_EQ(
      pDispatch->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &noArguments, nullptr, nullptr, nullptr),
      DISP_E_MEMBERNOTFOUND);
  // The same unknown member as above, but a non-null interface ID is refused before the member is
  // looked up, so the error differs.
  EXPECT_EQ(
      pDispatch->Invoke(1, IID_IPersist, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &noArguments, nullptr, nullptr, nullptr),
      DISP_E_UNKNOWNINTERFACE);
}

TEST(Automation, TargetsWithoutAutomationOrMapHaveNoInterfaces) {
  CCmdTarget plain;
  EXPECT_EQ(plain.GetIDispatch(TRUE), nullptr);
  void* pResult = &plain;
  EXPECT_EQ(static_cast<HRESULT>(plain.ExternalQueryInterface(&IID_IUnknown, &pResult)), E_NOINTERFACE);
  EXPECT_EQ(pResult, nullptr);
  EXPECT_EQ(plain.m_dwRef, 1);

  // The same object that refused IUnknown above now answers it, so enabling automation is what
  // makes the difference.
  plain.EnableAutomation();
  IUnknown* pUnknown = nullptr;
  ASSERT_EQ(static_cast<HRESULT>(plain.ExternalQueryInterface(&IID_IUnknown, reinterpret_cast<void**>(&pUnknown))),
            S_OK);
  EXPECT_EQ(pUnknown, static_cast<IUnknown*>(plain.GetIDispatch(FALSE)))
      << "with nothing mapped the automation interface is the identity";
  // Gives back the reference the query added, so the count is 1 again when the stack object goes.
  pUnknown->Release();
}

TEST(Automation, DerivedMapsAddToTheirBase) {
  bool deleted = false;
  ExposedWindow object(&deleted, ::GetDesktopWindow());
  IDispatch* pDispatch = object.GetIDispatch(FALSE);
  IOleWindow* pOleWindow = Query<IOleWindow>(pDispatch, IID_IOleWindow);
  ASSERT_NE(pOleWindow, nullptr);
  HWND hWnd = nullptr;
  EXPECT_EQ(pOleWindow->GetWindow(&hWnd), S_OK);
  EXPECT_EQ(hWnd, ::GetDesktopWindow());
  IPersist* pPersist = Query<IPersist>(pOleWindow, IID_IPersist);
  EXPECT_NE(pPersist, nullptr) << "the base's interfaces stay reachable";
  // IUnknown is answered by the first mapped interface, searching from the derived class to its
  // base. That made IPersist the identity of a plain Exposed, but here it is IOleWindow, even when
  // asked through IPersist.
  IUnknown* pIdentity = Query<IUnknown>(pPersist, IID_IUnknown);
  EXPECT_EQ(pIdentity, static_cast<IUnknown*>(pOleWindow)) << "the most derived map comes first";
  for (IUnknown* pHeld :
       {static_cast<IUnknown*>(pIdentity), static_cast<IUnknown*>(pPersist), static_cast<IUnknown*>(pOleWindow)})
    pHeld->Release();
  EXPECT_EQ(object.m_dwRef, 1);
}

TEST(Automation, DisconnectCutsTheCountWithoutDeleting) {
  ::CoInitialize(nullptr);
  // The flag is declared outside the inner scope so that it can be read after the object's
  // destructor has run, while COM stays initialised around the object's whole life.
  bool deleted = false;
  {
    Exposed object(&deleted);
    object.GetIDispatch(TRUE);
    object.GetIDispatch(TRUE);
    // One reference is the owner's and two come from the GetIDispatch(TRUE) calls, which are left
    // unreleased on purpose.
    EXPECT_EQ(object.m_dwRef, 3);
    object.ExternalDisconnect();
    EXPECT_EQ(object.m_dwRef, 0);
    EXPECT_FALSE(deleted) << "the owner still deletes it";
    // A repeated disconnect, with the count already at 0, must change nothing.
    object.ExternalDisconnect();
    EXPECT_EQ(object.m_dwRef, 0);
  }
  EXPECT_TRUE(deleted);
  ::CoUninitialize();
}

}  // namespace
