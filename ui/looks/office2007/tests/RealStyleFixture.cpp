/*
 * Holds the table of four styles the tests loop over and makes the look current with one of them,
 * starting each time from a cleaned state. TearDown undoes this after every test.
 */
#include "ui/looks/office2007/tests/RealStyleFixture.h"

const RealStyleFixture::Style RealStyleFixture::kStyles[4] = {{CDovoVisualManager2007::kBlue, L"2007_2_", "blue"},
                                                              {CDovoVisualManager2007::kBlack, L"2007_3_", "black"},
                                                              {CDovoVisualManager2007::kAqua, L"2007_1_", "aqua"},
                                                              {CDovoVisualManager2007::kSilver, L"2007_4_", "silver"}};

void RealStyleFixture::TearDown() {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
}

CDovoVisualManager2007* RealStyleFixture::MakeCurrent(int style) {
  // The old manager goes before the style is cleaned, and the new style is set before the new
  // manager is installed and fetched, so that it starts with that style.
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
  CDovoVisualManager2007::SetStyle(style);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2007));
  CDovoVisualManager* current = CDovoVisualManager::GetInstance();
  return current->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007)) ? static_cast<CDovoVisualManager2007*>(current)
                                                                  : nullptr;
}
