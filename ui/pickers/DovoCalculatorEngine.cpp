#include "ui/pickers/DovoCalculatorEngine.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {

// Shown instead of a number the calculator could not compute.
const wchar_t kErrorText[] = L"E";

double Apply(DovoCalculatorEngine::Operation operation, double left, double right, bool& error) {
  switch (operation) {
    case DovoCalculatorEngine::Operation::add:
      return left + right;
    case DovoCalculatorEngine::Operation::subtract:
      return left - right;
    case DovoCalculatorEngine::Operation::multiply:
      return left * right;
    case DovoCalculatorEngine::Operation::divide:
      if (right == 0.0) {
        error = true;
        return 0.0;
      }
      return left / right;
    case DovoCalculatorEngine::Operation::none:
      break;
  }
  return right;
}

}  // namespace

size_t DovoCalculatorEngine::DigitsTyped() const {
  size_t digits = 0;
  for (wchar_t c : m_entry) {
    if (c >= L'0' && c <= L'9') ++digits;
  }
  return digits;
}

void DovoCalculatorEngine::PressDigit(int digit) {
  if (m_error || digit < 0 || digit > 9) return;
  if (m_entry == L"0" || m_entry == L"-0") m_entry.pop_back();
  if (DigitsTyped() >= kMaxDigits) return;
  m_entry += static_cast<wchar_t>(L'0' + digit);
}

void DovoCalculatorEngine::PressPoint() {
  if (m_error) return;
  if (m_entry.empty()) m_entry = L"0";
  if (m_entry.find(L'.') == std::wstring::npos) m_entry += L'.';
}

void DovoCalculatorEngine::EndEntry() {
  if (m_entry.empty()) return;
  m_value = std::wcstod(m_entry.c_str(), nullptr);
  m_entry.clear();
}

void DovoCalculatorEngine::PressOperation(Operation operation) {
  if (m_error) return;
  const bool typed = !m_entry.empty();
  EndEntry();
  // A second operation key in a row only replaces the first.
  if (typed || m_pending == Operation::none) {
    m_value = Apply(m_pending, m_accumulator, m_value, m_error);
    m_accumulator = m_value;
  }
  m_pending = operation;
}

void DovoCalculatorEngine::PressResult() {
  if (m_error) return;
  EndEntry();
  m_value = Apply(m_pending, m_accumulator, m_value, m_error);
  m_pending = Operation::none;
  m_accumulator = 0.0;
}

void DovoCalculatorEngine::PressSign() {
  if (m_error) return;
  if (m_entry.empty()) {
    m_value = -m_value;
  } else if (m_entry[0] == L'-') {
    m_entry.erase(0, 1);
  } else {
    m_entry.insert(0, 1, L'-');
  }
}

void DovoCalculatorEngine::PressBackspace() {
  if (m_error || m_entry.empty()) return;
  m_entry.pop_back();
  if (m_entry.empty() || m_entry == L"-") m_entry = L"0";
}

void DovoCalculatorEngine::Clear() {
  m_value = 0.0;
  m_accumulator = 0.0;
  m_pending = Operation::none;
  m_entry.clear();
  m_error = false;
}

double DovoCalculatorEngine::GetValue() const {
  if (m_error) return 0.0;
  return m_entry.empty() ? m_value : std::wcstod(m_entry.c_str(), nullptr);
}

std::wstring DovoCalculatorEngine::GetDisplayText(const wchar_t* format) const {
  if (m_error) return kErrorText;
  if (!m_entry.empty()) return m_entry;
  wchar_t text[64] = {};
  // -0 reads as 0.
  const double value = m_value == 0.0 ? 0.0 : m_value;
  if (std::swprintf(text, 64, format, value) < 0) return std::wstring();
  return text;
}
