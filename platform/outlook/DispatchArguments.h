#pragma once

#include <windows.h>

#include <string>

// The arguments of one automation call, taken by their position in the
// call (0 the first), whatever variant type or reference the caller used.
// A missing or unconvertible argument raises AutomationError.
class DispatchArguments {
 public:
  explicit DispatchArguments(const DISPPARAMS* params) : m_params(params) {}

  UINT count() const { return m_params == nullptr ? 0 : m_params->cArgs; }
  bool has(UINT position) const;
  std::wstring text(UINT position) const;
  long integer(UINT position) const;
  bool boolean(UINT position) const;
  // The object argument, with a reference the caller releases; null for an empty variant.
  IDispatch* object(UINT position) const;

 private:
  const VARIANT& at(UINT position) const;
  VARIANT converted(UINT position, VARTYPE type) const;

  const DISPPARAMS* m_params;
};
