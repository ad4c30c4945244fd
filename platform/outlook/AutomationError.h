#pragma once

#include <stdexcept>
#include <string>

// A failing call of an automation object: the caller receives
// DISP_E_EXCEPTION with this description.
class AutomationError : public std::runtime_error {
 public:
  explicit AutomationError(const std::string& description) : std::runtime_error(description) {}
};
