# What every target shares: language, warnings, output folders, and sources found by folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

include_directories(${PROJECT_SOURCE_DIR})
# GCC 12 sees overlapping copies in plain string concatenation, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers -fPIC -fno-semantic-interposition)

# A symbol that a library lacks is an error of the build, and not of the first call.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-z,defs")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <numbers> <optional> <ranges>
    <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
# Nearly every source needs these, and parsing them is more than half of its compile time.
set(COMMON_HEADERS ${STANDARD_HEADERS} <host/command.h> <host/constraint.h> <host/dialog.h> <host/frame.h>
    <host/settings.h> <host/sketch.h> <host/visualization.h>)

# Sets `result` to the sources in and below the given folders.
function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Sets `result` to the names of the folders in the current source folder.
function(find_folders result)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# The host looks for message catalogues and icons in every folder of <build>/resources.
function(publish_resources name)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/resources)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources/${name} SYMBOLIC)
endfunction()
