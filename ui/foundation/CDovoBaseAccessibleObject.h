#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/foundation/CDovoAccessibilityRecord.h"

// The base of every accessible element that is not a window of its own
// (grid rows and cells, ribbon elements). Its owner hands it to clients as
// its automation IDispatch, from which they reach IAccessible; each call
// goes to the virtual operation of the same name, whose default answers
// read the accessibility record as the three Fill hooks left it.
class CDovoBaseAccessibleObject : public CCmdTarget {
  DECLARE_DYNAMIC(CDovoBaseAccessibleObject)

 public:
  CDovoBaseAccessibleObject();
  // Clients that still hold the element are cut off.
  ~CDovoBaseAccessibleObject() override;
  // Whether anything beyond the element's owner holds it: a client, or COM
  // for a client in another apartment.
  BOOL IsHeldByClients() const { return m_dwRef > 1; }

  virtual HRESULT get_accParent(IDispatch** parent);
  virtual HRESULT get_accChildCount(long* count);
  virtual HRESULT get_accChild(VARIANT child, IDispatch** result);
  virtual HRESULT get_accName(VARIANT child, BSTR* name);
  virtual HRESULT get_accValue(VARIANT child, BSTR* value);
  virtual HRESULT get_accDescription(VARIANT child, BSTR* description);
  virtual HRESULT get_accRole(VARIANT child, VARIANT* role);
  virtual HRESULT get_accState(VARIANT child, VARIANT* state);
  virtual HRESULT get_accHelp(VARIANT child, BSTR* help);
  virtual HRESULT get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic);
  virtual HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut);
  virtual HRESULT get_accFocus(VARIANT* child);
  virtual HRESULT get_accSelection(VARIANT* children);
  virtual HRESULT get_accDefaultAction(VARIANT child, BSTR* action);
  virtual HRESULT accSelect(long flags, VARIANT child);
  virtual HRESULT accLocation(long* left, long* top, long* width, long* height, VARIANT child);
  virtual HRESULT accNavigate(long direction, VARIANT start, VARIANT* end);
  virtual HRESULT accHitTest(long x, long y, VARIANT* child);
  virtual HRESULT accDoDefaultAction(VARIANT child);
  virtual HRESULT put_accName(VARIANT child, BSTR name);
  virtual HRESULT put_accValue(VARIANT child, BSTR value);

  // The window that shows the element; without one the element cannot
  // describe itself.
  virtual CWnd* GetAccessibleParentWnd() { return nullptr; }
  // Describes the element's own child childId in AccessibilityRecord().
  virtual BOOL FillAccessibleChildData(long childId) {
    (void)childId;
    return FALSE;
  }
  // Describes the element itself, as shown in window, in record: cleared
  // first, m_elementFilled set, the rectangle in screen coordinates.
  virtual BOOL FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) {
    (void)window;
    (void)record;
    return FALSE;
  }

 protected:
  // Made when a client first asks: a grid holds millions of elements, and
  // few of them are ever described.
  CDovoAccessibilityRecord& AccessibilityRecord();

  // Clients reach it through GetIDispatch and QueryInterface.
  BEGIN_INTERFACE_PART(Accessible, IAccessible)
  STDMETHOD(GetTypeInfoCount)(UINT* count) override;
  STDMETHOD(GetTypeInfo)(UINT index, LCID locale, ITypeInfo** info) override;
  STDMETHOD(GetIDsOfNames)
  (REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  STDMETHOD(Invoke)
  (DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
   UINT* argumentError) override;
  STDMETHOD(get_accParent)(IDispatch** parent) override;
  STDMETHOD(get_accChildCount)(long* count) override;
  STDMETHOD(get_accChild)(VARIANT child, IDispatch** result) override;
  STDMETHOD(get_accName)(VARIANT child, BSTR* name) override;
  STDMETHOD(get_accValue)(VARIANT child, BSTR* value) override;
  STDMETHOD(get_accDescription)(VARIANT child, BSTR* description) override;
  STDMETHOD(get_accRole)(VARIANT child, VARIANT* role) override;
  STDMETHOD(get_accState)(VARIANT child, VARIANT* state) override;
  STDMETHOD(get_accHelp)(VARIANT child, BSTR* help) override;
  STDMETHOD(get_accHelpTopic)(BSTR* helpFile, VARIANT child, long* topic) override;
  STDMETHOD(get_accKeyboardShortcut)(VARIANT child, BSTR* shortcut) override;
  STDMETHOD(get_accFocus)(VARIANT* child) override;
  STDMETHOD(get_accSelection)(VARIANT* children) override;
  STDMETHOD(get_accDefaultAction)(VARIANT child, BSTR* action) override;
  STDMETHOD(accSelect)(long flags, VARIANT child) override;
  STDMETHOD(accLocation)(long* left, long* top, long* width, long* height, VARIANT child) override;
  STDMETHOD(accNavigate)(long direction, VARIANT start, VARIANT* end) override;
  STDMETHOD(accHitTest)(long x, long y, VARIANT* child) override;
  STDMETHOD(accDoDefaultAction)(VARIANT child) override;
  STDMETHOD(put_accName)(VARIANT child, BSTR name) override;
  STDMETHOD(put_accValue)(VARIANT child, BSTR value) override;

 private:
  // Runs call on the element, in the module state it was made in.
  template <typename Call>
  auto Forward(Call call);
  END_INTERFACE_PART(Accessible)

  DECLARE_INTERFACE_MAP()

 private:
  std::unique_ptr<CDovoAccessibilityRecord> m_pAccessibilityRecord;

  enum class Described { kSelf, kElement, kNothing };
  Described Describe(const VARIANT& child);
  static HRESULT DescribedText(Described described, const CString& field, BSTR* text);
};
