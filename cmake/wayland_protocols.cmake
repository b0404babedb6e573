# wintrel_wayland_protocols(<library> <protocol XML>...): a STATIC library of
# the protocols' client code, which wayland-scanner generates at build time.
# Its users include each protocol's header by the XML's own name, e.g.
# "viewporter-client-protocol.h" for viewporter.xml. A name without a folder
# is looked for in wayland-protocols' installed descriptions.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
# Global: the libraries the function makes may be in any folder.
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET GLOBAL wayland-client)
pkg_get_variable(scanner wayland-scanner wayland_scanner)
pkg_get_variable(protocols wayland-protocols pkgdatadir)
if(NOT scanner OR NOT protocols)
  message(FATAL_ERROR "The Wayland back end needs wayland-scanner and wayland-protocols (scripts/deps.sh installs them).")
endif()
# Cached: the function is called from other folders than this one's includer.
set(WAYLAND_SCANNER ${scanner} CACHE INTERNAL "")
set(WAYLAND_PROTOCOLS_DIR ${protocols} CACHE INTERNAL "")

function(wintrel_wayland_protocols library)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${library})
  set(sources "")
  foreach(xml IN LISTS ARGN)
    if(NOT IS_ABSOLUTE ${xml})
      file(GLOB_RECURSE found "${WAYLAND_PROTOCOLS_DIR}/${xml}")
      list(LENGTH found count)
      if(NOT count EQUAL 1)
        message(FATAL_ERROR "wayland-protocols holds no single ${xml}: ${found}")
      endif()
      set(xml ${found})
    endif()
    get_filename_component(name ${xml} NAME_WE)
    add_custom_command(
      OUTPUT ${out}/${name}-client-protocol.h ${out}/${name}-protocol.c
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${out}/${name}-client-protocol.h
      COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${out}/${name}-protocol.c
      DEPENDS ${xml}
      VERBATIM)
    list(APPEND sources ${out}/${name}-client-protocol.h ${out}/${name}-protocol.c)
  endforeach()
  # Generated code: none of our warnings apply to it.
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${out})
  target_link_libraries(${library} PUBLIC PkgConfig::WAYLAND_CLIENT)
endfunction()
