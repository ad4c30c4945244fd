#pragma once
#include <ole2.h>

#include <map>
#include <string>
#include <vector>

namespace wintest {

// A variant as the double saw it: its type (through a reference) and its
// value as text (booleans as "True" and "False").
struct VariantText {
  VARTYPE vt = VT_EMPTY;
  std::wstring text;
  bool operator==(const VariantText& other) const { return vt == other.vt && text == other.text; }
};
VariantText DescribeVariant(const VARIANT& value);

// What the browser double heard from its container; it outlives the
// objects that write it.
struct BrowserDoubleLog {
  struct Invocation {
    DISPID id;
    WORD flags;
    std::vector<VariantText> arguments;  // in the caller's order
  };
  std::vector<std::string> calls;          // the container's calls, by name
  std::vector<Invocation> invocations;     // IDispatch::Invoke
  std::vector<RECT> objectRects;           // SetObjectRects, in order
  std::map<DISPID, VariantText> ambients;  // each ambient property it read; the font by its name
  int liveObjects = 0;
  int heldContainerReferences = 0;  // site, frame and document window the double holds
  HWND window = nullptr;            // its window while active in place
};

// The browser control's class id, which the double stands in for.
extern const CLSID kBrowserClassId;

// Registers the double under the browser's class id for this thread for the
// object's life; each object it makes writes to `log`. The double is an OLE
// control with a window of its own while active in place, answering
// IDispatch by storing what is put and giving it back (the browser's other
// members fail), and drawing itself through IViewObject as a solid
// rectangle of kBrowserDoubleColour.
class BrowserDoubleRegistration {
 public:
  explicit BrowserDoubleRegistration(BrowserDoubleLog& log);
  ~BrowserDoubleRegistration();
  BrowserDoubleRegistration(const BrowserDoubleRegistration&) = delete;
  BrowserDoubleRegistration& operator=(const BrowserDoubleRegistration&) = delete;

  bool ok() const { return SUCCEEDED(m_result); }

 private:
  IClassFactory* m_pFactory;
  DWORD m_cookie = 0;
  HRESULT m_result;
};

constexpr COLORREF kBrowserDoubleColour = RGB(30, 140, 200);

}  // namespace wintest
