# Runs PROGRAM with INPUT as its standard input and checks that its standard output is EXPECTED
# byte for byte, that its standard error is empty and that it exits with STATUS.
execute_process(
  COMMAND "${PROGRAM}"
  INPUT_FILE "${INPUT}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 10)
file(READ "${EXPECTED}" expected)

set(failed FALSE)
if(NOT actual STREQUAL expected)
  get_filename_component(name "${EXPECTED}" NAME)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual" "${actual}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual")
  message(SEND_ERROR "standard output differs from ${EXPECTED}")
endif()
if(NOT errors STREQUAL "")
  message(SEND_ERROR "standard error is not empty:\n${errors}")
endif()
if(NOT status STREQUAL "${STATUS}")
  message(SEND_ERROR "exit status ${status}, expected ${STATUS}")
endif()
