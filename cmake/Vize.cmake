# Build helpers shared by every module.
#
# Modules are shared libraries: each registers its component types from static initialisers, so
# a type that no code names directly is still found by name when a scene or template mentions it.
# Executables link with --no-as-needed so that every module they list is loaded.

set(VIZE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter -Wno-missing-field-initializers)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

function(vize_apply_options target)
  target_compile_options(${target} PRIVATE ${VIZE_WARNINGS})
  if(VIZE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# vize_module(<name> SOURCES ... [DEPENDS modules...] [LIBS external...])
function(vize_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
  target_compile_definitions(${name} PUBLIC VIZE_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets")
  vize_apply_options(${name})
endfunction()

# vize_executable(<name> SOURCES ... DEPENDS modules... [LIBS ...])
function(vize_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} ${ARG_LIBS})
  target_link_options(${name} PRIVATE -Wl,--no-as-needed)
  vize_apply_options(${name})
endfunction()

# vize_test(<name> SOURCES ... DEPENDS modules... [LABELS labels...] [TIMEOUT seconds])
function(vize_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS;LIBS;LABELS" ${ARGN})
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
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()

# vize_bench(<name> SOURCES ... DEPENDS modules...)
function(vize_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  vize_executable(${name} SOURCES ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/bench/AllocationCounter.cpp
                  DEPENDS ${ARG_DEPENDS} LIBS ${ARG_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endfunction()

# vize_game_module(<subsystem> [DEPENDS extra...]): the module vize_<subsystem> of every .cpp under
# the calling folder. Game modules see every engine module and the foundation library; references
# between game subsystems resolve when the game executable or a test links them all.
set(VIZE_ENGINE_MODULES engine_core engine_app engine_render engine_tween engine_di engine_ui engine_physics
    engine_particles engine_motion engine_skeleton engine_audio engine_loc engine_storage engine_net)
function(vize_game_module subsystem)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(deps)
  foreach(m IN LISTS VIZE_ENGINE_MODULES)
    if(TARGET ${m})
      list(APPEND deps ${m})
    endif()
  endforeach()
  if(TARGET vize_library AND NOT subsystem STREQUAL "library")
    list(APPEND deps vize_library)
  endif()
  vize_module(vize_${subsystem} SOURCES ${sources} DEPENDS ${deps} ${ARG_DEPENDS} LIBS ${ARG_LIBS})
endfunction()

# The game modules that exist, for executables and whole-game tests.
function(vize_all_game_modules out)
  set(result)
  foreach(m IN LISTS VIZE_ENGINE_MODULES)
    if(TARGET ${m})
      list(APPEND result ${m})
    endif()
  endforeach()
  foreach(s library persistence ui presentation app data hero combat training story map town heromenu fishing
            museum services)
    if(TARGET vize_${s})
      list(APPEND result vize_${s})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# vize_game_test(<name> SOURCES ... [LABELS ...] [TIMEOUT s]): a test linked with every module.
function(vize_game_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LABELS;LIBS" ${ARGN})
  vize_all_game_modules(mods)
  set(extra)
  if(ARG_TIMEOUT)
    list(APPEND extra TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_LABELS)
    list(APPEND extra LABELS ${ARG_LABELS})
  endif()
  vize_test(${name} SOURCES ${ARG_SOURCES} DEPENDS ${mods} LIBS ${ARG_LIBS} ${extra})
endfunction()
