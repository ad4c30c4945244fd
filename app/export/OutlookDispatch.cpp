/*
 * Wraps single calls by dispatch id on the messaging layer's objects and packs their arguments.
 * Nothing is caught here, so a caller that must go on after an error runs its calls inside
 * Succeeds.
 */
#include "app/export/OutlookDispatch.h"

namespace outlook_dispatch {

namespace {}  // namespace

// The caller owns the returned reference and must release it, as a driver it is attached to does;
// it stays null when the property yields no object.
LPDISPATCH GetObject(COleDispatchDriver& object, DISPID id) {
  LPDISPATCH result = nullptr;
  object.GetProperty(id, VT_DISPATCH, &result);
  return result;
}

CString GetText(COleDispatchDriver& object, DISPID id) {
  CString text;
  object.GetProperty(id, VT_BSTR, &text);
  return text;
}

long GetLong(COleDispatchDriver& object, DISPID id) {
  long number = 0;
  object.GetProperty(id, VT_I4, &number);
  return number;
}

LPDISPATCH CallWithIndex(COleDispatchDriver& object, DISPID id, long index, WORD flags) {
  COleVariant variant(index);
  LPDISPATCH result = nullptr;
  object.InvokeHelper(id, flags, VT_DISPATCH, &result, Params(VTS_VARIANT), static_cast<const VARIANT*>(&variant));
  return result;
}

void Call(COleDispatchDriver& object, DISPID id) {
  object.InvokeHelper(id, DISPATCH_METHOD, VT_EMPTY, nullptr, Params(VTS_NONE));
}

LPDISPATCH NewItem(COleDispatchDriver& folder) {
  // This driver releases the item collection on return and on an exception; the new item's own
  // reference passes to the caller.
  COleDispatchDriver items(GetObject(folder, 17));
  COleVariant messageClass(L"IPM.Post");
  LPDISPATCH item = nullptr;
  items.InvokeHelper(4, DISPATCH_METHOD, VT_DISPATCH, &item, Params(VTS_VARIANT),
                     static_cast<const VARIANT*>(&messageClass));
  return item;
}

void CallWithFile(COleDispatchDriver& item, DISPID id, const CString& path, long format) {
  COleVariant variant(format);
  item.InvokeHelper(id, DISPATCH_METHOD, VT_EMPTY, nullptr, Params(VTS_BSTR VTS_VARIANT), path.GetString(),
                    static_cast<const VARIANT*>(&variant));
}

void DeleteItem(COleDispatchDriver& item) {
  // The long literal picks the constructor that makes a VT_I4 variant.
  COleVariant zero(0L);
  item.InvokeHelper(55, DISPATCH_METHOD, VT_EMPTY, nullptr, Params(VTS_VARIANT), static_cast<const VARIANT*>(&zero));
}

}  // namespace outlook_dispatch
