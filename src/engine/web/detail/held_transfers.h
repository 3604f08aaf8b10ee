// The requests whose answers wait for a frame start (see web_delivery.h).
#pragma once

#include <memory>

#include "engine/web/detail/web_transfer.h"

namespace engine::detail {

// From Send, on any thread: while answers are held, marks the transfer held and lists it.
void HoldForFrameStart(const std::shared_ptr<WebTransfer>& transfer);

}  // namespace engine::detail
