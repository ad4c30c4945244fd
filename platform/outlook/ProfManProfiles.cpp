/*
 * Turns two dispatch ids into calls on the process-wide registry: id 3 adds a named profile and
 * answers it wrapped, id 4 removes one by its position from 1.
 */
#include "platform/outlook/ProfManProfiles.h"

#include "platform/outlook/ProfManProfile.h"
#include "platform/outlook/ProfileRegistry.h"

bool ProfManProfiles::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case 3:
      answer(result, static_cast<IDispatch*>(new ProfManProfile(ProfileRegistry::instance().add(arguments.text(0)))));
      return true;
    case 4:
      ProfileRegistry::instance().removeAt(arguments.integer(0));
      return true;
    default:
      return false;
  }
}
