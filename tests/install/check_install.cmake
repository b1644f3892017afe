# Fails unless `cmake --install` with DESTDIR puts every program into the bin folder, runnable,
# the installed batch tool reports the project's version and carries the manual page and bash
# completion generated from its table, and the desktop files, icons and manual pages land where
# the desktop looks for them.
# Called with -DBUILD_DIR= -DDESTDIR= -DBINDIR=<full bin path> -DDATADIR=<full data path>
# -DMANDIR=<full man path> -DPROGRAMS=<a,b> -DVERSION= [-DAPP_ID=<id, when the window is built>].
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
  if(NOT EXISTS "${DESTDIR}${MANDIR}/man1/${program}.1")
    message(FATAL_ERROR "${program} has no manual page in ${MANDIR}/man1:\n${log}")
  endif()
endforeach()

execute_process(COMMAND "${DESTDIR}${BINDIR}/pictorine-cli" --version RESULT_VARIABLE rc
                OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT said STREQUAL "pictorine-cli ${VERSION}")
  message(FATAL_ERROR "the installed pictorine-cli --version said \"${said}\" (exit ${rc}), "
                      "not \"pictorine-cli ${VERSION}\"")
endif()
# The batch tool's manual page and completion are the ones its table wrote in this build, not
# a copy that could fall behind the words it accepts.
foreach(pair "${MANDIR}/man1/pictorine-cli.1=doc/pictorine-cli.1"
             "${DATADIR}/bash-completion/completions/pictorine-cli=doc/pictorine-cli.bash")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 installed)
  list(GET pair 1 generated)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DESTDIR}${installed}"
                          "${BUILD_DIR}/${generated}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${installed} is not the generated ${generated}:\n${log}")
  endif()
endforeach()

if(APP_ID)
  set(share "${DESTDIR}${DATADIR}")
  file(STRINGS "${share}/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=pictorine %f")
    message(FATAL_ERROR "the installed menu entry runs \"${exec}\", not \"Exec=pictorine %f\"")
  endif()
  file(STRINGS "${share}/metainfo/${APP_ID}.metainfo.xml" release REGEX "<release ")
  if(NOT release MATCHES "version=\"${VERSION}\"")
    message(FATAL_ERROR "the installed metainfo names the release \"${release}\", not ${VERSION}")
  endif()
  file(STRINGS "${share}/mime/packages/${APP_ID}.xml" glob REGEX "<glob ")
  if(NOT glob MATCHES "\\*\\.icl")
    message(FATAL_ERROR "the installed file types do not name *.icl")
  endif()
  # Every icon is a PNG of its folder's size: the width and height follow the signature and
  # the IHDR chunk's header, as 32-bit big-endian numbers at offsets 16 and 20.
  foreach(size 16 22 24 32 48 64 128 256)
    set(icon "${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${icon}")
      message(FATAL_ERROR "no ${size} x ${size} icon at ${icon}")
    endif()
    file(READ "${icon}" signature LIMIT 8 HEX)
    file(READ "${icon}" extent OFFSET 16 LIMIT 8 HEX)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${side}" 2 -1 side)
    string(LENGTH "${side}" digits)
    math(EXPR pad "8 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    string(TOLOWER "${zeros}${side}${zeros}${side}" expected)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT extent STREQUAL expected)
      message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (${signature}, ${extent})")
    endif()
  endforeach()
endif()

file(REMOVE_RECURSE "${DESTDIR}")
list(JOIN PROGRAMS ", " names)
message(STATUS "installed ${names} into ${BINDIR} under DESTDIR")
