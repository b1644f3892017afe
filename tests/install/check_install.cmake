# Fails unless `cmake --install` with DESTDIR puts every program into the bin folder, runnable,
# the installed batch tool reports the project's version, and its manual page and bash
# completion are where man and bash-completion look.
# Called with -DBUILD_DIR= -DDESTDIR= -DBINDIR=<full bin path> -DPROGRAMS=<a,b> -DVERSION=
# -DMANDIR= -DDATADIR=.
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
file(REMOVE_RECURSE "${DESTDIR}")
set(ENV{DESTDIR} "${DESTDIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" RESULT_VARIABLE rc
                OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

foreach(program IN LISTS PROGRAMS)
  set(installed "${DESTDIR}${BINDIR}/${program}")
  execute_process(COMMAND test -f "${installed}" -a -x "${installed}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} is not installed as a program at ${installed}:\n${log}")
  endif()
endforeach()

execute_process(COMMAND "${DESTDIR}${BINDIR}/pictorine-cli" --version RESULT_VARIABLE rc
                OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT said STREQUAL "pictorine-cli ${VERSION}")
  message(FATAL_ERROR "the installed pictorine-cli --version said \"${said}\" (exit ${rc}), "
                      "not \"pictorine-cli ${VERSION}\"")
endif()
foreach(installed "${MANDIR}/man1/pictorine-cli.1"
                  "${DATADIR}/bash-completion/completions/pictorine-cli")
  file(SIZE "${DESTDIR}${installed}" size)
  if(NOT size GREATER 0)
    message(FATAL_ERROR "${installed} is not installed:\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DESTDIR}")
list(JOIN PROGRAMS ", " names)
message(STATUS "installed ${names} into ${BINDIR} under DESTDIR")
