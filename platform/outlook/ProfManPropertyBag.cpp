#include "platform/outlook/ProfManPropertyBag.h"

#include "platform/outlook/OutlookGuids.h"

// The private interface answers the object itself, for the service that is
// configured from it.
HRESULT ProfManPropertyBag::QueryInterface(REFIID iid, void** out) {
  if (out != nullptr && IsEqualIID(iid, outlookguids::propertyBagSelf)) {
    *out = this;
    AddRef();
    return S_OK;
  }
  return AutomationObject::QueryInterface(iid, out);
}

bool ProfManPropertyBag::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT*) {
  if (id != 3) return false;
  m_properties[arguments.integer(0)] = arguments.text(1);
  return true;
}
