# The browser build, configured by scripts/web-build.sh with emcmake: the game as a page
# (tileloop.html, .js, .wasm, and tileloop.data: the content and the two fonts, packed), and with
# TILELOOP_WEB_TESTS the window-less test folders as wasm programs that node runs
# (scripts/web-test.sh). No emscripten ports: every library comes from WebDependencies.cmake.
option(TILELOOP_WEB_TESTS "Build the window-less tests as wasm programs for node" OFF)
set(web_dir ${PROJECT_SOURCE_DIR}/web)
set(font_dir /usr/share/fonts/truetype/dejavu)

set_target_properties(tileloop PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(tileloop PRIVATE
  -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web -lidbfs.js -sMINIFY_HTML=0
  # SDL's audio resumes the browser's audio context on the first tap through a helper of the
  # toolchain's JS library that must be asked for by name (a file: the names start with "$").
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/tileloop-pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
set_property(TARGET tileloop APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/shell.html ${web_dir}/tileloop-pre.js ${web_dir}/library-funcs.json ${web_content})

if(TILELOOP_WEB_TESTS)
  # GoogleTest from Debian's own sources, built for the web.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gmock gtest_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
  # In node the tests see the real file system (content, temporary folders). GL links (the
  # window tests skip: node has no display).
  add_link_options(-sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                   -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
  # Every engine and game folder; their window tests skip (node has no display). Left out:
  # app (it starts the desktop executable), layers (it runs the host compiler while
  # configuring), fuzz (the fuzz targets are a desktop library) and engine/platform (SDL's
  # browser backend reaches for the page as it starts; the smoke test covers it in Chromium).
  set(TL_WEB_TEST_FOLDERS)
  foreach(layer engine game)
    file(GLOB folders RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/${layer}/*/CMakeLists.txt)
    foreach(f ${folders})
      get_filename_component(d ${f} DIRECTORY)
      list(APPEND TL_WEB_TEST_FOLDERS ${d})
    endforeach()
  endforeach()
  list(REMOVE_ITEM TL_WEB_TEST_FOLDERS engine/platform)
  add_subdirectory(tests)
endif()
