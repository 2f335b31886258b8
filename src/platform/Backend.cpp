/*
 * Keeps one backend choice for the whole process, None until setBackend changes it.
 */
#include "platform/detail/Backend.h"

namespace pf::detail {

namespace {
BackendKind& kind() {
  static BackendKind k = BackendKind::None;
  return k;
}
}  // namespace

BackendKind backend() { return kind(); }
void setBackend(BackendKind k) { kind() = k; }

}  // namespace pf::detail
