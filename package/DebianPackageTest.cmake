# Makes the packages of the shared build in BUILD_DIR with cpack, checks what each Debian
# package holds and depends on (dpkg-deb), unpacks libdates-dev and libdatesN into a fresh root
# (dpkg -x) and builds the README's example and every_name.cpp against that root: with the CMake
# package (shared libraries) and straight from the static archives.
file(REMOVE_RECURSE "${WORK_DIR}")
include("${CMAKE_CURRENT_LIST_DIR}/Consumer.cmake")

foreach(tool "dpkg-deb dpkg" "dpkg-shlibdeps dpkg-dev" "file file")
  separate_arguments(tool)
  list(GET tool 0 program)
  list(GET tool 1 package)
  find_program(path_${program} ${program} NO_CACHE)
  if(NOT path_${program})
    # The test's property SKIP_REGULAR_EXPRESSION reports it skipped.
    message("skipped: ${program} not found (Debian: ${package})")
    return()
  endif()
endforeach()

set(runtime libdates${SOVERSION})
set(packages "${WORK_DIR}/packages")
run(cpack -B "${packages}" --config "${BUILD_DIR}/CPackConfig.cmake")
set(lib usr/${LIBDIR})

# check_package(NAME DEPENDS_REGEX FILE...): the package's Depends line matches, and it holds
# exactly the given files and links (directories aside).
function(check_package name depends)
  file(GLOB deb "${packages}/${name}_${VERSION}_*.deb")
  if(NOT deb)
    message(FATAL_ERROR "no package ${name}_${VERSION}_*.deb in ${packages}")
  endif()
  run(dpkg-deb -I "${deb}")
  if(NOT output MATCHES "\n Depends: ${depends}\n")
    message(FATAL_ERROR "${name} depends on other packages than it should:\n${output}")
  endif()
  run(dpkg-deb -c "${deb}")
  string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" held "${output}")
  string(REGEX REPLACE " -> [^\n]*" "" held "${held}")
  string(REGEX REPLACE "datesTargets-[a-z]+\\.cmake" "datesTargets-CONFIG.cmake" held "${held}")
  string(REPLACE "\n" ";" held "${held}")
  list(TRANSFORM ARGN PREPEND "./")
  list(SORT held)
  list(SORT ARGN)
  if(NOT held STREQUAL ARGN)
    message(FATAL_ERROR "${name} holds:\n${held}\nexpected:\n${ARGN}")
  endif()
  set(deb "${deb}" PARENT_SCOPE)
endfunction()

set(libc "libc6 \\(>= [0-9.]+\\)")
set(cxx "libstdc\\+\\+6 \\(>= [0-9.]+\\)")
set(exact "\\(= ${VERSION}\\)")
check_package(${runtime} "${libc}, [^\n]*${cxx}"
  ${lib}/libdates_date.so.${SOVERSION} ${lib}/libdates_date.so.${VERSION}
  ${lib}/libdates_sequence.so.${SOVERSION} ${lib}/libdates_sequence.so.${VERSION}
  usr/share/doc/dates/LICENSE)
set(runtimeDeb "${deb}")
# The public headers: those under each folder's include/, and the generated ones.
file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*/include/*.h")
list(TRANSFORM headers REPLACE "^[a-z]+/include/" "usr/include/")
list(APPEND headers usr/include/date/date_export.h usr/include/date/version.h
                    usr/include/sequence/sequence_export.h)
check_package(libdates-dev "${runtime} ${exact}" ${headers}
  ${lib}/libdates_date.so ${lib}/libdates_sequence.so
  ${lib}/libdates_date.a ${lib}/libdates_sequence.a
  ${lib}/cmake/dates/datesConfig.cmake ${lib}/cmake/dates/datesConfigVersion.cmake
  ${lib}/cmake/dates/datesTargets.cmake ${lib}/cmake/dates/datesTargets-CONFIG.cmake
  ${lib}/pkgconfig/dates.pc)
set(developmentDeb "${deb}")
check_package(dates "${runtime} ${exact}, ${libc}, [^\n]*${cxx}"
  usr/bin/dates usr/share/man/man1/dates.1)

# The .tar.gz holds the whole installation and no sources.
file(GLOB archive "${packages}/dates-${VERSION}-*.tar.gz")
run(${CMAKE_COMMAND} -E tar tf "${archive}")
foreach(file bin/dates include/date/version.h ${LIBDIR}/libdates_date.so.${VERSION}
             ${LIBDIR}/libdates_date.a share/man/man1/dates.1)
  if(NOT output MATCHES "/${file}\n")
    message(FATAL_ERROR "the .tar.gz has no ${file}:\n${output}")
  endif()
endforeach()
if(output MATCHES "\\.(cpp|in|txt)\n")
  message(FATAL_ERROR "the .tar.gz holds sources:\n${output}")
endif()

set(root "${WORK_DIR}/root")
foreach(deb "${runtimeDeb}" "${developmentDeb}")
  run(dpkg -x "${deb}" "${root}")
endforeach()
set(consumer "${WORK_DIR}/consumer")
write_consumer("${consumer}")
run(${CMAKE_COMMAND} -S "${consumer}" -B "${consumer}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${root}/usr" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run(${CMAKE_COMMAND} --build "${consumer}/build")
check_programs("${consumer}/build" "${root}/${lib}" "the packages' CMake package")

# The static archives need nothing at run time.
separate_arguments(cxxFlags UNIX_COMMAND "${CXX_FLAGS} ${LINKER_FLAGS}")
foreach(program example every_name)
  run(${CXX} -std=c++20 ${cxxFlags} "-DEXPECTED_VERSION=\"${VERSION}\"" "-I${root}/usr/include"
      "${consumer}/${program}.cpp" "${root}/${lib}/libdates_sequence.a" "${root}/${lib}/libdates_date.a"
      -o "${consumer}/${program}")
endforeach()
run(readelf -d "${consumer}/example")
if(output MATCHES "libdates")
  message(FATAL_ERROR "the example linked with the static archives needs a shared library:\n${output}")
endif()
check_programs("${consumer}" "" "the static archives")
