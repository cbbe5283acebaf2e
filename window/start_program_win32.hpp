#pragma once

#include <string>

namespace bracket {

// Starts a program from its command line with its window shown as show_state asks (the
// ShowWindow codes), without waiting for it. False when it could not be started.
bool start_program_win32(const std::u16string& command_line, int show_state);

}  // namespace bracket
