#include "ui/pickers/DovoCalculatorEngine.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "ui/pickers/DovoCalculatorKeys.h"
#include "ui/pickers/DovoNumberFormat.h"

namespace {

using namespace DovoCalculatorKey;

const wchar_t kDefaultFormat[] = L"%.16lf";

// The digits a double holds: printf's digits past them come from the binary
// fraction (4.3499999999999996 for 4.35), which a desk calculator never shows.
const int kSignificantDigits = 15;

// A width from outside may ask for a long text; beyond this it shows none.
const size_t kLongestText = 1 << 16;

std::wstring Print(const wchar_t* format, double value) {
  std::vector<wchar_t> text(64);
  while (true) {
    const int written = std::swprintf(text.data(), text.size(), format, value);
    if (written >= 0 && static_cast<size_t>(written) < text.size()) return std::wstring(text.data(), written);
    if (text.size() >= kLongestText) return std::wstring();
    text.resize(text.size() * 4);
  }
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Trailing zeros go only from a fraction at the end of the text: those of
// an exponent or behind a suffix are part of the number.
void TrimFraction(std::wstring& text) {
  const size_t point = text.find(L'.');
  if (point == std::wstring::npos) return;
  for (size_t at = point + 1; at < text.size(); ++at) {
    if (!IsDigit(text[at])) return;
  }
  while (text.size() > point + 1 && text.back() == L'0') text.pop_back();
  if (text.back() == L'.') text.pop_back();
}

}  // namespace

double DovoIntegerPower(double x, int exponent) {
  unsigned long long bits = exponent < 0 ? 0ULL - static_cast<long long>(exponent) : exponent;
  double result = 1.0;
  double square = x;
  while (bits != 0) {
    if ((bits & 1) != 0) result *= square;
    square *= square;
    bits >>= 1;
  }
  return exponent < 0 ? 1.0 / result : result;
}

DovoCalculatorEngine::DovoCalculatorEngine(double value) : m_value(value), m_format(kDefaultFormat) { Format(); }

void DovoCalculatorEngine::SetDisplayFormat(const wchar_t* format) {
  // Owners and ribbon descriptions hand formats in from outside: one that
  // would make printf read what is not there is not used.
  m_format = DovoIsSingleNumberFormat(format) ? format : kDefaultFormat;
  Format();
}

void DovoCalculatorEngine::SetValue(double value) {
  m_value = value;
  Format();
}

void DovoCalculatorEngine::TakeNumbersOf(const DovoCalculatorEngine& other) {
  SetValue(other.m_value);
  m_previous = other.m_previous;
  m_memory = other.m_memory;
  m_text = other.m_text;
}

std::wstring DovoCalculatorEngine::GetShownText() const { return m_error ? L"Error" : m_text; }

void DovoCalculatorEngine::Format() {
  if (std::fabs(m_value) > DovoIntegerPower(10.0, 22)) {
    m_text = Print(L"%le", m_value);
  } else {
    const std::wstring format = DovoLimitPrecision(m_format.c_str(), m_value, kSignificantDigits);
    m_text = Print(format.c_str(), m_value);
    // A value that shows as zero (-0, or a negative remainder such as
    // 0.3 - 0.1 - 0.2 rounded away) shows without a sign.
    if (m_text.find_first_of(L"123456789") == std::wstring::npos) m_text = Print(format.c_str(), 0.0);
    TrimFraction(m_text);
  }
  if (!std::isfinite(m_value)) m_error = true;
}

void DovoCalculatorEngine::ParseText() {
  double parsed = 0.0;
  if (std::swscanf(m_text.c_str(), L"%lf", &parsed) == 1) m_value = parsed;
}

void DovoCalculatorEngine::Apply() {
  switch (m_pending) {
    case kAdd:
      m_value = m_previous + m_value;
      break;
    case kSubtract:
      m_value = m_afterEquals ? m_value - m_previous : m_previous - m_value;
      break;
    case kMultiply:
      m_value = m_previous * m_value;
      break;
    case kDivide:
      if (m_afterEquals) {
        if (m_previous == 0.0) {
          m_error = true;
        } else {
          m_value = m_value / m_previous;
        }
      } else if (m_value == 0.0) {
        m_error = true;
      } else {
        m_value = m_previous / m_value;
      }
      break;
    default:
      break;
  }
}

void DovoCalculatorEngine::StartNewNumber() {
  m_newNumber = true;
  Format();
}

void DovoCalculatorEngine::BeginAfterResult() {
  if (!m_afterEquals) return;
  m_pending = 0;
  m_previous = 0.0;
  m_afterEquals = false;
}

// A digit appends to the number being typed, without a limit on their
// count; after a result, an operation or a recalled memory it starts a new
// number, and after "=" a new calculation: 10 - 3 = 2 + 1 = is 3.
void DovoCalculatorEngine::PressDigit(int digit) {
  if (m_error || digit < 0 || digit > 9) return;
  BeginAfterResult();
  if (m_newNumber) {
    m_value = 0.0;
    m_text = L"0";
    m_newNumber = false;
  }
  if (m_text == L"0") m_text.clear();
  m_text += std::to_wstring(digit);
  ParseText();
}

void DovoCalculatorEngine::PressKey(unsigned keyId) {
  if (m_error && keyId != kClearEntry && keyId != kClear) return;
  // As an operation key does, these carry out the pending operation only for
  // a number typed since: after "=" it is carried out already.
  if (keyId >= kFirstText) {
    if (!m_newNumber) Apply();
    Format();
    return;
  }
  switch (keyId) {
    case kClear:
      m_previous = 0.0;
      m_pending = 0;
      [[fallthrough]];
    case kClearEntry:
      m_value = 0.0;
      m_text = L"0";
      m_error = false;
      m_newNumber = true;
      m_afterEquals = false;
      return;
    case kMemoryClear:
      m_memory = 0.0;
      return;
    case kMemoryRecall:
      m_value = m_memory;
      m_newNumber = true;
      break;
    case kMemoryAdd:
      if (!m_newNumber) Apply();
      m_memory += m_value;
      m_newNumber = true;
      break;
    case kAdd:
    case kSubtract:
    case kMultiply:
    case kDivide:
      if (!m_newNumber) {
        Apply();
        Format();
      }
      m_afterEquals = false;
      m_pending = keyId;
      m_previous = m_value;
      m_newNumber = true;
      return;
    case kSign:
      m_value = -m_value;
      m_newNumber = true;
      break;
    case kPoint:
      BeginAfterResult();
      if (m_newNumber) {
        m_value = 0.0;
        m_text = L"0.";
        m_newNumber = false;
      }
      if (m_text.find(L'.') == std::wstring::npos) m_text += L'.';
      return;
    case kSqrt:
      if (m_value < 0.0) {
        m_error = true;
      } else {
        m_value = std::sqrt(m_value);
        m_newNumber = true;
      }
      break;
    case kPercent:
      m_value = m_value * m_previous / 100.0;
      m_newNumber = true;
      break;
    case kEquals: {
      const double entered = m_value;
      Apply();
      if (!m_newNumber) m_previous = entered;
      m_newNumber = true;
      m_afterEquals = true;
      break;
    }
    case kReciprocal:
      if (m_value == 0.0) {
        m_error = true;
      } else {
        m_value = 1.0 / m_value;
        m_newNumber = true;
      }
      break;
    case kBackspace:
      if (m_newNumber) return;
      if (m_text.size() < 2) {
        m_text = L"0";
      } else {
        m_text.pop_back();
      }
      ParseText();
      return;
    case kSin:
      m_value = std::sin(m_value);
      m_newNumber = true;
      break;
    case kCos:
      m_value = std::cos(m_value);
      m_newNumber = true;
      break;
    case kTan:
      m_value = std::tan(m_value);
      m_newNumber = true;
      break;
    case kSquare:
      m_value = DovoIntegerPower(m_value, 2);
      m_newNumber = true;
      break;
    case kCube:
      m_value = DovoIntegerPower(m_value, 3);
      m_newNumber = true;
      break;
    case kExp:
      m_value = std::exp(m_value);
      m_newNumber = true;
      break;
    case kTenPower:
      m_value = std::pow(10.0, m_value);
      m_newNumber = true;
      break;
    case kLn:
    case kLog:
      if (m_value == 0.0) {
        m_error = true;
      } else {
        m_value = keyId == kLn ? std::log(m_value) : std::log10(m_value);
        m_newNumber = true;
      }
      break;
    case kPi:
      m_value = 3.141592653589793;
      m_newNumber = true;
      break;
    default:
      break;
  }
  Format();
}
