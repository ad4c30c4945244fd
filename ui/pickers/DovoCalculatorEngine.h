#pragma once
#include <string>

// The arithmetic of a pocket calculator: the number being typed, one
// pending operation and what the display shows. Division by zero leaves it
// in error until it is cleared.
class DovoCalculatorEngine {
 public:
  enum class Operation { none, add, subtract, multiply, divide };

  explicit DovoCalculatorEngine(double value = 0.0) : m_value(value) {}

  void PressDigit(int digit);
  void PressPoint();
  void PressOperation(Operation operation);
  // Carries out the pending operation.
  void PressResult();
  void PressSign();
  void PressBackspace();
  void Clear();

  // The number the display shows.
  double GetValue() const;
  bool HasError() const { return m_error; }
  // The number as typed while the user types it; otherwise formatted with
  // the printf format for one double.
  std::wstring GetDisplayText(const wchar_t* format) const;

  // More digits than a double holds are refused.
  static constexpr size_t kMaxDigits = 15;

 private:
  // Leaves the typed number, which becomes the value.
  void EndEntry();
  size_t DigitsTyped() const;

  double m_value;
  double m_accumulator = 0.0;
  Operation m_pending = Operation::none;
  // The number being typed; empty while the value is shown.
  std::wstring m_entry;
  bool m_error = false;
};
