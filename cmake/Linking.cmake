# Linking: every test folder is its own executable holding most of the game, so a clean build
# links some fifty large programs. LLVM's lld links one in about a third of the time of the
# default linker (scripts/setup.sh installs it); without it the default linker is used.
# Static libraries are thin archives (they name their object files instead of copying them),
# which halves what the libraries take on disk.
if(NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TL_HAS_LLD)
  if(TL_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()
