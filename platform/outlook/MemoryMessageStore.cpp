/*
 * Builds a store around one new root folder that bears the store's name; m_displayName must stay
 * declared before m_root, which is made from it.
 */
#include "platform/outlook/MemoryMessageStore.h"

MemoryMessageStore::MemoryMessageStore(std::wstring displayName)
    : m_displayName(std::move(displayName)), m_root(std::make_shared<StoreFolder>(m_displayName, L"IPF.Note")) {}
