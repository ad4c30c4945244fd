/*
 * Answers id 4 by adding an item, of class IPM.Note unless the caller names another, and returning
 * it as an RdoMail.
 */
#include "platform/outlook/RdoItems.h"

#include "platform/outlook/RdoMail.h"

bool RdoItems::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  if (id != 4) return false;
  std::wstring messageClass = arguments.has(0) ? arguments.text(0) : std::wstring(L"IPM.Note");
  answer(result, static_cast<IDispatch*>(new RdoMail(m_folder->addItem(messageClass), m_folder)));
  return true;
}
