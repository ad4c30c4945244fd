/*
 * Checks how COleDispatchDriver turns C++ varargs into IDispatch calls and turns results and
 * failures back into C++ values and exceptions. A driver is pointed at a local automation object,
 * whose Invoke records what arrived and then acts on the dispatch id, and the tests inspect both
 * sides. The object lives in the fixture and only counts references, which lets ownership be read
 * directly from its counter. A last test covers COleVariant by itself, including deep copies,
 * conversions and handing over its contents.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CStringPrinting.h"

namespace {

// Invoke has no case for kRefuse, so that id reaches its default branch and yields E_INVALIDARG.
enum TestDispId : DISPID { kDescribe = 1, kName = 2, kFail = 3, kDoubleIt = 4, kSelf = 5, kRefuse = 6, kCount = 7 };

// A small automation object of our own that records how it was called.
class RecordingObject : public IDispatch {
 public:
  // Starts at 1 for the fixture's own hold, so a balanced test ends at 1 again.
  ULONG references = 1;
  DISPID lastId = 0;
  WORD lastFlags = 0;
  std::vector<VARTYPE> lastTypes;  // in the order the caller listed them
  UINT lastNamedCount = 0;
  DISPID lastNamed = 0;
  std::wstring name = L"initial";

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *object = this;
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  // Reaching zero deletes nothing, because the object is a member of the fixture and not a heap
  // allocation.
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO* exception, UINT*) override {
    lastId = id;
    lastFlags = flags;
    lastTypes.clear();
    // DISPPARAMS holds the arguments last to first, so walking from cArgs down to 1 restores the
    // caller's order.
    for (UINT i = parameters->cArgs; i > 0; --i) lastTypes.push_back(parameters->rgvarg[i - 1].vt);
    lastNamedCount = parameters->cNamedArgs;
    lastNamed = parameters->cNamedArgs > 0 ? parameters->rgdispidNamedArgs[0] : 0;
    VARIANT* args = parameters->rgvarg;  // last argument first
    switch (id) {
      case kDescribe: {
        // (long, BSTR, VARIANT_BOOL, double, VARIANT) -> "long|text|bool|double|variant"
        VARIANT text;
        VariantInit(&text);
        // Converting to text lets the format below print a variant of whatever type was sent; the
        // test's long 7 becomes "7".
        VariantChangeType(&text, &args[0], 0, VT_BSTR);
        wchar_t line[256];
        // Indices run backwards here: args[4] is the first argument, the long, and args[0] the
        // last, the variant.
        swprintf(line, 256, L"%ld|%ls|%d|%.2f|%ls", args[4].lVal, args[3].bstrVal, args[2].boolVal, args[1].dblVal,
                 text.bstrVal);
        VariantClear(&text);
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(line);
        return S_OK;
      }
      case kName:
        if (flags & DISPATCH_PROPERTYGET) {
          result->vt = VT_BSTR;
          result->bstrVal = SysAllocString(name.c_str());
        } else {
          name = args[0].bstrVal;
        }
        return S_OK;
      case kFail:
        // These strings pass to the caller along with the DISP_E_EXCEPTION result, so they are
        // allocated as BSTRs and not freed here.
        exception->wCode = 42;
        exception->bstrSource = SysAllocString(L"RecordingObject");
        exception->bstrDescription = SysAllocString(L"The mailbox is locked.");
        exception->dwHelpContext = 9;
        return DISP_E_EXCEPTION;
      // The argument is a pointer to the caller's own long, so doubling it changes the variable in
      // the test without any return value.
      case kDoubleIt:
        *args[0].plVal *= 2;
        return S_OK;
      case kSelf:
        result->vt = VT_DISPATCH;
        result->pdispVal = this;
        // An interface pointer handed out as a result carries a reference that the receiver must
        // release.
        AddRef();
        return S_OK;
      case kCount:
        // Answers with text whatever type the caller asked for, which leaves the conversion to the
        // driver.
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(L"42");
        return S_OK;
      default:
        return E_INVALIDARG;
    }
  }
};

class DispatchDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override { CoUninitialize(); }
  RecordingObject object;
};

TEST_F(DispatchDriverTest, ArgumentsAndResultsKeepTheirTypes) {
  // FALSE turns off the release on destruction. The driver only borrows the fixture's object, so
  // the count stays unchanged.
  COleDispatchDriver driver(&object, FALSE);
  // Adjacent VTS_ literals join into one string that describes the arguments in order. Varargs
  // carry no type information, so this list must match the values passed to InvokeHelper one for
  // one.
  static BYTE parameters[] = VTS_I4 VTS_BSTR VTS_BOOL VTS_R8 VTS_VARIANT;
  const COleVariant variant(7L);
  CString description;
  driver.InvokeHelper(kDescribe, DISPATCH_METHOD, VT_BSTR, &description, parameters, 12L, L"caf\u00E9", TRUE, 2.5,
                      static_cast<const VARIANT*>(&variant));
  // TRUE arrives as VARIANT_TRUE, which is -1, and therefore prints as -1 and not 1.
  EXPECT_EQ(description, CString(L"12|caf\u00E9|-1|2.50|7"));
  EXPECT_EQ(object.lastId, kDescribe);
  EXPECT_EQ(object.lastFlags, DISPATCH_METHOD);
  // The last entry is VT_I4, not VT_VARIANT: the driver passes the content of the variant, here
  // the long 7.
  EXPECT_EQ(object.lastTypes, (std::vector<VARTYPE>{VT_I4, VT_BSTR, VT_BOOL, VT_R8, VT_I4}));
  EXPECT_EQ(object.lastNamedCount, 0u);
}

TEST_F(DispatchDriverTest, PropertiesUseTheNamedPutArgument) {
  COleDispatchDriver driver(&object, FALSE);
  driver.SetProperty(kName, VT_BSTR, L"new name");
  EXPECT_EQ(object.lastFlags, DISPATCH_PROPERTYPUT);
  EXPECT_EQ(object.lastNamedCount, 1u);
  // A property put must name its value argument DISPID_PROPERTYPUT; this is the IDispatch
  // convention that servers rely on.
  EXPECT_EQ(object.lastNamed, DISPID_PROPERTYPUT);
  EXPECT_EQ(object.name, L"new name");
  CString name;
  driver.GetProperty(kName, VT_BSTR, &name);
  EXPECT_EQ(object.lastFlags, DISPATCH_PROPERTYGET);
  EXPECT_EQ(name, CString(L"new name"));
}

TEST_F(DispatchDriverTest, ResultsConvertAndReferencesArePassed) {
  COleDispatchDriver driver(&object, FALSE);
  long count = 0;
  driver.InvokeHelper(kCount, DISPATCH_METHOD, VT_I4, &count, VTS_NONE);
  EXPECT_EQ(count, 42) << "a string result converted to the requested VT_I4";

  long value = 21;
  static BYTE byReference[] = VTS_PI4;
  driver.InvokeHelper(kDoubleIt, DISPATCH_METHOD, VT_EMPTY, nullptr, byReference, &value);
  EXPECT_EQ(object.lastTypes, (std::vector<VARTYPE>{VT_I4 | VT_BYREF}));
  EXPECT_EQ(value, 42);

  // Asking for VT_VARIANT skips the conversion, so the string comes back as it is and the test has
  // to clear it.
  VARIANT any;
  driver.InvokeHelper(kCount, DISPATCH_METHOD, VT_VARIANT, &any, VTS_NONE);
  EXPECT_EQ(any.vt, VT_BSTR);
  VariantClear(&any);

  const ULONG before = object.references;
  LPDISPATCH self = nullptr;
  driver.InvokeHelper(kSelf, DISPATCH_METHOD, VT_DISPATCH, &self, VTS_NONE);
  EXPECT_EQ(self, &object);
  EXPECT_EQ(object.references, before + 1) << "the caller owns the returned reference";
  self->Release();
}

TEST_F(DispatchDriverTest, FailuresThrowTheMatchingException) {
  COleDispatchDriver driver(&object, FALSE);
  bool dispatchThrown = false;
  try {
    driver.InvokeHelper(kFail, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
  } catch (COleDispatchException* error) {
    dispatchThrown = true;
    EXPECT_EQ(error->m_wCode, 42);
    EXPECT_EQ(error->m_strDescription, CString(L"The mailbox is locked."));
    EXPECT_EQ(error->m_strSource, CString(L"RecordingObject"));
    EXPECT_EQ(error->m_dwHelpContext, 9u);
    error->Delete();
  }
  EXPECT_TRUE(dispatchThrown);

  // A failure code other than DISP_E_EXCEPTION brings no exception details, so it surfaces as a
  // COleException holding just the code.
  SCODE status = S_OK;
  try {
    driver.InvokeHelper(kRefuse, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
  } catch (COleException* error) {
    status = error->m_sc;
    error->Delete();
  }
  EXPECT_EQ(status, E_INVALIDARG);
}

TEST_F(DispatchDriverTest, OwnershipOfTheObject) {
  {
    // The driver takes over a reference without adding one, so this AddRef supplies the one its
    // destructor will release. The count goes from 1 to 2, then to 3 with the copy, and back to 1
    // after the block.
    object.AddRef();
    COleDispatchDriver owning(&object);
    EXPECT_EQ(object.references, 2u);
    COleDispatchDriver copy(owning);
    EXPECT_EQ(object.references, 3u) << "a copy holds its own reference";
  }
  EXPECT_EQ(object.references, 1u) << "both drivers released theirs";

  COleDispatchDriver driver;
  driver.AttachDispatch(&object);
  // Gives the attached driver a reference to own. DetachDispatch returns it unreleased, which is
  // why the test releases it by hand below.
  object.AddRef();
  EXPECT_EQ(driver.DetachDispatch(), &object);
  EXPECT_EQ(object.references, 2u) << "detaching hands the reference over";
  object.Release();
}

TEST_F(DispatchDriverTest, DriverWithoutObjectIgnoresCalls) {
  COleDispatchDriver empty;
  long untouched = 5;
  // With no object attached the call returns quietly: nothing is thrown and the result variable
  // keeps its 5.
  empty.InvokeHelper(kCount, DISPATCH_METHOD, VT_I4, &untouched, VTS_NONE);
  empty.SetProperty(kName, VT_BSTR, L"ignored");
  EXPECT_EQ(untouched, 5);
}

TEST_F(DispatchDriverTest, CreateDispatchOfAnUnknownProgIdFails) {
  COleDispatchDriver driver;
  COleException error;
  EXPECT_FALSE(driver.CreateDispatch(L"NoSuch.ServerOfOurs", &error));
  EXPECT_TRUE(FAILED(error.m_sc));
  EXPECT_EQ(driver.m_lpDispatch, nullptr);
}

TEST(COleVariantValues, OwnershipAndConversions) {
  COleVariant text(L"123");
  EXPECT_EQ(text.vt, VT_BSTR);
  COleVariant copy(text);
  EXPECT_NE(copy.bstrVal, text.bstrVal) << "copies are deep";
  EXPECT_TRUE(copy == text);
  copy.ChangeType(VT_I4);
  EXPECT_EQ(copy.vt, VT_I4);
  EXPECT_EQ(copy.lVal, 123);
  // Equality compares the type as well as the value, so the number 123 differs from the text
  // "123".
  EXPECT_FALSE(copy == text);

  COleVariant flag(static_cast<short>(5), VT_BOOL);
  EXPECT_EQ(flag.vt, VT_BOOL);
  // Any nonzero input becomes VARIANT_TRUE, so the 5 is not stored as it is.
  EXPECT_EQ(flag.boolVal, VARIANT_TRUE);
  COleVariant error(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR);
  EXPECT_EQ(error.scode, DISP_E_PARAMNOTFOUND);

  const COleVariant date(COleDateTime(2024, 1, 1, 0, 0, 0));
  EXPECT_EQ(date.vt, VT_DATE);
  EXPECT_EQ(date.date, 45292.0);

  COleVariant notANumber(L"abc");
  SCODE status = S_OK;
  try {
    notANumber.ChangeType(VT_I4);
  } catch (COleException* failure) {
    status = failure->m_sc;
    failure->Delete();
  }
  EXPECT_EQ(status, DISP_E_TYPEMISMATCH);

  // Detach and Attach move the string without copying it. Each leaves its source VT_EMPTY, so
  // exactly one holder frees the BSTR at any time.
  VARIANT detached = text.Detach();
  EXPECT_EQ(text.vt, VT_EMPTY);
  COleVariant attached;
  attached.Attach(detached);
  EXPECT_EQ(detached.vt, VT_EMPTY);
  EXPECT_STREQ(attached.bstrVal, L"123");
}

}  // namespace
