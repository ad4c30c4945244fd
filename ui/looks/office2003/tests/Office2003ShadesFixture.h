/*
 * Supplies a look with known gradient shades, on top of the colour depth and system colours that
 * the base fixture sets and restores.
 */
#pragma once
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"

// The 2003 look on a true-colour screen with a shade of its own for each
// gradient colour its bars, tabs and buttons read.
class Office2003ShadesTest : public Office2003PartsTest {
 protected:
  // Dark ends use only red, light ends only blue and the gripper only green, so the channel tells
  // the end and its strength tells the gradient.
  static constexpr COLORREF kToolBarDark = RGB(10, 0, 0);
  static constexpr COLORREF kToolBarLight = RGB(0, 0, 20);
  static constexpr COLORREF kBarDark = RGB(30, 0, 0);
  static constexpr COLORREF kBarLight = RGB(0, 0, 40);
  static constexpr COLORREF kHighlightDark = RGB(50, 0, 0);
  static constexpr COLORREF kHighlightLight = RGB(0, 0, 60);
  static constexpr COLORREF kHighlightDnDark = RGB(70, 0, 0);
  static constexpr COLORREF kHighlightDnLight = RGB(0, 0, 80);
  static constexpr COLORREF kCaptionDark = RGB(90, 0, 0);
  static constexpr COLORREF kCaptionLight = RGB(0, 0, 100);
  static constexpr COLORREF kGripper = RGB(0, 110, 0);

  void SetUp() override {
    // The look is constructed before SetUp runs, so these assignments replace whatever its
    // constructor stored. A derived fixture must call this first and then add its own colours.
    Office2003PartsTest::SetUp();
    m_look.m_clrToolBarGradientDark = kToolBarDark;
    m_look.m_clrToolBarGradientLight = kToolBarLight;
    m_look.m_clrBarGradientDark = kBarDark;
    m_look.m_clrBarGradientLight = kBarLight;
    m_look.m_clrHighlightGradientDark = kHighlightDark;
    m_look.m_clrHighlightGradientLight = kHighlightLight;
    m_look.m_clrHighlightDnGradientDark = kHighlightDnDark;
    m_look.m_clrHighlightDnGradientLight = kHighlightDnLight;
    m_look.m_clrCaptionBarGradientDark = kCaptionDark;
    m_look.m_clrCaptionBarGradientLight = kCaptionLight;
    m_look.m_clrGripper = kGripper;
  }

  CDovoVisualManager2003 m_look;
};
