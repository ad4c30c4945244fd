/*
 * Drives the rules of DovoMaskEngine directly, with no window behind them. Most tests loop over a
 * table from maskcases, build a fresh engine for each row through engineFor and compare the masked
 * text, the selection and the beep with that row. The engine keeps the text but not the selection,
 * so a test passes the selection in and takes the new one from the returned action.
 */
#include "ui/controls/tests/MaskCases.h"

#include <gtest/gtest.h>

#include "ui/controls/DovoMaskEngine.h"

namespace {

using maskcases::Layout;

// A null text leaves the bare mask in place. The check on the starting text is an EXPECT because
// googletest's ASSERT macros can't be used in a function that returns a value.
DovoMaskEngine engineFor(const Layout& layout, const wchar_t* text) {
  DovoMaskEngine engine;
  engine.EnableMask(layout.mask, layout.inputTemplate, layout.blank, layout.validChars);
  if (text != nullptr) {
    EXPECT_TRUE(engine.SetValue(text, true)) << "the starting text fits";
  }
  return engine;
}

TEST(MaskEngineTest, TakesOrRefusesTexts) {
  for (const maskcases::ValueCase& c : maskcases::kValueCases) {
    SCOPED_TRACE(c.name);
    DovoMaskEngine engine = engineFor(c.layout, nullptr);
    // Read before SetValue, because a refused text must leave the engine showing exactly what it
    // showed before.
    const std::wstring before = engine.MaskedValue();
    EXPECT_EQ(engine.SetValue(c.text, c.withLiterals), c.accepted);
    EXPECT_EQ(engine.MaskedValue(), c.accepted ? std::wstring(c.masked) : before);
    if (c.accepted) {
      EXPECT_EQ(engine.GetValue(false), c.entered);
    }
  }
}

// '*' takes anything but control characters, in every locale.
TEST(MaskEngineTest, AnyCharacterIsAllButControlCharacters) {
  const struct {
    wchar_t c;
    bool accepted;
  } cases[] = {{L'@', true},   {L' ', true},  {L'\u20AC', true}, {L'\u0142', true}, {L'\u00E9', true},
               {L'\t', false}, {0x7F, false}, {0x85, false},     {0x1B, false}};
  // The cast prints the character's code, as a control character would be unreadable in a failure
  // message.
  for (const auto& c : cases) {
    EXPECT_EQ(DovoMaskEngine::MaskAccepts(c.c, L'*'), c.accepted) << static_cast<int>(c.c);
  }
}

// A character is typed as the window would type it: only when the keys that
// came with it make no shortcut.
TEST(MaskEngineTest, TypesWhatTheKeysType) {
  for (const maskcases::TypedKeyCase& c : maskcases::kTypedKeyCases) {
    SCOPED_TRACE(c.name);
    DovoMaskEngine engine = engineFor(c.layout, nullptr);
    // When TypesCharacter says no, nothing is typed and the row expects the mask as it stood.
    if (DovoMaskEngine::TypesCharacter(c.character, c.held)) engine.TypeChar(c.character, {0, 0});
    EXPECT_EQ(engine.MaskedValue(), c.expected);
  }
}

TEST(MaskEngineTest, FindsGroups) {
  for (const maskcases::GroupCase& c : maskcases::kGroupCases) {
    SCOPED_TRACE(c.name);
    const DovoMaskEngine engine = engineFor(c.layout, nullptr);
    const DovoMaskEngine::Group group = engine.GetGroupBounds(c.start, c.forward);
    EXPECT_EQ(group.begin, c.begin);
    EXPECT_EQ(group.end, c.end);
  }
}

// Each case types its input character by character into a copy of the rules,
// applying every selection the rules ask for, as the window does.
TEST(MaskEngineTest, TypesAndDeletes) {
  for (const maskcases::EditCase& c : maskcases::kEditCases) {
    SCOPED_TRACE(c.name);
    DovoMaskEngine engine = engineFor(c.layout, c.text);
    DovoMaskEngine::Selection selection{c.selStart, c.selEnd};
    bool beeped = false;
    for (const wchar_t* input = c.input; *input != L'\0'; ++input) {
      DovoMaskEngine::Action action;
      if (*input == maskcases::kBackspace) {
        action = engine.Backspace(selection, false);
      } else if (*input == maskcases::kDelete) {
        action = engine.Delete(selection, false);
      } else {
        action = engine.TypeChar(*input, selection);
      }
      // A fatal check, as the loop relies on each action having been carried out by the engine
      // itself.
      ASSERT_FALSE(action.platformEdit);
      // One beep anywhere in the input is enough, so a later quiet character must not clear it.
      beeped = beeped || action.beep;
      selection = action.selection;
    }
    EXPECT_EQ(engine.MaskedValue(), c.expected);
    EXPECT_EQ(selection.start, c.expectedStart);
    EXPECT_EQ(selection.end, c.expectedEnd);
    EXPECT_EQ(beeped, c.beeps);
  }
}

TEST(MaskEngineTest, MovesTheCaret) {
  for (const maskcases::MoveCase& c : maskcases::kMoveCases) {
    SCOPED_TRACE(c.name);
    const DovoMaskEngine engine = engineFor(c.layout, c.text);
    const DovoMaskEngine::Action action = engine.MoveCaret(c.move, DovoMaskEngine::Keys{c.shift, c.ctrl},
                                                           DovoMaskEngine::Selection{c.selStart, c.selEnd});
    EXPECT_EQ(action.selection.start, c.expectedStart);
    EXPECT_EQ(action.selection.end, c.expectedEnd);
    EXPECT_EQ(action.beep, c.beeps);
  }
}

TEST(MaskEngineTest, KeepsClicksInsideGroups) {
  for (const maskcases::ClickCase& c : maskcases::kClickCases) {
    SCOPED_TRACE(c.name);
    const DovoMaskEngine engine = engineFor(c.layout, nullptr);
    const DovoMaskEngine::Selection selection = engine.ClampClick({c.at, c.at});
    EXPECT_EQ(selection.start, c.expected);
    EXPECT_EQ(selection.end, c.expected);
  }
}

TEST(MaskEngineTest, FocusSelectsTheFirstGroup) {
  const DovoMaskEngine engine = engineFor(maskcases::kDate, nullptr);
  EXPECT_EQ(engine.FocusSelection(), (DovoMaskEngine::Selection{0, 2}));
  DovoMaskEngine plain;
  // Without a mask there are no groups, and 0 to -1 is how an edit control is told to select
  // everything.
  EXPECT_EQ(plain.FocusSelection(), (DovoMaskEngine::Selection{0, -1}));
}

TEST(MaskEngineTest, PastedCharactersOverwriteFromTheSelection) {
  DovoMaskEngine engine = engineFor(maskcases::kDate, L"12/05/2015");
  // Starts at a value that is no position, so the check below shows that PastedText wrote it.
  int caret = -1;
  // Position 3 is the 0 of 05, so 34 replaces those two digits and the caret stays at 3.
  const std::wstring text = engine.PastedText(L"34", {3, 3}, false, &caret);
  EXPECT_EQ(text, L"12/34/2015");
  EXPECT_EQ(caret, 3);
  // With the flag set the same text comes back without its slashes, and the caret pointer may be
  // null.
  EXPECT_EQ(engine.PastedText(L"34", {3, 3}, true, nullptr), L"12342015");
}

}  // namespace
