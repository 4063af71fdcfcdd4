# Build helpers shared by every module.
#
# Modules are shared libraries: each registers its component types from static initialisers, so
# a type that no code names directly is still found by name when a scene or template mentions it.
# Executables link with --no-as-needed so that every module they list is loaded.

set(VIZE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter -Wno-missing-field-initializers)
# GCC 12 warns of overlapping copies inside std::string's own operator+ once inlined with
# optimisation ("literal" + a string: GCC's bug 105651, mended in GCC 13); those are not ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VIZE_WARNINGS -Wno-restrict)
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
# Leaks inside system libraries that tests may not fail on (each entry says which and why).
set(VIZE_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
# Test commands that are not test programs (the game, the content validator) read it from here.
set(VIZE_TEST_SANITIZER_ENV "LSAN_OPTIONS=suppressions=${VIZE_LSAN_SUPPRESSIONS}")

function(vize_apply_options target)
  target_compile_options(${target} PRIVATE ${VIZE_WARNINGS})
  if(VIZE_SANITIZE)
    # float-cast-overflow: a double beyond an integer's range converted to it (not part of
    # "undefined" in GCC).
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                           -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined,float-cast-overflow)
  endif()
  if(VIZE_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Every .cpp file of a source folder must be named in its list, so a file is never left out of
# the build unnoticed (the check reruns when files appear or go).
function(vize_check_listed folder)
  file(GLOB present CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(f IN LISTS present)
    get_filename_component(n ${f} NAME)
    if(NOT n IN_LIST ARGN)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
      message(FATAL_ERROR "${rel} is not listed in the CMakeLists.txt of its folder")
    endif()
  endforeach()
endfunction()

# Every library links with -z defs: a symbol it uses from a library it does not name fails at its own
# link, so the DEPENDS lists are the real dependency graph.
function(vize_library_options target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # Not in the fuzz preset: clang links the sanitizer and coverage runtimes into executables only,
  # so a shared library's calls into them resolve when the program loads it (the other presets
  # prove the dependency graph).
  if(NOT VIZE_FUZZ)
    target_link_options(${target} PRIVATE -Wl,-z,defs)
  endif()
  vize_apply_options(${target})
endfunction()

# vize_module(<name> SOURCES ... [DEPENDS modules...] [LIBS external...]): an engine module.
function(vize_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  vize_check_listed(${CMAKE_CURRENT_SOURCE_DIR} ${ARG_SOURCES})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
  # Types it registers are marked as the engine's (the game's own component lookups skip them).
  target_compile_definitions(${name} PRIVATE VIZE_ENGINE_MODULE)
  vize_library_options(${name})
endfunction()

# vize_executable(<name> SOURCES ... DEPENDS modules... [LIBS ...])
function(vize_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} ${ARG_LIBS})
  target_link_options(${name} PRIVATE -Wl,--no-as-needed)
  vize_apply_options(${name})
endfunction()

# vize_test(<name> SOURCES ... DEPENDS modules... [LABELS labels...] [TIMEOUT seconds] [EXCEPT pattern])
# The program's tests whose names match the GoogleTest pattern EXCEPT are not registered: the
# caller adds them by hand (a run that other tests need as a fixture).
function(vize_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;EXCEPT" "SOURCES;DEPENDS;LIBS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  # TestEnvironment.cpp sets the offscreen video and dummy audio drivers and the sanitizer options
  # (a list-valued ENVIRONMENT does not survive gtest_discover_tests).
  vize_executable(${name} SOURCES ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestEnvironment.cpp
                  DEPENDS ${ARG_DEPENDS} engine_testing LIBS ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/TestEnvironment.cpp TARGET_DIRECTORY ${name} PROPERTIES
                              COMPILE_DEFINITIONS VIZE_LSAN_SUPPRESSIONS="${VIZE_LSAN_SUPPRESSIONS}")
  set(filter)
  if(ARG_EXCEPT)
    set(filter TEST_FILTER "-${ARG_EXCEPT}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    ${filter}
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()

# vize_bench(<name> SOURCES ... DEPENDS modules...)
function(vize_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  vize_executable(${name} SOURCES ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/bench/AllocationCounter.cpp
                  DEPENDS ${ARG_DEPENDS} LIBS ${ARG_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endfunction()

# The game is one library, vize_game, whose folders under src/ are its subsystems: the game's types
# name one another across subsystems by design (a save names every state, the interface names the
# hero and the map, the hero names the interface), so separate libraries could only form a cycle.
# It sits on every engine module. Each game folder lists its files with vize_game_sources().
set(VIZE_ENGINE_MODULES engine_core engine_app engine_render engine_tween engine_di engine_ui engine_physics
    engine_particles engine_skeleton engine_audio engine_loc engine_storage engine_net)
function(vize_game_library)
  add_library(vize_game SHARED)
  target_link_libraries(vize_game PUBLIC ${VIZE_ENGINE_MODULES})
  vize_library_options(vize_game)
endfunction()

# vize_game_sources(<file>...): the .cpp files of the calling game folder, one a line.
function(vize_game_sources)
  vize_check_listed(${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  target_sources(vize_game PRIVATE ${ARGN})
endfunction()

# vize_game_test(<name> SOURCES ... [LABELS ...] [TIMEOUT s] [EXCEPT pattern]): a test of the game, on the shared
# game fixture (tests/game/GameFixture.h).
function(vize_game_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;EXCEPT" "SOURCES;LABELS;LIBS" ${ARGN})
  set(extra)
  if(ARG_TIMEOUT)
    list(APPEND extra TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_EXCEPT)
    list(APPEND extra EXCEPT ${ARG_EXCEPT})
  endif()
  if(ARG_LABELS)
    list(APPEND extra LABELS ${ARG_LABELS})
  endif()
  vize_test(${name} SOURCES ${ARG_SOURCES} DEPENDS vize_game vize_game_fixture LIBS ${ARG_LIBS} ${extra})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/game)
endfunction()
