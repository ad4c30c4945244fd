#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "ui/foundation/CDovoGlobalData.h"

// Runs `round` once in each state that leaves a look without its scheme:
// none loaded, 256 colours and high contrast, with the display as it was
// before and after each round.
inline void ForEachSchemelessState(const std::function<void()>& round) {
  const struct {
    const char* name;
    std::function<void()> enter;
  } states[] = {{"no scheme", [] {}},
                {"256 colours", [] { dovoGlobalData.m_bitsPerPixel = 8; }},
                {"high contrast", [] { dovoGlobalData.m_highContrastBlack = TRUE; }}};
  const int bitsPerPixel = dovoGlobalData.m_bitsPerPixel;
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    dovoGlobalData.UpdateSysColors();
    state.enter();
    round();
    dovoGlobalData.m_bitsPerPixel = bitsPerPixel;
    dovoGlobalData.m_highContrastBlack = FALSE;
    dovoGlobalData.UpdateSysColors();
  }
}
