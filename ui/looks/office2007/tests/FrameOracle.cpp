/*
 * Makes the 2007 look current with styles loaded from a separate resource module, and drops both
 * look and style on destruction. MakeCurrent may be called again for another type, since it clears
 * the previous manager and style first.
 */
#include "ui/looks/office2007/tests/FrameOracle.h"

FrameOracle::FrameOracle() : m_module(L"" TEST_OUTPUT_DIR "/ui_looks_office2007_oracle.dll") {}

FrameOracle::~FrameOracle() {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
}

CDovoVisualManager2007* FrameOracle::MakeCurrent(Type type) {
  if (m_module.Handle() == nullptr) return nullptr;
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
  const HINSTANCE previous = AfxGetResourceHandle();
  // Must cover both SetStyle and the first GetInstance, because the style's resources are looked
  // up through this handle while they load.
  AfxSetResourceHandle(m_module.Handle());
  CDovoVisualManager2007::SetStyle(type == kType10 ? CDovoVisualManager2007::kAqua : CDovoVisualManager2007::kBlue);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2007));
  // The look is made, and its style loaded, on first use.
  CDovoVisualManager* current = CDovoVisualManager::GetInstance();
  AfxSetResourceHandle(previous);
  if (!current->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007))) return nullptr;
  auto* look = static_cast<CDovoVisualManager2007*>(current);
  // A style that did not load, or one of another type, is answered with null even though the look
  // stays current.
  return look->m_bLoaded && look->m_nType == type ? look : nullptr;
}
