#pragma once

#include "mail/core/StringBuffer.h"

// Something that answers named terms of an expression with text.
class ExpressionTermSource {
 public:
  virtual ~ExpressionTermSource() = default;
  // Appends the value of the term; a source that knows no terms appends nothing.
  virtual void getExpressionTermValue(const char*, StringBuffer&) {}
};
