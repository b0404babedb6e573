# wintrel_options: what every target of ours compiles and links with. Each
# target takes it PRIVATE, so nothing here leaks into another project's code.
add_library(wintrel_options INTERFACE)
target_compile_options(wintrel_options INTERFACE -Wall -Wextra $<$<BOOL:${WINTREL_WERROR}>:-Werror>)
if(WINTREL_SANITIZE)
  target_compile_options(wintrel_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(wintrel_options INTERFACE -fsanitize=address,undefined)
endif()
if(WINTREL_FUZZERS)
  target_compile_options(wintrel_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(wintrel_options INTERFACE -fsanitize=address,undefined)
endif()

# wintrel_add_layer(<name> <sources>...): one layer's STATIC library. Its headers
# are named from the source root ("framework/forms.h").
function(wintrel_add_layer name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE wintrel_options)
endfunction()

# wintrel_use_backend(<executable> <backend library>): the platform back end an
# executable runs on. Linked after every layer that calls the platform.
function(wintrel_use_backend target backend)
  set_target_properties(${target} PROPERTIES WINTREL_PLATFORM_BACKEND ${backend})
endfunction()

# wintrel_require_programs(<who needs them> <program>...): stops the configure
# step with one clear line when a test's tool is not installed.
function(wintrel_require_programs who)
  foreach(program IN LISTS ARGN)
    find_program(WINTREL_${program}_PROGRAM ${program})
    if(NOT WINTREL_${program}_PROGRAM)
      message(FATAL_ERROR "${who} need ${program}, which is not installed (scripts/test.sh installs it).")
    endif()
  endforeach()
endfunction()
