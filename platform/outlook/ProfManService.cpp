#include "platform/outlook/ProfManService.h"

#include "platform/outlook/AutomationError.h"
#include "platform/outlook/OutlookGuids.h"
#include "platform/outlook/ProfManPropertyBag.h"

#include <memory>

// Only a bag made by this server is understood: its properties are copied
// into the service's configuration, and a store file it names is opened
// or made.
void ProfManService::configure(IDispatch* bag) {
  ProfManPropertyBag* ours = nullptr;
  if (bag == nullptr || FAILED(bag->QueryInterface(outlookguids::propertyBagSelf, reinterpret_cast<void**>(&ours))))
    throw AutomationError("The service needs a property bag to be configured.");
  for (const auto& property : ours->properties())
    m_profile->service(m_index).properties[property.first] = property.second;
  ours->Release();
  m_profile->placeServiceStore(m_index);
}

bool ProfManService::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT*) {
  if (id != 7) return false;
  std::unique_ptr<IDispatch, void (*)(IDispatch*)> bag(arguments.object(2), [](IDispatch* held) { held->Release(); });
  configure(bag.get());
  return true;
}
