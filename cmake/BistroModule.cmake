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
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
