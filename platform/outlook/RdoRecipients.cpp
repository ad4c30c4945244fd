/*
 * Answers the recipient count and single recipients straight from the shared item, so an import
 * made after this object was handed out changes both.
 */
#include "platform/outlook/RdoRecipients.h"

#include "platform/outlook/AutomationError.h"
#include "platform/outlook/RdoRecipient.h"

bool RdoRecipients::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case 80:
      answer(result, static_cast<long>(m_item->recipients.size()));
      return true;
    case 4: {
      long index = arguments.integer(0);
      // Numbers start at 1; 0 and negative ones are refused before the cast to size_t.
      if (index < 1 || static_cast<size_t>(index) > m_item->recipients.size())
        throw AutomationError("There is no recipient number " + std::to_string(index) + ".");
      answer(result, static_cast<IDispatch*>(new RdoRecipient(m_item->recipients[static_cast<size_t>(index) - 1])));
      return true;
    }
    default:
      return false;
  }
}
