#pragma once
#include <afxwin.h>

#include <type_traits>

#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

// The states a ribbon bar sets on its elements as the mouse and keyboard move.
struct RibbonElementState {
  BOOL hot = FALSE;
  BOOL focused = FALSE;
  BOOL pressed = FALSE;
  BOOL checked = FALSE;
  BOOL disabled = FALSE;
  BOOL onQuickAccessToolbar = FALSE;
  BOOL extended = FALSE;  // status bar panes only
};

// A ribbon element of kind Element placed at rect in a state.
template <class Element>
class RibbonStateElement : public Element {
 public:
  template <class... Args>
  RibbonStateElement(const CRect& rect, const RibbonElementState& state, Args... args) : Element(args...) {
    this->m_rect = rect;
    this->m_bIsHighlighted = state.hot;
    this->m_bIsFocused = state.focused;
    this->m_bIsPressed = state.pressed;
    this->m_bIsChecked = state.checked;
    this->m_bIsDisabled = state.disabled;
    this->m_bQuickAccessMode = state.onQuickAccessToolbar;
    if constexpr (std::is_base_of_v<CDovoRibbonStatusBarPane, Element>) this->m_bIsExtended = state.extended;
  }
};
