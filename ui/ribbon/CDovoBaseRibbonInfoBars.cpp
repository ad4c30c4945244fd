/*
 * Reads ribbon bar and status bar descriptions from tag text and writes them back. Each FromTag
 * works on its own copy of the text, because taking a block out changes it, and passes nested
 * blocks to the objects they describe. ToTag builds each nested block in a separate string before
 * wrapping it in its tag. The names and defaults used in the two directions have to match, or a
 * value would be lost on the way round.
 */
#include "ui/ribbon/CDovoBaseRibbonInfoBars.h"

#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

namespace {

// A block the tag holds, read into a new object that takes the pointer's
// place (what it pointed to goes).
template <typename Kind>
void ReadOwned(CDovoTagManager& tags, LPCTSTR tag, std::unique_ptr<Kind>& object) {
  CDovoTagManager content;
  // A missing tag leaves the pointer as it was, so an optional part that is absent from the text
  // does not clear one already held.
  if (!tags.ExcludeTag(tag, content)) return;
  object = std::make_unique<Kind>();
  object->FromTag(content);
}

template <typename Kind>
void WriteOwned(CString& out, LPCTSTR tag, const std::unique_ptr<Kind>& object) {
  // A null object writes no tag at all, so reading the text into a new bar leaves that pointer
  // unset. WriteEmbedded, by contrast, always writes its block.
  if (object == nullptr) return;
  CString content;
  object->ToTag(content);
  CDovoTagManager::AppendTag(out, tag, content);
}

void WriteEmbedded(CString& out, LPCTSTR tag, const CDovoBaseInfo::XBase& object) {
  CString content;
  object.ToTag(content);
  CDovoTagManager::AppendTag(out, tag, content);
}

}  // namespace

BOOL CDovoBaseRibbonInfo::XRibbonBar::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // Nested blocks are taken out before the bar's own flags and image are read, so a tag of the
  // same name inside one is not mistaken for the bar's.
  ReadOwned(tags, L"BUTTON_MAIN", m_btnMain);
  ReadOwned(tags, L"CATEGORY_MAIN", m_MainCategory);
  ReadOwned(tags, L"CATEGORY_BACKSTAGE", m_BackstageCategory);
  CDovoTagManager block;
  if (tags.ExcludeTag(L"QAT_ELEMENTS", block)) m_QAT.FromTag(block);
  if (tags.ExcludeTag(L"TAB_ELEMENTS", block)) m_TabElements.FromTag(block);
  ReadList(tags, L"CONTEXTS", L"CONTEXT", m_arContexts);
  ReadList(tags, L"CATEGORIES", L"CATEGORY", m_arCategories);
  if (tags.ExcludeTag(L"HELP_CONTEXT", block)) {
    // ENABLE is a general name, so it is looked up only within the help block.
    CDovoTagManager help(block);
    help.ReadBool(L"ENABLE", m_bHelpEnable);
    help.ReadEntityString(L"TOOLTIP_PROMPT", m_strTooltipPrompt);
  }
  tags.ReadBool(L"ENABLE_TOOLTIPS", m_bToolTip);
  tags.ReadBool(L"ENABLE_TOOLTIPS_DESCRIPTION", m_bToolTipDescr);
  tags.ReadBool(L"ENABLE_KEYS", m_bKeyTips);
  tags.ReadBool(L"ENABLE_PRINTPREVIEW", m_bPrintPreview);
  tags.ReadBool(L"ENABLE_DRAWUSINGFONT", m_bDrawUsingFont);
  tags.ReadBool(L"ENABLE_BACKSTAGEMODE", m_bBackstageMode);
  ReadImage(tags, L"IMAGE", m_Images);
  return TRUE;
}

void CDovoBaseRibbonInfo::XRibbonBar::ToTag(CString& strOut) const {
  // The parts are written in a different order from the one FromTag uses, which does no harm as
  // they are found by name.
  XBase::ToTag(strOut);
  WriteBool(strOut, L"ENABLE_TOOLTIPS", m_bToolTip, TRUE);
  WriteBool(strOut, L"ENABLE_TOOLTIPS_DESCRIPTION", m_bToolTipDescr, TRUE);
  WriteBool(strOut, L"ENABLE_KEYS", m_bKeyTips, TRUE);
  WriteBool(strOut, L"ENABLE_PRINTPREVIEW", m_bPrintPreview, TRUE);
  WriteBool(strOut, L"ENABLE_DRAWUSINGFONT", m_bDrawUsingFont, FALSE);
  WriteBool(strOut, L"ENABLE_BACKSTAGEMODE", m_bBackstageMode, FALSE);
  WriteImage(strOut, L"IMAGE", m_Images);
  WriteOwned(strOut, L"BUTTON_MAIN", m_btnMain);
  WriteOwned(strOut, L"CATEGORY_MAIN", m_MainCategory);
  WriteOwned(strOut, L"CATEGORY_BACKSTAGE", m_BackstageCategory);
  CString help;
  WriteBool(help, L"ENABLE", m_bHelpEnable, FALSE);
  WriteText(help, L"TOOLTIP_PROMPT", m_strTooltipPrompt);
  CDovoTagManager::AppendTag(strOut, L"HELP_CONTEXT", help);
  WriteEmbedded(strOut, L"QAT_ELEMENTS", m_QAT);
  WriteEmbedded(strOut, L"TAB_ELEMENTS", m_TabElements);
  WriteList(strOut, L"CATEGORIES", L"CATEGORY", m_arCategories);
  WriteList(strOut, L"CONTEXTS", L"CONTEXT", m_arContexts);
}

// Fills three parallel lists in which one index stands for one entry's element, label and
// visibility. Entries are appended to whatever the lists already hold.
BOOL CDovoBaseRibbonInfo::XStatusBar::XElementList::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  CDovoTagManager content;
  while (tags.ExcludeTag(L"ELEMENT", content)) {
    std::unique_ptr<XBase> made = CreateBaseFromTag(content);
    // Skips both an unknown name, which gives null, and an object that is not an element. Nothing
    // has been added yet, so the three lists stay the same length.
    if (dynamic_cast<XElement*>(made.get()) == nullptr) continue;
    // The check above makes the cast valid, and release hands the object over to the list.
    m_arElements.emplace_back(static_cast<XElement*>(made.release()));
    CDovoTagManager entry(content);
    CString label;
    entry.ReadEntityString(L"LABEL", label);
    // An entry without the tag counts as visible, the same default that ToTag passes to WriteBool.
    BOOL visible = TRUE;
    entry.ReadBool(L"VISIBLE", visible);
    m_arLabels.push_back(label);
    m_arVisible.push_back(visible);
  }
  return TRUE;
}

void CDovoBaseRibbonInfo::XStatusBar::XElementList::ToTag(CString& strOut) const {
  // Counts by m_arElements alone, so every element needs its label and visibility at the same
  // index.
  for (size_t i = 0; i < m_arElements.size(); ++i) {
    CString content;
    m_arElements[i]->ToTag(content);
    WriteText(content, L"LABEL", m_arLabels[i]);
    WriteBool(content, L"VISIBLE", m_arVisible[i], TRUE);
    CDovoTagManager::AppendTag(strOut, L"ELEMENT", content);
  }
}

BOOL CDovoBaseRibbonInfo::XStatusBar::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  CDovoTagManager block;
  if (tags.ExcludeTag(L"ELEMENTS_EXTENDED", block)) m_ExElements.FromTag(block);
  if (tags.ExcludeTag(L"ELEMENTS", block)) m_Elements.FromTag(block);
  ReadImage(tags, L"IMAGE", m_Images);
  return TRUE;
}

void CDovoBaseRibbonInfo::XStatusBar::ToTag(CString& strOut) const {
  XBase::ToTag(strOut);
  WriteImage(strOut, L"IMAGE", m_Images);
  CString list;
  m_Elements.ToTag(list);
  CDovoTagManager::AppendTag(strOut, L"ELEMENTS", list);
  // ToTag appends to the string it is given; without this the main elements would be written again
  // inside the extended block.
  list.Empty();
  m_ExElements.ToTag(list);
  CDovoTagManager::AppendTag(strOut, L"ELEMENTS_EXTENDED", list);
}
