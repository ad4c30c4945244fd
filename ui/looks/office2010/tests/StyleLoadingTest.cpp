/*
 * Checks which style text the 2010 look loads, when it loads one and what stays behind when the
 * look goes. The fixture puts small style texts into a module of its own, and MakeCurrent makes a
 * look that reads them. The chosen style, the style module and the image prefix are static, so the
 * tests read them without a look, and TearDown has to reset them. The version tests at the end
 * parse version items directly, on looks that were never made current.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/StyleModule.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace {

// Counts the loads that reach the parser.
class CountingLook : public CDovoVisualManager2010 {
  // SetDefaultManager makes the look from its runtime class, which needs this macro and its
  // partner below.
  DECLARE_DYNCREATE(CountingLook)

 public:
  BOOL ParseStyleXML(CDovoTagManager& tm) override {
    // Counted before the parse, so a refused text counts as well.
    ++s_parses;
    return CDovoVisualManager2010::ParseStyleXML(tm);
  }
  static int s_parses;
};

IMPLEMENT_DYNCREATE(CountingLook, CDovoVisualManager2010)
int CountingLook::s_parses = 0;

CDovoVisualManager2010* Current2010() {
  // IsKindOf takes derived looks such as CountingLook too; with the 2007 look current the answer
  // is null.
  CDovoVisualManager* current = CDovoVisualManager::GetInstance();
  return current != nullptr && current->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2010))
             ? static_cast<CDovoVisualManager2010*>(current)
             : nullptr;
}

// The bar face colour shows that a text reached the globals: a test expects RGB(10, 20, 30) in
// m_colorBarFace.
std::string StyleText(const std::string& version) {
  return "<STYLE>\r\n\t" + version + "\r\n\t<GLOBALS><BarFace>10, 20, 30</BarFace></GLOBALS>\r\n</STYLE>\r\n";
}

std::string Version(const std::string& number, const std::string& type, const std::string& prefix) {
  std::string text = "<VERSION><NUMBER>" + number + "</NUMBER>";
  if (!type.empty()) text += "<TYPE>" + type + "</TYPE>";
  // Loading has to trim the blanks round the prefix: the tests expect 2010_B_ without them.
  return text + "<ID_PREFIX> " + prefix + " </ID_PREFIX></VERSION>";
}

// The three 2010 styles, each with its own image prefix, and the blue 2007 one.
class StyleLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const struct {
      LPCWSTR name;
      const char* prefix;
    } styles[] = {{L"BLUE_IDX_ZAV_OFFICE2010_STYLE", "2010_B_"},
                  {L"SILVER_IDX_ZAV_OFFICE2010_STYLE", "2010_S_"},
                  {L"BLACK_IDX_ZAV_OFFICE2010_STYLE", "2010_K_"}};
    for (const auto& style : styles) m_module.AddStyle(style.name, StyleText(Version("2010", "", style.prefix)));
    m_module.AddStyle(L"BLUE_IDX_ZAV_OFFICE2007_STYLE", StyleText(Version("2007", "2", "2007_2_")));
    m_hModule = m_module.Load();
    ASSERT_NE(m_hModule, nullptr);
    m_program = AfxGetResourceHandle();
  }

  void TearDown() override {
    AfxSetResourceHandle(m_program);
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2010::CleanStyle();
    // A loaded text has overwritten the global bar face colour; this brings the system's back.
    dovoGlobalData.UpdateSysColors();
  }

  // The look made current with the test's module as the style module.
  CDovoVisualManager2010* MakeCurrent(int style, CRuntimeClass* lookClass = RUNTIME_CLASS(CDovoVisualManager2010)) {
    // The former look goes first, because SetStyle under a current 2010 look reloads at once.
    // Style and module are then set before the new look is made, which loads its text from them.
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2010::CleanStyle();
    CDovoVisualManager2010::SetStyle(style);
    CDovoVisualManager2010::SetResourceHandle(m_hModule);
    CDovoVisualManager::SetDefaultManager(lookClass);
    return Current2010();
  }

  StyleModule m_module;
  HINSTANCE m_hModule = nullptr;
  HINSTANCE m_program = nullptr;
};

TEST_F(StyleLoadingTest, EachStyleLoadsItsOwnTextWithStyleType30) {
  const struct {
    int style;
    LPCWSTR prefix;
  } styles[] = {{0, L"2010_B_"}, {1, L"2010_S_"}, {2, L"2010_K_"}};
  for (const auto& style : styles) {
    CDovoVisualManager2010* look = MakeCurrent(style.style);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->m_bLoaded) << style.style;
    EXPECT_TRUE(look->CanDrawImage()) << style.style;
    // The prefix is a static of the 2007 look that both looks share, so it shows whose text was
    // loaded last.
    EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(style.prefix));
    EXPECT_EQ(look->m_nType, 30);
    EXPECT_EQ(look->IsDarkScheme(), style.style == CDovoVisualManager2010::kBlack) << style.style;
    EXPECT_EQ(dovoGlobalData.m_colorBarFace, RGB(10, 20, 30));
  }
}

TEST_F(StyleLoadingTest, AStyleChosenUnderThe2007LookIsOnlyStoredAndLoadsWithThe2010Look) {
  // Null is the right answer here: the look made current is the 2007 one, which Current2010
  // doesn't return.
  EXPECT_EQ(MakeCurrent(0, RUNTIME_CLASS(CDovoVisualManager2007)), nullptr);
  ASSERT_TRUE(CDovoVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007)));
  const HINSTANCE module2007 = CDovoVisualManager2007::m_hStyleModule;
  EXPECT_TRUE(CDovoVisualManager2010::SetStyle(CDovoVisualManager2010::kBlack));
  EXPECT_EQ(CDovoVisualManager2010::GetStyle(), CDovoVisualManager2010::kBlack);
  EXPECT_EQ(CDovoVisualManager2007::m_hStyleModule, module2007) << "nothing was loaded";
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2007_2_"));

  CDovoVisualManager::SetDefaultManager(nullptr);
  // With no style module set, the 2010 look has to find the stored style's text through the
  // resource handle.
  CDovoVisualManager2007::m_hStyleModule = nullptr;
  AfxSetResourceHandle(m_hModule);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2010));
  CDovoVisualManager2010* look = Current2010();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->m_bLoaded);
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2010_K_"));
}

TEST_F(StyleLoadingTest, TheCurrentStyleWithItsModuleLoadsNothing) {
  CountingLook::s_parses = 0;
  ASSERT_NE(MakeCurrent(CDovoVisualManager2010::kBlue, RUNTIME_CLASS(CountingLook)), nullptr);
  // The number of parses at creation is left open; it is the base for the counts after it.
  const int parses = CountingLook::s_parses;
  EXPECT_GE(parses, 1);
  // The resource handle now names the module already in use, so choosing blue again changes
  // neither style nor module.
  AfxSetResourceHandle(m_hModule);
  EXPECT_TRUE(CDovoVisualManager2010::SetStyle(CDovoVisualManager2010::kBlue));
  EXPECT_EQ(CountingLook::s_parses, parses);
  EXPECT_TRUE(CDovoVisualManager2010::SetStyle(CDovoVisualManager2010::kBlack));
  EXPECT_EQ(CountingLook::s_parses, parses + 1) << "another style reloads";
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2010_K_"));
}

TEST_F(StyleLoadingTest, AStyleMissingFromTheResourceModuleIsRefusedAndChangesNothing) {
  ASSERT_NE(MakeCurrent(CDovoVisualManager2010::kBlue), nullptr);
  AfxSetResourceHandle(m_hModule);
  // The module holds 2010 texts for styles 0 to 2 and none for 3.
  EXPECT_FALSE(CDovoVisualManager2010::SetStyle(3));
  EXPECT_EQ(CDovoVisualManager2010::GetStyle(), CDovoVisualManager2010::kBlue);
  EXPECT_EQ(CDovoVisualManager2007::m_hStyleModule, m_hModule);
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2010_B_"));
}

TEST_F(StyleLoadingTest, DestroyingTheLookKeepsBothStylesAndDropsModuleAndPrefix) {
  ASSERT_NE(MakeCurrent(CDovoVisualManager2010::kBlack), nullptr);
  // Written straight to the field, which stores the style without loading it.
  CDovoVisualManager2007::m_nCurrentStyle = CDovoVisualManager2007::kAqua;
  CDovoVisualManager::SetDefaultManager(nullptr);
  EXPECT_EQ(CDovoVisualManager2010::GetStyle(), CDovoVisualManager2010::kBlack);
  EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kAqua);
  EXPECT_EQ(CDovoVisualManager2007::m_hStyleModule, nullptr);
  EXPECT_TRUE(CDovoVisualManager2007::m_strImagePrefix.IsEmpty());
}

TEST_F(StyleLoadingTest, CleanStyleGoesBackToSilver) {
  // Blue comes first, so that silver must come from CleanStyle.
  CDovoVisualManager2010::SetStyle(CDovoVisualManager2010::kBlue);
  CDovoVisualManager2010::CleanStyle();
  EXPECT_EQ(CDovoVisualManager2010::GetStyle(), CDovoVisualManager2010::kSilver);
}

// The version item decides whether the 2010 look takes a text at all.
TEST(StyleVersionTest, OnlyNumber2010IsTakenAndTypesBelowTenAreScaled) {
  // A type below ten counts in tens, so 3 becomes 30, while 25 stands. A missing type or a refused
  // number leaves the preset 30.
  const struct {
    const char* text;
    BOOL taken;
    int type;
  } cases[] = {
      {"<NUMBER>2010</NUMBER><TYPE>3</TYPE>", TRUE, 30},
      {"<NUMBER>2010</NUMBER>", TRUE, 30},
      {"<NUMBER>2010</NUMBER><TYPE>25</TYPE>", TRUE, 25},
      {"<NUMBER>2007</NUMBER><TYPE>3</TYPE>", FALSE, 30},
      {"<TYPE>3</TYPE>", FALSE, 30},
      {"", FALSE, 30},
  };
  for (const auto& c : cases) {
    CDovoVisualManager2010 look;
    look.m_nType = 30;
    EXPECT_EQ(look.ParseStyleXMLVersion(CString(c.text)), c.taken) << c.text;
    EXPECT_EQ(look.m_nType, c.type) << c.text;
  }
  CDovoVisualManager2007 look2007;
  EXPECT_FALSE(look2007.ParseStyleXMLVersion(L"<NUMBER>2010</NUMBER>")) << "nor the 2007 look a 2010 text";
  CDovoVisualManager2010::CleanStyle();
}

TEST(StyleVersionTest, ThePrefixIsTrimmedAndKeptWhenAbsent) {
  CDovoVisualManager2010 look;
  // The tab and the space round the prefix go; the second text has no prefix item and keeps the
  // one stored here.
  ASSERT_TRUE(look.ParseStyleXMLVersion(L"<NUMBER>2010</NUMBER><ID_PREFIX>\t2010_X_ </ID_PREFIX>"));
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2010_X_"));
  ASSERT_TRUE(look.ParseStyleXMLVersion(L"<NUMBER>2010</NUMBER>"));
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2010_X_"));
  CDovoVisualManager2010::CleanStyle();
}

}  // namespace
