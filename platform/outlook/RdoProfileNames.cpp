/*
 * Answers the number of names and single names from the list held since construction, so profiles
 * added or removed later do not show.
 */
#include "platform/outlook/RdoProfileNames.h"

#include "platform/outlook/AutomationError.h"

bool RdoProfileNames::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case 0x60020000:
      answer(result, static_cast<long>(m_names.size()));
      return true;
    case 0x60020002: {
      long index = arguments.integer(0);
      // Callers count from 1: with three names, 1 to 3 are valid.
      if (index < 1 || static_cast<size_t>(index) > m_names.size())
        throw AutomationError("There is no profile number " + std::to_string(index) + ".");
      answer(result, m_names[static_cast<size_t>(index) - 1]);
      return true;
    }
    default:
      return false;
  }
}
