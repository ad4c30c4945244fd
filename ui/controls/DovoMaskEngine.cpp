/*
 * Holds the text of a masked edit and decides what typing, deleting, caret moves, clicks and
 * pastes do to it. The template splits the text into groups of input positions with literals
 * between them, and nearly every operation first finds the group around the selection. TypeChar
 * and DeleteChars change the value themselves and return an Action that tells the control what to
 * replace and select, or to beep. Where the Action asks for a platform edit, the value here is
 * left unchanged.
 */
#include "ui/controls/DovoMaskEngine.h"

#include <algorithm>
#include <cwctype>

namespace {

// Marks a place to type in the template; any other character there is a literal.
const wchar_t kInputPosition = L'_';

}  // namespace

void DovoMaskEngine::EnableMask(const std::wstring& mask, const std::wstring& inputTemplate, wchar_t blank,
                                const std::wstring& validChars) {
  m_mask = mask;
  m_template = inputTemplate;
  m_blank = blank;
  // Starting from the template gives the value its full length, which later overwrites in place
  // count on.
  m_value = inputTemplate;
  m_validChars = validChars;
}

bool DovoMaskEngine::IsPrintable(wchar_t c) { return c >= 0x20 && !(c >= 0x7F && c <= 0x9F); }

// AltGr arrives as Ctrl with Alt and types characters, while Ctrl alone makes a shortcut.
bool DovoMaskEngine::TypesCharacter(wchar_t c, Keys keys) { return IsPrintable(c) && (!keys.ctrl || keys.alt); }

// The lower-case codes take what their upper-case ones do and white space besides. An unknown mask
// character accepts nothing.
bool DovoMaskEngine::MaskAccepts(wchar_t c, wchar_t maskChar) {
  const bool digit = std::iswdigit(c) != 0;
  const bool letter = std::iswalpha(c) != 0;
  const bool space = std::iswspace(c) != 0;
  switch (maskChar) {
    case L'D':
      return digit;
    case L'd':
      return digit || space;
    case L'C':
      return letter;
    case L'c':
      return letter || space;
    case L'A':
      return letter || digit;
    case L'a':
      return letter || digit || space;
    case L'+':
      return c == L'+' || c == L'-' || space;
    case L'*':
      return IsPrintable(c);
    default:
      return false;
  }
}

// Positions outside the template answer false, which lets the loops in GetGroupBounds run up to
// either end without checks of their own.
bool DovoMaskEngine::IsInput(int position) const {
  return position >= 0 && position < static_cast<int>(m_template.size()) && m_template[position] == kInputPosition;
}

bool DovoMaskEngine::IsValidChar(wchar_t c) const {
  // An empty set of valid characters allows every character.
  return m_validChars.empty() || m_validChars.find(c) != std::wstring::npos;
}

bool DovoMaskEngine::CheckChar(wchar_t c, int position) const {
  if (!HasMask()) return IsValidChar(c);
  if (!IsInput(position) || position >= static_cast<int>(m_mask.size())) return false;
  return IsMaskedChar(c, m_mask[position]) && IsValidChar(c);
}

// Takes the whole text or none of it: the value is replaced only after the last check. With the
// template "(___) ___", "12345" without literals fills the positions in order to "(123) 45" and
// one blank; with literals it is refused, as 1 is not the opening bracket.
bool DovoMaskEngine::SetValue(const std::wstring& text, bool withLiterals) {
  const int length = static_cast<int>(text.size());
  if (HasMask()) {
    const int inputs = static_cast<int>(std::count(m_template.begin(), m_template.end(), kInputPosition));
    if (length > (withLiterals ? static_cast<int>(m_mask.size()) : inputs)) return false;
  }
  if (!HasMask()) {
    for (wchar_t c : text) {
      if (!IsValidChar(c)) return false;
    }
    m_value = text;
    return true;
  }
  std::wstring result = m_template;
  // Input positions that a short text does not reach stay blank.
  std::replace(result.begin(), result.end(), kInputPosition, m_blank);
  int next = 0;
  for (int k = 0; next < length && k < static_cast<int>(m_template.size()); ++k) {
    const wchar_t c = text[next];
    // A blank is accepted at any input position, whatever the mask says, so a text with gaps can
    // be set.
    if (IsInput(k)) {
      // Every character is checked where it lands, so texts without
      // literals meet the valid characters as strictly as those with them.
      if (c != m_blank && (k >= static_cast<int>(m_mask.size()) || !IsMaskedChar(c, m_mask[k]) || !IsValidChar(c))) {
        return false;
      }
      result[k] = c;
      ++next;
    } else if (withLiterals) {
      if (c != m_template[k]) return false;
      ++next;
    }
  }
  m_value = result;
  return true;
}

// With a mask the literals are left out. If the blank is "_", "(12_) ___" gives "12", or "12____"
// with blanks.
std::wstring DovoMaskEngine::GetValue(bool withBlanks) const {
  if (!HasMask()) return m_value;
  std::wstring result;
  for (int k = 0; k < Length(); ++k) {
    if (IsInput(k) && (withBlanks || m_value[k] != m_blank)) result += m_value[k];
  }
  return result;
}

// Finds the group that holds or touches the start, else the nearest one in the given direction. In
// "(___) ___" the groups are 1 to 4 and 6 to 9, ends exclusive: from 5, forward gives 6 to 9 and
// backward 1 to 4. From 4, forward still gives 1 to 4, because the caret touches its end. Without
// a template the whole text is one group.
DovoMaskEngine::Group DovoMaskEngine::GetGroupBounds(int start, bool forward) const {
  if (!HasTemplate()) return Group{0, Length()};
  const int size = static_cast<int>(m_template.size());
  if (forward) {
    int position = std::clamp(start, 0, size);
    while (position > 0 && IsInput(position - 1)) --position;
    while (position < size && !IsInput(position)) ++position;
    // Only literals are left ahead, so no group exists in this direction.
    if (position >= size) return Group{};
    Group group{position, position};
    while (IsInput(group.end)) ++group.end;
    return group;
  }
  int position = std::clamp(start, 0, std::min(size, Length()));
  while (position < Length() && IsInput(position)) ++position;
  if (position == 0) return Group{};
  // The start lies among literals, so the search goes back over them to the end of the group
  // before.
  if (!IsInput(position - 1)) {
    while (position > 0 && !IsInput(position - 1)) --position;
    if (position == 0) return Group{};
  }
  Group group{position, position};
  while (IsInput(group.begin - 1)) --group.begin;
  return group;
}

// Counts the positions from here to the end of the group that share one mask character. Edits
// shift text only within such a run, since a character moved under a different mask character
// might not be allowed there.
int DovoMaskEngine::RunLength(int position) const {
  const Group group = GetGroupBounds(position, true);
  if (position < 0 || position >= static_cast<int>(m_mask.size())) return 0;
  int end = position;
  while (end < group.end && end < static_cast<int>(m_mask.size()) && m_mask[end] == m_mask[position]) ++end;
  return end - position;
}

// Used to turn a position in the full text into one in the text without literals: in "(___) ___",
// position 6 has three literals before it and becomes 3.
int DovoMaskEngine::LiteralsBefore(int position) const {
  int literals = 0;
  for (int k = 0; k < position && k < static_cast<int>(m_template.size()); ++k) {
    if (!IsInput(k)) ++literals;
  }
  return literals;
}

void DovoMaskEngine::Overwrite(Action& action, int position, const std::wstring& text) {
  action.replaceAt = position;
  action.replacement = text;
  // The text replaces as many characters as it has, so the length stays and the literals keep
  // their places.
  m_value.replace(position, text.size(), text);
}

DovoMaskEngine::Group DovoMaskEngine::ForwardOrBackward(int forwardStart, int backwardStart) const {
  const Group group = GetGroupBounds(forwardStart, true);
  // Behind the last group nothing lies ahead, so the last group itself is used.
  return group.exists() ? group : GetGroupBounds(backwardStart, false);
}

DovoMaskEngine::Action DovoMaskEngine::TypeChar(wchar_t c, Selection selection) {
  Action action;
  Selection& sel = action.selection;
  sel = selection;
  Group group = GetGroupBounds(sel.start, true);
  // A group found forward normally reaches the start, so this means that the caret is behind the
  // last group.
  if (group.end < sel.start) {
    action.beep = true;
    sel = {group.begin, group.end};
    return action;
  }
  // A selection wholly among the literals before a group shrinks to its start. One that crosses
  // the group's edge becomes the whole group: in "(___) ___", 2 to 7 turns into 1 to 4.
  if (sel.end < group.begin) sel = {group.begin, group.begin};
  if (sel.start < group.begin || group.end < sel.end) sel = {group.begin, group.end};

  if (sel.start == sel.end && !HasMask()) {
    action.platformEdit = CheckChar(c, sel.start);
    action.beep = !action.platformEdit;
    return action;
  }
  if (sel.start == sel.end) {
    // At a group's end the character goes to the start of the next group: in "(___) ___", typing
    // at 4 writes at 6.
    if (sel.end == group.end) {
      if (sel.end >= Length() - 1) {
        action.beep = true;
        return action;
      }
      group = GetGroupBounds(sel.end + 1, true);
      if (!group.exists() || group.begin <= sel.end) {
        action.beep = true;
        return action;
      }
      sel = {group.begin, group.begin};
    }
    const int position = sel.start;
    // Checked after any jump to the next group, against the position that will really be written.
    if (!CheckChar(c, position)) {
      action.beep = true;
      return action;
    }
    Overwrite(action, position, std::wstring(1, c));
    sel = {position + 1, position + 1};
    // Filling the group's last position carries the caret over the literals, from 4 to 6 in the
    // same example, so typing can go on.
    if (position + 1 == group.end && position + 1 < Length() - 1) {
      const Group next = GetGroupBounds(position + 2, true);
      if (next.begin > position + 1) sel = {next.begin, next.begin};
    }
    return action;
  }
  // The character lands on the first selected position, so only that one has to accept it.
  if (!CheckChar(c, sel.start)) {
    action.beep = true;
    return action;
  }
  if (!HasTemplate()) {
    action.platformEdit = true;
    return action;
  }
  const int run = RunLength(sel.start);
  // A selection over different mask characters cannot close up. It is cut back to its first run
  // with a beep, and the same key then works on that run.
  if (run < sel.end - sel.start) {
    action.beep = true;
    sel = {sel.start, sel.start + run};
    return action;
  }
  // The run closes up behind the typed character and fills with blanks.
  const std::wstring text =
      c + m_value.substr(sel.end, sel.start + run - sel.end) + std::wstring(sel.end - sel.start - 1, m_blank);
  const int position = sel.start;
  // In a run holding 12345 with 2 and 3 selected, typing 9 writes 9, 4, 5 and a blank from the
  // second position on, giving 1945 and a blank.
  Overwrite(action, position, text);
  sel = {position + 1, position + 1};
  return action;
}

// Setting an empty text blanks all input positions and keeps the literals. The control is asked to
// show the whole value, as no single replacement covers it.
DovoMaskEngine::Action DovoMaskEngine::ClearAll(Group group, bool setWithoutLiterals) {
  Action action;
  action.selection = {0, Length()};
  if (!SetValue(std::wstring(), !setWithoutLiterals)) return action;
  action.showValue = true;
  action.selection = group.exists() ? Selection{group.begin, group.begin} : Selection{0, 0};
  return action;
}

// Moves the caret without deleting: in "(___) ___", from 6 it goes to 4. Beeps where no earlier
// group exists.
DovoMaskEngine::Action DovoMaskEngine::PreviousGroupEnd(int start) const {
  Action action;
  action.selection = {start, start};
  const Group previous = start > 1 ? GetGroupBounds(start - 1, false) : Group{};
  if (previous.exists() && previous.end < start) {
    action.selection = {previous.end, previous.end};
  } else {
    action.beep = true;
  }
  return action;
}

DovoMaskEngine::Action DovoMaskEngine::DeleteChars(Selection selection, bool setWithoutLiterals, bool forward) {
  const Group group = GetGroupBounds(selection.start, true);
  // Tested before the group checks, which would refuse a selection that spans several groups or
  // their literals.
  if (selection.start == 0 && selection.end > 0 && selection.end == Length() && HasMask()) {
    return ClearAll(group, setWithoutLiterals);
  }
  Action action;
  action.selection = selection;
  // A selection that leaves its group is not deleted; the group is selected so that the user sees
  // what a next key would act on.
  if (selection.start < group.begin || selection.start > group.end || selection.end < group.begin ||
      selection.end > group.end) {
    action.beep = true;
    action.selection = {group.begin, group.end};
    return action;
  }
  if (selection.start == selection.end && !HasMask()) {
    action.platformEdit = true;
    return action;
  }
  if (selection.start == selection.end) {
    // At a group's start, Backspace only steps over the literals; the next press deletes.
    if (!forward && selection.start == group.begin) return PreviousGroupEnd(selection.start);
    if (forward && selection.start == group.end) {
      action.beep = true;
      return action;
    }
    const int position = forward ? selection.start : selection.start - 1;
    const int run = RunLength(position);
    // Only the run moves up. With mask DDCC and the value 12ab, deleting the 1 gives 2, a blank
    // and ab; the letters stay under their own mask characters.
    Overwrite(action, position, m_value.substr(position + 1, run - 1) + m_blank);
    action.selection = {position, position};
    return action;
  }
  if (!HasTemplate()) {
    action.platformEdit = true;
    return action;
  }
  const int run = RunLength(selection.start);
  if (run < selection.end - selection.start) {
    action.beep = true;
    action.selection = {selection.start, selection.start + run};
    return action;
  }
  // What is left of the run closes the gap, and as many blanks as were selected fill its end.
  const std::wstring text = m_value.substr(selection.end, selection.start + run - selection.end) +
                            std::wstring(selection.end - selection.start, m_blank);
  Overwrite(action, selection.start, text);
  action.selection = {selection.start, selection.start};
  return action;
}

DovoMaskEngine::Action DovoMaskEngine::Backspace(Selection selection, bool setWithoutLiterals) {
  return DeleteChars(selection, setWithoutLiterals, false);
}

DovoMaskEngine::Action DovoMaskEngine::Delete(Selection selection, bool setWithoutLiterals) {
  return DeleteChars(selection, setWithoutLiterals, true);
}

// With a mask, Shift selections are held within one group; without one they may run on. The caret
// position is given separately where Shift moves the selection's start, since a start and an end
// alone do not tell which of them the caret is at.
DovoMaskEngine::Action DovoMaskEngine::MoveCaret(Move move, Keys keys, Selection selection) const {
  Action action;
  Selection& sel = action.selection;
  sel = selection;
  const int start = selection.start;
  const int end = selection.end;
  const bool mask = HasMask();
  switch (move) {
    case Move::kHome: {
      Group group = GetGroupBounds(start, false);
      // Ahead of the first group nothing lies behind the caret, so the first group is used.
      if (!group.exists()) group = GetGroupBounds(0, true);
      if (keys.shift) {
        sel = {group.begin, mask ? std::min(end, group.end) : end};
        action.caretAt = group.begin;
      } else {
        sel = {group.begin, group.begin};
      }
      break;
    }
    case Move::kEnd: {
      const Group group = ForwardOrBackward(end, Length());
      sel = keys.shift ? Selection{mask ? std::max(start, group.begin) : start, group.end}
                       : Selection{group.end, group.end};
      break;
    }
    case Move::kLeft: {
      Group group = GetGroupBounds(start, false);
      if (!group.exists()) group = GetGroupBounds(0, true);
      // Held within the group, so a caret among the literals lands on the group's edge: in "(___)
      // ___", Left from 5 goes to 4.
      const int stepped = std::min(std::max(start - 1, group.begin), group.end);
      if (keys.shift) {
        sel = {mask ? stepped : start - 1, end};
        action.caretAt = sel.start;
      } else if (keys.ctrl) {
        if (start > 1) group = GetGroupBounds(start - 1, false);
        // Ctrl selects whole groups; ending up with the same selection means that there is no
        // further group, hence the beep.
        if (group.exists() && (Selection{group.begin, group.end} != selection)) {
          sel = {group.begin, group.end};
        } else {
          action.beep = true;
        }
      } else if (start != end || start != group.begin) {
        // Reached also with a selection, which collapses here instead of jumping to another group.
        sel = {stepped, stepped};
      } else {
        return PreviousGroupEnd(start);
      }
      break;
    }
    case Move::kRight: {
      Group group = ForwardOrBackward(end, Length());
      const int stepped = std::max(group.begin, std::min(end + 1, group.end));
      if (keys.shift) {
        sel = {start, mask ? stepped : end + 1};
      } else if (keys.ctrl) {
        if (end < Length() - 1) group = GetGroupBounds(end + 1, true);
        if (group.exists() && (Selection{group.begin, group.end} != selection)) {
          sel = {group.begin, group.end};
        } else {
          action.beep = true;
        }
      } else if (start != end || end != group.end) {
        sel = {stepped, stepped};
      } else {
        // The caret is at the group's end, so the search starts one further on to get past it to
        // the next group.
        const Group next = end < Length() - 1 ? GetGroupBounds(start + 1, true) : Group{};
        if (next.exists() && next.begin > end) {
          sel = {next.begin, next.begin};
        } else {
          action.beep = true;
        }
      }
      break;
    }
  }
  return action;
}

DovoMaskEngine::Selection DovoMaskEngine::ClampClick(Selection selection) const {
  // Without a mask the caret may stand anywhere.
  if (!HasMask()) return selection;
  const Group group = ForwardOrBackward(selection.start, selection.start);
  // In "(___) ___", a click at 5 moves to 6, and a drag from 2 to 8 is cut to 2 to 4, the group in
  // which it began.
  return {std::min(std::max(selection.start, group.begin), group.end),
          std::max(group.begin, std::min(selection.end, group.end))};
}

DovoMaskEngine::Selection DovoMaskEngine::FocusSelection() const {
  // An end of -1 is the edit control's way to select everything.
  if (!HasMask()) return {0, -1};
  const Group group = GetGroupBounds(0, true);
  return {group.begin, group.end};
}

// Only builds the text that a paste would give; the value stays as it is and no character is
// checked here.
std::wstring DovoMaskEngine::PastedText(const std::wstring& pasted, Selection selection, bool setWithoutLiterals,
                                        int* caret) const {
  const std::wstring base = setWithoutLiterals ? GetValue(true) : m_value;
  int insertAt = selection.start;
  if (setWithoutLiterals && HasMask()) insertAt -= LiteralsBefore(selection.start);
  // Keeps the start within the base text, as substr throws beyond its end.
  insertAt = std::clamp(insertAt, 0, static_cast<int>(base.size()));
  const int size = static_cast<int>(pasted.size());
  // With a mask the paste overwrites as many characters as it has, whatever is selected; without
  // one it replaces the selection. For "(123) 456" without literals, pasting 99 at 6 starts at 3
  // and gives 123996.
  const int resumeAt =
      std::min(static_cast<int>(base.size()), insertAt + (HasMask() ? size : selection.end - selection.start));
  if (caret != nullptr) *caret = HasMask() ? GetGroupBounds(insertAt, true).begin : insertAt + size;
  return base.substr(0, insertAt) + pasted + base.substr(resumeAt);
}
