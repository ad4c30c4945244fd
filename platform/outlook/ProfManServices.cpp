/*
 * Adds a message service to the shared profile and answers an object that addresses it by the
 * returned index.
 */
#include "platform/outlook/ProfManServices.h"

#include "platform/outlook/AutomationError.h"
#include "platform/outlook/ProfManService.h"

bool ProfManServices::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  if (id != 3) return false;
  std::wstring serviceName = arguments.text(0);
  if (serviceName.empty()) throw AutomationError("A message service needs a name.");
  // Without a second argument the service name doubles as the display name.
  size_t index = m_profile->addService(serviceName, arguments.has(1) ? arguments.text(1) : serviceName);
  answer(result, static_cast<IDispatch*>(new ProfManService(m_profile, index)));
  return true;
}
