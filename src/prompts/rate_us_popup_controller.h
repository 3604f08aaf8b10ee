// Interim rate-us controller until the prompts land: never asks.
#pragma once

namespace prompts {

class RateUsPopupController {
public:
    static RateUsPopupController* instance();

    void ShowReviewCheck(bool /*isAddEvent*/, float /*delay*/) {}
};

}  // namespace prompts
