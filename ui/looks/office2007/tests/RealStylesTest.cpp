/*
 * Tests the four real styles by loading each one through MakeCurrent. One test checks that the
 * chosen skins and image strips are named and hold images. The other records every tag lookup made
 * during loading, works out which section each missing key belongs to, and accepts only the keys
 * in StyleKeysLeftToTheLook.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/StyleKeysLeftToTheLook.h"

namespace {

using RealStylesTest = RealStyleFixture;

struct NamedSkin {
  const char* name;
  CDovoControlRenderer* skin;
};

struct NamedStrip {
  const char* name;
  CDovoToolBarImages* strip;
};

// The pointers lead into the look itself, so the list is built anew after each MakeCurrent and not
// kept. Where the look holds an array of skins, only selected elements are listed.
std::vector<NamedSkin> MainSkins(CDovoVisualManager2007& look) {
  return {{"MainBorder", &look.m_ctrlMainBorder},
          {"MainBorderCaption", &look.m_ctrlMainBorderCaption},
          {"MDIChildBorder", &look.m_ctrlMDIChildBorder},
          {"PopupBorder", &look.m_ctrlPopupBorder},
          {"PopupResizeBar", &look.m_ctrlPopupResizeBar},
          {"SysBtnBack", &look.m_ctrlSysBtnBack[0]},
          {"MenuBarBtn", &look.m_ctrlMenuBarBtn},
          {"MenuItemBack", &look.m_ctrlMenuItemBack},
          {"MenuHighlighted", &look.m_ctrlMenuHighlighted[0]},
          {"MenuHighlightedDisabled", &look.m_ctrlMenuHighlighted[1]},
          {"MenuScrollBtn", &look.m_ctrlMenuScrollBtn[0]},
          {"ToolBarBtn", &look.m_ctrlToolBarBtn},
          {"StatusBarBack", &look.m_ctrlStatusBarBack},
          {"Tab3D", &look.m_ctrlTab3D[0]},
          {"TabFlat", &look.m_ctrlTabFlat[0]},
          {"ScrollBarBackH", &look.m_ctrlScrollBar_Back[0][0]},
          {"ScrollBarItemH", &look.m_ctrlScrollBar_Item[0][0]},
          {"ScrollBarThumbH", &look.m_ctrlScrollBar_ThumbBack[0][0]},
          {"ScrollBarBackV", &look.m_ctrlScrollBar_Back[0][1]},
          {"ScrollBarThumbV", &look.m_ctrlScrollBar_ThumbBack[0][1]},
          {"SliderThumb", &look.m_ctrlSliderThumb[0]},
          {"RibbonBtnPush", &look.m_ctrlRibbonBtnPush},
          {"RibbonProgressBack", &look.m_ctrlRibbonProgressBack},
          {"RibbonProgressNormal", &look.m_ctrlRibbonProgressNormal},
          {"RibbonBtnMain", &look.m_ctrlRibbonBtnMain}};
}

std::vector<NamedStrip> MainStrips(CDovoVisualManager2007& look) {
  return {{"SysBtnClose", &look.m_imgSysBtnClose[0]},       {"SysBtnMinimize", &look.m_imgSysBtnMinimize[0]},
          {"SysBtnMaximize", &look.m_imgSysBtnMaximize[0]}, {"SysBtnRestore", &look.m_imgSysBtnRestore[0]},
          {"MenuItemMarkerC", &look.m_imgMenuItemMarkerC},  {"MenuItemMarkerR", &look.m_imgMenuItemMarkerR},
          {"ToolBarGripper", &look.m_imgToolBarGripper},    {"StatusBarPaneBorder", &look.m_imgStatusBarPaneBorder},
          {"StatusBarSizeBox", &look.m_imgStatusBarSizeBox}};
}

// The sections in the order the look reads them: a lookup of the next one
// starts it, so a key is named by the section that asked for it.
const LPCWSTR kSections[] = {L"VERSION", L"GLOBALS", L"MAINWND", L"MENU",   L"BARS",      L"EDIT",
                             L"COMBO",   L"TASK",    L"TABS",    L"HEADER", L"RIBBON",    L"PLANNER",
                             L"GRID",    L"OUTLOOK", L"POPUP",   L"SLIDER", L"CALCULATOR"};

// "SECTION/Key" of every key looked for and not found.
std::set<std::wstring> MissingKeys(const std::vector<CDovoTagManager::Lookup>& lookups) {
  std::set<std::wstring> missing;
  // Index of the one section name that can start next. A lookup that repeats an earlier section's
  // name therefore counts as a key: after MENU only BARS starts a section, and another MENU would
  // stay in the current one.
  size_t next = 0;
  std::wstring section = L"STYLE";
  for (const CDovoTagManager::Lookup& lookup : lookups) {
    // A STYLE lookup begins a new pass over the text, so the sections are expected from the first
    // one again.
    if (lookup.tag == L"STYLE") {
      next = 0;
      section = L"STYLE";
    } else if (next < _countof(kSections) && lookup.tag == kSections[next]) {
      // The section changes before the found flag is tested, so a missing section is reported
      // under its own name, such as "MENU/MENU".
      section = kSections[next++];
    }
    // The set keeps a key once, however often it was looked up in vain.
    if (!lookup.found) missing.insert(section + L"/" + lookup.tag.GetString());
  }
  return missing;
}

TEST_F(RealStylesTest, AllFourStylesLoadWithTheirPrefixAndImages) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(CDovoVisualManager2007::GetStyle(), style.index);
    EXPECT_TRUE(look->m_bLoaded);
    EXPECT_TRUE(look->CanDrawImage());
    EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(style.prefix));
    if (style.index == CDovoVisualManager2007::kBlue) {
      // The bar face is compared with a fixed colour for the blue style only.
      EXPECT_EQ(dovoGlobalData.m_colorBarFace, RGB(213, 228, 242));
    }
    for (const NamedSkin& skin : MainSkins(*look)) {
      // The name and the frame count are checked apart, so a failure tells a skin the style never
      // named from one whose image did not load.
      EXPECT_FALSE(skin.skin->GetParams().m_imageName.IsEmpty()) << skin.name << " is not named";
      EXPECT_GT(skin.skin->GetFrameCount(), 0) << skin.name << " holds no image";
    }
    for (const NamedStrip& strip : MainStrips(*look)) {
      EXPECT_NE(strip.strip->GetImageWell(), nullptr) << strip.name << " holds no image";
      EXPECT_GT(strip.strip->GetCount(), 0) << strip.name;
    }
  }
}

// Each style text holds every key the look reads but those the look gives a
// value of its own (see StyleKeysLeftToTheLook), so none runs on another's colours.
TEST_F(RealStylesTest, EachStyleHoldsEveryKeyTheLookReads) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    std::vector<CDovoTagManager::Lookup> lookups;
    // The log has to be in place before MakeCurrent, since the style is read during that call.
    CDovoTagManager::s_lookups = &lookups;
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    // Cleared before the first assertion: a failed ASSERT returns at once, and the static pointer
    // would then outlive the local vector.
    CDovoTagManager::s_lookups = nullptr;
    ASSERT_NE(look, nullptr);
    // An empty log would also have no missing keys, and the test would pass without checking
    // anything.
    ASSERT_FALSE(lookups.empty());
    std::string list;
    for (const std::wstring& key : MissingKeys(lookups)) {
      // Collects all unexpected keys first, so one failure lists everything a style lacks.
      // Narrowing character by character is enough for plain ASCII keys.
      if (StyleKeysLeftToTheLook().count(key) == 0) list += std::string(key.begin(), key.end()) + "\n";
    }
    EXPECT_TRUE(list.empty()) << "keys the style lacks:\n" << list;
  }
}

}  // namespace
