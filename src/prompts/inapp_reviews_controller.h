// The in-app review flow: request it, then launch it with the returned information; both
// waits are tasks on the global task runner.
#pragma once

#include "engine/core/task.h"

namespace prompts {

class InappReviewsController {
public:
    static void Show();

private:
    static engine::Task ShowFlow();
};

}  // namespace prompts
