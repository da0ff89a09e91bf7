# The browser build's libraries (included by Dependencies.cmake under emscripten). SDL2, Bullet,
# Recast/Detour and SQLite come from TILELOOP_WEB_PREFIX, where scripts/web-build.sh builds them
# from Debian's sources; nlohmann-json, glm and stb are Debian's headers, linked into its include
# folder (emcc does not search /usr/include). The targets are those of the desktop build.
set(TILELOOP_WEB_PREFIX "" CACHE PATH "Folder with the web build's libraries (scripts/web-build.sh)")
if(NOT EXISTS "${TILELOOP_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TILELOOP_WEB_PREFIX (${TILELOOP_WEB_PREFIX}) holds no web libraries: run scripts/web-build.sh")
endif()
set(web_inc ${TILELOOP_WEB_PREFIX}/include)
set(web_lib ${TILELOOP_WEB_PREFIX}/lib)

# C++ exceptions are off in emscripten unless asked for; the JSON parser reports through them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

function(tl_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
                                           INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${L_INCLUDES}")
  if(L_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${L_LIBS}")
  endif()
endfunction()

tl_web_library(SQLite::SQLite3 INCLUDES ${web_inc} LIBS ${web_lib}/libsqlite3.a)
tl_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_inc})
tl_web_library(glm::glm INCLUDES ${web_inc})
tl_web_library(tl_recast INCLUDES ${web_inc}/recastnavigation
               LIBS "${web_lib}/libDetourCrowd.a;${web_lib}/libDetour.a;${web_lib}/libRecast.a")
tl_web_library(tl_bullet INCLUDES ${web_inc}/bullet
               LIBS "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
tl_web_library(tl_stb INCLUDES ${web_inc}/stb)
tl_web_library(tl_sdl INCLUDES ${web_inc}/SDL2 LIBS ${web_lib}/libSDL2.a)
# WebGL 2 as OpenGL ES 3.0: the toolchain's headers; the link flags are the executables'.
tl_web_library(tl_gl)
