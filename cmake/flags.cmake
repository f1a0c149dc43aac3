# Compiler flags. `common_flags` is for all our code; `machine_flags` adds those of the machine it runs on.

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(FOYER_DEPS ${PROJECT_SOURCE_DIR}/build/deps)
set(FOYER_GENERATED ${PROJECT_BINARY_DIR}/generated)

add_compile_options(-stdlib=libc++ -fno-exceptions -fno-rtti -ffunction-sections -fdata-sections)
add_compile_definitions(_LIBCPP_REMOVE_TRANSITIVE_INCLUDES)
add_link_options(-stdlib=libc++ -fuse-ld=lld-19 -Wl,--gc-sections)

add_library(common_flags INTERFACE)
target_include_directories(common_flags INTERFACE ${PROJECT_SOURCE_DIR} ${FOYER_GENERATED})
target_compile_options(common_flags INTERFACE
  -Wall -Wextra -Werror -Wimplicit-fallthrough -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)

add_library(machine_flags INTERFACE)
target_link_libraries(machine_flags INTERFACE common_flags)
# The driver stays resident, so its singletons are never destroyed.
target_compile_options(machine_flags INTERFACE -fno-c++-static-destructors -fno-threadsafe-statics)

if(FOYER_BUILD MATCHES "^(firmware|bench)$")
  # Timer interrupts land on our stack, so there is no red zone.
  target_compile_options(machine_flags INTERFACE
    -O2 -gline-tables-only -fPIE -mno-red-zone -fno-stack-protector -fno-asynchronous-unwind-tables)
  target_compile_definitions(machine_flags INTERFACE NDEBUG __NO_CTYPE __NO_INLINE__)
else()
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(machine_flags INTERFACE -O1 -gline-tables-only -fno-omit-frame-pointer ${sanitizers})
  target_compile_definitions(machine_flags INTERFACE _LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST)
  target_link_options(machine_flags INTERFACE ${sanitizers})
endif()

# foyer_sources(VARIABLE FOLDER...): every .cc file below the folders.
function(foyer_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cc")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
