#include "platform/backend/HeadlessBackend.h"

namespace platform {

HeadlessBackend::HeadlessBackend(double w, double h) : width_(w > 0 ? w : 1024), height_(h > 0 ? h : 768) {}

} // namespace platform
