/*
 * Answers dispatch id 5 with a new services object that shares this profile, and declines other
 * ids.
 */
#include "platform/outlook/ProfManProfile.h"

#include "platform/outlook/ProfManServices.h"

bool ProfManProfile::call(DISPID id, WORD, const DispatchArguments&, VARIANT* result) {
  if (id != 5) return false;
  answer(result, static_cast<IDispatch*>(new ProfManServices(m_profile)));
  return true;
}
