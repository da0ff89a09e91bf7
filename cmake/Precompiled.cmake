# Precompiled headers for the standard and third-party headers most of our files include: parsing
# them once per build instead of once per file saves about a quarter of a clean build with GCC.
# Two prepared headers are made (one for the modules, one with GoogleTest for the tests) and every
# module or test executable reuses one. Off under a compiler launcher (ccache would stop caching)
# and for other compilers (clang's prepared headers are stricter about differing macros, and it is
# fast enough without).
set(tl_pch_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(tl_pch_default ON)
endif()
option(TILELOOP_PCH "Precompile the standard and third-party headers most files include" ${tl_pch_default})

set(TL_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <vector>
  <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

# GCC 12 reports false bounds and overlap faults inside std::string's inlined copies; from a
# system header they are hidden, but not once that header comes from a precompiled one, nor in a
# unity build's larger translation units. Builds with neither (the ccache builds of every change)
# still check these.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND (TILELOOP_PCH OR CMAKE_UNITY_BUILD))
  add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow)
endif()

if(TILELOOP_PCH)
  add_library(tl_pch_code STATIC ${CMAKE_CURRENT_LIST_DIR}/pch/Empty.cpp)
  target_link_libraries(tl_pch_code PRIVATE nlohmann_json::nlohmann_json glm::glm)
  target_precompile_headers(tl_pch_code PRIVATE ${TL_PCH_HEADERS})
endif()

# Called by tl_add_module / tl_add_tests (the test header needs GoogleTest, found later).
function(tl_use_pch target kind)
  if(NOT TILELOOP_PCH)
    return()
  endif()
  if(kind STREQUAL "tests" AND NOT TARGET tl_pch_tests)
    add_library(tl_pch_tests STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
    target_link_libraries(tl_pch_tests PRIVATE GTest::gtest GTest::gmock nlohmann_json::nlohmann_json glm::glm)
    target_precompile_headers(tl_pch_tests PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${TL_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM tl_pch_${kind})
endfunction()
