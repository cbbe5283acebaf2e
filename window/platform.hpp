#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "draw/random_source.hpp"

namespace bracket {

// How a started program's window is to be shown.
enum class WindowState : std::int16_t { MinimizedWithFocus = 2 };

// What the main window needs of the platform beyond its controls, in one seam so that a test
// can stand in for the effects that would leave it.
class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  virtual RandomSource& random_source() = 0;
  // A modal box with the prompt as plain text, the OK button alone and no icon, under the
  // application title; returns once the user has closed it.
  virtual void message_box(const QString& prompt) = 0;
  // Starts a program from a command line without waiting for it; failures change nothing.
  virtual void start_program(const QString& command_line, WindowState state) = 0;
  // Ends the process at once; the real one does not return.
  virtual void end_process() = 0;
};

void show_message_box(const QString& prompt);
bool start_program(const QString& command_line, WindowState state);
[[noreturn]] void end_process();

class QtPlatformServices final : public PlatformServices {
 public:
  RandomSource& random_source() override { return random_; }
  void message_box(const QString& prompt) override { show_message_box(prompt); }
  void start_program(const QString& command_line, WindowState state) override {
    bracket::start_program(command_line, state);
  }
  void end_process() override { bracket::end_process(); }

 private:
  ClockRandomSource random_;
};

}  // namespace bracket
