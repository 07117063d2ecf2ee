# Configures and builds cmake/tests/parent with this project added as HOW says (add_subdirectory,
# or FetchContent with the parent's -Wshadow -Werror) and GoogleTest unavailable, then checks that the parent sees only its own tests, that none of
# this project's programs were built, and that this project's warning flags stayed its own.
file(REMOVE_RECURSE "${WORK_DIR}")

include("${CMAKE_CURRENT_LIST_DIR}/../CheckedRun.cmake")

set(build "${WORK_DIR}/build")
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}/cmake/tests/parent" -B "${build}" -G "${GENERATOR}"
    "-DDATES_SOURCE_DIR=${SOURCE_DIR}" "-DDATES_HOW=${HOW}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "-DCMAKE_CXX_COMPILER=${CXX}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run(${CMAKE_COMMAND} --build "${build}")

run(${CMAKE_COMMAND} -E chdir "${build}" ctest -N)
if(NOT output MATCHES "Test +#1: parent_test\n" OR NOT output MATCHES "Total Tests: 1\n")
  message(FATAL_ERROR "the parent's ctest lists more than its own test:\n${output}")
endif()
run(${CMAKE_COMMAND} -E chdir "${build}" ctest --output-on-failure)

if(HOW STREQUAL "FetchContent")
  set(subproject "${build}/_deps/dates-build")
else()
  set(subproject "${build}/dates")
endif()
file(GLOB_RECURSE built LIST_DIRECTORIES false RELATIVE "${subproject}" "${subproject}/*")
list(FILTER built INCLUDE REGEX "(_tests|fuzz_[a-z]+|/dates|benchmarks)$")
if(built)
  message(FATAL_ERROR "programs of the subproject were built: ${built}")
endif()

file(READ "${build}/compile_commands.json" commands)
string(REGEX MATCH "[^\n]*-Wpedantic[^\n]*parent/(date|sequence|main)\\.cpp" leaked "${commands}")
if(leaked)
  message(FATAL_ERROR "a warning flag reached the parent's own targets:\n${leaked}")
endif()
