# The values that whoever builds the program sets: the title of its message boxes (and the
# product name of the program file), the community page it opens and the contact number.
set(BRACKET_APP_TITLE "토너먼트 대진표" CACHE STRING "Title of every message box")
set(BRACKET_COMMUNITY_ADDRESS "https://quessa.example.org/"
    CACHE STRING "Web address of the community page, absolute, with no space")
set(BRACKET_CONTACT_TELEPHONE "000-0000-0000" CACHE STRING "Contact telephone number")

# The address goes into a command line unquoted: one token, scheme first.
if(NOT BRACKET_COMMUNITY_ADDRESS MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://[^ \t\r\n\"'<>^`{|}\\\\]+$")
  message(FATAL_ERROR "BRACKET_COMMUNITY_ADDRESS must be an absolute web address, scheme "
                      "first, with no space or quote: '${BRACKET_COMMUNITY_ADDRESS}'")
endif()
foreach(setting BRACKET_APP_TITLE BRACKET_CONTACT_TELEPHONE)
  if(${setting} MATCHES "[\"\\\\\r\n]" OR ${setting} STREQUAL "")
    message(FATAL_ERROR "${setting} must be one line of text without quotes or backslashes")
  endif()
endforeach()

set(BRACKET_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.hpp.in ${BRACKET_GENERATED_DIR}/settings.hpp @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.rc.h.in ${BRACKET_GENERATED_DIR}/settings.rc.h @ONLY)
