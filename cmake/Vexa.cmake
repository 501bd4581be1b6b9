# Build conventions shared by every module folder.

set(VEXA_TEST_DATA_DIR ${CMAKE_SOURCE_DIR}/tests)

# The program folder under the install prefix: the programs, their data and
# help (cmake/Install.cmake puts the commands on bin/).
include(GNUInstallDirs)
set(VEXA_INSTALL_PROGRAM_DIR lib/vexa)

# Flags for the project's own targets (not for generated or third-party code).
function(vexa_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 at -O2 warns -Wrestrict inside std::string's own copy when a literal
  # is joined to a string ("x" + s); the overlap it reports cannot happen
  # (GCC bug 105651, fixed in GCC 13). Kept on for every other compiler.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VEXA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(VEXA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every library for libFuzzer's coverage and runs it
# under the sanitizers; only the fuzz targets link the fuzzer's main.
if(VEXA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VEXA_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Environment every test runs with: no display, and any sanitizer report fails.
# The tests' own private folder (sockets, atoms), so that a test never reaches the user's
# running programs; mode 0700 as the platform layer and Qt require.
set(VEXA_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${VEXA_TEST_RUNTIME_DIR})
file(CHMOD ${VEXA_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# intercept_tls_get_addr=0: the leak check at exit walks the dynamic TLS of every module ever
# loaded, and a block of one Qt has unloaded again (its print support) crashes that walk.
set(VEXA_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "XDG_RUNTIME_DIR=${VEXA_TEST_RUNTIME_DIR}"
  "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=86:intercept_tls_get_addr=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "VEXA_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "VEXA_BIN_DIR=${CMAKE_BINARY_DIR}/bin")

# vexa_add_modules(<root> "<glob>;<glob>...") adds every folder matching a glob
# under <root> that holds a CMakeLists.txt, in name order.
function(vexa_add_modules root patterns)
  set(found "")
  foreach(pattern IN LISTS patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${root}/${pattern}/CMakeLists.txt)
    list(APPEND found ${lists})
  endforeach()
  list(SORT found)
  foreach(list_file IN LISTS found)
    get_filename_component(dir ${list_file} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${rel})
  endforeach()
endfunction()

# Sources of the calling folder and its sub-folders, without the listed names.
function(vexa_sources out)
  cmake_parse_arguments(V "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  # Test inputs may be C sources themselves; folders of data are never compiled.
  list(FILTER srcs EXCLUDE REGEX "/(fixtures|data|cases)/")
  foreach(name IN LISTS V_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${name}$")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vexa_library(<target> [EXCLUDE files...] [DEPS targets...] [SOURCES extra...])
# A static library of the folder's sources; headers are included from the
# project root, e.g. #include "editor/document/DynString.h".
function(vexa_library target)
  cmake_parse_arguments(V "" "" "EXCLUDE;DEPS;SOURCES" ${ARGN})
  vexa_sources(srcs EXCLUDE ${V_EXCLUDE})
  list(APPEND srcs ${V_SOURCES})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    set_property(GLOBAL APPEND PROPERTY VEXA_LIBRARIES ${target})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${V_DEPS})
    vexa_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    set_property(GLOBAL APPEND PROPERTY VEXA_LIBRARIES ${target})
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    target_link_libraries(${target} INTERFACE ${V_DEPS})
  endif()
endfunction()

# vexa_program(<target> OUTPUT_NAME <name> SOURCES files... [DEPS targets...]
#              [NO_INSTALL]): a program, installed into the program folder
# unless it is only a tool of the build.
function(vexa_program target)
  cmake_parse_arguments(V "NO_INSTALL" "OUTPUT_NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${V_SOURCES})
  target_link_libraries(${target} PRIVATE ${V_DEPS})
  set(name ${target})
  if(V_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${V_OUTPUT_NAME})
    set(name ${V_OUTPUT_NAME})
  endif()
  vexa_warnings(${target})
  if(NOT V_NO_INSTALL)
    install(TARGETS ${target} RUNTIME DESTINATION ${VEXA_INSTALL_PROGRAM_DIR})
    set_property(GLOBAL APPEND PROPERTY VEXA_PROGRAMS ${name})
  endif()
endfunction()

# vexa_test(<target> [LABEL unit|gui|golden|property] [DEPS targets...]
#           [SOURCES files...]): one GoogleTest binary of the folder's sources.
# Each test case is its own CTest test, named <target>.<Suite>.<Case>, so
# `ctest -R name` picks cases and `ctest -L <kind>` picks a kind. Without a
# LABEL, a binary that links the Qt presenter is gui, and in the others suites
# named *Property* or Random* are property tests, *Golden* and *Conformance*
# suites golden tests, and the rest unit tests.
set(VEXA_PROPERTY_SUITES "*Property*.*:Random*.*")
set(VEXA_GOLDEN_SUITES "*Golden*.*:*Conformance*.*")

function(vexa_test target)
  cmake_parse_arguments(V "" "LABEL" "DEPS;SOURCES" ${ARGN})
  if(V_SOURCES)
    set(srcs ${V_SOURCES})
  else()
    vexa_sources(srcs)
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${V_DEPS} GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  target_compile_definitions(${target} PRIVATE
    VEXA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
  vexa_warnings(${target})
  if(NOT V_LABEL AND platform_qt IN_LIST V_DEPS)
    set(V_LABEL gui)
  endif()
  if(V_LABEL)
    vexa_discover_tests(${target} ${V_LABEL} "*")
  else()
    vexa_discover_tests(${target} property "${VEXA_PROPERTY_SUITES}")
    vexa_discover_tests(${target} golden "${VEXA_GOLDEN_SUITES}-${VEXA_PROPERTY_SUITES}")
    vexa_discover_tests(${target} unit "-${VEXA_PROPERTY_SUITES}:${VEXA_GOLDEN_SUITES}")
  endif()
endfunction()

# The cases of a test binary that match a GoogleTest filter, with a label.
# The list is read from the binary after each build (time to spare for a slow
# sanitizer start). The environment is set by a script of our own that CTest
# reads after the list: gtest_discover_tests would split its list of values.
function(vexa_discover_tests target label filter)
  set(list_var "${target}_${label}_TESTS")
  gtest_discover_tests(${target}
    TEST_PREFIX "${target}."
    NO_PRETTY_VALUES NO_PRETTY_TYPES
    TEST_FILTER "${filter}"
    TEST_LIST ${list_var}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${label} TIMEOUT 600)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_${label}_environment.cmake)
  file(CONFIGURE OUTPUT ${script} CONTENT [=[
foreach(test IN LISTS @list_var@)
  set_tests_properties("${test}" PROPERTIES ENVIRONMENT "@VEXA_TEST_ENVIRONMENT@")
endforeach()
]=] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# vexa_benchmark(<target> [DEPS targets...]): a Google Benchmark binary of the
# folder's sources; built only with VEXA_BENCHMARKS, never run by CTest.
function(vexa_benchmark target)
  cmake_parse_arguments(V "" "" "DEPS" ${ARGN})
  vexa_sources(srcs)
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${V_DEPS} benchmark::benchmark_main)
  vexa_warnings(${target})
endfunction()

# vexa_header_check(<roots...>): the target header_check compiles every header
# under the given folders on its own, in a generated source that includes only
# that header, so a header that leans on what its includer happened to include
# first fails the build. Test inputs (fixtures, data, cases) are not headers of ours.
function(vexa_header_check)
  set(headers "")
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
      ${CMAKE_SOURCE_DIR}/${root}/*.h)
    list(APPEND headers ${found})
  endforeach()
  list(FILTER headers EXCLUDE REGEX "(^|/)(fixtures|data|cases)/|^tests/.*/files/")
  set(srcs "")
  foreach(header IN LISTS headers)
    set(src ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
    file(CONFIGURE OUTPUT ${src} CONTENT "#include \"${header}\"\n" @ONLY)
    list(APPEND srcs ${src})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY VEXA_LIBRARIES)
  add_library(header_check OBJECT ${srcs})
  target_include_directories(header_check PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  target_link_libraries(header_check PRIVATE ${libraries})
  if(TARGET GTest::gtest)
    target_link_libraries(header_check PRIVATE GTest::gtest GTest::gmock)
  endif()
  target_compile_definitions(header_check PRIVATE VEXA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests")
  vexa_warnings(header_check)
endfunction()
