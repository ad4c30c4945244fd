#include "platform/outlook/RdoRecipient.h"

#include <cwctype>

namespace {

const wchar_t tagPrefix[] = L"http://schemas.microsoft.com/mapi/proptag/0x";

// The property id (upper four hex digits of the tag) a schema name asks for, or 0.
unsigned propertyId(std::wstring schemaName) {
  for (wchar_t& c : schemaName) c = static_cast<wchar_t>(std::towlower(c));
  std::wstring prefix = tagPrefix;
  if (schemaName.compare(0, prefix.size(), prefix) != 0 || schemaName.size() != prefix.size() + 8) return 0;
  return static_cast<unsigned>(std::wcstoul(schemaName.substr(prefix.size(), 4).c_str(), nullptr, 16));
}

}  // namespace

// The recipient's type, display name, address type and addresses; any other
// property is empty.
void RdoRecipient::answerProperty(const std::wstring& schemaName, VARIANT* result) const {
  switch (propertyId(schemaName)) {
    case 0x0C15:
      answer(result, static_cast<long>(m_recipient.type));
      break;
    case 0x3001:
      answer(result, m_recipient.name.empty() ? m_recipient.address : m_recipient.name);
      break;
    case 0x3002:
      answer(result, std::wstring(L"SMTP"));
      break;
    case 0x3003:
    case 0x39FE:
      answer(result, m_recipient.address);
      break;
    default:
      break;
  }
}

bool RdoRecipient::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  if (id != 1) return false;
  answerProperty(arguments.text(0), result);
  return true;
}
