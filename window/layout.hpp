/*
 * Describes the window as data: a table with one row per control, which the window's constructor
 * walks to create, place and caption its widgets. Row order also sets the tab order, and the names
 * serve as lookup keys afterwards, so renaming a row may require changing the lookup too.
 */
#pragma once

#include <string_view>

#include "settings.hpp"

namespace bracket {

// Measurements are divided by this as integers, so multiples of 15 convert exactly: the client
// area of 6750 by 7740 twips becomes 450 by 516 pixels.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidthTwips = 6750;
inline constexpr int kClientHeightTwips = 7740;

enum class ControlKind { List, Button, Edit, MultiLineEdit, Label };

// Each setting is a separate bit, so a row can combine them with |.
enum ControlSetting : unsigned {
  kNoSetting = 0,
  kTextCentred = 1u << 0,
  kFitsCaption = 1u << 1,  // grows or shrinks to its caption on one line, keeping left and top
};

struct ControlLayout {
  const char* name;
  ControlKind kind;
  // In a button caption, & marks the Alt shortcut: "(&S)" answers to Alt+S.
  std::u16string_view caption;   // or initial text
  int left, top, width, height;  // twips from the top-left corner of the client area
  unsigned settings;
};

// Form1's controls in tab order.
inline constexpr ControlLayout kForm1Controls[] = {
    {"List1", ControlKind::List, u"", 480, 240, 3255, 2940, kNoSetting},
    {"command1", ControlKind::Button, u"입력(&S)", 3840, 3360, 1335, 375, kNoSetting},
    {"Text1", ControlKind::Edit, u"아이디를 입력해 주세요", 480, 3360, 3135, 375, kTextCentred},
    {"Text2", ControlKind::MultiLineEdit, u"", 600, 4560, 3135, 2535, kNoSetting},
    {"Command2", ControlKind::Button, u"대진표짜기(&M)", 600, 3960, 3015, 375, kNoSetting},
    {"Command3", ControlKind::Button, u"모두지우기(&T)", 3840, 2760, 1335, 375, kNoSetting},
    {"Command4", ControlKind::Button, u"종료(&Q)", 3840, 4560, 1335, 375, kNoSetting},
    {"Command5", ControlKind::Button, u"선택지우기(&D)", 3840, 2160, 1335, 375, kNoSetting},
    {"Command6", ControlKind::Button, u"도움말(&H)", 3840, 3960, 1335, 375, kNoSetting},
    {"Label1", ControlKind::Label, BRACKET_COMMUNITY_ADDRESS, 3840, 6960, 2805, 180, kFitsCaption},
    {"Label2", ControlKind::Label, u"클릭시 해당 주소로 접속합니다", 3840, 6600, 2655, 255,
     kNoSetting},
    {"Label3", ControlKind::Label, u"문의 : ☎ " BRACKET_CONTACT_TELEPHONE, 240, 7200, 2775, 255,
     kNoSetting},
    {"Label4", ControlKind::Label,
     u"이 프로그램은 Tarvo Server의 Quessa클랜의 게임용 목적으로 만들어졌습니다", 240, 7440, 6495,
     255, kNoSetting},
};

}  // namespace bracket
