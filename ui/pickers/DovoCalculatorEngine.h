#pragma once
#include <string>

// The arithmetic of the calculator: immediate execution (no precedence) on
// doubles with one pending operation, one memory and the text the display
// shows. An impossible calculation puts it in error until "CE" or "C".
class DovoCalculatorEngine {
 public:
  explicit DovoCalculatorEngine(double value = 0.0);

  // A printf format for one double; anything else falls back to the default.
  void SetDisplayFormat(const wchar_t* format);
  const std::wstring& GetDisplayFormat() const { return m_format; }

  // The value becomes the shown number.
  void SetValue(double value);
  // The other's numbers and display text, as a torn-off copy carries them
  // on; its pending operation and format stay behind.
  void TakeNumbersOf(const DovoCalculatorEngine& other);
  void PressDigit(int digit);
  // Any key but a digit, by key ID. Keys from the owner's texts carry out
  // the pending operation for a number typed since it; the owner then hears
  // of them and calls StartNewNumber.
  void PressKey(unsigned keyId);
  void StartNewNumber();

  double GetValue() const { return m_value; }
  double GetPreviousValue() const { return m_previous; }
  double GetMemory() const { return m_memory; }
  bool HasError() const { return m_error; }
  // The number as formatted or typed.
  const std::wstring& GetDisplayText() const { return m_text; }
  // What the display shows: "Error" while in error.
  std::wstring GetShownText() const;

 private:
  void Apply();
  // A number typed after "=" leaves the old calculation behind.
  void BeginAfterResult();
  void Format();
  void ParseText();

  double m_value;
  double m_previous = 0.0;
  double m_memory = 0.0;
  std::wstring m_text;
  unsigned m_pending = 0;
  std::wstring m_format;
  bool m_newNumber = true;
  bool m_error = false;
  // Since "=": the previous value is the number a further "=" applies again,
  // whatever keys changed the result, until an operation or a new number.
  bool m_afterEquals = false;
};

// x to an integer power by repeated squaring.
double DovoIntegerPower(double x, int exponent);
