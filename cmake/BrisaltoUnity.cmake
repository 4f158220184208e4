# Unity builds: a library's sources are compiled in batches, so the Qt and
# project headers are parsed once a batch instead of once a file. A clean
# build (CI, a fresh clone) takes well under half the compiler time it takes
# file by file. Turn it off for quick incremental builds of a few files:
#     cmake -B build -DBRISALTO_UNITY=OFF
#
# Files in one batch share one translation unit, so two files that both
# define the same file-local name (anonymous namespace, static) do not build
# together. Such a name is best given a name of its own or moved to a shared
# header; a file that cannot be changed now stays out of the batches through
# brisalto_unity_alone(). -DBRISALTO_UNITY_BATCH_SIZE=0 puts each library in a
# single batch, which shows every clash at once (a batch of the default size
# shows only those between neighbours, and neighbours change as files come).

option(BRISALTO_UNITY "Compile the libraries' sources in batches (unity build)" ON)
set(BRISALTO_UNITY_BATCH_SIZE 24 CACHE STRING "Sources per unity batch (0: one batch per library)")

# brisalto_unity(TARGET...): the targets' sources are built in batches.
function(brisalto_unity)
  if(BRISALTO_UNITY)
    set_target_properties(${ARGN} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BRISALTO_UNITY_BATCH_SIZE})
  endif()
endfunction()

# brisalto_unity_alone(TARGET FILE...): these sources of TARGET (relative to
# its source folder) are compiled on their own.
function(brisalto_unity_alone target)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_files "")
  foreach(_f IN LISTS ARGN)
    list(APPEND _files "${_dir}/${_f}")
  endforeach()
  set_property(SOURCE ${_files} TARGET_DIRECTORY ${target}
    PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
