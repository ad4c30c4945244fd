/*
 * Answers the attachment count under id 80 and a single attachment, by position, under id 0, the
 * default member in Automation.
 */
#include "platform/outlook/RdoAttachments.h"

#include "platform/outlook/AutomationError.h"
#include "platform/outlook/RdoAttachment.h"

bool RdoAttachments::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case 80:
      answer(result, static_cast<long>(m_item->attachments.size()));
      return true;
    case 0: {
      long index = arguments.integer(0);
      if (index < 1 || static_cast<size_t>(index) > m_item->attachments.size())
        throw AutomationError("There is no attachment number " + std::to_string(index) + ".");
      // Position 1 is element 0; the range test above keeps the subtraction from wrapping below
      // zero.
      answer(result, static_cast<IDispatch*>(new RdoAttachment(m_item->attachments[static_cast<size_t>(index) - 1])));
      return true;
    }
    default:
      return false;
  }
}
