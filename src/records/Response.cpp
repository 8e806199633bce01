#include "records/Response.h"

namespace trelm {

iBaseResponseValue::~iBaseResponseValue() = default;

} // namespace trelm
