// The expression opcodes that work on texts or convert to and from them.
#pragma once

#include "engine/forms/expressions/expression_value.h"

namespace foyer {

// Takes its operands from the stack.
using TextOperator = Result<ExpressionValue> (*)(Opcode, ValueStack&);

// Null for any other opcode.
TextOperator FindTextOperator(IfrOp op);

}  // namespace foyer
