#include "prompts/rate_us_popup_controller.h"

namespace prompts {

RateUsPopupController* RateUsPopupController::instance() {
    static RateUsPopupController controller;
    return &controller;
}

}  // namespace prompts
