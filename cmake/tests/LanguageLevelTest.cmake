# Compiles a use of each of HEADERS (|-separated, as included) with the include directories
# INCLUDES (|-separated) under -std=c++17: the first error of each must be its own message, not
# one from deep in the standard library.
include("${CMAKE_CURRENT_LIST_DIR}/../CheckedRun.cmake")
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND "-I")
string(REPLACE "|" ";" headers "${HEADERS}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(header IN LISTS headers)
  file(WRITE "${WORK_DIR}/use.cpp" "#include <${header}>\n")
  execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only ${includes} "${WORK_DIR}/use.cpp"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX MATCH "error:[^\n]*" first "${output}")
  if(status EQUAL 0 OR NOT first MATCHES "The dates library needs C\\+\\+20 or later")
    message(SEND_ERROR "<${header}> under C++17 does not begin with a clear error:\n${output}")
  endif()
endforeach()
