# Lua 5.3 for the device scripts, built as a static C library from Debian's
# lua5.3 source package in its 32-bit configuration (LUA_32BITS: 32-bit
# integers, single-precision numbers), the number model the Modbus interface
# module runs scripts with. Debian's own liblua5.3 is a 64-bit build, so it is
# not used. scripts/setup-debian.sh fetches and unpacks the sources once into
# $BRISALTO_CACHE_DIR (default /var/cache/brisalto); nothing of them is kept
# in the work tree.
#
# Defines the target brisalto_lua. LUA_32BITS is a PUBLIC definition, so every
# file that includes lua.h sees the same luaconf.h as the library.

if(NOT DEFINED ENV{BRISALTO_CACHE_DIR} OR "$ENV{BRISALTO_CACHE_DIR}" STREQUAL "")
  set(_brisalto_cache "/var/cache/brisalto")
else()
  set(_brisalto_cache "$ENV{BRISALTO_CACHE_DIR}")
endif()
set(BRISALTO_LUA_SOURCE_DIR "${_brisalto_cache}/lua5.3/lua-5.3.6" CACHE PATH
  "Unpacked Lua 5.3 sources (the upstream tarball of Debian's lua5.3 source package)")

if(NOT EXISTS "${BRISALTO_LUA_SOURCE_DIR}/src/lua.h")
  message(FATAL_ERROR "Lua 5.3 sources not found in ${BRISALTO_LUA_SOURCE_DIR}: "
    "run scripts/setup-debian.sh, which fetches them (or set BRISALTO_LUA_SOURCE_DIR).")
endif()

# The C compiler follows the C++ one, so the fuzz build (clang) instruments
# both alike even when CC is not set.
if(NOT CMAKE_C_COMPILER AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  string(REGEX REPLACE "clang\\+\\+([^/]*)$" "clang\\1" _brisalto_cc "${CMAKE_CXX_COMPILER}")
  set(CMAKE_C_COMPILER "${_brisalto_cc}")
endif()
enable_language(C)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

file(GLOB _brisalto_lua_sources "${BRISALTO_LUA_SOURCE_DIR}/src/*.c")
list(FILTER _brisalto_lua_sources EXCLUDE REGEX "/(lua|luac)\\.c$")
add_library(brisalto_lua STATIC ${_brisalto_lua_sources})
set_target_properties(brisalto_lua PROPERTIES C_STANDARD 99 POSITION_INDEPENDENT_CODE ON)
target_include_directories(brisalto_lua SYSTEM PUBLIC "${BRISALTO_LUA_SOURCE_DIR}/src")
target_compile_definitions(brisalto_lua PUBLIC LUA_32BITS LUA_USE_POSIX)
# The sanitizer and fuzzer flags given for C++ reach these C sources too, so
# the sanitizer and fuzz builds check the interpreter as well.
separate_arguments(_brisalto_cxx_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
target_compile_options(brisalto_lua PRIVATE ${_brisalto_cxx_flags} -w)
target_link_libraries(brisalto_lua PUBLIC m)
