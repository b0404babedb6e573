cmake_minimum_required(VERSION 3.25)

# Run as a test (cmake -DSOURCE_DIR=... -P check_layers.cmake): every include of
# a file of ours names a layer at or below the including file's own, only the
# back ends include an operating system's or a toolkit's headers, and the Linux
# back end's wings include only the wings below them.

# Each layer and the layers it may include, itself first.
set(allowed_base base)
set(allowed_platform platform base)
set(allowed_framework framework platform base)
set(allowed_sprites sprites framework platform base)
set(allowed_sound sound framework platform base)
set(allowed_settings settings framework platform base)
set(allowed_saver saver settings sprites sound framework platform base)
set(allowed_setup setup settings framework platform base)
set(allowed_app app saver setup settings sprites sound framework platform base)
set(layers base platform framework sprites sound settings saver setup app)
set(all_folders ${layers} tests tools fuzz bench)

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^#include [\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"([a-z0-9_]+)/")
        set(folder "${CMAKE_MATCH_1}")
        if(folder IN_LIST all_folders AND NOT folder IN_LIST allowed_${layer})
          string(APPEND faults "${name}: ${line} reaches up into ${folder}/\n")
        endif()
      elseif(line MATCHES "^#include <(SDL|gtk/|gdk/|glib|X11/|wayland-|xkbcommon/|windows\\.h|mmsystem\\.h)" AND NOT name MATCHES "^platform/(linux|win32)/")
        string(APPEND faults "${name}: ${line} belongs in a platform back end\n")
      endif()
    endforeach()
  endforeach()
endforeach()

# The Linux back end's wings (platform/linux/<wing>/) and the wings each may
# include, itself first. The files at the top of platform/linux/ alone know
# them all, and no wing includes those.
set(wing_system system)
set(wing_core core system)
set(wing_x11 x11 core system)
set(wing_wayland wayland core system)
set(wing_dialogs dialogs gtk core system)
set(wing_gtk gtk core)
set(wing_watch watch core system)
set(wings system core x11 wayland dialogs gtk watch)
# What only the wings that draw may include: a display's or a toolkit's headers.
set(display_headers "^#include [\"<](X11/|wayland-|xkbcommon/|gtk/|gdk/|glib|[a-z0-9-]+-client-protocol\\.h)")

foreach(wing IN LISTS wings)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/platform/linux/${wing}/*.h" "${SOURCE_DIR}/platform/linux/${wing}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^#include [\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"platform/linux/([a-z0-9_]+)/")
        if(NOT CMAKE_MATCH_1 IN_LIST wing_${wing})
          string(APPEND faults "${name}: ${line} reaches from the ${wing} wing into ${CMAKE_MATCH_1}/\n")
        endif()
      elseif(line MATCHES "^#include \"platform/linux/[a-z0-9_]+\\.h\"")
        string(APPEND faults "${name}: ${line} is the top's, which no wing includes\n")
      elseif(wing MATCHES "^(core|system)$" AND line MATCHES "${display_headers}")
        string(APPEND faults "${name}: ${line} belongs in a wing that draws, not in ${wing}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
