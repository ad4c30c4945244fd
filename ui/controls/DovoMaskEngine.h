#pragma once
#include <string>

// The rules of a masked edit over plain strings: an input template of
// literals and '_' input positions, a mask character per position, a blank
// shown at empty positions and an optional set of valid characters. The
// value is the whole display text. Editing operations work on the value and
// a selection and say what the window has to do; they never touch a window.
class DovoMaskEngine {
 public:
  // A group: a run of input positions, end exclusive; (-1, 0) for none.
  struct Group {
    int begin = -1;
    int end = 0;
    bool exists() const { return begin != -1; }
  };

  struct Selection {
    int start = 0;
    int end = 0;
    bool operator==(const Selection& other) const { return start == other.start && end == other.end; }
    bool operator!=(const Selection& other) const { return !(*this == other); }
  };

  // What a key, a character or a click asks of the window, in this order:
  // beep; either let the platform edit handle the input at the selection and
  // check the text afterwards, or rewrite the whole text from the value,
  // overwrite the characters at replaceAt, and select the selection.
  struct Action {
    bool beep = false;
    bool platformEdit = false;
    bool showValue = false;
    int replaceAt = -1;
    std::wstring replacement;
    Selection selection;
    // Where the caret is drawn when the selection grows to the left; -1 for
    // the selection's own caret.
    int caretAt = -1;
  };

  struct Keys {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
  };

  enum class Move { kHome, kEnd, kLeft, kRight };

  virtual ~DovoMaskEngine() = default;

  void EnableMask(const std::wstring& mask, const std::wstring& inputTemplate, wchar_t blank,
                  const std::wstring& validChars);
  void SetValidChars(const std::wstring& validChars) { m_validChars = validChars; }
  void SetBlank(wchar_t blank) { m_blank = blank; }

  // Whether c fits the mask character: D digit, d digit or space, C letter,
  // c letter or space, A letter or digit, a letter, digit or space, + sign or
  // space, * anything printable; any other mask character takes nothing.
  static bool MaskAccepts(wchar_t c, wchar_t maskChar);
  // Anything but a control character. The C runtime's own test, in its
  // "C" locale, knows no character past Latin-1, the euro sign among them.
  static bool IsPrintable(wchar_t c);
  // Whether a character that arrives while these keys are down is typed
  // into the value. Ctrl makes it a shortcut (Ctrl+Z and the like), but not
  // together with Alt: that is AltGr, which types '@', '{', the euro sign or
  // a national letter on many keyboards.
  static bool TypesCharacter(wchar_t c, Keys keys);
  // The class test of a mask character; derived rules may widen it.
  virtual bool IsMaskedChar(wchar_t c, wchar_t maskChar) const { return MaskAccepts(c, maskChar); }
  // Whether c may be entered at the template position.
  virtual bool CheckChar(wchar_t c, int position) const;

  bool HasMask() const { return !m_mask.empty(); }
  bool HasTemplate() const { return !m_template.empty(); }
  const std::wstring& MaskedValue() const { return m_value; }
  wchar_t Blank() const { return m_blank; }

  // Takes the text when it fits; a refused text leaves the value.
  bool SetValue(const std::wstring& text, bool withLiterals);
  // The characters of the input positions, blanks only when asked for.
  std::wstring GetValue(bool withBlanks) const;
  Group GetGroupBounds(int start, bool forward) const;
  // The positions from p on, inside its group, that share p's mask character.
  int RunLength(int position) const;
  // How many literal positions lie before the position.
  int LiteralsBefore(int position) const;

  Action TypeChar(wchar_t c, Selection selection);
  Action Backspace(Selection selection, bool setWithoutLiterals);
  Action Delete(Selection selection, bool setWithoutLiterals);
  Action MoveCaret(Move move, Keys keys, Selection selection) const;
  // The click's selection kept inside the group it lies in or before.
  Selection ClampClick(Selection selection) const;
  // The selection a newly focused edit shows; end -1 for the whole text.
  Selection FocusSelection() const;

  // The text after pasting P over the selection (s, e) of the value, in the
  // form SetValue takes; the caret goes to *caret when it is accepted.
  std::wstring PastedText(const std::wstring& pasted, Selection selection, bool setWithoutLiterals, int* caret) const;

 private:
  bool IsInput(int position) const;
  bool IsValidChar(wchar_t c) const;
  int Length() const { return static_cast<int>(m_value.size()); }
  void Overwrite(Action& action, int position, const std::wstring& text);
  Group ForwardOrBackward(int forwardStart, int backwardStart) const;
  Action DeleteChars(Selection selection, bool setWithoutLiterals, bool forward);
  Action ClearAll(Group group, bool setWithoutLiterals);
  Action PreviousGroupEnd(int start) const;

  std::wstring m_value;
  std::wstring m_mask;
  std::wstring m_template;
  wchar_t m_blank = L' ';
  std::wstring m_validChars;
};
