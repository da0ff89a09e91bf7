# Each module sees only its own headers and those of what it links. Its folder is put on the
# include path through a folder of its own in the build tree (build/include/<module>/engine/<name>
# links to the source folder), and PUBLIC links carry those folders on; the source root itself is
# on no module's include path. So an include of a module one did not link is "No such file" at
# compile time, and an engine module that includes game/ cannot build. tl_check_layers (called
# once every module is added) also refuses an engine module that links a game module.
function(tl_stage_headers tag folder outvar)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${tag})
  get_filename_component(parent ${root}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${rel})
    file(CREATE_LINK ${folder} ${root}/${rel} SYMBOLIC)
  endif()
  set(${outvar} ${root} PARENT_SCOPE)
endfunction()

# One library per folder. A folder's CMakeLists.txt calls tl_add_module with what it needs;
# its sources are globbed, so adding a file needs no edit.
function(tl_add_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TL_MODULES ${name})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[^/]+" layer ${rel})
  set_property(GLOBAL APPEND PROPERTY TL_MODULES_${layer} ${name})
  tl_stage_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR} headers)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    tl_use_pch(${name} code)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${headers})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# Everything `target` links, directly or through other targets.
function(tl_linked_targets target outvar)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(libs)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${t} LINK_LIBRARIES)
    endif()
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l ${libs} ${ilibs})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(TARGET ${l})
        list(APPEND queue ${l})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${outvar} ${seen} PARENT_SCOPE)
endfunction()

# The engine knows nothing of the game: no engine module links a game module, or puts the source
# root (where game/ lives) on its include path.
function(tl_check_layers)
  get_property(engine GLOBAL PROPERTY TL_MODULES_engine)
  get_property(game GLOBAL PROPERTY TL_MODULES_game)
  foreach(m ${engine})
    tl_linked_targets(${m} linked)
    foreach(l ${linked})
      if(l IN_LIST game)
        message(FATAL_ERROR "Engine module ${m} links game module ${l}: the engine knows nothing of the game")
      endif()
    endforeach()
    foreach(prop INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(dirs ${m} ${prop})
      foreach(d ${dirs})
        if(d STREQUAL PROJECT_SOURCE_DIR OR d MATCHES "^${PROJECT_SOURCE_DIR}/game(/|$)")
          message(FATAL_ERROR "Engine module ${m} has ${d} on its include path: it would see the game")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# One GoogleTest executable per test folder, registered with CTest.
function(tl_add_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()  # a test folder still being written
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} tl_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TILELOOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content"
    TILELOOP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  tl_use_pch(${name} tests)
  if(EMSCRIPTEN)
    return()  # scripts/web-test.sh runs the wasm tests in node
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Adds every direct subfolder of `dir` that has a CMakeLists.txt.
function(tl_add_subfolders dir)
  file(GLOB children RELATIVE ${dir} ${dir}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(sub ${child} DIRECTORY)
    add_subdirectory(${dir}/${sub})
  endforeach()
endfunction()

# Runs a test executable again on a virtual display (xvfb-run), for the tests that skip without
# one. On that display a window that cannot be opened is a failure, not a skip. The GL driver
# and D-Bus leak a few small blocks from a library unloaded before the leak check runs (so no
# suppression can name it); our own code's leaks are caught by the headless runs of the same
# code. Without xvfb-run the test reports itself skipped.
function(tl_add_display_test name target)
  if(EMSCRIPTEN)
    return()
  endif()
  cmake_parse_arguments(D "" "FILTER" "" ${ARGN})
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    set(args)
    if(D_FILTER)
      set(args --gtest_filter=${D_FILTER})
    endif()
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24" $<TARGET_FILE:${target}> ${args})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "TL_REQUIRE_DISPLAY=1;LSAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
  else()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "xvfb-run not found: skipped")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
  endif()
endfunction()
