#pragma once
#include <afx.h>
#include <afxdisp.h>

// The few call shapes the writer makes into the messaging layer's objects.
// Each raises the layer's dispatch exception as it comes.
namespace outlook_dispatch {

// The parameter types of a call, as InvokeHelper takes them.
inline const BYTE* Params(const char* types) { return reinterpret_cast<const BYTE*>(types); }

// Runs calls into the layer; false when one of them raised.
template <typename Calls>
bool Succeeds(Calls calls) {
  try {
    calls();
    return true;
  } catch (COleException* error) {
    error->Delete();
  } catch (COleDispatchException* error) {
    error->Delete();
  }
  return false;
}

LPDISPATCH GetObject(COleDispatchDriver& object, DISPID id);
CString GetText(COleDispatchDriver& object, DISPID id);
long GetLong(COleDispatchDriver& object, DISPID id);
// A method or property that takes one integer in a variant.
LPDISPATCH CallWithIndex(COleDispatchDriver& object, DISPID id, long index, WORD flags = DISPATCH_METHOD);
void Call(COleDispatchDriver& object, DISPID id);
// A new "IPM.Post" item in the folder's items.
LPDISPATCH NewItem(COleDispatchDriver& folder);
// Import (71) and save-as (72): a path and a format.
void CallWithFile(COleDispatchDriver& item, DISPID id, const CString& path, long format);
// Delete (55) with 0.
void DeleteItem(COleDispatchDriver& item);

}  // namespace outlook_dispatch
