# The web edition: the core compiled to WebAssembly by emscripten (`emcmake cmake
# -DORVESSA_BUILD_WEB=ON`). No Qt, no benchmarks; GMP comes from a wasm build of Debian's source
# package (scripts/build-gmp-wasm.sh) and GoogleTest from Debian's sources in /usr/src/googletest.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "ORVESSA_BUILD_WEB needs emscripten's toolchain: configure with emcmake cmake")
endif()
set(ORVESSA_BUILD_GUI OFF CACHE BOOL "" FORCE)
set(ORVESSA_BUILD_BENCHMARKS OFF CACHE BOOL "" FORCE)

# One exception mode for every object, GMP's included: gmpxx throws from its constructors and the
# core catches that; objects built for another mode would let such an exception abort the program.
set(ORVESSA_WASM_EXCEPTIONS -fwasm-exceptions)
add_compile_options(${ORVESSA_WASM_EXCEPTIONS})
add_link_options(${ORVESSA_WASM_EXCEPTIONS} -sALLOW_MEMORY_GROWTH=1)

# Programs run under node (the tests, orvessa-cli) see the real file system.
set(ORVESSA_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1)
# Node 18 and later have a global fetch, which this emscripten's loader then tries on a file path.
find_program(ORVESSA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVESSA_NODE} --no-experimental-fetch)

set(ORVESSA_GMP_WASM_PREFIX "" CACHE PATH "GMP for wasm, as installed by scripts/build-gmp-wasm.sh")
if(NOT EXISTS "${ORVESSA_GMP_WASM_PREFIX}/lib/libgmpxx.a")
  message(FATAL_ERROR "No GMP for wasm in '${ORVESSA_GMP_WASM_PREFIX}': run scripts/build-gmp-wasm.sh "
                      "and pass its folder as -DORVESSA_GMP_WASM_PREFIX=...")
endif()
add_library(PkgConfig::GMPXX INTERFACE IMPORTED)
target_include_directories(PkgConfig::GMPXX INTERFACE ${ORVESSA_GMP_WASM_PREFIX}/include)
target_link_libraries(PkgConfig::GMPXX INTERFACE
  ${ORVESSA_GMP_WASM_PREFIX}/lib/libgmpxx.a ${ORVESSA_GMP_WASM_PREFIX}/lib/libgmp.a)

# The header-only libraries of the host serve the wasm build as they are. Their own package files
# would put all of /usr/include before emscripten's headers, so each is offered here through a
# folder that holds just its headers.
include(CMakePackageConfigHelpers)
set(ORVESSA_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(entry "nlohmann_json|nlohmann|nlohmann_json::nlohmann_json|3.11" "CLI11|CLI|CLI11::CLI11|2.3")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 package)
  list(GET entry 1 folder)
  list(GET entry 2 target)
  list(GET entry 3 version)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: install the ${package} headers")
  endif()
  file(MAKE_DIRECTORY ${ORVESSA_HOST_HEADERS}/include ${ORVESSA_HOST_HEADERS}/${package})
  file(CREATE_LINK /usr/include/${folder} ${ORVESSA_HOST_HEADERS}/include/${folder} SYMBOLIC)
  file(WRITE ${ORVESSA_HOST_HEADERS}/${package}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ORVESSA_HOST_HEADERS}/include)\n"
    "endif()\n")
  write_basic_package_version_file(${ORVESSA_HOST_HEADERS}/${package}/${package}ConfigVersion.cmake
    VERSION ${version} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
  set(${package}_DIR ${ORVESSA_HOST_HEADERS}/${package} CACHE PATH "" FORCE)
endforeach()

if(BUILD_TESTING)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
  # Tests that start native processes cannot run inside node.
  set(ORVESSA_GTEST_FILTER "-CliHardInputs.*:CliThreads.*")
endif()
