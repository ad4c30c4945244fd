/*
 * Converts the category part and the panel part of a customization document to and from tag text.
 * Both hold hidden keys, positions and names, so AppendSettings and ReadSettings are templates
 * over the key type, and the small int and UINT overloads choose the number format and the key
 * that stands for nothing. The parts differ in their CUSTOM group: a plain list of categories in
 * one, panels stored under a key in the other.
 */
#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"
#include "ui/ribbon/RibbonCustomizationTags.h"

using namespace ribbon_customization_tags;

namespace {

// A value no key or position takes, so that these items are always written.
constexpr int kAlwaysWritten = -111111;

// The category part keys its entries by signed category keys, the panel part by unsigned panel keys.
void AppendKey(CString& out, int key) { AppendInt(out, L"KEY_MAP", key, kAlwaysWritten); }
void AppendKey(CString& out, UINT key) { AppendUInt(out, L"KEY_MAP", key, CDovoRibbonCustomizationInfo::kNoPanelKey); }
void ReadKey(CDovoTagManager& items, int& key) { ReadNumber(items, L"KEY_MAP", key); }
void ReadKey(CDovoTagManager& items, UINT& key) { ReadNumber(items, L"KEY_MAP", key); }
void AppendHidden(CString& out, int key) { AppendInt(out, L"ITEM", key, kAlwaysWritten); }
void AppendHidden(CString& out, UINT key) { AppendUInt(out, L"ITEM", key, CDovoRibbonCustomizationInfo::kNoPanelKey); }
// The keys and the position the writer leaves out stand for nothing; an
// entry read with one is dropped, as its text would not read back alike.
bool Writable(int key) { return key != kAlwaysWritten; }
bool Writable(UINT key) { return key != CDovoRibbonCustomizationInfo::kNoPanelKey; }

// Hidden keys are bare numbers, while positions and names are key and value pairs. Hidden 3 and 5
// give two ITEM entries under HIDDEN; position 0 for key 3 gives one ITEM under INDEX with KEY_MAP
// 3 and VALUE 0.
template <typename Key>
void AppendSettings(CString& out, const std::vector<Key>& hidden, const std::map<Key, int>& index,
                    const std::map<Key, CString>& names) {
  CString hiddenItems;
  for (Key key : hidden) AppendHidden(hiddenItems, key);
  CDovoTagManager::AppendTag(out, L"HIDDEN", hiddenItems);

  CString indexItems;
  for (const auto& entry : index) {
    CString item;
    AppendKey(item, entry.first);
    // Position 0 is written like any other, because only kAlwaysWritten counts as the default
    // here.
    AppendInt(item, L"VALUE", entry.second, kAlwaysWritten);
    CDovoTagManager::AppendTag(indexItems, L"ITEM", item);
  }
  CDovoTagManager::AppendTag(out, L"INDEX", indexItems);

  CString nameItems;
  for (const auto& entry : names) {
    CString item;
    AppendKey(item, entry.first);
    AppendText(item, L"VALUE", entry.second);
    CDovoTagManager::AppendTag(nameItems, L"ITEM", item);
  }
  CDovoTagManager::AppendTag(out, L"NAMES", nameItems);
}

// Keys are added to the list as they come, without clearing it first or looking for duplicates.
template <typename Key>
void ReadHidden(const CString& text, std::vector<Key>& hidden) {
  ForEachItem(text, L"ITEM", [&hidden](const CString& item) {
    const Key key = static_cast<Key>(ParseNumber(item));
    if (Writable(key)) hidden.push_back(key);
  });
}

// An entry without a position is never written; one read is dropped.
template <typename Key>
void ReadIndex(const CString& text, std::map<Key, int>& index) {
  ForEachItem(text, L"ITEM", [&index](const CString& item) {
    CDovoTagManager items(item);
    // Without a KEY_MAP item the key stays 0, which Writable accepts, so the entry is stored under
    // key 0.
    Key key = 0;
    ReadKey(items, key);
    int position = 0;
    // When two entries carry the same key, the later one wins.
    if (ReadNumber(items, L"VALUE", position) && Writable(key) && position != kAlwaysWritten) index[key] = position;
  });
}

template <typename Key>
void ReadNames(const CString& text, std::map<Key, CString>& names) {
  ForEachItem(text, L"ITEM", [&names](const CString& item) {
    CDovoTagManager items(item);
    Key key = 0;
    ReadKey(items, key);
    CString name;
    // The result is not checked, so an entry without a VALUE item is kept with an empty name
    // instead of being dropped.
    items.ReadEntityString(L"VALUE", name);
    if (Writable(key)) names[key] = name;
  });
}

// The user's own records go first: their panels hold INDEX items of their own.
template <typename Key, typename ReadCustom>
void ReadSettings(const CString& text, std::vector<Key>& hidden, std::map<Key, int>& index,
                  std::map<Key, CString>& names, ReadCustom readCustom) {
  CDovoTagManager items(text);
  CString group;
  if (items.ExcludeTag(L"CUSTOM", group)) readCustom(group);
  if (items.ExcludeTag(L"HIDDEN", group)) ReadHidden(group, hidden);
  if (items.ExcludeTag(L"INDEX", group)) ReadIndex(group, index);
  if (items.ExcludeTag(L"NAMES", group)) ReadNames(group, names);
}

}  // namespace

BOOL CDovoRibbonCustomizationInfo::XDataCategory::FromTag(const CString& strText) {
  ReadSettings(strText, m_arHidden, m_mapIndex, m_mapNames, [this](const CString& custom) {
    ForEachItem(custom, L"CATEGORY", [this](const CString& text) {
      // The record is added first and filled in place, so a CATEGORY item with nothing in it still
      // yields an entry and the list keeps its length.
      m_arCustom.emplace_back();
      m_arCustom.back().FromTag(text);
    });
  });
  return TRUE;
}

void CDovoRibbonCustomizationInfo::XDataCategory::ToTag(CString& strOut) const {
  AppendSettings(strOut, m_arHidden, m_mapIndex, m_mapNames);
  CString custom;
  // The categories append their own CATEGORY tags one after another to the same string, which is
  // then wrapped once.
  for (const XCustomCategory& category : m_arCustom) category.ToTag(custom);
  CDovoTagManager::AppendTag(strOut, L"CUSTOM", custom);
}

BOOL CDovoRibbonCustomizationInfo::XDataPanel::FromTag(const CString& strText) {
  ReadSettings(strText, m_arHidden, m_mapIndex, m_mapNames, [this](const CString& custom) {
    ForEachItem(custom, L"ITEM", [this](const CString& item) {
      CDovoTagManager items(item);
      CString text;
      // An item without a PANEL is skipped whole, even if it has a key.
      if (!items.ExcludeTag(L"PANEL", text)) return;
      XCustomPanel panel;
      panel.FromTag(text);
      UINT key = 0;
      ReadNumber(items, L"KEY_MAP", key);
      if (Writable(key)) m_mapCustom[key] = panel;
    });
  });
  return TRUE;
}

void CDovoRibbonCustomizationInfo::XDataPanel::ToTag(CString& strOut) const {
  AppendSettings(strOut, m_arHidden, m_mapIndex, m_mapNames);
  CString custom;
  for (const auto& entry : m_mapCustom) {
    CString item;
    // The key is written beside the panel's tag, since it is the map's key and not one of the
    // panel's own items.
    AppendKey(item, entry.first);
    entry.second.ToTag(item);
    CDovoTagManager::AppendTag(custom, L"ITEM", item);
  }
  CDovoTagManager::AppendTag(strOut, L"CUSTOM", custom);
}
