# One static library per source folder. Files are globbed so that adding a
# source file needs no CMake edit; CONFIGURE_DEPENDS re-globs on each build.
set(BISTRO_WARNINGS -Wall -Wextra -Wpedantic)
# g++ 12 at -O3 reports false overflows inside std::string copies (GCC bug 105651 and kin);
# they are not ours to fix and would fail release builds under -Werror.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND BISTRO_WARNINGS -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict -Wno-array-bounds)
endif()
if(BISTRO_WERROR)
  list(APPEND BISTRO_WARNINGS -Werror)
endif()

function(bistro_warnings target)
  target_compile_options(${target} PRIVATE ${BISTRO_WARNINGS})
endfunction()

# ------------------------------------------------------------------ build cost
# A cold build must stay cheap on a two-core machine, so every library and test binary
# compiles in unity batches (several .cpp files per compiler run: the headers are parsed,
# and their inline code compiled, once a batch) over a precompiled header of the standard
# library and glm. BISTRO_UNITY=OFF gives one compiler run per file, to check that each file
# includes what it uses.
option(BISTRO_UNITY "Compile the libraries and tests in unity batches" ON)
set(BISTRO_UNITY_BATCH 32 CACHE STRING "Source files per unity batch")

# What the game libraries precompile: headers nearly every file uses and nobody edits.
set(BISTRO_GAME_PCH
  <algorithm> <array> <chrono> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <random> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
  <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Files whose file-local names clash with another file's when batched, so they compile
# alone. Files that keep per-application state name it `Statics` (and `S()`) in an anonymous
# namespace, each alike, and are found by that; the others are named here by file name (so
# that moving them between folders keeps them out): each defines a file-local helper or
# constant under a name that another file of its folder uses too.
set(BISTRO_UNITY_ALONE
  DragInput.cpp InputManager.cpp Turning.cpp  # kMinDirectionLength, NavAgentLink.cpp has one too
  Steering.cpp                                # Flat(), as in PlayerBrain.cpp
  MeshShapes.cpp NavMeshBuilder.cpp           # kPi, as in ui/SpriteShapeBuilder.h
  ParticleSimulator.cpp                       # ToVec(), as in RenderListBuilder.cpp
  AdOverlay.cpp                               # kPi and shape helpers, as in ui/SpriteShapeBuilder.h
)
function(bistro_unity_exclusions srcs)
  foreach(src IN LISTS srcs)
    get_filename_component(name ${src} NAME)
    file(STRINGS ${src} statics REGEX "^struct Statics")
    if(statics OR name IN_LIST BISTRO_UNITY_ALONE)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The sanitizer build (the asan preset, RelWithDebInfo) keeps line tables only: the
# sanitizers' reports and backtraces need no more, and full debug information is a fifth of
# its compile time. Debug with the debug preset.
function(bistro_sanitizer_build_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# Unity batches for a target (unless NO_UNITY), and a precompiled header: the shared one of
# the game libraries when `PCH_FROM` names its owner (same flags), or its own list after `PCH`.
function(bistro_build_speed target)
  cmake_parse_arguments(ARG "NO_UNITY" "PCH_FROM" "PCH" ${ARGN})
  bistro_sanitizer_build_flags(${target})
  if(BISTRO_UNITY AND NOT ARG_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BISTRO_UNITY_BATCH})
    # A batch includes .cpp files, which g++ then judges as headers: a class of one of them
    # holding a file-local type (a coroutine frame with a lambda, an Impl with an anonymous
    # helper) would be reported as an ODR hazard that it is not.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    get_target_property(srcs ${target} SOURCES)
    bistro_unity_exclusions("${srcs}")
  endif()
  if(ARG_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH_FROM})
  elseif(ARG_PCH)
    target_precompile_headers(${target} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# The owner of the game libraries' shared precompiled header: built once, reused by every
# module (they all compile with the flags that bistro_platform gives them).
function(bistro_game_pch)
  if(TARGET bistro_game_pch)
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/bistro_game_pch.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Owner of the game libraries' precompiled header.\n")
  endif()
  add_library(bistro_game_pch OBJECT ${stub})
  target_include_directories(bistro_game_pch PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(bistro_game_pch PUBLIC bistro_platform)
  bistro_warnings(bistro_game_pch)
  bistro_sanitizer_build_flags(bistro_game_pch)
  target_precompile_headers(bistro_game_pch PRIVATE ${BISTRO_GAME_PCH})
endfunction()

# bistro_module(<target> <folder relative to src/> [DEPS <targets>...])
function(bistro_module target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    bistro_warnings(${target})
    bistro_game_pch()
    bistro_build_speed(${target} PCH_FROM bistro_game_pch)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
