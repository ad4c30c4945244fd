/*
 * Maps dispatch ids to one store folder: its name, new wrappers for items and subfolders that
 * share the folder, and its commit. Other ids return false.
 */
#include "platform/outlook/RdoFolder.h"

#include "platform/outlook/RdoFolders.h"
#include "platform/outlook/RdoItems.h"

namespace {

// Id 0 is Automation's default member, so the bare object reads as the folder's name.
enum : DISPID { name = 0, commit = 6, items = 17, subfolders = 18 };

}  // namespace

bool RdoFolder::call(DISPID id, WORD, const DispatchArguments&, VARIANT* result) {
  switch (id) {
    case name:
      answer(result, m_folder->name());
      return true;
    case items:
      answer(result, static_cast<IDispatch*>(new RdoItems(m_folder)));
      return true;
    case subfolders:
      answer(result, static_cast<IDispatch*>(new RdoFolders(m_folder)));
      return true;
    case commit:
      m_folder->commit();
      return true;
    default:
      return false;
  }
}
