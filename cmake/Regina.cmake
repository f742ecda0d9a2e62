# Finds the Regina REXX interpreter's development files and defines the
# interface target "regina".
#
# Debian's regina-config is a wrapper that needs dpkg-architecture (package
# dpkg-dev) and fails without it, and libregina3-dev ships no pkg-config
# file: regina-config is taken only when it succeeds and names the library,
# otherwise the header and the library are looked up directly.

set(REGINA_MISSING_HINT
    "Regina REXX was not found: install its development package (Debian: apt-get install regina-rexx libregina3-dev dpkg-dev, or run scripts/setup.sh)")

find_program(REGINA_CONFIG regina-config)
set(regina_from_config FALSE)
if(REGINA_CONFIG)
  execute_process(COMMAND ${REGINA_CONFIG} --cflags RESULT_VARIABLE cflags_status
                  OUTPUT_VARIABLE REGINA_CFLAGS ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${REGINA_CONFIG} --libs RESULT_VARIABLE libs_status
                  OUTPUT_VARIABLE REGINA_LIBS ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(cflags_status EQUAL 0 AND libs_status EQUAL 0 AND REGINA_LIBS MATCHES "-lregina")
    set(regina_from_config TRUE)
  else()
    message(STATUS "Regina: ${REGINA_CONFIG} failed or named no library; looking for rexxsaa.h and libregina")
  endif()
endif()

add_library(regina INTERFACE)
if(regina_from_config)
  separate_arguments(REGINA_CFLAGS UNIX_COMMAND "${REGINA_CFLAGS}")
  separate_arguments(REGINA_LIBS UNIX_COMMAND "${REGINA_LIBS}")
  target_compile_options(regina INTERFACE ${REGINA_CFLAGS})
  target_link_libraries(regina INTERFACE ${REGINA_LIBS})
  message(STATUS "Regina: ${REGINA_LIBS} (from ${REGINA_CONFIG})")
else()
  find_path(REGINA_INCLUDE_DIR rexxsaa.h PATH_SUFFIXES regina)
  find_library(REGINA_LIBRARY NAMES regina)
  if(NOT REGINA_INCLUDE_DIR OR NOT REGINA_LIBRARY)
    message(FATAL_ERROR "${REGINA_MISSING_HINT}")
  endif()
  target_include_directories(regina INTERFACE ${REGINA_INCLUDE_DIR})
  target_link_libraries(regina INTERFACE ${REGINA_LIBRARY})
  message(STATUS "Regina: ${REGINA_LIBRARY}")
endif()

# Regina's version ("3.6"), which names its directory of add-on function
# libraries (Debian: /usr/lib/<multiarch>/regina-rexx/<version>/): from
# regina-config, else from the add-on directory on disk.
set(REGINA_VERSION "")
if(regina_from_config)
  execute_process(COMMAND ${REGINA_CONFIG} --version RESULT_VARIABLE version_status
                  OUTPUT_VARIABLE REGINA_VERSION ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT version_status EQUAL 0 OR NOT REGINA_VERSION MATCHES "^[0-9]+\\.[0-9]+$")
    set(REGINA_VERSION "")
  endif()
endif()
if(NOT REGINA_VERSION)
  file(GLOB addon_dirs LIST_DIRECTORIES true /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/regina-rexx/[0-9]*)
  foreach(dir IN LISTS addon_dirs)
    get_filename_component(REGINA_VERSION ${dir} NAME)
  endforeach()
endif()
if(NOT REGINA_VERSION)
  message(FATAL_ERROR "Regina's version (the name of its add-on directory) is unknown: ${REGINA_MISSING_HINT}")
endif()
