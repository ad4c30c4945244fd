/*
 * Brings the 2010 look up on the oracle module's skins by pointing MFC's resource handle there
 * while the look loads, and takes it down again.
 */
#include "ui/looks/office2010/tests/SchemeOracle.h"

#include "ui/foundation/CDovoGlobalData.h"

SchemeOracle::SchemeOracle()
    : m_module(L"" TEST_OUTPUT_DIR "/ui_looks_office2010_oracle.dll"), m_program(AfxGetResourceHandle()) {}

SchemeOracle::~SchemeOracle() {
  AfxSetResourceHandle(m_program);
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2010::CleanStyle();
  dovoGlobalData.UpdateSysColors();
}

CDovoVisualManager2010* SchemeOracle::MakeCurrent() {
  CDovoVisualManager2010* look = MakeStyleCurrent(CDovoVisualManager2010::kBlue);
  // A look that can't draw images after loading counts as not loaded.
  return look != nullptr && look->CanDrawImage() ? look : nullptr;
}

CDovoVisualManager2010* SchemeOracle::MakeStyleCurrent(int style) {
  if (m_module.Handle() == nullptr) return nullptr;
  // The former look goes first, so that SetStyle doesn't reload a text under it.
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2010::CleanStyle();
  AfxSetResourceHandle(m_module.Handle());
  CDovoVisualManager2010::SetStyle(style);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2010));
  // The look is made, and its text loaded, on first use.
  auto* look = dynamic_cast<CDovoVisualManager2010*>(CDovoVisualManager::GetInstance());
  AfxSetResourceHandle(m_program);
  return look;
}
