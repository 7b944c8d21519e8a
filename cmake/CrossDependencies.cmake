# Dependencies of a cross build, which cannot use the host's packaged
# libraries: CLI11 is header-only, so its headers are staged alone (the
# host's include folder as a whole would shadow the target's C library);
# GoogleTest is built from Debian's sources (package googletest) with the
# cross compiler.
set(VELTRIX_HOST_CLI11_HEADERS /usr/include/CLI CACHE PATH "The host's CLI11 headers")
set(VELTRIX_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")

if(NOT EXISTS ${VELTRIX_HOST_CLI11_HEADERS}/CLI.hpp)
  message(FATAL_ERROR "CLI11 headers not found in ${VELTRIX_HOST_CLI11_HEADERS} (libcli11-dev)")
endif()
file(COPY ${VELTRIX_HOST_CLI11_HEADERS} DESTINATION ${CMAKE_BINARY_DIR}/cross-include)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/cross-include)

if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
  if(NOT EXISTS ${VELTRIX_GOOGLETEST_SOURCES}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${VELTRIX_GOOGLETEST_SOURCES} (googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VELTRIX_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
