# The warnings of Pictorine's own code. Every target of ours links this rather than the flags
# going into the global options, so that a project that builds ours inside it keeps its own.
add_library(pictorine_warnings INTERFACE)
target_compile_options(pictorine_warnings INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12's optimiser reports overlapping copies inside std::string's operator+ that cannot
# happen (GCC bug 105329); every sum of strings built at -O3 can set it off.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pictorine_warnings INTERFACE -Wno-restrict)
endif()

# One static library per layer. Sources are picked up from the layer's folder, so adding a file
# needs no edit here; the allowed dependencies of each layer are spelled out in src/CMakeLists.txt.
function(pictorine_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE pictorine_warnings)
  else()
    # A layer that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  set_property(GLOBAL APPEND PROPERTY PICTORINE_HEADLESS_TARGETS ${name})
endfunction()

# Fails the configure step if a headless layer reaches a Qt library, directly or through another
# layer: the core must build and run without a window system.
function(pictorine_check_headless)
  get_property(targets GLOBAL PROPERTY PICTORINE_HEADLESS_TARGETS)
  foreach(target IN LISTS targets)
    set(pending ${target})
    set(seen "")
    while(pending)
      list(POP_FRONT pending current)
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${current})
      if(current MATCHES "^Qt[0-9]*::")
        message(FATAL_ERROR "${target} is a headless layer but links ${current}")
      endif()
      if(TARGET ${current})
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        if(links)
          list(APPEND pending ${links})
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()
