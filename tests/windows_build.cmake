# The Windows way of starting a program is built only for Windows; compiling it here with the
# mingw-w64 cross compiler keeps it from breaking unseen.
find_program(BRACKET_MINGW_CXX NAMES x86_64-w64-mingw32-g++ x86_64-w64-mingw32-g++-win32
             DOC "mingw-w64 C++ cross compiler (package g++-mingw-w64-x86-64-win32)")

if(BRACKET_MINGW_CXX)
  add_test(NAME windows_start_program_compiles
           COMMAND ${BRACKET_MINGW_CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror
                   -I${PROJECT_SOURCE_DIR} -c ${PROJECT_SOURCE_DIR}/window/start_program_win32.cpp
                   -o ${CMAKE_CURRENT_BINARY_DIR}/start_program_win32.obj)
else()
  # A missing compiler must show as a failure, not pass as if the file had been compiled.
  message(WARNING "x86_64-w64-mingw32-g++ not found: windows_start_program_compiles will fail")
  add_test(NAME windows_start_program_compiles
           COMMAND ${CMAKE_COMMAND} -E echo
                   "x86_64-w64-mingw32-g++ not found: install g++-mingw-w64-x86-64-win32")
  set_tests_properties(windows_start_program_compiles PROPERTIES WILL_FAIL TRUE)
endif()
