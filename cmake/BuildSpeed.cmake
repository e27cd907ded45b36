# How the build stays fast as the code grows: ccache when installed, lld when installed, unity
# batches and shared precompiled headers for the libraries and the test programs.
# See "Build speed" in docs/architecture.md (and how to take a file out of its unity batch).

option(TROMBLE_UNITY "Compile libraries and test programs in unity batches" ON)
set(TROMBLE_UNITY_BATCH_SIZE 32 CACHE STRING "Source files per unity batch")
option(TROMBLE_PCH "Precompile the heavy shared headers (standard library, JSON, glm, GoogleTest)" ON)

# ccache, unless the caller chose a launcher. PCH users need the sloppiness below to be cached.
find_program(TROMBLE_CCACHE ccache)
if(TROMBLE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(launcher ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${TROMBLE_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# lld links the whole-archive programs several times faster than the default linker.
find_program(TROMBLE_LLD ld.lld)
if(TROMBLE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Test code itself is not optimised (at -O2 the GoogleTest macros make the test programs cost as
# much to compile as the whole game, and -O0 compiles in half the time of -O1); the libraries they
# test keep -O2, and their precompiled header is built the same way as they are.
set(TROMBLE_TEST_FLAGS $<$<CONFIG:Release,RelWithDebInfo>:-O0>)
# The sanitizer build instruments the libraries for the fuzzers' coverage; test code needs none (it
# cost a quarter of the test programs' compile time there), so they and their header go without.
if(TROMBLE_FUZZ)
  list(APPEND TROMBLE_TEST_FLAGS -fno-sanitize=fuzzer-no-link)
endif()

# The precompiled headers: one for the libraries and one for the test programs, each built once and
# reused by every target of its kind (they share the project-wide compile options).
set(TROMBLE_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <glm/gtx/quaternion.hpp>
  <nlohmann/json.hpp>)
if(TROMBLE_PCH)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/empty.cpp CONTENT "")  # untouched when unchanged
  add_library(tromble_pch_library OBJECT ${CMAKE_BINARY_DIR}/pch/empty.cpp)
  target_link_libraries(tromble_pch_library PRIVATE glm::glm nlohmann_json::nlohmann_json)
  target_precompile_headers(tromble_pch_library PRIVATE ${TROMBLE_PCH_HEADERS})
  add_library(tromble_pch_test OBJECT ${CMAKE_BINARY_DIR}/pch/empty.cpp)
  target_link_libraries(tromble_pch_test PRIVATE glm::glm nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
  target_precompile_headers(tromble_pch_test PRIVATE ${TROMBLE_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_options(tromble_pch_test PRIVATE ${TROMBLE_TEST_FLAGS})
endif()

# Sources that cannot share a unity batch with others (file-local helpers or constants of the same
# name as another file's of the same target): each one compiles on its own.
# scripts/check-unity.py finds them all, also those that today's batch boundaries keep apart.
set(TROMBLE_UNITY_EXCLUDED
  engine/audio/OggReader.cpp                     # stb_vorbis's macros L, C and R
  engine/core/Application.cpp                    # State()
  engine/core/Log.cpp                            # State()
  engine/core/Random.cpp                         # State()
  engine/physics/PhysicsProjectSettings.cpp      # g_registered
  game/core/GameManager.cpp                      # SetInputEnabled()
  game/player/CharacterAnimController.cpp        # SetActiveAll()
  game/ui/GameOverPage.cpp                       # SetShown()
  tests/engine/audio/NullAudioDeviceTest.cpp     # Clip()
  tests/engine/nav/NavMeshTest.cpp               # kStep
  tests/engine/render/GlSceneTest.cpp            # Near()
  tests/engine/ui/UiReportTest.cpp               # kScene
  tests/engine/spline/SplinePathTest.cpp         # ExpectNear()
  tests/tools/SpritegenTest.cpp                  # TempDir(), ReadText()
)

# Unity batches and the shared precompiled header for a library (KIND LIBRARY) or a test program
# (KIND TEST).
function(tromble_fast_build target kind)
  if(TROMBLE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TROMBLE_UNITY_BATCH_SIZE})
    # A batch includes the .cpp files like headers, and GCC warns about a class that holds a
    # file-local type "in a header"; within one batch that is harmless.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(TROMBLE_PCH)
    if(kind STREQUAL "TEST")
      target_precompile_headers(${target} REUSE_FROM tromble_pch_test)
    else()
      target_precompile_headers(${target} REUSE_FROM tromble_pch_library)
    endif()
  endif()
  if(kind STREQUAL "TEST")
    target_compile_options(${target} PRIVATE ${TROMBLE_TEST_FLAGS})
  endif()
endfunction()

foreach(source ${TROMBLE_UNITY_EXCLUDED})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
