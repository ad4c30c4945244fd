#pragma once

// While it lives, popup menus open at once: an element worked from the
// keyboard shows its menu without the opening animation. The animation the
// menus had, with the system's setting resolved, comes back at the end.
class CDovoDisableMenuAnimation {
 public:
  CDovoDisableMenuAnimation();
  virtual ~CDovoDisableMenuAnimation();

  CDovoDisableMenuAnimation(const CDovoDisableMenuAnimation&) = delete;
  CDovoDisableMenuAnimation& operator=(const CDovoDisableMenuAnimation&) = delete;

 private:
  int m_nSavedAnimationType;
};
