#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

// The classic look without the system's visual styles, so that every
// operation takes its plain path.
class PlainClassicLook : public CDovoVisualManager {
 public:
  PlainClassicLook() : CDovoVisualManager(TRUE) { CloseThemes(); }
};

// Gives each system colour a shade of its own so that a pixel tells which
// colour drew it; the system's colours come back after each test.
class ClassicLookTest : public ::testing::Test {
 protected:
  static constexpr COLORREF kBarShadow = RGB(10, 0, 0);
  static constexpr COLORREF kBarHighlight = RGB(20, 0, 0);
  static constexpr COLORREF kBarDarkShadow = RGB(30, 0, 0);
  static constexpr COLORREF kBarLight = RGB(40, 0, 0);
  static constexpr COLORREF kWindow = RGB(50, 0, 0);
  static constexpr COLORREF kSelection = RGB(60, 0, 0);
  static constexpr COLORREF kSelectionText = RGB(70, 0, 0);
  static constexpr COLORREF kBarFace = RGB(80, 0, 0);
  static constexpr COLORREF kShadow = RGB(90, 0, 0);
  static constexpr COLORREF kLight = RGB(100, 0, 0);
  static constexpr COLORREF kGrayText = RGB(110, 0, 0);
  static constexpr COLORREF kDarkShadow = RGB(120, 0, 0);
  static constexpr COLORREF kBarText = RGB(130, 0, 0);
  static constexpr COLORREF kWindowText = RGB(140, 0, 0);
  static constexpr COLORREF kFace = RGB(150, 0, 0);
  static constexpr COLORREF kLightBrush = RGB(160, 0, 0);
  static constexpr COLORREF kBtnHighlight = RGB(170, 0, 0);
  static constexpr COLORREF kBtnText = RGB(180, 0, 0);
  static constexpr COLORREF kWindowCopy = RGB(190, 0, 0);

  void SetUp() override {
    // The look made on first use sets the system colours again: make it now, not in the middle of a test.
    CDovoVisualManager::GetInstance();
    CDovoGlobalData& data = dovoGlobalData;
    m_savedBlack = data.m_highContrastBlack;
    m_savedWhite = data.m_highContrastWhite;
    m_savedBits = data.m_bitsPerPixel;
    data.m_bitsPerPixel = 32;
    data.m_colorBarShadow = kBarShadow;
    data.m_colorBarHighlight = kBarHighlight;
    data.m_colorBarDarkShadow = kBarDarkShadow;
    data.m_colorBarLight = kBarLight;
    data.m_colorWindow = kWindow;
    data.m_colorSelection = kSelection;
    data.m_colorSelectionText = kSelectionText;
    data.m_colorBarFace = kBarFace;
    data.m_colorShadow = kShadow;
    data.m_colorLight = kLight;
    data.m_colorGrayText = kGrayText;
    data.m_colorDarkShadow = kDarkShadow;
    data.m_colorBarText = kBarText;
    data.m_colorWindowText = kWindowText;
    data.m_colorFace = kFace;
    data.m_colorBtnHighlight = kBtnHighlight;
    data.m_colorBtnText = kBtnText;
    data.m_colorWindowCopy = kWindowCopy;
    data.m_highContrastBlack = data.m_highContrastWhite = FALSE;
    Remake(data.m_brushWindow, kWindow);
    Remake(data.m_brushSelection, kSelection);
    Remake(data.m_brushBarFace, kBarFace);
    Remake(data.m_brushLight, kLightBrush);
    Remake(data.m_brushFace, kFace);
    RemakePen(data.m_penSelection, kSelection);
    RemakePen(data.m_penBarFace, kBarFace);
    RemakePen(data.m_penBarShadow, kBarShadow);
    m_look = std::make_unique<PlainClassicLook>();
  }
  void TearDown() override {
    m_look.reset();
    dovoGlobalData.m_highContrastBlack = m_savedBlack;
    dovoGlobalData.m_highContrastWhite = m_savedWhite;
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    dovoGlobalData.UpdateSysColors();
  }

  // Glyph variants recolour the black of the glyph strip, which loading maps
  // to the button text colour: with black button text the variants differ.
  static void UseDistinctGlyphVariants() {
    dovoGlobalData.m_colorBtnText = RGB(0, 0, 0);
    CDovoGlyphImages::CleanUp();
  }

  static void Remake(CBrush& brush, COLORREF color) {
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
  }

  static void RemakePen(CPen& pen, COLORREF color) {
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
  }

  std::unique_ptr<PlainClassicLook> m_look;

 private:
  BOOL m_savedBlack = FALSE;
  BOOL m_savedWhite = FALSE;
  int m_savedBits = 32;
};
