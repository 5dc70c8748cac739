# Battles must play out the same everywhere, so the compiler may not fuse floating-point operations.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these for sound code: in std::string, std::optional and the frames of coroutines.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-subobject-linkage -fpch-preprocess)
endif()

option(QORVA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(QORVA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only headers from outside the project: editing the game never rebuilds them, and checkouts share their cached objects.
set(QORVA_PRECOMPILED
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <algorithm>
    <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <utility> <vector>)
# Without precompiled headers, as for clang-tidy, each file is given the same headers, so that it reads as it builds.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    list(TRANSFORM QORVA_PRECOMPILED PREPEND "#include " OUTPUT_VARIABLE lines)
    string(JOIN "\n" lines ${lines})
    file(WRITE ${CMAKE_BINARY_DIR}/precompiled.h "${lines}\n")
    add_compile_options(-include ${CMAKE_BINARY_DIR}/precompiled.h)
endif()

# Sets `variable` to the sources under `folder`, less those that match any further pattern.
function(qorva_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(pattern ${ARGN})
        list(FILTER sources EXCLUDE REGEX ${pattern})
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

option(QORVA_UNITY "Compile each folder's files in groups" ON)

# One library for one folder of src/.
function(qorva_library name folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE;EXCLUDE" ${ARGN})
    qorva_sources(sources ${folder} ${ARG_EXCLUDE})
    add_library(${name} STATIC ${sources})
    # Most of a small file's compile time goes on its headers, so a folder's layouts compile as one and its other files
    # as another. Names that are private to a file must therefore differ within its folder.
    # clang-tidy reads each file alone, without them (QORVA_UNITY=OFF).
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${QORVA_UNITY} UNITY_BUILD_MODE GROUP)
    foreach(source ${sources})
        file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${source})
        string(REGEX REPLACE "/[^/]*_layout.cpp$" "-layout" group ${path})
        string(REGEX REPLACE "/[^/]*.cpp$" "" group ${group})
        string(REPLACE "/" "-" group ${group})
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_link_libraries(${name} PUBLIC qorva_common ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    # A library with compiler flags of its own cannot share the others' precompiled header.
    if(ARG_PRIVATE)
        target_precompile_headers(${name} PRIVATE ${QORVA_PRECOMPILED})
    else()
        target_precompile_headers(${name} REUSE_FROM qorva_art)
    endif()
endfunction()

function(qorva_link_font role file)
    file(GLOB_RECURSE found /usr/share/fonts/*/${file} /usr/local/share/fonts/*/${file})
    if(NOT found)
        message(FATAL_ERROR "The font ${file} is not installed; see packages.txt")
    endif()
    list(GET found 0 font)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
    file(CREATE_LINK ${font} ${CMAKE_BINARY_DIR}/fonts/${role} SYMBOLIC)
endfunction()
