# The program's picture, icon and resource script (assets/). Included from tests/CMakeLists.txt.
# The committed picture and icon must be exactly what tools/make_assets draws; the resource
# script must compile with the MinGW resource compiler, and what it compiles to is checked.

add_executable(assets_test assets_test.cpp)
target_include_directories(assets_test PRIVATE ${BRACKET_GENERATED_DIR})
target_link_libraries(assets_test PRIVATE GTest::gtest_main)
target_compile_definitions(
  assets_test PRIVATE BRACKET_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
                      BRACKET_MAKE_ASSETS="$<TARGET_FILE:make_assets>"
                      BRACKET_ASSETS_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}/assets_drawn"
                      BRACKET_RC_OUTPUT="${CMAKE_CURRENT_BINARY_DIR}/app.res")
add_dependencies(assets_test make_assets)
gtest_discover_tests(assets_test TEST_PREFIX assets. TEST_FILTER -ResourceScript.*
                     TEST_LIST assets_file_tests)

# Without windres (Debian's binutils-mingw-w64-x86-64) the test below fails rather than
# leaving the script unchecked.
find_program(BRACKET_WINDRES NAMES x86_64-w64-mingw32-windres)

# windres preprocesses with the MinGW gcc it is installed beside; without that compiler it
# fails, so name a preprocessor either way.
find_program(BRACKET_MINGW_GCC NAMES x86_64-w64-mingw32-gcc)
find_program(BRACKET_CPP NAMES cpp)
if(BRACKET_MINGW_GCC)
  set(rc_preprocessor --preprocessor=${BRACKET_MINGW_GCC} --preprocessor-arg=-E
                      --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
elseif(BRACKET_CPP)
  set(rc_preprocessor --preprocessor=${BRACKET_CPP} --preprocessor-arg=-DRC_INVOKED)
else()
  message(WARNING "Neither x86_64-w64-mingw32-gcc nor cpp found: assets/app.rc is not tested")
  return()
endif()

# -c 65001: the script is UTF-8 (it also says so itself, for rc.exe).
add_test(NAME assets.rc_compiles
         COMMAND ${BRACKET_WINDRES} ${rc_preprocessor} -c 65001 -I ${BRACKET_GENERATED_DIR}
                 -I ${PROJECT_SOURCE_DIR}/assets -O res -i ${PROJECT_SOURCE_DIR}/assets/app.rc
                 -o ${CMAKE_CURRENT_BINARY_DIR}/app.res)
set_tests_properties(assets.rc_compiles PROPERTIES FIXTURES_SETUP assets_rc)
gtest_discover_tests(assets_test TEST_PREFIX assets. TEST_FILTER ResourceScript.*
                     TEST_LIST assets_rc_tests PROPERTIES FIXTURES_REQUIRED assets_rc)
