/*
 * Tests how the 2007 look finds, checks and loads a style text, and when it unloads or reloads
 * one. The fixture builds a module holding four small styles with one frame image each, and
 * MakeCurrent creates a look that reads from it. Some tests replace m_hModule with a module of
 * their own before calling MakeCurrent. The chosen style, image prefix, style module and global
 * colours are static or global state, so the order of setting them matters and TearDown puts them
 * back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/tests/StyleModule.h"

namespace {

// Counts the loads that reach the parser.
class CountingLook : public CDovoVisualManager2007 {
  // Lets SetDefaultManager create this class from its CRuntimeClass, as MakeCurrent requires.
  DECLARE_DYNCREATE(CountingLook)

 public:
  BOOL ParseStyleXML(CDovoTagManager& tm) override {
    // Counted before the base class parses, so a text it rejects counts as well.
    ++s_parses;
    return CDovoVisualManager2007::ParseStyleXML(tm);
  }
  // Static because the framework creates the look, not the test; a test sets it to zero before
  // relying on it.
  static int s_parses;
};

IMPLEMENT_DYNCREATE(CountingLook, CDovoVisualManager2007)
int CountingLook::s_parses = 0;

// The version goes in as given, so an empty string yields a text without a VERSION element. The 6
// x 6 main border is the one skin in the text, and the modules supply its image as MAINBRD, with
// or without a prefix.
std::string StyleText(const std::string& version, const std::string& barFace) {
  return "<STYLE>\r\n\t" + version + "\r\n\t<GLOBALS><BarFace>" + barFace +
         "</BarFace></GLOBALS>\r\n\t<MAINWND><BORDER><SIZE>6, 6</SIZE><CORNERS>2, 2, 2, 2</CORNERS></BORDER>"
         "</MAINWND>\r\n</STYLE>\r\n";
}

// The tests expect TYPE 2 to end up as 20 in m_nType, while a TYPE of 11 stays 11.
std::string Version(const std::string& prefix) {
  return "<VERSION><NUMBER>2007</NUMBER><TYPE>2</TYPE><ID_PREFIX>" + prefix + "</ID_PREFIX></VERSION>";
}

class StyleLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The number in the prefix does not follow the style number: blue is style 0 with 2007_2_, but
    // aqua is style 2 with 2007_1_.
    const struct {
      LPCWSTR name;
      const char* prefix;
      const char* barFace;
    } styles[] = {{L"BLUE_IDX_ZAV_OFFICE2007_STYLE", "2007_2_", "213, 228, 242"},
                  {L"BLACK_IDX_ZAV_OFFICE2007_STYLE", "2007_3_", "83, 83, 83"},
                  {L"AQUA_IDX_ZAV_OFFICE2007_STYLE", "2007_1_", "196, 202, 217"},
                  {L"SILVER_IDX_ZAV_OFFICE2007_STYLE", "2007_4_", "208, 212, 221"}};
    for (const auto& style : styles) {
      m_module.AddStyle(style.name, StyleText(Version(style.prefix), style.barFace));
      const std::string image = std::string(style.prefix) + "MAINBRD";
      // The names are plain ASCII, so widening them one character at a time is enough.
      m_module.AddPng(std::wstring(image.begin(), image.end()), {6, 6}, RGB(10, 20, 30));
    }
    // Load ends the updates, so the styles and images have to be added before it.
    m_hModule = m_module.Load();
    ASSERT_NE(m_hModule, nullptr);
  }

  void TearDown() override {
    // The look goes before the fixture's members are destroyed, because m_module then frees the
    // library the look was loaded from. The flag is cleared before the colours are read again, so
    // the next test starts from the system's.
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
    dovoGlobalData.m_highContrastBlack = FALSE;
    dovoGlobalData.UpdateSysColors();
  }

  // The look made current for the style, its texts in the test's module.
  CDovoVisualManager2007* MakeCurrent(int style, CRuntimeClass* lookClass = RUNTIME_CLASS(CDovoVisualManager2007)) {
    // With no look current, SetStyle merely stores the number. The style and module must both be
    // set before SetDefaultManager, since the look created there loads from them.
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
    CDovoVisualManager2007::SetStyle(style);
    CDovoVisualManager2007::SetResourceHandle(m_hModule);
    CDovoVisualManager::SetDefaultManager(lookClass);
    CDovoVisualManager* current = CDovoVisualManager::GetInstance();
    // A derived class such as CountingLook passes this test too; a look of another kind gives
    // null, which the callers assert against.
    return current->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007)) ? static_cast<CDovoVisualManager2007*>(current)
                                                                    : nullptr;
  }

  StyleModule m_module;
  // Tests with a local module put its handle here, and MakeCurrent then uses that one.
  HINSTANCE m_hModule = nullptr;
};

TEST(StyleNamesTest, ResourceNamesAndImageIds) {
  const struct {
    int style;
    LPCWSTR name;
  } names[] = {{0, L"BLUE_IDX_ZAV_OFFICE2007_STYLE"}, {1, L"BLACK_IDX_ZAV_OFFICE2007_STYLE"},
               {2, L"AQUA_IDX_ZAV_OFFICE2007_STYLE"}, {3, L"SILVER_IDX_ZAV_OFFICE2007_STYLE"},
               {4, L"IDX_ZAV_OFFICE2007_STYLE"},      {-1, L"IDX_ZAV_OFFICE2007_STYLE"}};
  // Numbers outside 0 to 3, here 4 and -1, give the name without a colour in front.
  for (const auto& entry : names) {
    EXPECT_EQ(CDovoVisualManager2007::GetStyleResourceName(entry.style), CString(entry.name)) << entry.style;
  }
  CDovoVisualManager2007::m_strImagePrefix = L"2007_2_";
  EXPECT_EQ(CDovoVisualManager2007::MakeResourceID(L"MAINBRD"), CString(L"2007_2_MAINBRD"));
  // CleanStyle empties the prefix, after which an image name comes back unchanged.
  CDovoVisualManager2007::CleanStyle();
  EXPECT_EQ(CDovoVisualManager2007::MakeResourceID(L"MAINBRD"), CString(L"MAINBRD"));
}

TEST(StyleNamesTest, SetStyleWithoutTheLookOnlyStoresOneOfTheFourStyles) {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
  EXPECT_TRUE(CDovoVisualManager2007::SetStyle(CDovoVisualManager2007::kBlack));
  EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kBlack);
  EXPECT_EQ(CDovoVisualManager2007::m_hStyleModule, nullptr);
  // 4 is the first number past the four styles. A refused number must leave the earlier choice,
  // black, in place.
  for (int outside : {5, 4, -1}) {
    EXPECT_FALSE(CDovoVisualManager2007::SetStyle(outside)) << outside;
    EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kBlack) << outside;
  }
  CDovoVisualManager2007::CleanStyle();
}

TEST_F(StyleLoadingTest, EachOfTheFourStylesLoadsWithItsPrefixAndColours) {
  const struct {
    int style;
    LPCWSTR prefix;
    COLORREF barFace;
  } styles[] = {{0, L"2007_2_", RGB(213, 228, 242)},
                {1, L"2007_3_", RGB(83, 83, 83)},
                {2, L"2007_1_", RGB(196, 202, 217)},
                {3, L"2007_4_", RGB(208, 212, 221)}};
  for (const auto& style : styles) {
    CDovoVisualManager2007* look = MakeCurrent(style.style);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->m_bLoaded) << style.style;
    EXPECT_TRUE(look->CanDrawImage()) << style.style;
    EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(style.prefix));
    EXPECT_EQ(dovoGlobalData.m_colorBarFace, style.barFace) << style.style;
    EXPECT_EQ(look->m_nType, 20);
    EXPECT_EQ(look->m_ctrlMainBorder.GetFrameCount(), 1) << "the prefixed image loads";
    // Black alone of the four counts as a dark scheme.
    EXPECT_EQ(look->IsDarkScheme(), style.style == CDovoVisualManager2007::kBlack);
  }
}

TEST_F(StyleLoadingTest, OnlyAStyleTextOfVersion2007OrWithoutVersionLoads) {
  // A text without VERSION loads with type 20. If VERSION is there, its NUMBER must read as 2007,
  // with spaces around it allowed; a missing number, one in words or 2010 is refused. The last
  // case has a valid colour but no STYLE element around it.
  const struct {
    std::string text;
    bool loaded;
    int type;
  } cases[] = {
      {StyleText(Version("2007_2_"), "1, 2, 3"), true, 20},
      {StyleText("", "1, 2, 3"), true, 20},
      {StyleText("<VERSION><NUMBER> 2007 </NUMBER><TYPE>11</TYPE></VERSION>", "1, 2, 3"), true, 11},
      {StyleText("<VERSION><NUMBER>2010</NUMBER><TYPE>2</TYPE></VERSION>", "1, 2, 3"), false, 20},
      {StyleText("<VERSION><TYPE>2</TYPE></VERSION>", "1, 2, 3"), false, 20},
      {StyleText("<VERSION></VERSION>", "1, 2, 3"), false, 20},
      {StyleText("<VERSION><NUMBER>two thousand seven</NUMBER></VERSION>", "1, 2, 3"), false, 20},
      {"<GLOBALS><BarFace>1, 2, 3</BarFace></GLOBALS>", false, 20},
  };
  for (const auto& c : cases) {
    StyleModule module;
    module.AddStyle(L"BLUE_IDX_ZAV_OFFICE2007_STYLE", c.text);
    // The first case asks for the prefixed image and the others have no ID_PREFIX, so both names
    // are supplied. Otherwise a missing image could fail a load that is meant to depend on the
    // version alone.
    module.AddPng(L"2007_2_MAINBRD", {6, 6}, RGB(10, 20, 30));
    module.AddPng(L"MAINBRD", {6, 6}, RGB(10, 20, 30));
    m_hModule = module.Load();
    ASSERT_NE(m_hModule, nullptr);
    // Puts the system's bar face back. Without this, RGB(1, 2, 3) left by an earlier case would
    // make a refused style look as if it had been read.
    dovoGlobalData.UpdateSysColors();
    CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->m_bLoaded != FALSE, c.loaded) << c.text;
    EXPECT_EQ(look->m_nType, c.type) << c.text;
    // An unloadable style reads nothing past its version.
    EXPECT_EQ(dovoGlobalData.m_colorBarFace == RGB(1, 2, 3), c.loaded) << c.text;
    // Drops the look while the module is still loaded, as the local module frees its library at
    // the end of this pass.
    CDovoVisualManager::SetDefaultManager(nullptr);
  }
}

TEST_F(StyleLoadingTest, HighContrastUnloadsAndRestoringTheColoursLoadsAgain) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->m_bLoaded);
  // Sets the flag by hand, so the test does not depend on the system's display settings.
  dovoGlobalData.m_highContrastBlack = TRUE;
  look->OnUpdateSystemColors();
  EXPECT_FALSE(look->m_bLoaded);
  EXPECT_FALSE(look->CanDrawImage());
  EXPECT_EQ(look->m_ctrlMainBorder.GetFrameCount(), 0);
  dovoGlobalData.m_highContrastBlack = FALSE;
  // The same look object loads its style again, with no new SetStyle or MakeCurrent.
  look->OnUpdateSystemColors();
  EXPECT_TRUE(look->m_bLoaded);
  EXPECT_EQ(dovoGlobalData.m_colorBarFace, RGB(213, 228, 242));
}

TEST_F(StyleLoadingTest, SetStyleWhileCurrentReloadsOnlyForANewStyleItCanFind) {
  CountingLook::s_parses = 0;
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue, RUNTIME_CLASS(CountingLook));
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->m_bLoaded);
  // The count after creation is the baseline, so the test does not depend on how many parses the
  // first load takes.
  const int loads = CountingLook::s_parses;
  EXPECT_TRUE(CDovoVisualManager2007::SetStyle(CDovoVisualManager2007::kBlue));
  EXPECT_EQ(CountingLook::s_parses, loads) << "the same style is not loaded again";

  const HINSTANCE program = AfxGetResourceHandle();
  // Makes the test's module the resource module while the style changes, so that the black style
  // can be found there. The program's handle goes back right after, before the checks.
  AfxSetResourceHandle(m_hModule);
  EXPECT_FALSE(CDovoVisualManager2007::SetStyle(5));
  EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kBlue);
  EXPECT_TRUE(CDovoVisualManager2007::SetStyle(CDovoVisualManager2007::kBlack));
  AfxSetResourceHandle(program);
  EXPECT_GT(CountingLook::s_parses, loads);
  EXPECT_TRUE(look->m_bLoaded);
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2007_3_"));
  EXPECT_EQ(dovoGlobalData.m_colorBarFace, RGB(83, 83, 83));
}

TEST_F(StyleLoadingTest, TheStyleChoiceOutlivesTheLookButItsPrefixDoesNot) {
  ASSERT_NE(MakeCurrent(CDovoVisualManager2007::kSilver), nullptr);
  ASSERT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2007_4_"));
  // Removing the look clears the prefix and the module handle, but the chosen style number stays
  // for the next look.
  CDovoVisualManager::SetDefaultManager(nullptr);
  EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kSilver);
  EXPECT_TRUE(CDovoVisualManager2007::m_strImagePrefix.IsEmpty());
  EXPECT_EQ(CDovoVisualManager2007::m_hStyleModule, nullptr);
}

TEST_F(StyleLoadingTest, AFrameSkinWithoutAUsableImageLeavesTheStyleUnloaded) {
  // The style text is the same in the three cases, so the image alone decides whether the style
  // loads.
  enum class Image { kMissing, kBroken, kGood };
  const struct {
    Image image;
    bool loaded;
  } cases[] = {{Image::kMissing, false}, {Image::kBroken, false}, {Image::kGood, true}};
  for (const auto& c : cases) {
    StyleModule module;
    module.AddStyle(L"BLUE_IDX_ZAV_OFFICE2007_STYLE", StyleText(Version("2007_2_"), "1, 2, 3"));
    // The bytes begin with the PNG signature but hold no valid chunk after it: the resource is
    // found yet cannot be decoded.
    if (c.image == Image::kBroken) module.AddRaw(L"2007_2_MAINBRD", "\x89PNG\r\n\x1a\n cut short");
    if (c.image == Image::kGood) module.AddPng(L"2007_2_MAINBRD", {6, 6}, RGB(10, 20, 30));
    m_hModule = module.Load();
    ASSERT_NE(m_hModule, nullptr);
    CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->m_bLoaded != FALSE, c.loaded) << static_cast<int>(c.image);
    EXPECT_EQ(look->CanDrawImage() != FALSE, c.loaded) << static_cast<int>(c.image);
    CDovoVisualManager::SetDefaultManager(nullptr);
  }
}

TEST_F(StyleLoadingTest, AStyleTheModuleLacksLeavesTheLookUnloaded) {
  StyleModule empty;
  // The module itself loads, so the failure comes from the missing aqua text. The choice of aqua
  // is still kept.
  empty.AddStyle(L"SOMETHING_ELSE", "<STYLE></STYLE>");
  m_hModule = empty.Load();
  ASSERT_NE(m_hModule, nullptr);
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kAqua);
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->m_bLoaded);
  EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kAqua);
}

}  // namespace
