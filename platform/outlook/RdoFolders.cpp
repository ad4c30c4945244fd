/*
 * Walks and extends a folder's subfolders. The position persists between calls while the list is
 * read afresh from the parent, so a walk starts with first and goes on with next until no object
 * comes back.
 */
#include "platform/outlook/RdoFolders.h"

#include "platform/outlook/AutomationError.h"
#include "platform/outlook/RdoFolder.h"

namespace {

enum : DISPID { add = 4, first = 5, next = 7 };

}  // namespace

IDispatch* RdoFolders::current() const {
  const auto& subfolders = m_parent->subfolders();
  return m_position < subfolders.size() ? new RdoFolder(subfolders[m_position]) : nullptr;
}

bool RdoFolders::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case first:
      m_position = 0;
      answer(result, current());
      return true;
    case next:
      // The position stops at the list's size: with two subfolders it goes 0, 1, 2 and stays
      // there, and 2 answers no object.
      if (m_position < m_parent->subfolders().size()) ++m_position;
      answer(result, current());
      return true;
    case add: {
      std::wstring name = arguments.text(0);
      if (name.empty()) throw AutomationError("A folder needs a name.");
      std::wstring folderClass = arguments.has(1) ? arguments.text(1) : std::wstring(L"IPF.Note");
      answer(result, static_cast<IDispatch*>(new RdoFolder(m_parent->addSubfolder(name, folderClass))));
      return true;
    }
    default:
      return false;
  }
}
