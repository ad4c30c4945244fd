/*
 * Holds one reader and asks it anew at each call, so no answer is cached here.
 */
#include "ui/foundation/DovoImageLook.h"

namespace {

DovoImageLookReader s_reader = nullptr;

}  // namespace

DovoImageLookReader DovoSetImageLookReader(DovoImageLookReader reader) {
  const DovoImageLookReader previous = s_reader;
  s_reader = reader;
  return previous;
}

DovoImageLook DovoCurrentImageLook() {
  DovoImageLook look;
  // A reader that returns FALSE may have written some fields already, so all go back to their
  // defaults.
  if (s_reader != nullptr && !s_reader(look)) look = DovoImageLook();
  return look;
}
