#pragma once
#include "platform/mfc/MessageMap.h"

class CWinThread;

// Message map entries of a thread object for messages posted to the
// thread itself (no window). Handlers are void (WPARAM, LPARAM).
#define ON_THREAD_MESSAGE(message, memberFxn) \
  {static_cast<UINT>(message),                \
   0,                                         \
   0,                                         \
   0,                                         \
   AfxSig_v_w_l,                              \
   AfxMsgHandler(void(CWinThread::*)(WPARAM, LPARAM), &ThisClass::memberFxn)},
// A registered message: the entry holds the variable with its number.
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn) \
  {0xC000,                                                        \
   0,                                                             \
   0,                                                             \
   0,                                                             \
   reinterpret_cast<UINT_PTR>(&nMessageVariable),                 \
   AfxMsgHandler(void(CWinThread::*)(WPARAM, LPARAM), &ThisClass::memberFxn)},
