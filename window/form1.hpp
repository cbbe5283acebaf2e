#pragma once

#include <cstdint>
#include <memory>

#include "window/controls.hpp"
#include "window/platform.hpp"

namespace bracket {

// The main window: the roster list, the entry and result fields, six buttons and four labels
// over the background picture, and the handlers of their events.
class Form1 final : public PictureWindow {
 public:
  explicit Form1(QWidget* parent = nullptr);
  explicit Form1(std::unique_ptr<PlatformServices> services, QWidget* parent = nullptr);
  ~Form1() override;

  void command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Text1_KeyPress(std::int16_t& key_code);
  void Label1_Click();

 private:
  template <typename Control>
  Control* control(const char* name) const;

  std::unique_ptr<PlatformServices> services_;
  ListControl* List1;
  EditControl* Text1;
  MultiLineEditControl* Text2;
};

}  // namespace bracket
