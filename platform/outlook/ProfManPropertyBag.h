/*
 * Declares a bag that gathers text values under numeric tags through dispatch calls, the last
 * value winning; a service recognises it by a private interface id and reads its map directly.
 */
#pragma once

#include "platform/outlook/AutomationObject.h"

#include <map>
#include <string>

// Properties by tag, gathered to configure a message service.
class ProfManPropertyBag final : public AutomationObject {
 public:
  ProfManPropertyBag() : AutomationObject(L"ProfMan.PropertyBag") {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  const std::map<long, std::wstring>& properties() const { return m_properties; }

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::map<long, std::wstring> m_properties;
};
