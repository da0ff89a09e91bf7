# Third-party libraries, all from Debian packages (scripts/setup.sh installs them). The browser
# build gets the same targets from the libraries scripts/web-build.sh builds.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Bullet REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(Threads REQUIRED)

find_path(RECAST_INCLUDE_DIR DetourCrowd.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)


# Imported-style targets for the libraries that ship no CMake config of their own.
add_library(tl_recast INTERFACE)
target_include_directories(tl_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(tl_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})
add_library(tl_bullet INTERFACE)
target_include_directories(tl_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(tl_bullet INTERFACE ${BULLET_LIBRARIES})
add_library(tl_stb INTERFACE)
target_include_directories(tl_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
# GL ES 3 through libepoxy (engine/render/GlApi.h is the one place that includes it).
add_library(tl_gl INTERFACE)
target_link_libraries(tl_gl INTERFACE PkgConfig::EPOXY)
add_library(tl_sdl INTERFACE)
target_include_directories(tl_sdl SYSTEM INTERFACE ${SDL2_INCLUDE_DIRS})
target_link_libraries(tl_sdl INTERFACE ${SDL2_LIBRARIES})
