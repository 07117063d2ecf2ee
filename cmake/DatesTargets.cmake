# How this project's own targets are built. Nothing here touches a parent project's targets
# or directory settings.
include(GenerateExportHeader)

# Warnings for one of this project's targets: the one list of them. A parent project may build
# this one with any of these and -Werror.
function(dates_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Wold-style-cast)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wuseless-cast)
  endif()
endfunction()

# A library of the package: dates_NAME, known to consumers as dates::NAME. Its public headers
# are those under NAME/include; a shared build exports only what they mark with
# DATES_NAME_EXPORT (from the generated header NAME/NAME_export.h) and carries the project's
# version.
#
# Its sources are compiled once, in the object library dates_NAME_objects, with the settings of
# dates_NAME itself (what a folder adds to dates_NAME reaches them too). The library is made of
# those objects, and the folder's unit tests link the same objects: so they reach the internals
# (dates::internal) that a shared library hides, in a shared build as in a static one.
function(dates_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS")
  set(target dates_${name})
  set(objects ${target}_objects)
  add_library(${objects} OBJECT ${arg_SOURCES})
  add_library(${target} $<TARGET_OBJECTS:${objects}>)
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
    SOVERSION ${PROJECT_VERSION_MAJOR})
  if(BUILD_SHARED_LIBS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
    target_link_options(${target} PRIVATE
                        "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/exports.map)
  endif()
  dates_warnings(${target})

  # The objects: compiled as the library's own sources would be (its export macro marks what
  # a shared library exports), and used as the library is.
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    set_property(TARGET ${objects} PROPERTY ${property} "$<TARGET_PROPERTY:${target},${property}>")
    set_property(TARGET ${objects} PROPERTY INTERFACE_${property}
                 "$<TARGET_PROPERTY:${target},INTERFACE_${property}>")
  endforeach()
  target_compile_definitions(${objects} PRIVATE ${target}_EXPORTS)
  target_compile_features(${objects} PUBLIC cxx_std_20)
  target_link_libraries(${objects} PUBLIC "$<TARGET_PROPERTY:${target},LINK_LIBRARIES>")
  set_target_properties(${objects} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(BUILD_SHARED_LIBS)
    set_target_properties(${objects} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()

  # The static archive beside a shared library, of the same (position-independent) objects.
  if(BUILD_SHARED_LIBS AND DATES_STATIC_ARCHIVES)
    add_library(${target}_static STATIC $<TARGET_OBJECTS:${objects}>)
    set_target_properties(${target}_static PROPERTIES OUTPUT_NAME ${target})
  endif()
endfunction()

# A GoogleTest program of this project, run by CTest; without GoogleTest it is left out, and
# named in the configure step's summary.
function(dates_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(NOT TARGET GTest::gtest_main)
    set_property(GLOBAL APPEND PROPERTY DATES_SKIPPED_TESTS ${name})
    return()
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  dates_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
endfunction()
