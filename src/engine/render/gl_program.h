// Compiling and linking a GLSL ES program, shared by every pass that draws.
#pragma once

namespace engine::render {

// The linked program, or 0 when a stage does not compile or the program does not link
// (logged with `label` and the driver's message). Needs a current GL context.
unsigned BuildProgram(const char* vertexSource, const char* fragmentSource, const char* label);

}  // namespace engine::render
