# How this project's own targets are built. Nothing here touches a parent project's targets
# or directory settings.
include(GenerateExportHeader)

# Warnings for one of this project's targets.
function(dates_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
endfunction()

# A library of the package: dates_NAME, known to consumers as dates::NAME. Its public headers
# are those under NAME/include; a shared build exports only what they mark with
# DATES_NAME_EXPORT (from the generated NAME/NAMEExport.h) and carries the project's version.
function(dates_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS")
  set(target dates_${name})
  add_library(${target} ${arg_SOURCES})
  add_library(dates::${name} ALIAS ${target})
  string(TOUPPER ${name} upper)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/include)
  generate_export_header(${target} BASE_NAME dates_${name}
                         EXPORT_FILE_NAME ${generated}/${name}/${name}_export.h)
  target_sources(${target} PUBLIC FILE_SET HEADERS
                 BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/include ${generated}
                 FILES ${arg_HEADERS} ${generated}/${name}/${name}_export.h)
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(NOT BUILD_SHARED_LIBS)
    target_compile_definitions(${target} PUBLIC DATES_${upper}_STATIC_DEFINE)
  endif()
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(BUILD_SHARED_LIBS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
    target_link_options(${target} PRIVATE
                        "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/exports.map)
  endif()
  dates_warnings(${target})
endfunction()

# A test program of this project, run by CTest.
function(dates_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  dates_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
endfunction()
